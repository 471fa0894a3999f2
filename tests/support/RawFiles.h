#pragma once

#include <string>
#include <string_view>
#include <vector>

// Files by the bytes of their paths and content, which need not be UTF-8 and
// which Qt's own file classes would not pass through unchanged.
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);

// The folder's entries as the system names them, sorted.
std::vector<std::string> RawEntries(const std::string& folder);
