// The program's own help file: it parses, every context number the program can
// ask for opens a topic, and each topic speaks of what brought the reader there.
#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HelpTestSupport.h"
#include "application/RecoveryCopies.h"
#include "cli/CommandLineOptions.h"
#include "help/HelpEngine.h"
#include "help/HelpFile.h"
#include "help/HelpInline.h"
#include "resources/ResourceConstants.h"
#include "resources/ResourceLibrary.h"

using namespace korvan::cli;
using namespace korvan::core;

namespace korvan::help {
namespace {

using resources::ApplicationResources;
using resources::MenuItemTemplate;

// A context number is a base plus the id of the thing asked about. The bases lie 0x10000 apart, so
// 16-bit ids of different kinds cannot collide: command 32771 becomes 65536 + 32771 = 98307, while
// a message with the same id would become 229379.
constexpr std::uint32_t kCommandBase = 0x10000;
// Windows are asked for by their resource id: 0x20000 + 128 = 131200 is the main window.
constexpr std::uint32_t kResourceBase = 0x20000;
// Messages are asked for by their string id, the same id that loads the message's text from the
// resources.
constexpr std::uint32_t kPromptBase = 0x30000;
// Window parts are asked for by their hit-test code: 0x40000 + 2 = 262146 is the title bar.
constexpr std::uint32_t kHitTestBase = 0x40000;

// One id serves several resources of different kinds: the menu, the accelerator table and the
// toolbar are all loaded with it, and it gives the window's context number too.
constexpr std::uint16_t kMainFrame = 128;
// Only a menu is loaded under this id; the keys and the toolbar come from the main frame alone.
constexpr std::uint16_t kDocumentType = 129;

// The recent-file list shows up to four entries, from this command upwards.
constexpr unsigned int kRecentFileEntries = 4;

// Messages the program can show. "Failed to launch help." is shown only when
// help cannot open, so it gets no number.
constexpr unsigned int kMessages[] = {
    AFX_IDP_ASK_TO_SAVE,        AFX_IDP_FAILED_TO_CREATE_DOC, AFX_IDP_COMMAND_FAILURE,       AFX_IDP_UNREG_DONE,
    AFX_IDP_FAILED_TO_OPEN_DOC, AFX_IDP_FAILED_TO_SAVE_DOC,   AFX_IDP_FAILED_INVALID_FORMAT, AFX_IDP_FILE_NOT_FOUND,
    AFX_IDP_FILE_ACCESS_DENIED, AFX_IDP_FILE_IS_FOLDER,       AFX_IDP_FILE_DISK_FULL,        AFX_IDP_FILE_BAD_PATH,
    AFX_IDP_FILE_TOO_MANY_OPEN, AFX_IDP_FILE_SHARING,         AFX_IDP_FILE_GENERIC_READ,     AFX_IDP_FILE_GENERIC_WRITE,
    AFX_IDP_PARSE_INT,          AFX_IDP_PARSE_REAL,           AFX_IDP_PARSE_INT_RANGE,       AFX_IDP_PARSE_REAL_RANGE,
};

// The hit-test codes of a window's parts, from "nowhere" (0) to the help button (21).
constexpr std::uint32_t kLastHitTestCode = 21;

// The help file is parsed on the first call and kept until the process ends, so pointers to its
// topics stay valid in the tests that hold them. When parsing fails the callers get an empty file
// instead of a crash, and their own lookups then fail as well.
const HelpFile& ProgramHelpFile()
{
    static const auto file = ReadHelpFile(test::ProgramHelpFilePath());
    // Only the parse is done once. The failure is reported on each call, so every test that leans
    // on the help file shows the parser's message and not just a missing topic.
    if (!file)
        ADD_FAILURE() << file.Error().message;
    // Static because a reference to it is returned and has to outlive the call.
    static const HelpFile empty;
    return file ? *file : empty;
}

// The topic's text as one string, markup and all, which is enough to find a word in.
std::string TopicText(const HelpTopic& topic)
{
    // Each piece is closed with a newline, so a search for a word or phrase on one line cannot
    // match across the seam of two neighbouring lines or cells. A phrase that the help file breaks
    // over two lines is not found either.
    std::string text = topic.title + "\n";
    for (const HelpBlock& block : topic.blocks) {
        for (const std::string& line : block.lines)
            text += line + "\n";
        for (const auto& row : block.rows) {
            for (const std::string& cell : row)
                text += cell + "\n";
        }
    }
    return text;
}

// Walks the menu depth first and appends to found, so one vector can gather several menus. A popup
// adds only what lies inside it, separators add nothing, and a command that occurs twice is kept
// twice.
void CollectMenuCommands(const std::vector<MenuItemTemplate>& items, std::vector<MenuItemTemplate>& found)
{
    for (const MenuItemTemplate& item : items) {
        if (item.IsPopup())
            CollectMenuCommands(item.items, found);
        else if (!item.IsSeparator())
            found.push_back(item);
    }
}

// The commands of both menus in one list, with duplicates kept, because the same command may carry
// a different text in each menu and both texts are checked.
std::vector<MenuItemTemplate> MenuCommands()
{
    std::vector<MenuItemTemplate> found;
    for (std::uint16_t menu : {kMainFrame, kDocumentType}) {
        const auto loaded = ApplicationResources().LoadMenu(menu);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
        // returns a vector cannot do. The guard below skips a menu that did not load.
        EXPECT_TRUE(loaded) << "menu " << menu;
        if (loaded)
            CollectMenuCommands(loaded->items, found);
    }
    return found;
}

// The main frame's key table, or an empty list with a recorded failure if it does not load. Loops
// over an empty list check nothing, so the expectation here is what makes the failure visible.
std::vector<resources::Accelerator> Accelerators()
{
    const auto table = ApplicationResources().LoadAccelerators(kMainFrame);
    EXPECT_TRUE(table);
    return table ? table->entries : std::vector<resources::Accelerator>{};
}

// Merges menus, keys, toolbar and recent files into a set, so a command that can be reached in
// several ways is asked for once.
std::set<unsigned int> ProgramCommands()
{
    std::set<unsigned int> commands;
    for (const MenuItemTemplate& item : MenuCommands())
        commands.insert(item.command);
    for (const resources::Accelerator& accelerator : Accelerators())
        commands.insert(accelerator.command);
    const auto toolbar = ApplicationResources().LoadToolbar(kMainFrame);
    EXPECT_TRUE(toolbar);
    if (toolbar) {
        for (std::uint16_t command : toolbar->commands) {
            // A zero in the toolbar's list is no command. Kept, it would demand a topic for the
            // bare number 0x10000.
            if (command != 0)
                commands.insert(command);
        }
    }
    // Starts at 1 and so adds the second to the fourth entry, ID_FILE_MRU_FILE1 + 1 to + 3. The
    // first one is counted only where a menu, key or toolbar button holds it.
    for (unsigned int entry = 1; entry < kRecentFileEntries; ++entry)
        commands.insert(ID_FILE_MRU_FILE1 + entry);
    return commands;
}

// The union of the four ranges of context numbers. A new window or message has to be entered in
// the constants above to be covered; a new menu command, key or toolbar button is picked up from
// the resources by itself.
std::set<std::uint32_t> ContextNumbersTheProgramAsksFor()
{
    std::set<std::uint32_t> numbers;
    for (unsigned int command : ProgramCommands())
        numbers.insert(kCommandBase + command);
    numbers.insert(kResourceBase + kMainFrame);
    numbers.insert(kResourceBase + kDocumentType);
    for (unsigned int message : kMessages)
        numbers.insert(kPromptBase + message);
    // The upper end is included, which gives 22 numbers, 0x40000 to 0x40015.
    for (std::uint32_t code = 0; code <= kLastHitTestCode; ++code)
        numbers.insert(kHitTestBase + code);
    return numbers;
}

// Writes a number both ways for failure messages, such as "123136 (0x1e100)". The decimal form has
// to come first, since std::hex stays in force on the stream.
std::string Decimal(std::uint32_t number)
{
    std::ostringstream text;
    text << number << " (0x" << std::hex << number << ")";
    return text.str();
}

// "&Open...\tCtrl+O" as the reader sees it: "Open..." and "Ctrl+O".
std::pair<std::string, std::string> ItemTextAndKey(const std::string& text)
{
    // Without a tab this is npos, and the substr below then takes the whole text as the label.
    const std::size_t tab = text.find('\t');
    std::string label = text.substr(0, tab);
    label.erase(std::remove(label.begin(), label.end(), '&'), label.end());
    // An item without a key gives an empty string, which any text contains, so the check for the
    // key passes for such items.
    return {label, tab == std::string::npos ? std::string() : text.substr(tab + 1)};
}

// Spells a key the way the help text has to write it, with the modifiers in the fixed order Ctrl,
// Alt, Shift: Control and Shift with 'S' give "Ctrl+Shift+S".
std::string KeyName(const resources::Accelerator& accelerator)
{
    std::string name;
    if (accelerator.flags & resources::AcceleratorFlag::Control)
        name += "Ctrl+";
    if (accelerator.flags & resources::AcceleratorFlag::Alt)
        name += "Alt+";
    if (accelerator.flags & resources::AcceleratorFlag::Shift)
        name += "Shift+";
    switch (accelerator.key) {
    case VK_BACK:
        return name + "Backspace";
    case VK_INSERT:
        return name + "Insert";
    case VK_DELETE:
        return name + "Delete";
    default:
        break;
    }
    // The codes of F1 to F24 follow one another, so VK_F1 + 5 becomes "F6".
    if (accelerator.key >= VK_F1 && accelerator.key < VK_F1 + 24)
        return name + "F" + std::to_string(accelerator.key - VK_F1 + 1);
    // The virtual-key codes of letters and digits equal their upper-case ASCII characters. Any
    // other key needs a case of its own above, or its name comes out as an unrelated character.
    return name + static_cast<char>(accelerator.key);
}

// Null when the help file maps no topic to the command, so callers assert on the result before
// they use it.
const HelpTopic* TopicForCommand(unsigned int command)
{
    return ProgramHelpFile().TopicForContext(kCommandBase + command);
}

// The inline runs of every line of the topic's text that carries inline markup.
std::vector<InlineSpan> TopicSpans(const HelpTopic& topic)
{
    // Spans are gathered in reading order, block by block. The topic's title is not among them.
    std::vector<InlineSpan> spans;
    const auto add = [&spans](const std::string& line) {
        for (InlineSpan& span : ParseInline(line))
            spans.push_back(std::move(span));
    };
    for (const HelpBlock& block : topic.blocks) {
        // Verbatim lines are shown as they stand; parsing them would turn their asterisks and the
        // like into markup.
        if (block.kind == BlockKind::Verbatim)
            continue;
        for (const std::string& line : block.lines)
            add(line);
        for (const auto& row : block.rows)
            for (const std::string& cell : row)
                add(cell);
    }
    return spans;
}

// Splits at white space alone and knows no quoting, so it suits only command lines whose arguments
// contain no spaces.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Parses the file afresh so that a parse error is fatal here and shown with its message. The lower
// bound on the topics catches a file that still parses but has lost much of its content.
TEST(ProgramHelpFileTest, ParsesWithTitleAndTopics)
{
    const auto file = ReadHelpFile(test::ProgramHelpFilePath());
    ASSERT_TRUE(file) << file.Error().message;
    EXPECT_EQ(file->title, "KORVAN Help");
    EXPECT_GT(file->topics.size(), 20u);
}

TEST(ProgramHelpFileTest, EveryContextNumberTheProgramAsksForOpensATopic)
{
    const HelpFile& file = ProgramHelpFile();
    const std::set<std::uint32_t> numbers = ContextNumbersTheProgramAsksFor();
    // The walk itself must have found the commands, or the check below proves nothing.
    EXPECT_TRUE(numbers.contains(kCommandBase + ID_FILE_NEW));
    // 0x10000 + 32771 = 98307, the number that the next test ties to the topic
    // "parameters-dialog".
    EXPECT_TRUE(numbers.contains(kCommandBase + 32771));
    EXPECT_TRUE(numbers.contains(kCommandBase + ID_FILE_PRINT));
    EXPECT_TRUE(numbers.contains(kCommandBase + ID_NEXT_PANE));
    // The missing numbers are gathered first, so one run lists them all instead of stopping at the
    // first.
    std::string unmapped;
    for (std::uint32_t number : numbers) {
        if (file.TopicForContext(number) == nullptr)
            unmapped += "\n  " + Decimal(number);
    }
    EXPECT_TRUE(unmapped.empty()) << "no topic for:" << unmapped;
}

// The numbers are written out instead of being built from the bases. Were a base constant wrong,
// the test above could still pass with numbers that mean something else; here 131201 has to be the
// document window.
TEST(ProgramHelpFileTest, ContextNumbersOfTheExamplesOpenTheirTopics)
{
    const HelpFile& file = ProgramHelpFile();
    const std::pair<std::uint32_t, const char*> cases[] = {
        {131200, "main-window"},        {131201, "document-window"},  {123136, "file-new"},
        {123137, "file-open"},          {98307, "parameters-dialog"}, {258307, "save-changes"},
        {258352, "parameter-messages"}, {262146, "title-bar"},
    };
    for (const auto& [number, id] : cases) {
        const HelpTopic* topic = file.TopicForContext(number);
        ASSERT_NE(topic, nullptr) << number;
        EXPECT_EQ(topic->id, id) << number;
    }
}

// The topic must contain the item's label without ampersands and the key as the menu spells it
// after the tab. A command that stands in both menus is checked with the text of each.
TEST(ProgramHelpFileTest, MenuCommandTopicsNameTheItemAndItsKey)
{
    for (const MenuItemTemplate& item : MenuCommands()) {
        const HelpTopic* topic = TopicForCommand(item.command);
        ASSERT_NE(topic, nullptr) << item.text;
        const auto [label, key] = ItemTextAndKey(item.text);
        const std::string text = TopicText(*topic);
        EXPECT_NE(text.find(label), std::string::npos) << "topic " << topic->id << " does not name " << label;
        EXPECT_NE(text.find(key), std::string::npos) << "topic " << topic->id << " does not name " << key;
    }
}

// Checks each table entry by itself, so where two keys run one command its topic has to name both.
// Unlike the test above, this one also covers keys that no menu item shows.
TEST(ProgramHelpFileTest, KeyTopicsNameTheirKeys)
{
    for (const resources::Accelerator& accelerator : Accelerators()) {
        const HelpTopic* topic = TopicForCommand(accelerator.command);
        ASSERT_NE(topic, nullptr) << accelerator.command;
        const std::string key = KeyName(accelerator);
        EXPECT_NE(TopicText(*topic).find(key), std::string::npos) << "topic " << topic->id << " does not name " << key;
    }
}

// The reader who pressed F1 on a message finds that very message in the topic,
// filled in as the program shows it.
TEST(ProgramHelpFileTest, MessageTopicsQuoteTheirMessages)
{
    // What goes in for %1 and %2. A message may have several fillings, and the topic has to quote
    // each of them: the range of real numbers is 0 to 40 for one value and 0 to 20 for another.
    const std::map<unsigned int, std::vector<std::pair<std::string, std::string>>> fillings = {
        {AFX_IDP_ASK_TO_SAVE, {{"KORVAN1", ""}}},
        {AFX_IDP_PARSE_REAL_RANGE, {{"0", "40"}, {"0", "20"}}},
        {AFX_IDP_PARSE_INT_RANGE, {{"-10", "10"}}},
    };
    for (unsigned int message : kMessages) {
        const HelpTopic* topic = ProgramHelpFile().TopicForContext(kPromptBase + message);
        ASSERT_NE(topic, nullptr) << message;
        const auto text = ApplicationResources().LoadString(message);
        ASSERT_TRUE(text) << message;
        const auto filled = fillings.find(message);
        // A message without an entry gets "%1" and "%2" as its own fillings, which leaves the text
        // as it is: the topic then has to quote it placeholders and all.
        const std::vector<std::pair<std::string, std::string>> arguments =
            filled == fillings.end() ? std::vector<std::pair<std::string, std::string>>{{"%1", "%2"}} : filled->second;
        for (const auto& [first, second] : arguments) {
            // Works on a copy, because the next filling needs the placeholders again. Only the
            // first occurrence of each placeholder is replaced.
            std::string shown = *text;
            if (const std::size_t at = shown.find("%1"); at != std::string::npos)
                shown.replace(at, 2, first);
            if (const std::size_t at = shown.find("%2"); at != std::string::npos)
                shown.replace(at, 2, second);
            EXPECT_NE(TopicText(*topic).find(shown), std::string::npos) << "topic " << topic->id << " lacks: " << shown;
        }
    }
}

// Bold or italic around nothing but punctuation is a marker meant as text, as
// in "All Files (*.*)".
TEST(ProgramHelpFileTest, EmphasisHoldsWords)
{
    for (const HelpTopic& topic : ProgramHelpFile().topics) {
        for (const InlineSpan& span : TopicSpans(topic)) {
            if (span.kind != InlineKind::Bold && span.kind != InlineKind::Italic)
                continue;
            // A letter or digit counts as a word, and so does any byte with the high bit set,
            // which is part of a non-ASCII character in UTF-8. The cast is needed because isalnum
            // is undefined for negative values.
            const bool hasWord = std::any_of(span.text.begin(), span.text.end(), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) != 0 || (c & 0x80) != 0;
            });
            EXPECT_TRUE(hasWord) << "topic " << topic.id << " emphasises \"" << span.text << "\"";
        }
    }
}

