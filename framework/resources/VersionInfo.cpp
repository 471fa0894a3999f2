/*
 * Decodes a version block, a tree of length-prefixed nodes, into fixed numbers, string tables and
 * translations. ReadNode cuts one node out of its parent's reader, and ForEachChild repeats that
 * over a node's children, with nested callbacks appending what they find to the result. The
 * readers carry the position, so reading a node moves its parent on and a value's bytes are
 * consumed as they are read. The first error at any depth ends the walk, and the caller gets that
 * error instead of a partial result.
 */
#include "resources/VersionInfo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "resources/ByteReader.h"

namespace korvan::resources {

namespace {

constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;
constexpr std::uint16_t kNodeHeaderLength = 6; // length, value length, type
constexpr std::uint16_t kTextValue = 1;

// Eight digits hold any 32-bit value. to_chars writes no prefix, leading zeros or terminator, so
// 31 becomes "0x1f".
std::string Hex(std::uint32_t value)
{
    std::array<char, 8> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), value, 16).ptr;
    return "0x" + std::string(digits.begin(), end);
}

// A node of the version tree. Every node holds a key, a value and children,
// each part within the length the node declares.
struct Node {
    std::string key;
    ByteReader value{{}};
    ByteReader children{{}};
};

// Leaves the parent just past this node, so that repeated calls step through siblings.
Result<Node> ReadNode(ByteReader& parent)
{
    parent.AlignToDword();
    const std::size_t start = parent.Offset();
    const std::uint16_t length = parent.Word("a version node's length");
    if (parent.Failed())
        return Error{parent.Error()};
    // The declared length includes the header itself. Refusing less than 6 also keeps the
    // subtraction below from wrapping round: 0 - 2u would ask for over four billion bytes.
    if (length < kNodeHeaderLength)
        return Error{"malformed: the version node at offset " + std::to_string(start) + " declares " +
                     std::to_string(length) + " bytes, less than its header"};
    // The two bytes of the length are already read, so a node of 52 bytes has 50 left.
    ByteReader block = parent.Sub(length - 2u, "a version node");
    const std::uint16_t valueLength = block.Word("a version node's value length");
    const std::uint16_t type = block.Word("a version node's type");
    Node node;
    node.key = block.String("a version node's key");
    block.AlignToDword();
    // Text values count their length in UTF-16 units, binary ones in bytes.
    const std::uint64_t valueBytes = type == kTextValue ? 2u * valueLength : valueLength;
    // A value length of 6 thus takes 12 bytes in a text node and 6 in any other.
    node.value = block.Sub(valueBytes, "the value of a version node");
    block.AlignToDword();
    if (block.Failed())
        return Error{block.Error()};
    // What remains of the node after its value is its children; in a leaf nothing remains.
    node.children = block;
    return node;
}

// Calls visit(child) for each child of node, up to the first error.
template <class Visit> std::optional<Error> ForEachChild(Node& parent, Visit visit)
{
    // Aligning after each child skips the padding behind the last one, which would otherwise be
    // taken for another node.
    for (ByteReader& children = parent.children; !children.AtEnd(); children.AlignToDword()) {
        auto child = ReadNode(children);
        if (!child)
            return Error{child.Error().message};
        Node node = std::move(child).Value();
        if (auto error = visit(node); error)
            return error;
    }
    return std::nullopt;
}

// Consumes the node's value, so a second call on the same node would find no text.
std::string TextValue(Node& node)
{
    std::string text = Utf16ToUtf8(node.value.Bytes(node.value.Remaining(), "a version string"));
    // Text from the first terminator on is dropped. Without one, find returns npos, which min
    // turns into the size, because erase throws on a position past the end.
    text.erase(std::min(text.find('\0'), text.size()));
    return text;
}

