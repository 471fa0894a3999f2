/*
 * Answers requests for typed resources by walking an ordered list of parsed modules and decoding
 * the bytes of the entry that matches. Most typed loaders hand a decoder to one shared template,
 * which puts the resource's description in front of a decoder's error. Strings and icons take
 * their own paths, because a string sits inside a block of sixteen and an icon is spread over
 * several entries. The application's library is built on first use from the embedded program and
 * framework bytes and is read-only from then on.
 */
#include "resources/ResourceLibrary.h"

#include "resources/IconGroup.h"
#include "resources/ResourceModules.h"
#include "resources/StringBlock.h"

namespace korvan::resources {

namespace {

std::string Describe(ResourceType type, std::uint16_t id, LanguageId language)
{
    return std::string(ResourceTypeName(type)) + " " + std::to_string(id) + " (language " + std::to_string(language) +
           ")";
}

// An empty or unreadable module is left out instead of stopping the run, so the finished library
// may hold fewer modules than were offered, or none.
void AddModule(std::vector<ResourceFile>& modules, std::span<const std::byte> bytes, [[maybe_unused]] const char* name)
{
    if (bytes.empty())
        return;
    auto module = ResourceFile::Parse(bytes);
    if (!module) {
        TRACE("Warning: the %s resources are unreadable: %s\n", name, module.Error().message.c_str());
        return;
    }
    modules.push_back(std::move(module).Value());
}

ResourceLibrary MakeApplicationResources()
{
    std::vector<ResourceFile> modules;
    // The order is the priority: a program resource hides a framework resource of the same type
    // and id.
    AddModule(modules, ProgramModuleBytes(), "program");
    AddModule(modules, FrameworkModuleBytes(), "framework");
    return ResourceLibrary(std::move(modules));
}

} // namespace

ResourceLibrary::ResourceLibrary(std::vector<ResourceFile> modules) : m_modules(std::move(modules)) {}

Result<FoundResource> ResourceLibrary::Find(ResourceType type, std::uint16_t id, LanguageId language) const
{
    for (const ResourceFile& module : m_modules) {
        // The module's place outranks the language: an entry in any language here wins over an
        // exact language match in a later module. The pointers returned refer into this library
        // and must not outlive it.
        if (const ResourceEntry* entry = module.Find(type, id, language))
            return FoundResource{&module, entry};
    }
    return Error{Describe(type, id, language) + " not found"};
}

std::optional<std::string> ResourceLibrary::LoadString(unsigned int id, LanguageId language) const
{
    // String ids have 16 bits; without this test the cast below would turn 65537 into 1 and return
    // the wrong string.
    if (id > 0xFFFF)
        return std::nullopt;
    const auto stringId = static_cast<std::uint16_t>(id);
    // For example, id 57345 lies in block 3585 (57345 / 16 = 3584, plus 1) at index 1.
    const std::uint16_t blockId = StringBlockId(stringId);
    for (const ResourceFile& module : m_modules) {
        const ResourceEntry* entry = module.Find(ResourceType::String, blockId, language);
        if (entry == nullptr)
            continue;
        auto block = DecodeStringBlock(entry->data);
        if (!block) {
            TRACE("Warning: %s: %s\n", Describe(ResourceType::String, blockId, entry->language).c_str(),
                  block.Error().message.c_str());
            // A damaged block counts as absent, so a later module can still supply the string.
            continue;
        }
        const std::string& text = block->strings[StringBlockIndex(stringId)];
        // A block exists as soon as one of its sixteen strings does, so an empty slot means the
        // search has to go on in the next module.
        if (!text.empty())
            return text;
    }
    return std::nullopt;
}

template <class T>
Result<T> ResourceLibrary::Load(ResourceType type, std::uint16_t id, LanguageId language,
                                Result<T> (*decode)(std::span<const std::byte>)) const
{
    auto found = Find(type, id, language);
    if (!found)
        return Error{found.Error().message};
    auto decoded = decode(found->entry->data);
    // The message names the language of the entry actually decoded, which may differ from the one
    // requested.
    if (!decoded)
        return Error{Describe(type, id, found->entry->language) + ": " + decoded.Error().message};
    return decoded;
}

Result<MenuTemplate> ResourceLibrary::LoadMenu(std::uint16_t id, LanguageId language) const
{
    return Load(ResourceType::Menu, id, language, &DecodeMenu);
}

Result<AcceleratorTable> ResourceLibrary::LoadAccelerators(std::uint16_t id, LanguageId language) const
{
    return Load(ResourceType::Accelerator, id, language, &DecodeAccelerators);
}

Result<DialogTemplate> ResourceLibrary::LoadDialog(std::uint16_t id, LanguageId language) const
{
    return Load(ResourceType::Dialog, id, language, &DecodeDialog);
}

Result<ToolbarTemplate> ResourceLibrary::LoadToolbar(std::uint16_t id, LanguageId language) const
{
    return Load(ResourceType::Toolbar, id, language, &DecodeToolbar);
}

Result<Dib> ResourceLibrary::LoadBitmap(std::uint16_t id, LanguageId language) const
{
    return Load(ResourceType::Bitmap, id, language, &DecodeBitmap);
}

Result<VersionInfo> ResourceLibrary::LoadVersionInfo(std::uint16_t id, LanguageId language) const
{
    return Load(ResourceType::Version, id, language, &DecodeVersionInfo);
}

Result<std::vector<IconImage>> ResourceLibrary::LoadIcon(std::uint16_t id, LanguageId language) const
{
    auto found = Find(ResourceType::GroupIcon, id, language);
    if (!found)
        return Error{found.Error().message};
    const std::string icon = Describe(ResourceType::GroupIcon, id, found->entry->language);
    auto group = DecodeIconGroup(found->entry->data);
    if (!group)
        return Error{icon + ": " + group.Error().message};
    std::vector<IconImage> images;
    for (const IconDirectoryEntry& entry : group->entries) {
        // Image ids belong to the module that holds the group. A search through the whole library
        // could pair the directory with another module's image of the same number.
        const ResourceEntry* imageEntry = found->module->Find(ResourceType::Icon, entry.imageId, language);
        // One missing or undecodable image fails the whole icon; no partial list is returned.
        if (imageEntry == nullptr)
            return Error{icon + ": its image " + std::to_string(entry.imageId) + " is missing"};
        auto image = DecodeIconImage(imageEntry->data);
        if (!image)
            return Error{icon + ": image " + std::to_string(entry.imageId) + ": " + image.Error().message};
        images.push_back(std::move(image).Value());
    }
    return images;
}

const ResourceLibrary& ApplicationResources()
{
    // Built on the first call and kept, so program bytes must be registered before that call: a
    // module registered later would not be seen here.
    static const ResourceLibrary library = MakeApplicationResources();
    return library;
}

} // namespace korvan::resources