// Print is never enabled; its topic shows the way to paper at true size, with
// commands the program takes as written.
TEST(ProgramHelpFileTest, PrintTopicShowsThePdfExportAtAChordLength)
{
    const HelpTopic* topic = TopicForCommand(ID_FILE_PRINT);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(TopicText(*topic).find("screenshot"), std::string::npos);
    std::vector<std::string> commands;
    for (const InlineSpan& span : TopicSpans(*topic)) {
        // Literal spans are also used for things other than commands; the program's name followed
        // by a space picks out the command lines.
        if (span.kind == InlineKind::Literal && span.text.starts_with("korvan "))
            commands.push_back(span.text);
    }
    ASSERT_FALSE(commands.empty());
    EXPECT_NE(std::find(commands.begin(), commands.end(), "korvan --export FILE.pdf --chord MM wing.kvn"),
              commands.end());
    for (const std::string& command : commands) {
        std::vector<std::string> arguments = Words(command);
        // The parser takes the arguments without the program's name.
        arguments.erase(arguments.begin());
        // The placeholders FILE.pdf and MM go in as they are written. The line has to parse and be
        // free of misuse with them, so the values' numbers play no part at this stage.
        const auto parsed = ParseCommandLineOptions(arguments);
        ASSERT_TRUE(parsed.HasValue()) << command << ": " << parsed.Error();
        const auto& options = *parsed;
        EXPECT_EQ(MisuseOf(options), std::nullopt) << command;
        ASSERT_TRUE(options[Option::Export].has_value()) << command;
        EXPECT_TRUE(options[Option::Export]->ends_with(".pdf")) << command;
        EXPECT_TRUE(options[Option::Chord].has_value()) << command;
    }
}