Result<FixedFileInfo> ReadFixedInfo(ByteReader& value)
{
    const std::uint32_t signature = value.Dword("the fixed file information's signature");
    FixedFileInfo fixed;
    fixed.structVersion = value.Dword("the fixed file information's structure version");
    fixed.fileVersionMS = value.Dword("the file version");
    fixed.fileVersionLS = value.Dword("the file version");
    fixed.productVersionMS = value.Dword("the product version");
    fixed.productVersionLS = value.Dword("the product version");
    fixed.fileFlagsMask = value.Dword("the file flags mask");
    fixed.fileFlags = value.Dword("the file flags");
    fixed.fileOS = value.Dword("the file's operating system");
    fixed.fileType = value.Dword("the file type");
    fixed.fileSubtype = value.Dword("the file subtype");
    fixed.fileDateMS = value.Dword("the file date");
    fixed.fileDateLS = value.Dword("the file date");
    // One test covers all the reads above and comes before the signature, so short data is
    // reported as short.
    if (value.Failed())
        return Error{value.Error()};
    if (signature != kFixedInfoSignature)
        return Error{"malformed: the fixed file information's signature is " + Hex(signature) + ", expected " +
                     Hex(kFixedInfoSignature)};
    return fixed;
}

// Walks two levels: the node's children are tables, and each table's children are its strings, the
// key being the string's name.
std::optional<Error> ReadStringFileInfo(Node& node, std::vector<VersionStringTable>& tables)
{
    return ForEachChild(node, [&tables](Node& tableNode) {
        VersionStringTable table{tableNode.key, {}};
        auto error = ForEachChild(tableNode, [&table](Node& string) {
            table.strings.push_back({string.key, TextValue(string)});
            return std::optional<Error>();
        });
        // The table is moved only after the inner walk, whose callback fills it by reference.
        tables.push_back(std::move(table));
        return error;
    });
}

std::optional<Error> ReadVarFileInfo(Node& node, std::vector<VersionTranslation>& translations)
{
    return ForEachChild(node, [&translations](Node& var) -> std::optional<Error> {
        if (var.key != "Translation")
            return std::nullopt;
        // Each pair takes two words: 8 bytes give two translations, while 6 would break off in the
        // middle of the second.
        if (var.value.Remaining() % 4 != 0)
            return Error{"malformed: a Translation value of " + std::to_string(var.value.Remaining()) +
                         " bytes is no whole number of language and code page pairs"};
        while (!var.value.AtEnd()) {
            const std::uint16_t language = var.value.Word("a translation's language");
            translations.push_back({language, var.value.Word("a translation's code page")});
        }
        return std::nullopt;
    });
}

} // namespace

// The comparison is exact, including case, and the first of several equal keys wins. The pointer
// holds only as long as the table's strings stay unchanged.
const std::string* VersionStringTable::Find(std::string_view wanted) const
{
    for (const VersionString& string : strings) {
        if (string.key == wanted)
            return &string.value;
    }
    return nullptr;
}

Result<VersionInfo> DecodeVersionInfo(std::span<const std::byte> data)
{
    ByteReader reader(data);
    auto root = ReadNode(reader);
    if (!root)
        return Error{root.Error().message};
    Node node = std::move(root).Value();
    if (node.key != "VS_VERSION_INFO")
        return Error{"malformed: the version block's root is \"" + node.key + "\", expected \"VS_VERSION_INFO\""};
    // Required: a root without a complete fixed part fails the whole block. Reading it moves only
    // the value's reader, not the children's.
    auto fixed = ReadFixedInfo(node.value);
    if (!fixed)
        return Error{fixed.Error().message};
    VersionInfo info;
    info.fixed = fixed.Value();
    auto error = ForEachChild(node, [&info](Node& child) -> std::optional<Error> {
        if (child.key == "StringFileInfo")
            return ReadStringFileInfo(child, info.stringTables);
        if (child.key == "VarFileInfo")
            return ReadVarFileInfo(child, info.translations);
        // An unknown child is passed over without an error, and the walk goes on to the next.
        return std::nullopt;
    });
    if (error)
        return *error;
    return info;
}

} // namespace korvan::resources
