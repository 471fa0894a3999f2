#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvan::help {

enum class InlineKind { Text, Bold, Italic, Literal, Link };

// A run of a line's text with one look. A link whose markup gives no text has
// an empty one; it shows its target topic's title.
struct InlineSpan {
    InlineKind kind = InlineKind::Text;
    std::string text;
    std::string target;
};

// Splits a line at its inline markup (see HelpFile.h). A marker without its
// closing partner stands for itself.
std::vector<InlineSpan> ParseInline(std::string_view line);

} // namespace korvan::help