// When the display goes, the only word the user gets is a line on a terminal
// they may never see: the help must name the folder the copies really go to.
TEST(ProgramHelpFileTest, DocumentsTopicNamesTheFolderOfRecoveryCopies)
{
    const HelpTopic* topic = ProgramHelpFile().FindTopic("documents");
    ASSERT_NE(topic, nullptr);
    std::set<std::string> literals;
    for (const InlineSpan& span : TopicSpans(*topic)) {
        if (span.kind == InlineKind::Literal)
            literals.insert(span.text);
    }
    // A known home folder and no state folder, so the part of the path that the help writes as "~"
    // can be cut off exactly.
    setenv("HOME", "/home/pilot", 1);
    unsetenv("XDG_STATE_HOME");
    std::string folder = application::RecoveryFolderFor("korvan");
    ASSERT_TRUE(folder.starts_with("/home/pilot/")) << folder;
    // 11 is the length of "/home/pilot", so the slash after it stays: "/home/pilot/x" becomes
    // "~/x/". The assertion above keeps substr within the string.
    EXPECT_TRUE(literals.contains("~" + folder.substr(11) + "/")) << folder;
    setenv("XDG_STATE_HOME", "/state", 1);
    folder = application::RecoveryFolderFor("korvan");
    ASSERT_TRUE(folder.starts_with("/state/")) << folder;
    // The same with the 6 characters of "/state": "/state/x" becomes "$XDG_STATE_HOME/x/".
    EXPECT_TRUE(literals.contains("$XDG_STATE_HOME" + folder.substr(6) + "/")) << folder;
}

