/*
 * Turns help text into a HelpFile of topics, blocks and context numbers, or into the first error
 * met. ReadHelpFile checks and loads the bytes, and ParseHelpFile hands them to a Parser, which
 * cuts them into lines and takes each according to its state: inside a fence, before the
 * signature, outside or inside a topic. Body lines gather in one open block, which moves to its
 * topic when something ends it. Links are checked last, when the topics are all known. The two
 * lookup methods then serve the finished file.
 */
#include "help/HelpFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <optional>

#include "help/HelpInline.h"

namespace korvan::help {

namespace {

using resources::Error;
using resources::Result;

constexpr std::string_view kSignature = "KORVAN help 1";
constexpr std::string_view kSignaturePrefix = "KORVAN help ";
constexpr std::string_view kFence = "```";
// A range longer than this is a typing error, not a list of commands.
constexpr std::uint64_t kMaxContextRange = 4096;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// 24 characters are ample, as a 64-bit value has at most 16 hex digits. to_chars writes no
// terminator, so the string is built from its end pointer.
std::string HexOf(std::uint64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
    return "0x" + std::string(digits, end);
}

std::string Describe(std::uint32_t context)
{
    return std::to_string(context) + " (" + HexOf(context) + ")";
}

// Text the window can show: UTF-8 with no control characters but tabs and line ends.
std::optional<std::string> CheckText(std::string_view text)
{
    const bool hasControl = std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, the bytes of non-ASCII characters are negative and would pass for
        // control characters without the cast.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F;
    });
    if (hasControl)
        return "the file holds control characters";
    // The decoded text is thrown away; decoding serves only to set the decoder's error state.
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (decoder.hasError())
        return "the file is not UTF-8 text";
    return std::nullopt;
}

// The number must fill the whole text: "12a", "-1", a bare "0x" and values beyond 64 bits all give
// nothing.
std::optional<std::uint64_t> ParseNumber(std::string_view text)
{
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "n" or "base+offset".
std::optional<std::uint32_t> ParseContextTerm(std::string_view text)
{
    const std::size_t plus = text.find('+');
    // Without a plus, find gives npos and substr takes the whole text as the base. With two, as in
    // "1+2+3", the offset "2+3" is no number and the term fails.
    const auto base = ParseNumber(text.substr(0, plus));
    const auto offset =
        plus == std::string_view::npos ? std::optional<std::uint64_t>(0) : ParseNumber(text.substr(plus + 1));
    // Both parts are held to 32 bits before they are added, so the 64-bit sum cannot wrap.
    // "0x20000+128" gives 131072 + 128 = 131200.
    if (!base || !offset || *base > UINT32_MAX || *offset > UINT32_MAX || *base + *offset > UINT32_MAX)
        return std::nullopt;
    return static_cast<std::uint32_t>(*base + *offset);
}

bool IsTopicIdCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// True for cells such as "---" or ":-:". One empty cell is enough to make the row an ordinary one.
bool IsTableSeparator(const std::vector<std::string>& cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const std::string& cell) {
        return !cell.empty() && cell.find_first_not_of("-:") == std::string::npos;
    });
}

// The cells of "| a | b |", split at bars that neither a backslash escapes nor
// a [[topic|text]] link holds.
std::vector<std::string> SplitRow(std::string_view row)
{
    row = Trim(row);
    // The caller has seen that the trimmed row starts with a bar, so there is a character to
    // remove.
    row.remove_prefix(1);
    // A closing bar would otherwise add an empty last cell; an escaped one belongs to the cell's
    // text. "| a | b |" becomes " a | b " and gives "a" and "b".
    if (row.ends_with('|') && !row.ends_with("\\|"))
        row.remove_suffix(1);
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= row.size(); ++i) {
        // The escaped character is stepped over, but the backslash stays in the cell for
        // ParseInline to resolve later.
        if (i < row.size() && row[i] == '\\') {
            ++i;
            continue;
        }
        const std::size_t linkEnd = row.substr(i).starts_with("[[") ? row.find("]]", i) : std::string_view::npos;
        if (linkEnd != std::string_view::npos) {
            // This is the link's second closing bracket; the loop's own step then moves past it. A
            // "[[" with no "]]" after it protects no bars.
            i = linkEnd + 1;
            continue;
        }
        // The loop runs one position past the text so that the last cell, which no bar ends, is
        // taken as well.
        if (i == row.size() || row[i] == '|') {
            cells.emplace_back(Trim(row.substr(start, i - start)));
            start = i + 1;
        }
    }
    return cells;
}

