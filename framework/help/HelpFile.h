#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "resources/ResourceError.h"

// The help file: UTF-8 text, at most kMaxHelpFileSize bytes.
//
//   KORVAN help 1              signature and form version, the first line that is no comment
//   @title KORVAN Help         the help window's title, before the first topic
//   @section Getting started   groups the topics after it in the list of topics
//   == main-window: Title      starts a topic: id (a-z, 0-9, "-") and title
//   @context 0x20000+128 ...   context numbers that open the topic; a number is decimal or
//                              0x hex, may be written base+offset, and a..b is a range
//   # comment                  ignored anywhere but inside a ``` block
//
// A topic's body: paragraphs separated by blank lines; "=== Heading"; "- item" and
// "1. item" lists, continued by lines indented two spaces; "$ formula" lines, one
// display block per run; "| a | b |" table rows, a "|---|" row making the row above
// the header; ``` fenced verbatim blocks. Inline: **bold**, *italic*, `literal`,
// [[topic-id]] and [[topic-id|text]] links, and "\" before a marker character to
// write it as such.
//
// Anything else is an error: the file is then not used at all.

namespace korvan::help {

inline constexpr std::size_t kMaxHelpFileSize = 1024 * 1024;

enum class BlockKind { Paragraph, Heading, BulletList, NumberedList, Formula, Table, Verbatim };

// One block of a topic's body. Paragraph and Heading hold one line, lists one line
// per item, Formula and Verbatim their lines; Table holds its cells in rows.
struct HelpBlock {
    BlockKind kind = BlockKind::Paragraph;
    std::vector<std::string> lines;
    std::vector<std::vector<std::string>> rows;
    bool hasHeaderRow = false;
};

struct HelpTopic {
    std::string id;
    std::string title;
    std::string section;
    std::vector<std::uint32_t> contexts;
    std::vector<HelpBlock> blocks;
};

struct HelpFile {
    std::string title;
    std::vector<HelpTopic> topics;                 // in file order
    std::map<std::uint32_t, std::size_t> contexts; // context number to index in topics

    const HelpTopic* FindTopic(std::string_view id) const;
    const HelpTopic* TopicForContext(unsigned long context) const;
};

resources::Result<HelpFile> ParseHelpFile(std::string_view text);

// Reads and parses the file; a missing, unreadable, oversized or malformed file
// gives an error.
resources::Result<HelpFile> ReadHelpFile(const std::string& path);

} // namespace korvan::help