// Closes the help window after each test, also after one that a fatal assertion ended early, so
// the next does not start with a window left on another page.
class ProgramHelpWindowTest : public testing::Test {
protected:
    void TearDown() override { WinHelp(test::ProgramHelpFilePath(), HELP_QUIT, 0, nullptr); }
};

TEST_F(ProgramHelpWindowTest, TopicListShowsEveryTopic)
{
    ASSERT_TRUE(WinHelp(test::ProgramHelpFilePath(), HELP_FINDER, 0, nullptr));
    QWidget* window = test::HelpWidget();
    ASSERT_NE(window, nullptr);
    // The window has to be on screen before it is resized and photographed below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const auto state = CurrentHelpWindow();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->page, HelpPage::TopicList);
    EXPECT_EQ(state->windowTitle, "KORVAN Help");
    for (const HelpTopic& topic : ProgramHelpFile().topics)
        EXPECT_NE(state->text.find(topic.title), std::string::npos) << topic.title;
    window->resize(960, 680);
    test::SaveScreenshot(window, "help-topics");
}

// Opens the topic by its context number, as F1 does, and looks at the shown text: the asterisks in
// the quoted file filter must survive as characters and not be taken for emphasis.
TEST_F(ProgramHelpWindowTest, QuotedMarkerCharactersShowAsWritten)
{
    ASSERT_TRUE(WinHelp(test::ProgramHelpFilePath(), HELP_CONTEXT, kCommandBase + ID_FILE_OPEN, nullptr));
    const auto state = CurrentHelpWindow();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->topicId, "file-open");
    EXPECT_NE(state->text.find("\"All Files (*.*)\""), std::string::npos) << state->text;
}