// The number of an "N. item" line's marker, with the text after it.
std::optional<std::string_view> NumberedItem(std::string_view line)
{
    // For "12. Save" the first non-digit is at 2 and the text starts at 4. The number itself is
    // dropped, so its value in the file does not matter to the parser.
    const std::size_t digits = line.find_first_not_of("0123456789");
    if (digits == 0 || digits == std::string_view::npos || !line.substr(digits).starts_with(". "))
        return std::nullopt;
    return line.substr(digits + 2);
}

// Parses one file and is then spent, since Run moves the result out. The open topic is kept as an
// index in m_topic and the open block in m_block; a block is open only while a topic is, which
// lets CloseBlock use the topic without asking. Each Take, Add or Open method returns a problem
// text, or nothing when the line was accepted.
class Parser {
public:
    Result<HelpFile> Run(std::string_view text)
    {
        // A UTF-8 byte order mark would otherwise stand before the signature and make it
        // unrecognisable.
        if (text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        if (auto problem = CheckText(text))
            return Error{*problem};
        while (!text.empty()) {
            ++m_lineNumber;
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            // Files with CR LF line ends parse like those with LF alone.
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            if (auto problem = TakeLine(line))
                return Error{"line " + std::to_string(m_lineNumber) + ": " + *problem};
        }
        // What is found only at the end belongs to no single line, so these errors carry no line
        // number.
        if (auto problem = Finish())
            return Error{*problem};
        return std::move(m_file);
    }

private:
    using Problem = std::optional<std::string>;

    Problem TakeLine(std::string_view line)
    {
        // The fence comes first: inside it, blank lines and lines starting with "#", "@" or "=="
        // are plain content.
        if (m_inFence)
            return TakeVerbatim(line);
        // A comment does not close the open block, so a paragraph goes on across it.
        if (line.starts_with('#'))
            return std::nullopt;
        if (!m_signed)
            return TakeSignature(line);
        if (Trim(line).empty()) {
            CloseBlock();
            return std::nullopt;
        }
        if (line.starts_with('@'))
            return TakeDirective(line);
        // A "=== " heading does not match here, as its third character is no space; it reaches
        // TakeBody.
        if (line.starts_with("== "))
            return OpenTopic(line.substr(3));
        if (!m_topic)
            return "text outside a topic";
        return TakeBody(line);
    }

    Problem TakeSignature(std::string_view line)
    {
        if (Trim(line).empty())
            return std::nullopt;
        if (line == kSignature) {
            m_signed = true;
            return std::nullopt;
        }
        if (line.starts_with(kSignaturePrefix))
            return "unsupported help file version \"" + std::string(line.substr(kSignaturePrefix.size())) + "\"";
        return "not a KORVAN help file";
    }

    // The name runs to the first blank and is compared whole. The value is tested before the name,
    // so an unknown directive without a value is reported as needing one.
    Problem TakeDirective(std::string_view line)
    {
        const std::size_t space = line.find_first_of(" \t");
        const std::string_view name = line.substr(0, space);
        const std::string_view value = space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
        if (value.empty())
            return std::string(name) + " needs a value";
        if (name == "@title")
            return TakeTitle(value);
        if (name == "@section")
            return TakeSection(value);
        if (name == "@context")
            return TakeContexts(value);
        return "unknown directive " + std::string(name);
    }

    Problem TakeTitle(std::string_view value)
    {
        if (!m_file.topics.empty() || !m_file.title.empty())
            return "@title belongs once before the first topic";
        m_file.title = value;
        return std::nullopt;
    }

    Problem TakeSection(std::string_view value)
    {
        // A section ends the topic before it, so text between @section and the next topic header
        // is an error. The name holds for the topics that follow, until the next @section.
        if (auto problem = CloseTopic())
            return problem;
        m_section = value;
        return std::nullopt;
    }

    Problem TakeContexts(std::string_view value)
    {
        if (!m_topic)
            return "@context outside a topic";
        while (!value.empty()) {
            const std::size_t end = value.find_first_of(" \t");
            if (auto problem = TakeContextItem(value.substr(0, end)))
                return problem;
            // After the last item the rest is empty, which ends the loop. A topic may have several
            // @context lines, as each adds to the same list.
            value = Trim(value.substr(end == std::string_view::npos ? value.size() : end));
        }
        return std::nullopt;
    }

    // "term" or "first..last".
    Problem TakeContextItem(std::string_view item)
    {
        // Both ends are included: "10..12" maps 10, 11 and 12. A single term is a range whose ends
        // are equal.
        const std::size_t dots = item.find("..");
        const auto first = ParseContextTerm(item.substr(0, dots));
        const auto last = dots == std::string_view::npos ? first : ParseContextTerm(item.substr(dots + 2));
        if (!first || !last)
            return "\"" + std::string(item) + "\" is no context number";
        // The order is tested first, so the unsigned difference cannot wrap. "0..4095" has a
        // difference of 4095 and passes with 4096 numbers; "0..4096" is refused.
        if (*last < *first || *last - *first >= kMaxContextRange)
            return "\"" + std::string(item) + "\" is no usable range";
        // The counter is 64 bits wide because a 32-bit one would wrap to 0 after UINT32_MAX and
        // never end a range reaching that value.
        for (std::uint64_t context = *first; context <= *last; ++context) {
            if (auto problem = MapContext(static_cast<std::uint32_t>(context)))
                return problem;
        }
        return std::nullopt;
    }

    Problem MapContext(std::uint32_t context)
    {
        // A number opens one topic at most, and naming it twice in the same topic is refused as
        // well. When the number is taken, emplace changes nothing and returns the existing entry,
        // whose topic the message names.
        const auto [at, added] = m_file.contexts.emplace(context, *m_topic);
        if (!added)
            return "context " + Describe(context) + " already opens topic " + m_file.topics[at->second].id;
        m_file.topics[*m_topic].contexts.push_back(context);
        return std::nullopt;
    }

    Problem OpenTopic(std::string_view header)
    {
        // The previous topic must be complete before the new one is added, since its last block
        // goes to the topic that m_topic names.
        if (auto problem = CloseTopic())
            return problem;
        // Only the first colon separates, so a title may hold more of them.
        const std::size_t colon = header.find(':');
        if (colon == std::string_view::npos)
            return "a topic header reads \"== id: Title\"";
        const std::string_view id = Trim(header.substr(0, colon));
        const std::string_view title = Trim(header.substr(colon + 1));
        if (id.empty() || !std::all_of(id.begin(), id.end(), IsTopicIdCharacter))
            return "topic id \"" + std::string(id) + "\" is not made of a-z, 0-9 and -";
        if (title.empty())
            return "topic " + std::string(id) + " has no title";
        if (m_file.FindTopic(id) != nullptr)
            return "topic " + std::string(id) + " appears twice";
        m_file.topics.push_back({std::string(id), std::string(title), m_section, {}, {}});
        // An index stays right when the vector grows, where a pointer to the topic would not.
        m_topic = m_file.topics.size() - 1;
        return std::nullopt;
    }

    // Chooses the block by the line's start, with ordinary text as the last resort. Markers must
    // stand in the first column, except a table's bar: an indented "- item" is taken as text.
    Problem TakeBody(std::string_view line)
    {
        if (line.starts_with("=== "))
            return AddHeading(Trim(line.substr(4)));
        if (line == kFence)
            return OpenFence();
        if (line.starts_with("- "))
            return AddItem(BlockKind::BulletList, line.substr(2));
        if (auto item = NumberedItem(line))
            return AddItem(BlockKind::NumberedList, *item);
        // A "$" alone is an empty formula line. Any longer line that gets here starts with "$ ",
        // so two characters can be cut off.
        if (line == "$" || line.starts_with("$ "))
            return AddFormulaLine(line.size() > 1 ? line.substr(2) : std::string_view());
        if (Trim(line).starts_with('|'))
            return AddTableRow(line);
        return AddText(line);
    }

    Problem AddHeading(std::string_view text)
    {
        if (text.empty())
            return "a heading needs text";
        CloseBlock();
        // A heading is complete in one line and goes straight to the topic, never becoming the
        // open block; the text below it starts its own.
        Topic().blocks.push_back({BlockKind::Heading, {std::string(text)}, {}, false});
        return std::nullopt;
    }

    Problem OpenFence()
    {
        CloseBlock();
        // The block is opened along with the flag, so TakeVerbatim always has one to add to.
        m_block = HelpBlock{BlockKind::Verbatim, {}, {}, false};
        m_inFence = true;
        return std::nullopt;
    }

    Problem TakeVerbatim(std::string_view line)
    {
        if (line == kFence) {
            m_inFence = false;
            CloseBlock();
            return std::nullopt;
        }
        // The line is kept untrimmed, as its indentation is part of the content.
        m_block->lines.emplace_back(line);
        return std::nullopt;
    }

    Problem AddItem(BlockKind kind, std::string_view text)
    {
        // A blank line or a list of the other kind has closed the block before this, so the item
        // then begins a new list.
        if (!IsOpen(kind))
            StartBlock(kind);
        m_block->lines.emplace_back(Trim(text));
        return std::nullopt;
    }

    Problem AddFormulaLine(std::string_view text)
    {
        if (!IsOpen(BlockKind::Formula))
            StartBlock(BlockKind::Formula);
        m_block->lines.emplace_back(Trim(text));
        return std::nullopt;
    }

    Problem AddTableRow(std::string_view line)
    {
        if (!IsOpen(BlockKind::Table))
            StartBlock(BlockKind::Table);
        std::vector<std::string> cells = SplitRow(line);
        // The first row fixes the number of cells, and the separator row must keep to it too.
        if (!m_block->rows.empty() && cells.size() != m_block->rows.front().size())
            return "a table row with " + std::to_string(cells.size()) + " cells where the table has " +
                   std::to_string(m_block->rows.front().size());
        if (!IsTableSeparator(cells)) {
            m_block->rows.push_back(std::move(cells));
            return std::nullopt;
        }
        // The separator is not stored, it only marks the row above as the header. As a table's
        // very first line it finds no rows and is refused.
        if (m_block->rows.size() != 1 || m_block->hasHeaderRow)
            return "a |---| row belongs right under a table's first row";
        m_block->hasHeaderRow = true;
        return std::nullopt;
    }

    // A line indented two spaces continues the list item above it; other text
    // continues a paragraph or starts one.
    Problem AddText(std::string_view line)
    {
        // After "- one", the line "  two" makes the item "one two"; without the indent it would
        // start a paragraph. Under a paragraph the indent makes no difference.
        const bool continuesItem =
            line.starts_with("  ") && (IsOpen(BlockKind::BulletList) || IsOpen(BlockKind::NumberedList));
        if (!continuesItem && !IsOpen(BlockKind::Paragraph)) {
            StartBlock(BlockKind::Paragraph);
            // The empty line gives the code below something to append to. Lists need none, as
            // AddItem has already put one in.
            m_block->lines.emplace_back();
        }
        std::string& text = m_block->lines.back();
        if (!text.empty())
            text += ' ';
        text += Trim(line);
        return std::nullopt;
    }

    bool IsOpen(BlockKind kind) const { return m_block && m_block->kind == kind; }

    void StartBlock(BlockKind kind)
    {
        CloseBlock();
        m_block = HelpBlock{kind, {}, {}, false};
    }

    void CloseBlock()
    {
        if (!m_block)
            return;
        Topic().blocks.push_back(std::move(*m_block));
        // Moving the contents out leaves the optional set, so without the reset the block would
        // still count as open.
        m_block.reset();
    }

    Problem CloseTopic()
    {
        if (!m_topic)
            return std::nullopt;
        // The open block must be stored first, or a topic with a single block would seem to have
        // no text.
        CloseBlock();
        if (Topic().blocks.empty())
            return "topic " + Topic().id + " has no text";
        m_topic.reset();
        return std::nullopt;
    }

    Problem Finish()
    {
        if (!m_signed)
            return std::string("not a KORVAN help file");
        if (m_inFence)
            return std::string("a ``` block is not closed");
        if (auto problem = CloseTopic())
            return problem;
        if (m_file.topics.empty())
            return std::string("the file has no topics");
        // Links may point forward to later topics, so they can be checked only when the whole file
        // has been taken.
        return CheckLinks();
    }

    Problem CheckLinks() const
    {
        for (const HelpTopic& topic : m_file.topics) {
            for (const HelpBlock& block : topic.blocks) {
                if (auto problem = CheckLinks(topic, block))
                    return problem;
            }
        }
        return std::nullopt;
    }

    Problem CheckLinks(const HelpTopic& topic, const HelpBlock& block) const
    {
        // Verbatim lines hold no inline markup, so a "[[" in them is no link. Lines of the other
        // kinds, formulas included, are searched along with table cells.
        if (block.kind == BlockKind::Verbatim)
            return std::nullopt;
        std::vector<std::string_view> texts(block.lines.begin(), block.lines.end());
        for (const auto& row : block.rows)
            texts.insert(texts.end(), row.begin(), row.end());
        for (std::string_view text : texts) {
            for (const InlineSpan& span : ParseInline(text)) {
                if (span.kind == InlineKind::Link && m_file.FindTopic(span.target) == nullptr)
                    return "topic " + topic.id + " links to the unknown topic " + span.target;
            }
        }
        return std::nullopt;
    }

    // Valid only while a topic is open. The reference must not be kept across an added topic,
    // which may move them all.
    HelpTopic& Topic() { return m_file.topics[*m_topic]; }

    HelpFile m_file;
    std::optional<std::size_t> m_topic;
    std::optional<HelpBlock> m_block;
    std::string m_section;
    int m_lineNumber = 0;
    bool m_signed = false;
    bool m_inFence = false;
};

} // namespace

