#pragma once

#include <string>
#include <string_view>

class QString;
class QTemporaryDir;
class QWidget;

namespace korvan::test {

// Writes text to a file of that name in folder and returns its path.
std::string WriteFile(const QTemporaryDir& folder, const QString& name, std::string_view text);

// The program's help file in the source tree.
std::string ProgramHelpFilePath();

// The help window's widget, or null while there is none.
QWidget* HelpWidget();

// Saves the widget's picture as <name>.png in KORVAN_TEST_OUTPUT, when that is set.
void SaveScreenshot(QWidget* widget, const QString& name);

} // namespace korvan::test
