/*
 * Checks how compiled resource bytes become a list of entries and how a lookup chooses among them.
 * The fixture tests parse two small modules, search the first alone by language, and then search
 * both as a chain, where the order of the modules counts before the language. The parsing tests
 * feed in raw bytes instead: a real module cut at every length, and tiny files written field by
 * field with one fault each. Parsed entries point into the bytes they came from, so each test
 * keeps those bytes alive while it uses the entries.
 */
#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "resources/ResourceFile.h"
#include "resources/ResourceLibrary.h"
#include "resources/ResourceModules.h"

namespace korvan::resources {
namespace {

using test::ByteWriter;
using test::LoadFixture;

constexpr LanguageId kGreek = 1032;
// Resource 10 has no German variant, so asking for it exercises the fallback to the neutral one.
constexpr LanguageId kGerman = 1031;

// The raw fixture resources hold one word that tells which variant was found.
int Tag(const ResourceEntry& entry)
{
    // The word is stored low byte first: the bytes 09 04 give 9 | 4 << 8 = 1033. The data must
    // hold at least two bytes.
    return std::to_integer<int>(entry.data[0]) | std::to_integer<int>(entry.data[1]) << 8;
}

ResourceFile ParseOrDie(std::span<const std::byte> bytes)
{
    auto file = ResourceFile::Parse(bytes);
    EXPECT_TRUE(file) << file.Error().message;
    return std::move(file).Value();
}

class ChainFixture : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared and destroyed in reverse. The byte
    // vectors must stay above the library, which parses them on construction and whose entries
    // point into them.
    std::vector<std::byte> m_firstBytes = LoadFixture("chain_first");
    std::vector<std::byte> m_secondBytes = LoadFixture("chain_second");
    ResourceLibrary m_library{{ParseOrDie(m_firstBytes), ParseOrDie(m_secondBytes)}};
};

TEST_F(ChainFixture, FindsTheExactLanguageThenTheNeutralOneThenAny)
{
    struct Case {
        std::uint16_t id;
        LanguageId requested;
        LanguageId found;
    };
    // Resource 11 has neither an English nor a neutral variant, so both requests end at the Greek
    // one. Resource 12 lacks English but has a neutral variant, which is preferred to the Greek.
    const Case cases[] = {
        {10, kLanguageUsEnglish, kLanguageUsEnglish},
        {10, kGreek, kGreek},
        {10, kGerman, kLanguageNeutral},
        {10, kLanguageNeutral, kLanguageNeutral},
        {11, kLanguageUsEnglish, kGreek},
        {11, kLanguageNeutral, kGreek},
        {12, kLanguageUsEnglish, kLanguageNeutral},
        {12, kGreek, kGreek},
    };
    const ResourceFile file = ParseOrDie(m_firstBytes);
    for (const Case& c : cases) {
        SCOPED_TRACE("resource " + std::to_string(c.id) + " asked in " + std::to_string(c.requested));
        const ResourceEntry* entry = file.Find(ResourceType::Toolbar, c.id, c.requested);
        ASSERT_NE(entry, nullptr);
        // The fixtures store each variant's language id as its data, so the two checks together
        // show that header and data belong to the same entry.
        EXPECT_EQ(entry->language, c.found);
        EXPECT_EQ(Tag(*entry), c.found);
    }
    // An unknown number and a known number under another type both give null.
    EXPECT_EQ(file.Find(ResourceType::Toolbar, 13, kLanguageUsEnglish), nullptr);
    EXPECT_EQ(file.Find(ResourceType::Menu, 10, kLanguageUsEnglish), nullptr);
}

TEST_F(ChainFixture, SearchesTheModulesInOrderEachInEveryLanguage)
{
    auto own = m_library.Find(ResourceType::Toolbar, 10);
    ASSERT_TRUE(own);
    EXPECT_EQ(Tag(*own->entry), 1033);

    auto onlyInSecond = m_library.Find(ResourceType::Toolbar, 20);
    ASSERT_TRUE(onlyInSecond);
    EXPECT_EQ(Tag(*onlyInSecond->entry), 20);
    // The result also tells which module it came from, and the two finds must differ in that.
    EXPECT_NE(onlyInSecond->module, own->module);

    // The first module's only variant wins over the second module's exact language.
    auto hidden = m_library.Find(ResourceType::Toolbar, 11, kLanguageUsEnglish);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(Tag(*hidden->entry), 1032);

    auto missing = m_library.Find(ResourceType::Toolbar, 99);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error().message, "toolbar 99 (language 1033) not found");
}

