// Damaged copies of the embedded resources: every one is refused or decodes to
// a consistent value, and nothing is read outside the data. Each copy sits in a
// buffer of its exact size, so that a build with -fsanitize=address or a run
// under valgrind catches any read past it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "ResourceTestSupport.h"
#include "resources/ResourceLibrary.h"
#include "resources/ResourceModules.h"

namespace korvan::resources {
namespace {

using test::ByteWriter;
using test::DecodeError;

// One embedded resource with a readable name for failure traces. The data is a view and not a
// copy, so it depends on the module it came from.
struct Sample {
    std::string name;
    ResourceType type;
    std::span<const std::byte> data;
};

std::vector<Sample> EmbeddedResources()
{
    // Kept static so that the views handed out in the samples stay valid after the function
    // returns. It also means the two modules are parsed once, however many tests ask for them.
    static const std::vector<ResourceFile> modules = [] {
        std::vector<ResourceFile> parsed;
        for (auto bytes : {ProgramModuleBytes(), FrameworkModuleBytes()})
            parsed.push_back(ResourceFile::Parse(bytes).Value());
        return parsed;
    }();
    std::vector<Sample> samples;
    for (const ResourceFile& module : modules) {
        for (const ResourceEntry& entry : module.Entries()) {
            // Types and names are expected to be numbers here; std::get throws for an entry that
            // holds a text instead.
            const auto type = static_cast<ResourceType>(std::get<std::uint16_t>(entry.type));
            samples.push_back(
                {std::string(ResourceTypeName(type)) + " " + std::to_string(std::get<std::uint16_t>(entry.name)), type,
                 entry.data});
        }
    }
    return samples;
}

TEST(DamagedResources, EveryCutOfEveryResourceIsRefusedAsTruncated)
{
    const std::vector<Sample> samples = EmbeddedResources();
    // Guards against passing without testing anything, should the modules yield few or no entries.
    ASSERT_GT(samples.size(), 20u);
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        // The whole resource must decode first. Otherwise the errors of its shortened copies would
        // say nothing about the cuts.
        ASSERT_EQ(DecodeError(sample.type, sample.data), std::nullopt);
        // Runs from the empty prefix up to one byte short of the full size, so even a resource
        // missing its last byte has to be refused.
        for (std::size_t cut = 0; cut < sample.data.size(); ++cut) {
            const std::vector<std::byte> prefix(sample.data.begin(), sample.data.begin() + cut);
            const auto error = DecodeError(sample.type, prefix);
            ASSERT_TRUE(error.has_value()) << "cut at " << cut << " of " << sample.data.size() << " decodes";
            // Searched for anywhere in the message, since a decoder may put its place in front, as
            // in "control 1 of 1: truncated: ...".
            EXPECT_NE(error->find("truncated: "), std::string::npos) << "cut at " << cut << ": " << *error;
        }
    }
}

TEST(DamagedResources, RandomDamageIsRefusedOrDecodesConsistently)
{
    // The fixed seed repeats the same damage on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20261222);
    for (const Sample& sample : EmbeddedResources()) {
        SCOPED_TRACE(sample.name);
        // The upper bound needs data of at least one byte, because size() - 1 would wrap around
        // for an empty resource.
        std::uniform_int_distribution<std::size_t> position(0, sample.data.size() - 1);
        std::uniform_int_distribution<int> byte(0, 255);
        std::uniform_int_distribution<int> changes(1, 4);
        for (int round = 0; round < 300; ++round) {
            std::vector<std::byte> damaged(sample.data.begin(), sample.data.end());
            // Two changes may hit the same position, and a new byte may equal the old one, so a
            // copy can come out undamaged. That is one reason why decoding successfully is not a
            // failure here.
            for (int i = changes(random); i > 0; --i)
                damaged[position(random)] = static_cast<std::byte>(byte(random));
            const auto error = DecodeError(sample.type, damaged);
            if (error) {
                // Being refused is a good outcome, and so is decoding without an error. The one
                // failure is a message that begins with kInconsistent; rfind with position 0
                // returns 0 exactly when the message starts with that text.
                EXPECT_NE(error->rfind(test::kInconsistent, 0), 0u) << *error;
            }
        }
    }
}

// Returns a copy of its own, so the tests can change it without touching the embedded data.
std::vector<std::byte> VersionBlock()
{
    auto found = ApplicationResources().Find(ResourceType::Version, 1);
    EXPECT_TRUE(found);
    return {found->entry->data.begin(), found->entry->data.end()};
}

// Writes the low byte first, as the resource format stores its words: 0x04BE becomes BE 04. An
// offset outside the block makes at() throw.
void PutWord(std::vector<std::byte>& bytes, std::size_t offset, std::uint16_t value)
{
    bytes.at(offset) = static_cast<std::byte>(value & 0xFF);
    bytes.at(offset + 1) = static_cast<std::byte>(value >> 8);
}

// Where the node with this key starts: its header is three words before the key.
std::size_t NodeOffset(const std::vector<std::byte>& bytes, std::u16string_view key)
{
    // The key is encoded just as it stands in the block and its first match is taken. The header's
    // three words are 6 bytes, so a key found at byte 6, as the root's is, gives node offset 0.
    ByteWriter pattern;
    pattern.String(key);
    const auto at = std::search(bytes.begin(), bytes.end(), pattern.bytes.begin(), pattern.bytes.end());
    EXPECT_NE(at, bytes.end());
    return static_cast<std::size_t>(at - bytes.begin()) - 6;
}

TEST(DamagedResources, VersionBlockFaults)
{
    // The root: length, value length, type, "VS_VERSION_INFO", padding to 40,
    // the fixed part from 40, the children from 92.
    constexpr std::size_t kSignature = 40;
    // The root's header of 6 bytes and its key of 16 UTF-16 units, NUL included, end at 38, which
    // is padded to 40. The fixed part takes 52 bytes, so the children start at 40 + 52 = 92.
    constexpr std::size_t kFirstChild = 92;
    const std::vector<std::byte> intact = VersionBlock();
    struct Case {
        const char* name;
        std::function<void(std::vector<std::byte>&)> damage;
        std::string error;
    };
    // A node's length counts its own length word, which has been read by the time the rest is
    // checked. A root declared as size + 4 therefore needs size + 2 more bytes at offset 2, where
    // size - 2 are left. For the child at 92 the rest starts at 94. A fixed part of 20 bytes ends
    // at 40 + 20 = 60, just where the product version begins. A Translation pair is two words, 4
    // bytes, so a value of 2 is half of one.
    const Case cases[] = {
        {"signature", [](auto& b) { PutWord(b, kSignature, 0x04BE); },
         "malformed: the fixed file information's signature is 0xfeef04be, expected 0xfeef04bd"},
        {"root key", [](auto& b) { PutWord(b, 6, 'v'); },
         "malformed: the version block's root is \"vS_VERSION_INFO\", expected \"VS_VERSION_INFO\""},
        {"root shorter than its header", [](auto& b) { PutWord(b, 0, 4); },
         "malformed: the version node at offset 0 declares 4 bytes, less than its header"},
        {"root longer than the data", [&](auto& b) { PutWord(b, 0, static_cast<std::uint16_t>(intact.size() + 4)); },
         "truncated: a version node needs " + std::to_string(intact.size() + 2) + " bytes at offset 2, only " +
             std::to_string(intact.size() - 2) + " left"},
        {"child longer than its parent",
         [&](auto& b) { PutWord(b, kFirstChild, static_cast<std::uint16_t>(intact.size())); },
         "truncated: a version node needs " + std::to_string(intact.size() - 2) + " bytes at offset " +
             std::to_string(kFirstChild + 2) + ", only " + std::to_string(intact.size() - kFirstChild - 2) + " left"},
        {"fixed part cut", [](auto& b) { PutWord(b, 2, 20); },
         "truncated: the product version needs 4 bytes at offset 60, only 0 left"},
        {"translation of half a pair", [&](auto& b) { PutWord(b, NodeOffset(intact, u"Translation") + 2, 2); },
         "malformed: a Translation value of 2 bytes is no whole number of language and code page pairs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that the faults do not add up.
        std::vector<std::byte> damaged = intact;
        c.damage(damaged);
        EXPECT_EQ(DecodeError(ResourceType::Version, damaged), c.error);
    }
}

TEST(DamagedResources, TheLibraryNamesTheResourceThatWasCut)
{
    auto about = ApplicationResources().Find(ResourceType::Dialog, 100);
    ASSERT_TRUE(about);
    ByteWriter file;
    // Builds a resource file by hand. It opens with an empty entry of 32 header bytes and no data,
    // followed by the header of dialog 100, which is also 32 bytes long and declares 10 bytes of
    // data.
    file.Dword(0).Dword(32).Word(0xFFFF).Word(0).Word(0xFFFF).Word(0).Dword(0).Dword(0).Dword(0).Dword(0);
    file.Dword(10).Dword(32).Word(0xFFFF).Word(5).Word(0xFFFF).Word(100);
    file.Dword(0).Word(0x1030).Word(kLanguageUsEnglish).Dword(0).Dword(0);
    // Ten bytes hold the dialog's style, extended style and control count, 4 + 4 + 2, so the cut
    // falls exactly before x. The file itself is sound, because the entry declares these 10 bytes;
    // that is why parsing succeeds and the fault shows only on loading.
    file.bytes.insert(file.bytes.end(), about->entry->data.begin(), about->entry->data.begin() + 10);
    auto parsed = ResourceFile::Parse(file.bytes);
    ASSERT_TRUE(parsed) << parsed.Error().message;
    const ResourceLibrary library({std::move(parsed).Value()});

    auto dialog = library.LoadDialog(100);
    ASSERT_FALSE(dialog);
    // The library adds the resource's type, number and language in front of the decoder's message.
    // The offset counts from the start of the dialog's data and not from the start of the file.
    EXPECT_EQ(dialog.Error().message,
              "dialog 100 (language 1033): truncated: the dialog's x needs 2 bytes at offset 10, only 0 left");
}

} // namespace
} // namespace korvan::resources
