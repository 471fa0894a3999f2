#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "resources/ResourceError.h"
#include "resources/ResourceTypes.h"

namespace korvan::resources {

struct ResourceEntry {
    NameOrOrdinal type;
    NameOrOrdinal name;
    LanguageId language = kLanguageNeutral;
    std::span<const std::byte> data;
};

// The index of one compiled resource file (.res). It refers into the bytes it
// was parsed from, which must outlive it; the embedded modules live for the
// whole run.
class ResourceFile {
public:
    static Result<ResourceFile> Parse(std::span<const std::byte> bytes);

    // The entry of that type and number in the requested language, else the
    // language-neutral one, else the first in any language; null when the file
    // holds none.
    const ResourceEntry* Find(ResourceType type, std::uint16_t id, LanguageId language) const;

    std::span<const ResourceEntry> Entries() const { return m_entries; }

private:
    std::vector<ResourceEntry> m_entries;
};

} // namespace korvan::resources
