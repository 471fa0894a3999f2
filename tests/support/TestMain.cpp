// Entry point of every test program. HOME and the XDG folders point into the
// build tree before anything reads them, and Qt uses its offscreen platform
// unless the environment names another; GUI tests get one QApplication for the
// process.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#ifdef KORVAN_GUI_TEST
#include <QApplication>

#endif

namespace {

void UseTestHome()
{
    const QString home = QStringLiteral(KORVAN_TEST_HOME);
    QDir().mkpath(home + "/run");
    QFile::setPermissions(home + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toLocal8Bit());
    qputenv("XDG_STATE_HOME", (home + "/.local/state").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home + "/run").toLocal8Bit());
}

} // namespace

int main(int argc, char* argv[])
{
    UseTestHome();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef KORVAN_GUI_TEST
    QApplication app(argc, argv);
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
