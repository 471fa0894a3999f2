#pragma once

#include <cstddef>

namespace korvan::text {

// A document file is a few lines of text; anything far larger is not one, and
// reading it whole would only cost memory. The windows and the command-line
// tool refuse the same files.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{1} << 20;

} // namespace korvan::text
