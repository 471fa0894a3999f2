#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/ResourceError.h"

namespace korvan::resources {

// The fixed part of the version block. Versions pack major.minor into the high
// word (MS) and build.revision into the low word (LS).
struct FixedFileInfo {
    std::uint32_t structVersion = 0;
    std::uint32_t fileVersionMS = 0;
    std::uint32_t fileVersionLS = 0;
    std::uint32_t productVersionMS = 0;
    std::uint32_t productVersionLS = 0;
    std::uint32_t fileFlagsMask = 0;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOS = 0;
    std::uint32_t fileType = 0;
    std::uint32_t fileSubtype = 0;
    std::uint32_t fileDateMS = 0;
    std::uint32_t fileDateLS = 0;
};

struct VersionString {
    std::string key;
    std::string value;
};

// One table of StringFileInfo, keyed by language and code page in hex ("040904B0").
struct VersionStringTable {
    std::string key;
    std::vector<VersionString> strings; // in stored order

    // The value stored under the key wanted, or null.
    const std::string* Find(std::string_view wanted) const;
};

struct VersionTranslation {
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
};

struct VersionInfo {
    FixedFileInfo fixed;
    std::vector<VersionStringTable> stringTables;
    std::vector<VersionTranslation> translations; // VarFileInfo's Translation
};

// Children other than StringFileInfo and VarFileInfo's Translation are skipped.
Result<VersionInfo> DecodeVersionInfo(std::span<const std::byte> data);

} // namespace korvan::resources