// Ids are unique in a parsed file, so the first match is the only one. The pointer leads into
// topics and lasts until that vector changes.
const HelpTopic* HelpFile::FindTopic(std::string_view id) const
{
    const auto at = std::find_if(topics.begin(), topics.end(), [id](const HelpTopic& topic) { return topic.id == id; });
    return at == topics.end() ? nullptr : &*at;
}

const HelpTopic* HelpFile::TopicForContext(unsigned long context) const
{
    // unsigned long may have 64 bits; without this test the cast would turn 0x100000001 into 1 and
    // open the wrong topic.
    if (context > UINT32_MAX)
        return nullptr;
    const auto at = contexts.find(static_cast<std::uint32_t>(context));
    return at == contexts.end() ? nullptr : &topics[at->second];
}

Result<HelpFile> ParseHelpFile(std::string_view text)
{
    return Parser().Run(text);
}

Result<HelpFile> ReadHelpFile(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (!info.exists())
        return Error{"there is no help file " + path};
    if (!info.isFile())
        return Error{path + " is not a file"};
    if (info.size() > static_cast<qint64>(kMaxHelpFileSize))
        return Error{path + " is larger than a help file may be"};
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return Error{path + ": " + file.errorString().toStdString()};
    // The file may have grown since its size was asked.
    const QByteArray bytes = file.read(static_cast<qint64>(kMaxHelpFileSize) + 1);
    // read can fail partway and still return bytes, so the error state is asked before they are
    // used.
    if (file.error() != QFileDevice::NoError)
        return Error{path + ": " + file.errorString().toStdString()};
    // The read asked for one byte above the limit: a file of exactly the limit passes, and one
    // extra byte shows that it is larger.
    if (bytes.size() > static_cast<qsizetype>(kMaxHelpFileSize))
        return Error{path + " is larger than a help file may be"};
    return ParseHelpFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace korvan::help
