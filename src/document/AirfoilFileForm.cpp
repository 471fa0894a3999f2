#include "AirfoilFileForm.h"

#include <optional>
#include <utility>

#include "text/NumberText.h"

using namespace korvan::profile;

// What Read accepts is deliberately narrow, so that the program never adopts a
// file it did not write and a later save would overwrite:
// - the signature line exactly, then each of the three names exactly once, in
//   any order; an unknown name, a repeated one or a missing one fails;
// - no blanks around the names, no empty lines, no byte-order mark;
// - lines end with "\n" or "\r\n" (the file may have passed through a Windows
//   editor), and the last line end may be missing;
// - values exactly as the parameters dialog takes them: its parsing of what an
//   edit box can hold, then its ranges. A document thus never holds what the
//   dialog would refuse (-0, NaN, the infinities), and what Write makes of the
//   dialog's values reads back.
namespace korvan::document::AirfoilFileForm {
namespace {

constexpr std::string_view kSignature = "KORVAN airfoil 1";
constexpr std::string_view kThickness = "thickness";
constexpr std::string_view kCamber = "camber";
constexpr std::string_view kAngle = "angle";

void AppendLine(std::string& file, std::string_view name, const std::string& value)
{
    file.append(name).append(1, '=').append(value).append(1, '\n');
}

// Takes the next line off rest, without its line end; nothing when rest is used up.
std::optional<std::string_view> NextLine(std::string_view& rest)
{
    if (rest.empty())
        return std::nullopt;
    const auto end = rest.find('\n');
    if (end == std::string_view::npos)
        return std::exchange(rest, {});
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

std::optional<double> Parse(std::string_view text, double)
{
    return korvan::text::ParseDouble(text);
}

std::optional<int> Parse(std::string_view text, int)
{
    return korvan::text::ParseInt(text);
}

template <class T> std::optional<T> ReadValue(std::string_view text, T min, T max)
{
    if (text.size() > static_cast<std::size_t>(korvan::text::kMaxTextLength))
        return std::nullopt;
    const std::optional<T> value = Parse(text, T{});
    if (!value || !(min <= *value && *value <= max))
        return std::nullopt;
    return value;
}

struct Fields {
    std::optional<double> thickness;
    std::optional<double> camber;
    std::optional<int> angle;
};

using Reason = ReadError::Reason;

template <class T> std::optional<Reason> Assign(std::optional<T>& field, std::optional<T> value)
{
    if (field)
        return Reason::RepeatedName;
    if (!value)
        return Reason::ValueRefused;
    field = value;
    return std::nullopt;
}

// Takes one name=value line into fields; what is wrong with it, if anything.
std::optional<ReadError> ReadLine(std::string_view line, int number, Fields& fields)
{
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return ReadError{Reason::NotNameAndValue, number, {}};
    const std::string_view name = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    // Named by our own constant, not by the file's bytes, which the caller may free.
    const auto faultOf = [number](std::string_view parameter, std::optional<Reason> reason) {
        return reason ? std::optional<ReadError>(ReadError{*reason, number, parameter}) : std::nullopt;
    };
    using P = AirfoilParameters;
    if (name == kThickness)
        return faultOf(kThickness, Assign(fields.thickness, ReadValue(value, P::kMinThickness, P::kMaxThickness)));
    if (name == kCamber)
        return faultOf(kCamber, Assign(fields.camber, ReadValue(value, P::kMinCamber, P::kMaxCamber)));
    if (name == kAngle)
        return faultOf(kAngle, Assign(fields.angle, ReadValue(value, P::kMinAngle, P::kMaxAngle)));
    return ReadError{Reason::UnknownName, number, {}};
}

} // namespace

std::string Write(const AirfoilParameters& parameters)
{
    std::string file(kSignature);
    file.append(1, '\n');
    // The shortest form writes a negative zero, which the dialog does not take, as 0.
    AppendLine(file, kThickness, korvan::text::FormatShortest(parameters.dThickness));
    AppendLine(file, kCamber, korvan::text::FormatShortest(parameters.dCamber));
    AppendLine(file, kAngle, korvan::text::FormatInteger(parameters.nAngle));
    return file;
}

korvan::core::Result<AirfoilParameters, ReadError> Read(std::string_view file)
{
    if (file.empty())
        return AirfoilParameters{};
    if (NextLine(file) != kSignature)
        return ReadError{Reason::NotThisForm, 1, {}};
    Fields fields;
    int number = 1;
    while (const auto line = NextLine(file)) {
        if (const std::optional<ReadError> fault = ReadLine(*line, ++number, fields))
            return *fault;
    }
    for (const auto& [given, name] :
         {std::pair{fields.thickness.has_value(), kThickness}, std::pair{fields.camber.has_value(), kCamber},
          std::pair{fields.angle.has_value(), kAngle}}) {
        if (!given)
            return ReadError{Reason::MissingName, 0, name};
    }
    return AirfoilParameters{*fields.thickness, *fields.camber, *fields.angle};
}

} // namespace korvan::document::AirfoilFileForm
