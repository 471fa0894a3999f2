// Checks AirfoilFileForm::Read against a second reading of the file rules, and
// checks that whatever it accepts is written and read back to the same bits.

#include "FuzzCheck.h"
#include "document/AirfoilFileForm.h"
#include "text/NumberText.h"

#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace korvan::document;
using namespace korvan::profile;

namespace {

// Values are the parameters dialog's to judge (its parser has fuzzers of its
// own): what an edit box holds, parsed as the dialog parses it, in its range.
template <class T, class Parser> std::optional<T> ReferenceValue(const std::string& text, T min, T max, Parser parse)
{
    if (text.size() > static_cast<std::size_t>(korvan::text::kMaxTextLength))
        return std::nullopt;
    const std::optional<T> value = parse(text);
    if (!value || !(min <= *value && *value <= max))
        return std::nullopt;
    return value;
}

// The lines of text, once every line end is "\n" and the last one is there.
std::optional<std::vector<std::string>> ReferenceLines(std::string_view file)
{
    std::string text;
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (file.compare(i, 2, "\r\n") == 0)
            continue;
        if (file[i] == '\r')
            return std::nullopt;
        text += file[i];
    }
    if (text.back() != '\n')
        text += '\n';
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += text[i];
    }
    return lines;
}

std::optional<AirfoilParameters> Reference(std::string_view file)
{
    using P = AirfoilParameters;
    if (file.empty())
        return P{};
    const auto lines = ReferenceLines(file);
    if (!lines || lines->size() != 4 || (*lines)[0] != "KORVAN airfoil 1")
        return std::nullopt;
    std::map<std::string, std::string> values;
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const std::string& line = (*lines)[i];
        const auto equals = line.find('=');
        if (equals == std::string::npos || !values.emplace(line.substr(0, equals), line.substr(equals + 1)).second)
            return std::nullopt;
    }
    if (!values.contains("thickness") || !values.contains("camber") || !values.contains("angle"))
        return std::nullopt;
    using korvan::text::ParseDouble;
    using korvan::text::ParseInt;
    const auto thickness = ReferenceValue(values["thickness"], P::kMinThickness, P::kMaxThickness, ParseDouble);
    const auto camber = ReferenceValue(values["camber"], P::kMinCamber, P::kMaxCamber, ParseDouble);
    const auto angle = ReferenceValue(values["angle"], P::kMinAngle, P::kMaxAngle, ParseInt);
    if (!thickness || !camber || !angle)
        return std::nullopt;
    return P{*thickness, *camber, *angle};
}

bool SameBits(const AirfoilParameters& a, const AirfoilParameters& b)
{
    return std::bit_cast<std::uint64_t>(a.dThickness) == std::bit_cast<std::uint64_t>(b.dThickness) &&
           std::bit_cast<std::uint64_t>(a.dCamber) == std::bit_cast<std::uint64_t>(b.dCamber) && a.nAngle == b.nAngle;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const auto read = AirfoilFileForm::Read(file);
    const std::optional<AirfoilParameters> expected = Reference(file);
    Require(read.HasValue() == expected.has_value(), "acceptance differs from the reference", file);
    if (!read)
        return 0;
    Require(SameBits(*read, *expected), "the values differ from the reference", file);
    const std::string written = AirfoilFileForm::Write(*read);
    const auto again = AirfoilFileForm::Read(written);
    Require(again && SameBits(*again, *read), "written parameters read back differently", written);
    return 0;
}