TEST_F(ChainFixture, LoadsAStringFromTheFirstModuleThatHasIt)
{
    struct Case {
        unsigned int id;
        LanguageId language;
        std::optional<std::string> text;
    };
    // Unlike a whole resource, a string missing from the first module's block does not stop the
    // search, so string 3 comes from the second. Within a module only the block chosen by language
    // is read: string 2 is not borrowed from the Greek block when English is asked for. The last
    // id would become 1 if cut to sixteen bits and wrongly return "first one".
    const Case cases[] = {
        {1, kLanguageUsEnglish, "first one"},
        {1, kGreek, "first one, Greek"},
        {15, kLanguageUsEnglish, "first fifteen"}, // last of block 1
        {16, kLanguageUsEnglish, "first sixteen"}, // first of block 2
        {40, kLanguageUsEnglish, "Gr\u00f6\u00dfe \u03b1\u03b5 \U0001F600"},
        {2, kGreek, "first two, Greek only"},
        {3, kLanguageUsEnglish, "second three"},         // its block is in both modules
        {100, kLanguageUsEnglish, "second hundred"},     // its block only in the second
        {2, kLanguageUsEnglish, std::nullopt},           // only in a block of another language
        {17, kLanguageUsEnglish, std::nullopt},          // its block exists, without it
        {500, kLanguageUsEnglish, std::nullopt},         // no block
        {0x10000 + 1, kLanguageUsEnglish, std::nullopt}, // beyond any string id
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("string " + std::to_string(c.id) + " in " + std::to_string(c.language));
        EXPECT_EQ(m_library.LoadString(c.id, c.language), c.text);
    }
}

TEST(ResourceFileParse, RefusesEveryCutExceptAtTheEndOfAnEntry)
{
    const std::span<const std::byte> module = ProgramModuleBytes();
    const ResourceFile whole = ParseOrDie(module);
    // Makes sure the module offers enough entry boundaries for the cuts to be a real test.
    ASSERT_GT(whole.Entries().size(), 10u);

    // A cut after an entry's data, or within the padding that follows it, leaves
    // a smaller well-formed file; every other cut must be refused.
    std::vector<std::pair<std::size_t, std::size_t>> ends; // data end, padded end
    for (const ResourceEntry& entry : whole.Entries()) {
        // Subtracting the pointers gives a file offset only because the entry's data lies inside
        // the module's own bytes.
        const std::size_t end = static_cast<std::size_t>(entry.data.data() + entry.data.size() - module.data());
        // Rounds up to a multiple of four: an end at 70 gives 72, so cuts at 70, 71 and 72 are
        // accepted, while an end at 72 has no padding.
        ends.emplace_back(end, (end + 3) / 4 * 4);
    }
    // A file cut right after its 32-byte marker entry still parses, although no resource ends
    // there.
    constexpr std::size_t kMarkerLength = 32;
    for (std::size_t cut = 0; cut < module.size(); ++cut) {
        const std::vector<std::byte> prefix(module.begin(), module.begin() + cut);
        auto parsed = ResourceFile::Parse(prefix);
        std::size_t complete = 0;
        bool atEnd = cut == kMarkerLength;
        for (const auto& [end, padded] : ends) {
            // The comparison adds one for each entry whose data lies wholly before the cut, which
            // is the number the parser must report.
            complete += end <= cut;
            atEnd = atEnd || (end <= cut && cut <= padded);
        }
        if (atEnd) {
            ASSERT_TRUE(parsed) << "cut at " << cut << ": " << parsed.Error().message;
            EXPECT_EQ(parsed->Entries().size(), complete) << "cut at " << cut;
        } else {
            ASSERT_FALSE(parsed) << "cut at " << cut;
            // A cut at 0 leaves no data at all, which is refused with a message of its own.
            if (cut > 0) {
                EXPECT_NE(parsed.Error().message.find("truncated"), std::string::npos) << parsed.Error().message;
            }
        }
    }
}

