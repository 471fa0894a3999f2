/*
 * Looks up a string in the application's resources and puts the arguments in place of its numbered
 * markers; an id with no string gives an empty result.
 */
#include "resources/FormattedString.h"

#include "resources/ResourceLibrary.h"

namespace korvan::resources {

using namespace korvan::core;

namespace {

std::string Replace(std::string text, const std::string& marker, const std::string& value)
{
    // The search resumes behind the inserted value, so a value that itself contains the marker
    // cannot make the loop endless.
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

} // namespace

std::string AfxFormatString1(UINT nIDText, const std::string& arg1)
{
    const auto text = korvan::resources::ApplicationResources().LoadString(nIDText);
    return Replace(text.value_or(""), "%1", arg1);
}

std::string AfxFormatString2(UINT nIDText, const std::string& arg1, const std::string& arg2)
{
    const auto text = korvan::resources::ApplicationResources().LoadString(nIDText);
    return Replace(Replace(text.value_or(""), "%1", arg1), "%2", arg2);
}

std::string AfxFormatStrings(UINT nIDText, std::initializer_list<std::string> args)
{
    const std::string text = korvan::resources::ApplicationResources().LoadString(nIDText).value_or("");
    std::string formatted;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // args.size() stands for "no marker here". "%2" gives index 1; "%0" wraps to a huge index
        // and, like a number beyond the arguments, stays as text.
        const std::size_t index =
            i + 1 < text.size() && text[i] == '%' ? static_cast<std::size_t>(text[i + 1] - '1') : args.size();
        // The limit of 9 keeps "%:" from selecting a tenth argument, as ':' follows '9'.
        if (index < args.size() && index < 9) {
            formatted += std::data(args)[index];
            ++i;
        } else {
            formatted += text[i];
        }
    }
    return formatted;
}

} // namespace korvan::resources