TEST_F(ProgramHelpWindowTest, ContextTopicsRender)
{
    const std::pair<std::uint32_t, const char*> shots[] = {
        {kCommandBase + 32771, "help-context-parameters-dialog"},
        {kResourceBase + kDocumentType, "help-context-document-window"},
    };
    for (const auto& [number, name] : shots) {
        // The second round asks for its topic while the window of the first is still open, so this
        // also covers moving from one topic to another.
        ASSERT_TRUE(WinHelp(test::ProgramHelpFilePath(), HELP_CONTEXT, number, nullptr));
        QWidget* window = test::HelpWidget();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->resize(960, 680);
        const auto state = CurrentHelpWindow();
        ASSERT_TRUE(state);
        EXPECT_EQ(state->page, HelpPage::Topic);
        EXPECT_EQ(state->topicId, ProgramHelpFile().TopicForContext(number)->id);
        test::SaveScreenshot(window, name);
    }
    // The topics with formulas and tables, reached through the list of topics.
    QWidget* window = test::HelpWidget();
    auto* tree = window->findChild<QTreeWidget*>();
    for (const char* title : {"How the profile is computed", "Thickness, camber and angle of incidence"}) {
        const QList<QTreeWidgetItem*> items = tree->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
        // Exactly one hit: none means the title was changed in the help file, two would leave open
        // which topic is meant.
        ASSERT_EQ(items.size(), 1) << title;
        // Making the item current is enough to open its topic; the state is read straight
        // afterwards, without an event loop in between.
        tree->setCurrentItem(items.front());
        const auto state = CurrentHelpWindow();
        ASSERT_TRUE(state);
        EXPECT_EQ(state->title, title);
        test::SaveScreenshot(window, QString("help-topic-") + QString::fromStdString(state->topicId));
    }
}

} // namespace
} // namespace korvan::help
