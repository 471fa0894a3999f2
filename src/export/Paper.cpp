/*
 * Answers each question about a paper size from one table, kPapers: the two orientations and the
 * name come from the row of the enumerator, and a name is turned back into its enumerator by a
 * search through the same rows.
 */
#include "export/Paper.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace korvan::exports {
namespace {

struct PaperRow {
    Paper paper;
    std::string_view name;
    double shortMm;
    double longMm;
};

// Letter is 8.5 by 11 inches.
constexpr std::array<PaperRow, 3> kPapers{{
    {Paper::A4, "A4", 210.0, 297.0},
    {Paper::A3, "A3", 297.0, 420.0},
    {Paper::Letter, "Letter", 215.9, 279.4},
}};

const PaperRow& RowOf(Paper paper)
{
    // The iterator is dereferenced without a test against the end, so each enumerator of Paper
    // needs its row in kPapers.
    return *std::find_if(kPapers.begin(), kPapers.end(), [paper](const PaperRow& row) { return row.paper == paper; });
}

bool SameLetters(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

PageSize Landscape(Paper paper)
{
    return {RowOf(paper).longMm, RowOf(paper).shortMm};
}

PageSize Portrait(Paper paper)
{
    return {RowOf(paper).shortMm, RowOf(paper).longMm};
}

std::string_view PaperName(Paper paper)
{
    return RowOf(paper).name;
}

std::optional<Paper> PaperNamed(std::string_view name)
{
    for (const PaperRow& row : kPapers) {
        if (SameLetters(row.name, name))
            return row.paper;
    }
    return std::nullopt;
}

} // namespace korvan::exports
