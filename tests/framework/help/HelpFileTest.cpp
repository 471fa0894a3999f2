// The help file's reader: what a well-formed file gives, and that every fault
// makes the whole file unusable instead of half-read.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <vector>

#include "HelpTestSupport.h"
#include "help/HelpFile.h"
#include "help/HelpInline.h"
#include "help/HelpRender.h"

namespace korvan::help {
namespace {

using namespace std::string_literals;

// Starts with a UTF-8 byte order mark and ends its lines with CRLF, and its signature comes after
// a comment, so the reader has to accept these three things. The two topics cover a paragraph,
// heading, bullet list, numbered list, formula, table and verbatim block, and context numbers
// written as a plain decimal, a sum and a range. The expectations in the test below follow this
// text closely, so a changed line here usually needs a changed expectation there.
constexpr const char* kWellFormed = "\xEF\xBB\xBF# A comment before the signature\r\n"
                                    "KORVAN help 1\r\n"
                                    "@title Sample Help\r\n"
                                    "\r\n"
                                    "== intro: Introduction\r\n"
                                    "@context 7 0x20000+128\r\n"
                                    "First paragraph\r\n"
                                    "continued here.\r\n"
                                    "# a comment inside a topic\r\n"
                                    "\r\n"
                                    "Second paragraph, see [[shapes]].\r\n"
                                    "\r\n"
                                    "@section Shapes\r\n"
                                    "== shapes: The shapes\r\n"
                                    "@context 0x10..0x12 65536+57600\r\n"
                                    "=== A heading\r\n"
                                    "- one\r\n"
                                    "  item continued\r\n"
                                    "- two\r\n"
                                    "1. first\r\n"
                                    "2. second\r\n"
                                    "$ *x*₀ = −(*t* / 129.9) · *a*\r\n"
                                    "$ *y*₀ = *c* · *a* / 100\r\n"
                                    "| Key | Command |\r\n"
                                    "|---|---|\r\n"
                                    "| Ctrl+N | New \\| Open |\r\n"
                                    "```\r\n"
                                    "# kept, being verbatim\r\n"
                                    "thickness=12.5\r\n"
                                    "```\r\n";

TEST(HelpFileTest, WellFormedFileGivesTopicsBlocksAndContexts)
{
    const auto file = ParseHelpFile(kWellFormed);
    // The assertion ends the test on a refused file, because the lines below dereference the
    // result, and it prints the parser's own message as the cause.
    ASSERT_TRUE(file) << file.Error().message;
    EXPECT_EQ(file->title, "Sample Help");
    ASSERT_EQ(file->topics.size(), 2u);

    // Adjacent text lines join into one paragraph with a single space and a blank line ends it, so
    // three text lines give two blocks and the comment line adds nothing. The link to shapes
    // points forward, so a link can be judged only once the later topics are known.
    const HelpTopic& intro = file->topics[0];
    EXPECT_EQ(intro.id, "intro");
    EXPECT_EQ(intro.title, "Introduction");
    // A @section line applies to the topics after it. This topic stands before the first one, so
    // its section is empty.
    EXPECT_EQ(intro.section, "");
    ASSERT_EQ(intro.blocks.size(), 2u);
    EXPECT_EQ(intro.blocks[0].lines, std::vector<std::string>{"First paragraph continued here."});

    const HelpTopic& shapes = file->topics[1];
    EXPECT_EQ(shapes.section, "Shapes");
    // No blank line separates the blocks of this topic, so a change of line marker is enough to
    // start the next block.
    ASSERT_EQ(shapes.blocks.size(), 6u);
    EXPECT_EQ(shapes.blocks[0].kind, BlockKind::Heading);
    EXPECT_EQ(shapes.blocks[1].kind, BlockKind::BulletList);
    // The indented line continues the bullet above it and is joined with one space, its indent
    // dropped.
    EXPECT_EQ(shapes.blocks[1].lines, (std::vector<std::string>{"one item continued", "two"}));
    EXPECT_EQ(shapes.blocks[2].kind, BlockKind::NumberedList);
    EXPECT_EQ(shapes.blocks[2].lines, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(shapes.blocks[3].kind, BlockKind::Formula);
    EXPECT_EQ(shapes.blocks[3].lines.size(), 2u);
    const HelpBlock& table = shapes.blocks[4];
    EXPECT_EQ(table.kind, BlockKind::Table);
    EXPECT_TRUE(table.hasHeaderRow);
    // The |---| line is not stored as a row. It sets hasHeaderRow, which leaves the header at
    // index 0 and the one body row at index 1.
    ASSERT_EQ(table.rows.size(), 2u);
    // The escaped bar does not split the cell, and its backslash is still there: the block parser
    // keeps cell text raw, and ParseInline later turns \| into a plain bar.
    EXPECT_EQ(table.rows[1], (std::vector<std::string>{"Ctrl+N", "New \\| Open"}));
    EXPECT_EQ(shapes.blocks[5].kind, BlockKind::Verbatim);
    // Between the fences a leading # is text and not a comment, and the lines stay separate
    // instead of being joined.
    EXPECT_EQ(shapes.blocks[5].lines, (std::vector<std::string>{"# kept, being verbatim", "thickness=12.5"}));

    // The lookup returns a pointer to the topic inside file->topics, so addresses can be compared.
    // The second number is the sum from the text: 0x20000 + 128 = 131072 + 128 = 131200.
    EXPECT_EQ(file->TopicForContext(7), &intro);
    EXPECT_EQ(file->TopicForContext(131200), &intro);
    // The range 0x10..0x12 includes both its ends, and 65536 + 57600 = 123136. The number just
    // past the range, 0x13, opens nothing.
    for (unsigned long context : {0x10ul, 0x11ul, 0x12ul, 123136ul})
        EXPECT_EQ(file->TopicForContext(context), &shapes) << context;
    EXPECT_EQ(file->TopicForContext(0x13), nullptr);
    // Cut down to 32 bits this number would be 7 and open intro, so the lookup has to compare the
    // full value.
    EXPECT_EQ(file->TopicForContext(0x100000000ul + 7), nullptr);
}

// One faulty file and the error expected for it. The name becomes part of the GoogleTest test
// name, so it must be unique and made of letters, digits and underscores. The text is a
// std::string and not a C string because one case carries a NUL byte inside it.
struct MalformedCase {
    const char* name;
    std::string text;
    const char* reason; // a part of the error message
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe the
// parameter. Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const MalformedCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string Signed(const std::string& body)
{
    return "KORVAN help 1\n" + body;
}

class MalformedHelpFileTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedHelpFileTest, IsRefusedWithItsReason)
{
    // The assertion comes before Error() is used, so a file that is wrongly accepted fails by its
    // name. The reason is searched for as a substring, which leaves the message free to carry
    // more, such as a line number in front.
    const auto file = ParseHelpFile(GetParam().text);
    ASSERT_FALSE(file) << GetParam().name;
    EXPECT_NE(file.Error().message.find(GetParam().reason), std::string::npos) << file.Error().message;
}

// The smallest topic the parser accepts: a header with id and title, and one line of text. Added
// twice it gives the duplicate id, and placed before or after another line it shows that the
// line's position is the fault.
const std::string kTopic = "== a: A\nText.\n";

// Context cases worked out: 0x10000+57600 is 65536 + 57600 = 123136, the number topic b then
// claims again; 4..6 contains the 5 listed before it; 0x100000000 is one more than 32 bits hold,
// and 0xFFFFFFFF+1 would wrap to 0 if the sum were not checked. NulByte needs the s suffix, since
// a plain literal would end at the NUL when converted to std::string. The final lambda turns the
// case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedHelpFileTest,
    testing::Values(
        MalformedCase{"Empty", "", "not a KORVAN help file"},
        MalformedCase{"OnlyComments", "# nothing\n\n", "not a KORVAN help file"},
        MalformedCase{"ForeignText", "KORVAN airfoil 1\nthickness=10\n", "not a KORVAN help file"},
        MalformedCase{"LaterVersion", "KORVAN help 2\n" + kTopic, "unsupported help file version \"2\""},
        MalformedCase{"NoTopics", Signed("@title T\n"), "no topics"},
        MalformedCase{"TextBeforeTopic", Signed("Loose text.\n" + kTopic), "line 2: text outside a topic"},
        MalformedCase{"ContextOutsideTopic", Signed("@context 5\n" + kTopic), "@context outside a topic"},
        MalformedCase{"ContextAfterSection", Signed(kTopic + "@section S\n@context 5\n"), "@context outside a topic"},
        MalformedCase{"DuplicateTopic", Signed(kTopic + kTopic), "topic a appears twice"},
        MalformedCase{"ContextOpensTwoTopics",
                      Signed("== a: A\n@context 0x10000+57600\nText.\n== b: B\n@context 123136\nText.\n"),
                      "context 123136 (0x1e100) already opens topic a"},
        MalformedCase{"ContextTwiceInATopic", Signed("== a: A\n@context 5 4..6\nText.\n"), "already opens topic a"},
        MalformedCase{"ContextNotANumber", Signed("== a: A\n@context 12x\nText.\n"), "\"12x\" is no context number"},
        MalformedCase{"ContextNegative", Signed("== a: A\n@context -1\nText.\n"), "is no context number"},
        MalformedCase{"ContextBeyond32Bits", Signed("== a: A\n@context 0x100000000\nText.\n"), "is no context number"},
        MalformedCase{"ContextSumBeyond32Bits", Signed("== a: A\n@context 0xFFFFFFFF+1\nText.\n"),
                      "is no context number"},
        MalformedCase{"ContextWithoutValue", Signed("== a: A\n@context\nText.\n"), "@context needs a value"},
        MalformedCase{"RangeBackwards", Signed("== a: A\n@context 9..3\nText.\n"), "is no usable range"},
        MalformedCase{"RangeTooLong", Signed("== a: A\n@context 0..0xFFFFFFFF\nText.\n"), "is no usable range"},
        MalformedCase{"UnknownDirective", Signed("@titel T\n" + kTopic), "unknown directive @titel"},
        MalformedCase{"TitleAfterTopic", Signed(kTopic + "@title T\n"), "@title belongs once"},
        MalformedCase{"TitleTwice", Signed("@title T\n@title U\n" + kTopic), "@title belongs once"},
        MalformedCase{"HeaderWithoutColon", Signed("== a A\nText.\n"), "== id: Title"},
        MalformedCase{"BadTopicId", Signed("== Main Window: A\nText.\n"), "is not made of a-z, 0-9 and -"},
        MalformedCase{"TopicWithoutTitle", Signed("== a:\nText.\n"), "topic a has no title"},
        MalformedCase{"TopicWithoutText", Signed("== a: A\n@context 5\n\n== b: B\nText.\n"), "topic a has no text"},
        MalformedCase{"LastTopicWithoutText", Signed(kTopic + "== b: B\n"), "topic b has no text"},
        MalformedCase{"UnclosedFence", Signed("== a: A\n```\ncode\n"), "``` block is not closed"},
        MalformedCase{"LinkToUnknownTopic", Signed("== a: A\nSee [[b]].\n"), "topic a links to the unknown topic b"},
        MalformedCase{"LinkInTableToUnknownTopic", Signed("== a: A\n| [[c|C]] |\n"), "unknown topic c"},
        MalformedCase{"RaggedTable", Signed("== a: A\n| x | y |\n| z |\n"),
                      "a table row with 1 cells where the table has 2"},
        MalformedCase{"SeparatorNotUnderFirstRow", Signed("== a: A\n| x |\n| y |\n|---|\n"), "belongs right under"},
        MalformedCase{"EmptyHeading", Signed("== a: A\n===  \nText.\n"), "a heading needs text"},
        MalformedCase{"NotUtf8", Signed("== a: A\nCaf\xE9.\n"), "not UTF-8"},
        MalformedCase{"NulByte", Signed("== a: A\nText\0.\n"s), "control characters"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

TEST(HelpFileTest, InlineMarkupSplitsIntoSpans)
{
    struct Case {
        const char* line;
        std::vector<InlineSpan> spans;
    };
    // A link without its own text yields an empty text, which leaves the renderer to fill in the
    // topic's title. Markers that are never closed, and asterisks with spaces around them, stay in
    // a single Text span. A backslash disappears only in front of a markup character: \* gives an
    // asterisk, while the one in back\slash remains.
    const std::vector<Case> cases = {
        {"plain", {{InlineKind::Text, "plain", {}}}},
        {"a **b** c", {{InlineKind::Text, "a ", {}}, {InlineKind::Bold, "b", {}}, {InlineKind::Text, " c", {}}}},
        {"*x*₀", {{InlineKind::Italic, "x", {}}, {InlineKind::Text, "₀", {}}}},
        {"`a*b*c`", {{InlineKind::Literal, "a*b*c", {}}}},
        {"[[topic-id]]", {{InlineKind::Link, "", "topic-id"}}},
        {"[[topic-id|the text]]", {{InlineKind::Link, "the text", "topic-id"}}},
        {"2 * 3 * 4", {{InlineKind::Text, "2 * 3 * 4", {}}}},
        {"**open", {{InlineKind::Text, "**open", {}}}},
        {"[[open", {{InlineKind::Text, "[[open", {}}}},
        {"\\*not italic\\*", {{InlineKind::Text, "*not italic*", {}}}},
        {"a \\| b", {{InlineKind::Text, "a | b", {}}}},
        {"back\\slash", {{InlineKind::Text, "back\\slash", {}}}},
    };
    for (const Case& c : cases) {
        const std::vector<InlineSpan> spans = ParseInline(c.line);
        // The loop below indexes both vectors with the same i, so unequal lengths have to stop the
        // test first.
        ASSERT_EQ(spans.size(), c.spans.size()) << c.line;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].kind, c.spans[i].kind) << c.line;
            EXPECT_EQ(spans[i].text, c.spans[i].text) << c.line;
            EXPECT_EQ(spans[i].target, c.spans[i].target) << c.line;
        }
    }
}

TEST(HelpFileTest, PagesEscapeTextAndNameLinksByTitle)
{
    // Topic a has characters that HTML reserves in its title and in a formula, and links to b both
    // without and with a text of its own. Topic b has a header row and a body row.
    const auto file = ParseHelpFile(Signed("== a: Thin & <thick>\nSee [[b]] and [[b|this]].\n$ *a* < 1\n"
                                           "== b: The B Topic\n| H |\n|---|\n| c |\n"));
    ASSERT_TRUE(file) << file.Error().message;
    const std::string a = RenderPage(*file, TopicUrl("a"));
    EXPECT_NE(a.find("<title>Thin &amp; &lt;thick&gt;</title>"), std::string::npos) << a;
    // The bare [[b]] is shown under the title of the topic it points to, while [[b|this]] keeps
    // its own text. Both lead to the same help:topic address.
    EXPECT_NE(a.find("<a href=\"help:topic/b\">The B Topic</a>"), std::string::npos) << a;
    EXPECT_NE(a.find("<a href=\"help:topic/b\">this</a>"), std::string::npos) << a;
    EXPECT_NE(a.find("<p class=\"formula\"><i>a</i> &lt; 1</p>"), std::string::npos) << a;
    const std::string b = RenderPage(*file, TopicUrl("b"));
    // The row above the separator is written with th cells and the row after it with td cells.
    EXPECT_NE(b.find("<th>H</th>"), std::string::npos) << b;
    EXPECT_NE(b.find("<td>c</td>"), std::string::npos) << b;
}

TEST(HelpFileTest, ReadingRefusesWhatIsNoReadableHelpFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A path where nothing exists and a path that is a folder both come back as errors.
    EXPECT_FALSE(ReadHelpFile(folder.filePath("missing.HLP").toStdString()));
    EXPECT_FALSE(ReadHelpFile(folder.path().toStdString()));

    // Filling up with newlines keeps the text a well-formed help file, so its size is the one
    // thing left to refuse. The message is checked too, because a file that could not be written
    // would also fail to read.
    std::string large = Signed(kTopic);
    large.resize(kMaxHelpFileSize + 1, '\n');
    const auto tooLarge = ReadHelpFile(test::WriteFile(folder, "large.HLP", large));
    ASSERT_FALSE(tooLarge);
    EXPECT_NE(tooLarge.Error().message.find("larger than a help file may be"), std::string::npos);

    // Exactly kMaxHelpFileSize bytes are still accepted, so the limit is inclusive and the refusal
    // starts one byte above it.
    std::string largest = Signed(kTopic);
    largest.resize(kMaxHelpFileSize, '\n');
    EXPECT_TRUE(ReadHelpFile(test::WriteFile(folder, "largest.HLP", largest)));
}

} // namespace
} // namespace korvan::help
