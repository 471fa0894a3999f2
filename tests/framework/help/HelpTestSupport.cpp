/*
 * Gives the help tests their common tools: writing a file into a temporary folder, locating the
 * program's help file, finding the open help window and saving its picture.
 */
#include "HelpTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

namespace korvan::test {

std::string WriteFile(const QTemporaryDir& folder, const QString& name, std::string_view text)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // A file that cannot be opened yields an empty path and no test failure here, so the caller's
    // next check has to notice it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path.toStdString();
}

std::string ProgramHelpFilePath()
{
    return KORVAN_PROGRAM_HELP_FILE;
}

QWidget* HelpWidget()
{
    // The window is recognised by its object name, so renaming it in the program makes this return
    // null.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String("HelpWindow"))
            return widget;
    }
    return nullptr;
}

void SaveScreenshot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("KORVAN_TEST_OUTPUT");
    if (folder.isEmpty() || widget == nullptr)
        return;
    // QImage::save does not create folders, so the output folder has to exist first.
    QDir().mkpath(folder);
    widget->grab().toImage().save(QDir(folder).filePath(name + ".png"));
}

} // namespace korvan::test
