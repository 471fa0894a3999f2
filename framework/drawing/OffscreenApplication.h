#pragma once

#include <QCoreApplication>
#include <cstdio>
#include <optional>

namespace korvan::drawing {

// Qt's remarks on the environment it runs in are not for the user of a command
// line, whose standard error carries the tool's own messages; critical ones
// still go through. A runtime folder that cannot be made is reported as
// critical, yet a picture drawn off screen never needs one.
inline void KeepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    if (type == QtCriticalMsg && message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Painting text, making a PDF or laying out a chart needs an application object
// of the window system (Application: QGuiApplication, or QApplication for
// graphics widgets), which the program makes only when it opens windows: one of
// our own, on the platform that needs no display, stands in for the scope's life.
template <class Application> class OffscreenApplicationScope {
public:
    OffscreenApplicationScope()
    {
        if (QCoreApplication::instance() != nullptr)
            return;
        m_previousHandler = qInstallMessageHandler(KeepQtQuiet);
        m_application.emplace(m_argc, m_argv);
    }

    ~OffscreenApplicationScope()
    {
        if (!m_application)
            return;
        m_application.reset();
        qInstallMessageHandler(m_previousHandler);
    }

    OffscreenApplicationScope(const OffscreenApplicationScope&) = delete;
    OffscreenApplicationScope& operator=(const OffscreenApplicationScope&) = delete;

private:
    char m_name[7] = "korvan";
    char m_platformOption[10] = "-platform";
    char m_platform[10] = "offscreen";
    char* m_argv[4] = {m_name, m_platformOption, m_platform, nullptr};
    int m_argc = 3;
    QtMessageHandler m_previousHandler = nullptr;
    std::optional<Application> m_application;
};

} // namespace korvan::drawing
