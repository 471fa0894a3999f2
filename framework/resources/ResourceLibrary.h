#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "resources/AcceleratorTable.h"
#include "resources/Bitmap.h"
#include "resources/DialogTemplate.h"
#include "resources/MenuTemplate.h"
#include "resources/ResourceError.h"
#include "resources/ResourceFile.h"
#include "resources/ResourceTypes.h"
#include "resources/ToolbarTemplate.h"
#include "resources/VersionInfo.h"

namespace korvan::resources {

// A resource found in one of the library's modules.
struct FoundResource {
    const ResourceFile* module = nullptr;
    const ResourceEntry* entry = nullptr;
};

// Resource modules searched in order, each in the requested language, then the
// neutral one, then any. The application's library holds the program's
// resources and then the framework's.
class ResourceLibrary {
public:
    explicit ResourceLibrary(std::vector<ResourceFile> modules);

    Result<FoundResource> Find(ResourceType type, std::uint16_t id, LanguageId language = kLanguageUsEnglish) const;

    // The first module that holds a non-empty string of that id gives it;
    // nothing when none does.
    std::optional<std::string> LoadString(unsigned int id, LanguageId language = kLanguageUsEnglish) const;

    Result<MenuTemplate> LoadMenu(std::uint16_t id, LanguageId language = kLanguageUsEnglish) const;
    Result<AcceleratorTable> LoadAccelerators(std::uint16_t id, LanguageId language = kLanguageUsEnglish) const;
    Result<DialogTemplate> LoadDialog(std::uint16_t id, LanguageId language = kLanguageUsEnglish) const;
    Result<ToolbarTemplate> LoadToolbar(std::uint16_t id, LanguageId language = kLanguageUsEnglish) const;
    Result<Dib> LoadBitmap(std::uint16_t id, LanguageId language = kLanguageUsEnglish) const;
    // The icon's images in its directory's order, each from the module that holds the icon.
    Result<std::vector<IconImage>> LoadIcon(std::uint16_t id, LanguageId language = kLanguageUsEnglish) const;
    Result<VersionInfo> LoadVersionInfo(std::uint16_t id = 1, LanguageId language = kLanguageUsEnglish) const;

private:
    template <class T>
    Result<T> Load(ResourceType type, std::uint16_t id, LanguageId language,
                   Result<T> (*decode)(std::span<const std::byte>)) const;

    std::vector<ResourceFile> m_modules;
};

// The program's resources, then the framework's.
const ResourceLibrary& ApplicationResources();

} // namespace korvan::resources
