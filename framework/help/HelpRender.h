#pragma once

#include <string>
#include <string_view>

#include "help/HelpFile.h"

namespace korvan::help {

// The help window's pages are addressed as "help:topics" (the list of topics),
// "help:topic/<id>" and "help:unmapped/<number>" (a context number no topic has).
inline constexpr std::string_view kTopicListUrl = "help:topics";
inline constexpr std::string_view kTopicUrlPrefix = "help:topic/";
inline constexpr std::string_view kUnmappedUrlPrefix = "help:unmapped/";

std::string TopicUrl(std::string_view id);
std::string UnmappedUrl(unsigned long context);

// The page at that address as HTML for the text view, titled with its heading.
std::string RenderPage(const HelpFile& file, std::string_view url);

// The style sheet the pages are written for.
std::string PageStyleSheet();

} // namespace korvan::help
