/*
 * Holds, as one constant table, the option that asks for each action of the tool and the ways of
 * calling it. ActionRows hands the table out as a view. The order of the rows is the order in
 * which actions are looked for, so a line with --thumbnail is taken for that before --info is
 * considered.
 */
#include "ActionRows.h"

#include <array>

namespace korvan::cli {
namespace {

using namespace std::string_view_literals;

// Each string begins with the option itself. The sv suffix lets std::array work out the element
// type and the count; a plain literal among them would not compile.
constexpr std::array kExportForms{
    "--export FILE [--thickness T] [--camber C] [--chord MM[,MM...]] [--line-width MM] [--inset MM] [--te-thickness MM] [--spar POS:WxD[:SIDE]]... [--holes POS[,POS...]] [--dpi N]"sv,
    "--export FILE [--chord MM[,MM...]] [--line-width MM] [--inset MM] [--te-thickness MM] [--spar POS:WxD[:SIDE]]... [--holes POS[,POS...]] [--dpi N] DOCUMENT"sv,
    "--export FILE.pdf [--paper PAPER] [--tile] [--chord MM[,MM...]] [--line-width MM] [--inset MM] [DOCUMENT]"sv,
    "--export FILE --span MM [--ribs N|--stations MM,MM...] [--chord MM[,MM...]] [--sweep DEG[:le|:spar]] [--washout DEG] [--tip-thickness T] [--tip-camber C] [--tip-target-thickness PERCENT] [--tip-target-camber PERCENT] [--datum MM] [DOCUMENT]"sv,
    "--export FILE.csv [--thickness T] [--camber C] [--angle A]"sv,
    "--export FILE.ngc --span MM --towers MM[,ROOT] [--chord ROOT[,TIP]] [--sweep DEG[:le|:spar]] [--washout DEG] [--te-thickness MM] [--inset MM] [--kerf MM] [--feed MM/MIN] [--axes NAMES]"sv,
    "--export FILE --pressure [--thickness T] [--camber C] [--angle A]"sv,
};
constexpr std::array kInfoForms{
    "--info [--thickness T] [--camber C] [--angle A] [--chord MM --te-thickness MM]"sv,
    "--info --span MM [--ribs N|--stations MM,MM...] [--chord MM[,MM...]] [--sweep DEG[:le|:spar]] [--washout DEG] [--spar POS:WxD[:SIDE]]... [--te-thickness MM] [--tip-thickness T] [--tip-camber C] [--tip-target-thickness PERCENT] [--tip-target-camber PERCENT] [DOCUMENT]"sv,
    "--info DOCUMENT"sv,
};
// Even a single form needs the suffix: an array of const char* would not convert to the row's
// span.
constexpr std::array kThumbnailForms{"--thumbnail SIZE DOCUMENT PICTURE"sv};

// --help and --version answer whatever else the line holds, so they are looked
// for first; they have no usage line, their paragraphs say what they do.
constexpr std::array<ActionRow, 5> kActions{{
    {Option::Help, {}, false},
    {Option::Version, {}, false},
    {Option::Thumbnail, kThumbnailForms, true},
    {Option::Info, kInfoForms, true},
    {Option::Export, kExportForms, true},
}};

} // namespace

std::span<const ActionRow> ActionRows()
{
    return kActions;
}

} // namespace korvan::cli