// One entry with ordinal type and name.
ByteWriter& Entry(ByteWriter& writer, std::uint32_t dataSize, std::uint32_t headerSize, std::uint16_t type,
                  std::uint16_t name, std::size_t dataWritten)
{
    // The sizes are written as given and are independent of dataWritten, so a caller can declare
    // more than it supplies. 0xFFFF announces that a number follows instead of a text. The fields
    // add up to 32 bytes, the header size of a well-formed entry.
    writer.Dword(dataSize).Dword(headerSize).Word(0xFFFF).Word(type).Word(0xFFFF).Word(name);
    writer.Dword(0).Word(0x1030).Word(kLanguageUsEnglish).Dword(0).Dword(0);
    return writer.Repeat(dataWritten, 0xAB).AlignToDword();
}

TEST(ResourceFileParse, RefusesMalformedHeaders)
{
    struct Case {
        const char* name;
        std::vector<std::byte> bytes;
        const char* error;
    };
    // Each case keeps its own copy of the bytes, since the writer ends with its block.
    std::vector<Case> cases;
    {
        ByteWriter w;
        cases.push_back({"empty", w.bytes, "not a compiled resource file: the data is empty"});
    }
    {
        ByteWriter w;
        // The entry itself is well formed; it is refused only because a file must begin with the
        // marker.
        Entry(w, 4, 32, 4, 1, 4);
        cases.push_back(
            {"no marker", w.bytes, "not a compiled resource file: it does not start with the empty marker entry"});
    }
    {
        ByteWriter w;
        Entry(w, 0, 32, 0, 0, 0);
        // Only the two sizes are present, yet the expected fault is the header size, so that is
        // checked before the remaining fields are read.
        w.Dword(0).Dword(20);
        cases.push_back({"short header", w.bytes,
                         "resource entry 1: malformed: the entry at offset 32 declares a header of 20 bytes, "
                         "too short for its fields"});
    }
    {
        ByteWriter w;
        Entry(w, 0, 32, 0, 0, 0);
        // The type starts at 32 + 8 = 40, and the 0xFF bytes fill the header up to its declared
        // end at 64. The search for the terminator must stop there and not run on into the zeros
        // that follow.
        w.Dword(0).Dword(32).Word('A').Word('B').Repeat(20, 0xFF);
        w.Dword(0).Word(0); // the header's NUL only after its declared end
        cases.push_back({"unterminated type", w.bytes,
                         "resource entry 1: truncated: the entry's type at offset 40 has no terminating NUL "
                         "before the end of the data"});
    }
    {
        ByteWriter w;
        Entry(w, 0, 32, 0, 0, 0);
        // The marker and this header take 32 bytes each, so the data starts at 64, where 8 of the
        // declared 100 bytes exist.
        Entry(w, 100, 32, 4, 1, 8);
        cases.push_back({"data beyond the end", w.bytes,
                         "resource entry 1: truncated: the entry's data needs 100 bytes at offset 64, only 8 left"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = ResourceFile::Parse(c.bytes);
        ASSERT_FALSE(parsed);
        // Messages are compared in full, so their offsets and wording are part of what the parser
        // must keep.
        EXPECT_EQ(parsed.Error().message, c.error);
    }
}

} // namespace
} // namespace korvan::resources
