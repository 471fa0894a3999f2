#include "application/DisplayConnection.h"

#include <QApplication>
#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace korvan::application {

namespace {

// What Qt reports while the platform plugin starts; held back until it is
// known whether the start succeeds, so that a failed one prints a single line.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Qt's own threads may report while the main thread waits for the platform.
std::mutex g_heldMutex;
std::vector<HeldMessage> g_held;
const char* g_programName = "";

std::string NoDisplayLine()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    std::string problem;
    if (!platform.isEmpty())
        problem = "cannot start the window system \"" + platform.toStdString() + "\" (QT_QPA_PLATFORM)";
    else if (display.isEmpty() && wayland.isEmpty())
        problem = "no display to open a window on (DISPLAY is not set)";
    else if (!display.isEmpty())
        problem = "cannot connect to the display \"" + display.toStdString() + "\"";
    else
        problem = "cannot connect to the Wayland display \"" + wayland.toStdString() + "\"";
    return std::string(g_programName) + ": " + problem + "; --export and --info work without a display (see --help)\n";
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt ends the process after a fatal message; it ends here instead, before
        // anything of the program has run, so there is nothing to clean up.
        std::fputs(NoDisplayLine().c_str(), stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(g_heldMutex);
    g_held.push_back({type, context.file, context.line, context.function, context.category, text});
}

// Qt's xcb plugin says this, on its own or from Xlib's handler, just before it
// calls exit().
constexpr char kConnectionBroke[] = "The X11 connection broke";

QtMessageHandler g_passOn = nullptr;
std::function<std::string()> g_keepWork;
// Whether the logging rules let warnings without a category through: the
// watch needs them, the user may not want to see them.
bool g_showPlainWarnings = true;

bool IsPlainWarning(QtMsgType type, const QMessageLogContext& context)
{
    return type == QtWarningMsg && (context.category == nullptr || std::strcmp(context.category, "default") == 0);
}

void WatchForLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!IsPlainWarning(type, context) || !text.startsWith(QLatin1String(kConnectionBroke))) {
        if (g_showPlainWarnings || !IsPlainWarning(type, context))
            g_passOn(type, context, text);
        return;
    }
    static bool ending = false;
    if (ending)
        return;
    ending = true;
    std::string line =
        std::string(g_programName) + ": lost the display \"" + qgetenv("DISPLAY").toStdString() + "\"; " + g_keepWork();
    // One line, whatever the names in it hold.
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    }
    line += '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

const char* OrNull(const QByteArray& text)
{
    return text.isNull() ? nullptr : text.constData();
}

} // namespace

std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char** argv, const char* programName)
{
    g_programName = programName;
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    const std::lock_guard lock(g_heldMutex);
    for (const HeldMessage& message : g_held) {
        const QMessageLogContext context(OrNull(message.file), message.line, OrNull(message.function),
                                         OrNull(message.category));
        previous(message.type, context, message.text);
    }
    g_held.clear();
    return application;
}

void EndRunWhenDisplayIsLost(std::function<std::string()> keepWork)
{
    g_keepWork = std::move(keepWork);
    // A write to a server that has gone raises SIGPIPE, which would end the
    // process before Qt reads the broken connection and says so here.
    std::signal(SIGPIPE, SIG_IGN);
    QLoggingCategory* plain = QLoggingCategory::defaultCategory();
    g_showPlainWarnings = plain->isWarningEnabled();
    plain->setEnabled(QtWarningMsg, true);
    const QtMessageHandler previous = qInstallMessageHandler(WatchForLostDisplay);
    if (previous != WatchForLostDisplay)
        g_passOn = previous;
}

} // namespace korvan::application
