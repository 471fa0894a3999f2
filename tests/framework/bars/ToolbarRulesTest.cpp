// The toolbar's rules without a window: tooltips from command strings, and
// buttons wrapped into rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bars/ToolbarRows.h"
#include "bars/ToolbarTooltip.h"
using namespace korvan::bars;

namespace {

using korvan::bars::ArrangeForHeight;
using korvan::bars::ArrangeInRows;
using korvan::bars::ToolbarRowItem;
using korvan::bars::TooltipFromCommandString;

// The tooltip lies between the first line break and the next one. In the last two cases 255
// characters survive the first read: 250 of prompt and the line break leave four, "abcd", while
// 255 of prompt leave no break at all.
TEST(ToolbarTooltip, IsTheSecondPartOfTheStringCutTo79Characters)
{
    // With the prompt and line break this makes 107 characters, well inside the first read, so it
    // is the limit of 79 that cuts this tooltip.
    const std::string long100(100, 'x');
    const struct {
        std::string text;
        std::string tooltip;
    } cases[] = {
        {"Create a new document\nNew", "New"},
        {"A prompt only", ""},
        {"", ""},
        {"\nKORVAN\nKORVAN Document", "KORVAN"},
        {"Prompt\n", ""},
        {"Prompt\n" + long100, std::string(79, 'x')},
        // The string is read into 256 characters first: a long prompt leaves less for the tooltip.
        {std::string(250, 'p') + "\nabcdefgh", "abcd"},
        {std::string(255, 'p') + "\nTip", ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(TooltipFromCommandString(each.text), each.tooltip) << each.text.substr(0, 40);
}

std::vector<ToolbarRowItem> ProgramBar()
{
    // Nine buttons and three separators in the order of toolbar 128, 9 * 23 + 3 * 6 = 225 wide in
    // a single row.
    const ToolbarRowItem button{QSize(23, 22), false};
    const ToolbarRowItem separator{QSize(6, 22), true};
    return {button, button, button, separator, button, button, button, separator, button, separator, button, button};
}

TEST(ToolbarRows, OneRowWhenWideEnough)
{
    const auto layout = ArrangeInRows(ProgramBar(), 1000);
    EXPECT_EQ(layout.size, QSize(9 * 23 + 3 * 6, 22));
    EXPECT_EQ(layout.geometries[3], QRect(69, 0, 6, 22));
    EXPECT_EQ(layout.geometries[11], QRect(9 * 23 + 3 * 6 - 23, 0, 23, 22));
}

TEST(ToolbarRows, WrapsWhereTheNextItemWouldPassTheWidthDroppingSeparatorsAtTheBreaks)
{
    // Three buttons fill 69 exactly, so separator 3 falls at a break and gets a null rectangle. In
    // the third row separator 9 stays, since button 10 ends at 52; button 11 would end at 75 and
    // wraps.
    const auto layout = ArrangeInRows(ProgramBar(), 3 * 23);
    const std::vector<QRect> expected = {
        {0, 0, 23, 22},  {23, 0, 23, 22},  {46, 0, 23, 22},  {},
        {0, 22, 23, 22}, {23, 22, 23, 22}, {46, 22, 23, 22}, {},
        {0, 44, 23, 22}, {23, 44, 6, 22},  {29, 44, 23, 22}, {0, 66, 23, 22},
    };
    EXPECT_EQ(layout.geometries, expected);
    EXPECT_EQ(layout.size, QSize(69, 88));
}

TEST(ToolbarRows, ARowTakesOneItemEvenWhenNarrowerThanIt)
{
    const auto layout = ArrangeInRows(ProgramBar(), 1);
    EXPECT_EQ(layout.size, QSize(23, 9 * 22));
    for (const QRect& geometry : layout.geometries)
        EXPECT_TRUE(geometry.isNull() || geometry.x() == 0);
}

TEST(ToolbarRows, ForAHeightTakesTheNarrowestLayoutThatFits)
{
    EXPECT_EQ(ArrangeForHeight(ProgramBar(), 22).size, QSize(9 * 23 + 3 * 6, 22));
    // Two rows take 44 of the 50; a third would need 66.
    EXPECT_EQ(ArrangeForHeight(ProgramBar(), 50).size.height(), 44);
    EXPECT_EQ(ArrangeForHeight(ProgramBar(), 1000).size, QSize(23, 9 * 22));
    // Lower than one row, one row is the best there is.
    EXPECT_EQ(ArrangeForHeight(ProgramBar(), 5).size.height(), 22);
}

} // namespace
