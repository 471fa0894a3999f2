#pragma once

#include <string>

namespace korvan::help {

enum class HelpPage { TopicList, Topic, NoTopic };

// What the help window shows. Its widget is the top-level one named "HelpWindow".
struct HelpWindowState {
    HelpPage page = HelpPage::TopicList;
    std::string topicId; // for HelpPage::Topic
    std::string title;   // the page's heading
    std::string text;    // the page as shown, as plain text
    std::string windowTitle;
};

} // namespace korvan::help
