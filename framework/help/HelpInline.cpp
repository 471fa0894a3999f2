/*
 * Splits one line of help text into spans of plain text, emphasis, literals and links. At each
 * position InlineParser tries markup first and otherwise takes one character into a pending text,
 * which is flushed as a span of its own before any markup span and at the end. Markup that does
 * not work out is no error, its characters stay as text.
 */
#include "help/HelpInline.h"

#include <cctype>

namespace korvan::help {

namespace {

bool IsEscapable(char c)
{
    return std::ispunct(static_cast<unsigned char>(c)) != 0;
}

std::string Unescape(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash before anything but punctuation, or at the end, stays: "\*" gives "*", while
        // "a\b" is unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && IsEscapable(text[i + 1]))
            ++i;
        plain += text[i];
    }
    return plain;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Emphasis hugs its text: "a * b * c" is no italic.
bool CanEmphasise(std::string_view content)
{
    return !content.empty() && !IsBlank(content.front()) && !IsBlank(content.back());
}

// Holds only a view of the line, so the line must outlive the parser.
class InlineParser {
public:
    explicit InlineParser(std::string_view line) : m_line(line) {}

    std::vector<InlineSpan> Run()
    {
        while (m_at < m_line.size()) {
            // Each turn moves m_at forward, by a whole span or by at least one character, so the
            // loop ends.
            if (!TryMarkup())
                TakeCharacter();
        }
        Flush();
        return std::move(m_spans);
    }

private:
    bool TryMarkup()
    {
        const std::string_view rest = m_line.substr(m_at);
        // The double marker must be tried before the single one, which would match it too.
        if (rest.starts_with("**"))
            return TryEnclosed("**", InlineKind::Bold);
        if (rest.starts_with("*"))
            return TryEnclosed("*", InlineKind::Italic);
        if (rest.starts_with("`"))
            return TryEnclosed("`", InlineKind::Literal);
        if (rest.starts_with("[["))
            return TryLink();
        return false;
    }

    bool TryEnclosed(std::string_view marker, InlineKind kind)
    {
        const std::size_t start = m_at + marker.size();
        const std::size_t end = m_line.find(marker, start);
        // On failure nothing has changed, and the caller takes one character. In "**a*" the first
        // star becomes text and "*a*" is then italic.
        if (end == std::string_view::npos)
            return false;
        const std::string_view content = m_line.substr(start, end - start);
        if (kind != InlineKind::Literal && !CanEmphasise(content))
            return false;
        // The text before the marker goes out first, or the spans would be out of order.
        Flush();
        // In a literal, backslashes are content and stay as written.
        m_spans.push_back({kind, kind == InlineKind::Literal ? std::string(content) : Unescape(content), {}});
        m_at = end + marker.size();
        return true;
    }

    bool TryLink()
    {
        const std::size_t start = m_at + 2;
        const std::size_t end = m_line.find("]]", start);
        if (end == std::string_view::npos)
            return false;
        const std::string_view content = m_line.substr(start, end - start);
        const std::size_t bar = content.find('|');
        const std::string_view target = content.substr(0, bar);
        // A link needs a target, so "[[|text]]" stays plain text. "[[id]]" gives a link with empty
        // text.
        if (target.empty())
            return false;
        Flush();
        const std::string text = bar == std::string_view::npos ? std::string() : Unescape(content.substr(bar + 1));
        m_spans.push_back({InlineKind::Link, text, std::string(target)});
        m_at = end + 2;
        return true;
    }

    void TakeCharacter()
    {
        if (m_line[m_at] == '\\' && m_at + 1 < m_line.size() && IsEscapable(m_line[m_at + 1]))
            ++m_at;
        m_text += m_line[m_at++];
    }

    void Flush()
    {
        if (m_text.empty())
            return;
        m_spans.push_back({InlineKind::Text, std::move(m_text), {}});
        // A moved-from string has no guaranteed content, so it is emptied before more text is
        // gathered.
        m_text.clear();
    }

    std::string_view m_line;
    std::size_t m_at = 0;
    std::string m_text;
    std::vector<InlineSpan> m_spans;
};

} // namespace

std::vector<InlineSpan> ParseInline(std::string_view line)
{
    return InlineParser(line).Run();
}

} // namespace korvan::help
