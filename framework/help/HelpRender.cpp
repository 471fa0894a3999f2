/*
 * Turns help topics into the HTML pages the help window shows. RenderPage chooses the page by the
 * address's prefix; a topic then goes block by block through RenderBlock and its text through
 * RenderInline, while the list of topics is built from runs of topics under one section. Page puts
 * the same frame around each body. Helpers take either plain text, which they escape, or finished
 * HTML, which they copy, and mixing the two shows entities or breaks tags. Nothing is kept between
 * calls, so a page reflects the HelpFile as it is at that moment.
 */
#include "help/HelpRender.h"

#include <cctype>
#include <charconv>
#include <span>
#include <vector>

#include "help/HelpInline.h"

namespace korvan::help {

namespace {

// Works for element content and for attribute values alike: the double quote is replaced because
// Link puts the result inside a quoted attribute. Other bytes pass through unchanged, so
// multi-byte UTF-8 characters stay whole.
std::string Escape(std::string_view text)
{
    std::string html;
    html.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

// 24 characters are ample, as a 64-bit value has at most 16 hex digits. std::to_chars writes no
// terminating NUL, hence the string built up to its end pointer, and it writes small letters,
// which are raised before the prefix is added so that the x stays small: 255 gives 0xFF.
std::string Hex(unsigned long value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
    std::string text(digits, end);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "0x" + text;
}

// Both arguments are plain text and are escaped here; text already escaped would have its
// ampersands escaped a second time.
std::string Link(std::string_view url, std::string_view text)
{
    return "<a href=\"" + Escape(url) + "\">" + Escape(text) + "</a>";
}

std::string RenderInline(const HelpFile& file, std::string_view line)
{
    std::string html;
    for (const InlineSpan& span : ParseInline(line)) {
        switch (span.kind) {
        case InlineKind::Text:
            html += Escape(span.text);
            break;
        case InlineKind::Bold:
            html += "<b>" + Escape(span.text) + "</b>";
            break;
        case InlineKind::Italic:
            html += "<i>" + Escape(span.text) + "</i>";
            break;
        case InlineKind::Literal:
            html += "<code>" + Escape(span.text) + "</code>";
            break;
        case InlineKind::Link: {
            const HelpTopic* target = file.FindTopic(span.target);
            // The link's label is chosen in three steps: its own text, else the title of the topic
            // it points to, else, when no such topic exists, the bare id. The link is written in
            // each case, and following one with an unknown id leads to RenderMissing.
            const std::string& text = !span.text.empty() || target == nullptr ? span.text : target->title;
            html += Link(TopicUrl(span.target), text.empty() ? span.target : text);
            break;
        }
        }
    }
    return html;
}

// The tag goes into the HTML unescaped, so it must be a plain element name, as the two that
// RenderBlock passes are.
std::string RenderList(const HelpFile& file, const HelpBlock& block, std::string_view tag)
{
    std::string html = "<" + std::string(tag) + ">";
    for (const std::string& item : block.lines)
        html += "<li>" + RenderInline(file, item) + "</li>";
    return html + "</" + std::string(tag) + ">";
}

std::string RenderLines(const HelpFile& file, const HelpBlock& block)
{
    std::string html;
    // The break goes in front of a line once something has been written, so none precedes the
    // first text and none trails the last line.
    for (const std::string& line : block.lines)
        html += (html.empty() ? "" : "<br/>") + RenderInline(file, line);
    return html;
}

std::string RenderTable(const HelpFile& file, const HelpBlock& block)
{
    std::string html = "<table class=\"grid\" cellspacing=\"0\" cellpadding=\"5\">";
    for (std::size_t row = 0; row < block.rows.size(); ++row) {
        // Only the first row can be a header; the flag has no effect on later rows.
        const bool header = row == 0 && block.hasHeaderRow;
        html += "<tr>";
        for (const std::string& cell : block.rows[row])
            html += (header ? "<th>" : "<td>") + RenderInline(file, cell) + (header ? "</th>" : "</td>");
        html += "</tr>";
    }
    return html + "</table>";
}

// The lines skip ParseInline, so inline markers appear as they are written. They are joined first
// and escaped in one go, and the newlines survive because the pre element keeps them.
std::string RenderVerbatim(const HelpBlock& block)
{
    std::string text;
    for (const std::string& line : block.lines)
        text += line + "\n";
    return "<pre>" + Escape(text) + "</pre>";
}

// A paragraph or heading uses its first line only and must have one, since front() on an empty
// vector is undefined. The other kinds loop over their lines or rows and accept none.
std::string RenderBlock(const HelpFile& file, const HelpBlock& block)
{
    switch (block.kind) {
    case BlockKind::Paragraph:
        return "<p>" + RenderInline(file, block.lines.front()) + "</p>";
    case BlockKind::Heading:
        return "<h2>" + RenderInline(file, block.lines.front()) + "</h2>";
    case BlockKind::BulletList:
        return RenderList(file, block, "ul");
    case BlockKind::NumberedList:
        return RenderList(file, block, "ol");
    case BlockKind::Formula:
        // A one-cell table, since the text view pads table cells but not paragraphs.
        return "<table class=\"formula\" width=\"100%\" cellspacing=\"0\" cellpadding=\"8\"><tr><td><p "
               "class=\"formula\">" +
               RenderLines(file, block) + "</p></td></tr></table>";
    case BlockKind::Table:
        return RenderTable(file, block);
    case BlockKind::Verbatim:
        return RenderVerbatim(block);
    }
    return {};
}

// The title is plain text, while trail and body must be finished HTML. The title also goes into
// the head, where the text view's documentTitle finds it for HelpWindow::State.
std::string Page(std::string_view title, std::string_view trail, std::string_view body)
{
    return "<html><head><title>" + Escape(title) + "</title></head><body>" + std::string(trail) + "<h1>" +
           Escape(title) + "</h1>" + std::string(body) + "</body></html>";
}

// The section is shown as plain text, not as a link; without one the trail is just the link to the
// list.
std::string Trail(std::string_view section)
{
    std::string trail = "<p class=\"trail\">" + Link(kTopicListUrl, "Contents");
    if (!section.empty())
        trail += " &#8250; " + Escape(section);
    return trail + "</p>";
}

std::string RenderTopic(const HelpFile& file, const HelpTopic& topic)
{
    std::string body;
    for (const HelpBlock& block : topic.blocks)
        body += RenderBlock(file, block);
    return Page(topic.title, Trail(topic.section), body);
}

// Borrows its title and topics from the HelpFile, so it must not outlive the file or a change to
// the file's topics.
struct Section {
    std::string_view title;
    std::vector<const HelpTopic*> topics;
};

// The topics grouped as the file writes them, a run of topics under one @section
// being one group.
std::vector<Section> Sections(const HelpFile& file)
{
    std::vector<Section> sections;
    for (const HelpTopic& topic : file.topics) {
        // Only the latest group is compared, so file order is kept and a section name that comes
        // back later opens a new group: topics under A, A, B, A give three groups.
        if (sections.empty() || sections.back().title != topic.section)
            sections.push_back({topic.section, {}});
        sections.back().topics.push_back(&topic);
    }
    return sections;
}

std::string RenderSections(std::span<const Section> sections)
{
    std::string html;
    for (const Section& section : sections) {
        if (!section.title.empty())
            html += "<h2>" + Escape(section.title) + "</h2>";
        html += "<ul class=\"topics\">";
        for (const HelpTopic* topic : section.topics)
            html += "<li>" + Link(TopicUrl(topic->id), topic->title) + "</li>";
        html += "</ul>";
    }
    return html;
}

// Every topic, under its section, in two columns of about the same length.
std::string RenderTopicList(const HelpFile& file)
{
    const std::vector<Section> sections = Sections(file);
    std::size_t split = 0;
    // Whole sections go to the left column until it holds at least half of the topics. With
    // sections of 3, 4 and 5 topics, listed grows to 3 (6 < 12) and then 7 (14 is not < 12), so
    // split is 2 and the columns get 7 and 5. Without topics split stays 0 and both columns are
    // empty.
    for (std::size_t listed = 0; split < sections.size() && 2 * listed < file.topics.size(); ++split)
        listed += sections[split].topics.size();
    const std::span<const Section> all(sections);
    const std::string body = "<table class=\"columns\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                             "<td width=\"50%\" valign=\"top\">" +
                             RenderSections(all.first(split)) +
                             "</td>"
                             "<td width=\"50%\" valign=\"top\">" +
                             RenderSections(all.subspan(split)) +
                             "</td>"
                             "</tr></table>";
    return Page(file.title.empty() ? "Help Topics" : file.title, {}, body);
}

std::string RenderUnmapped(std::string_view number)
{
    unsigned long context = 0;
    // The number is the decimal one UnmappedUrl wrote: 4097 is shown as 4097 (0x1001). If there
    // are no digits or the value is too large, std::from_chars leaves context at 0.
    std::from_chars(number.data(), number.data() + number.size(), context);
    const std::string body = "<p>No topic in this help file is mapped to the context number <b>" +
                             std::to_string(context) + "</b> (" + Hex(context) + ").</p><p>" +
                             Link(kTopicListUrl, "Show the list of topics") + "</p>";
    return Page("No Help Topic", Trail({}), body);
}

std::string RenderMissing(std::string_view id)
{
    const std::string body = "<p>The help file no longer holds the topic <code>" + Escape(id) + "</code>.</p><p>" +
                             Link(kTopicListUrl, "Show the list of topics") + "</p>";
    return Page("Topic Not Found", Trail({}), body);
}

} // namespace

// The id is appended as it is, and RenderPage gets it back by cutting off the same prefix.
std::string TopicUrl(std::string_view id)
{
    return std::string(kTopicUrlPrefix) + std::string(id);
}

std::string UnmappedUrl(unsigned long context)
{
    return std::string(kUnmappedUrlPrefix) + std::to_string(context);
}

std::string RenderPage(const HelpFile& file, std::string_view url)
{
    if (url.starts_with(kUnmappedUrlPrefix))
        return RenderUnmapped(url.substr(kUnmappedUrlPrefix.size()));
    // The prefix ends in a slash, so the address of the topic list does not match it. That
    // address, like any other without a known prefix, falls through to the list.
    if (url.starts_with(kTopicUrlPrefix)) {
        const std::string_view id = url.substr(kTopicUrlPrefix.size());
        const HelpTopic* topic = file.FindTopic(id);
        return topic != nullptr ? RenderTopic(file, *topic) : RenderMissing(id);
    }
    return RenderTopicList(file);
}

// The class names here must match those in the tags written above; a class renamed on one side
// only loses its look without any error.
std::string PageStyleSheet()
{
    return R"(
body { color: #1d2330; }
h1 { font-size: 17pt; font-weight: 600; color: #17406d; margin-top: 2px; margin-bottom: 10px; }
h2 { font-size: 12.5pt; font-weight: 600; color: #17406d; margin-top: 16px; margin-bottom: 6px; }
p { margin-top: 0px; margin-bottom: 9px; line-height: 135%; }
li { margin-bottom: 4px; line-height: 130%; }
ul, ol { margin-top: 0px; margin-bottom: 9px; }
ul.topics li { margin-bottom: 3px; }
table.columns { border-style: none; margin-top: 8px; }
a { color: #1f5fa8; text-decoration: none; }
code { font-family: "DejaVu Sans Mono", monospace; color: #6b3a00; }
pre { font-family: "DejaVu Sans Mono", monospace; background-color: #f3f4f7; margin-top: 2px; margin-bottom: 10px; }
p.trail { font-size: 9pt; color: #6a7385; margin-bottom: 4px; }
table.formula { font-family: "DejaVu Serif", serif; font-size: 12.5pt; background-color: #f2f5fa;
                border-style: none; margin-left: 16px; margin-right: 16px; margin-top: 2px; margin-bottom: 12px; }
p.formula { margin: 0px; line-height: 140%; }
table.grid { border-collapse: collapse; border-style: solid; border-color: #c9ced8; border-width: 1px; margin-bottom: 12px; }
th { background-color: #e9edf4; font-weight: 600; text-align: left; }
)";
}

} // namespace korvan::help
