/*
 * Runs the about box modally and checks it from inside a callback, which also has to close it so
 * that RunModal can return the result. One test compares the box's contents with the icon and
 * version text read from the application's resources; the parameterized one goes through the ways
 * of closing it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "AboutDlg.h"
#include "DialogTestSupport.h"
#include "drawing/ImageConversion.h"
#include "resource.h"
#include "resources/ResourceLibrary.h"

using namespace korvan::app;
using namespace korvan::test;

namespace {

class AboutDlgTest : public DialogTest {
protected:
    CAboutDlg about;
};

// Takes the first 32 by 32 image of the icon, or a null image if there is none. The fixed format
// matters because QImage's comparison also looks at the format.
QImage ApplicationIcon32()
{
    const auto images = korvan::resources::ApplicationResources().LoadIcon(IDR_MAINFRAME);
    if (!images)
        return {};
    for (const korvan::resources::IconImage& image : *images) {
        if (image.image.width == 32 && image.image.height == 32)
            return korvan::drawing::ToQImage(image).convertToFormat(QImage::Format_ARGB32);
    }
    return {};
}

std::string Copyright()
{
    // Reads the first string table only; a missing resource, table or entry gives an empty string.
    const auto version = korvan::resources::ApplicationResources().LoadVersionInfo();
    if (!version || version->stringTables.empty())
        return {};
    const std::string* copyright = version->stringTables[0].Find("LegalCopyright");
    return copyright != nullptr ? *copyright : std::string();
}

TEST_F(AboutDlgTest, ShowsTheIconTheVersionAndTheCopyrightWithOkAsTheOnlyButton)
{
    const int result = RunModal(about, [](QWidget* dialog) {
        SaveScreenshot(dialog, "about-box");
        EXPECT_EQ(dialog->windowTitle(), "About KORVAN");

        const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
        // Stops the callback before the indexing below if the count differs.
        ASSERT_EQ(labels.size(), 3);
        const QLabel* icon = labels[0];
        EXPECT_EQ(icon->size(), QSize(32, 32));
        EXPECT_EQ(icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), ApplicationIcon32());
        EXPECT_LT(icon->x(), labels[1]->x());
        EXPECT_EQ(labels[1]->text(), "KORVAN Version 1.0");
        EXPECT_EQ(labels[2]->text().toStdString(), Copyright());
        for (const QLabel* line : {labels[1], labels[2]}) {
            // The text must fit the label's width on one line, and the height needed at that width
            // must fit as well, so longer text fails here instead of being cut off on screen.
            EXPECT_LE(QFontMetricsF(line->font()).horizontalAdvance(line->text()), line->width())
                << line->text().toStdString();
            EXPECT_LE(line->heightForWidth(line->width()), line->height()) << line->text().toStdString();
        }

        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons[0]->text(), "OK");
        EXPECT_TRUE(buttons[0]->isDefault());
        EXPECT_EQ(QApplication::focusWidget(), buttons[0]);
        EXPECT_EQ(ItemOf(dialog, IDOK), buttons[0]);

        // OK is the only tab stop.
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), buttons[0]);
        // Kept for last, because it closes the dialog with the IDOK expected below.
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
}

// How the box is closed, and the result it gives.
struct Closing {
    // Also the suffix of the test's name, so it must be unique and hold only characters that
    // Google Test accepts there.
    const char* name;
    Qt::Key key; // Key_unknown: a click on OK; Key_Close: the close box
    int result;
};

// Google Test finds this by argument-dependent lookup and prints the name for a failing parameter.
void PrintTo(const Closing& closing, std::ostream* os)
{
    *os << closing.name;
}

// Google Test builds a new fixture for each parameter, so each way of closing starts with its own
// dialog.
class AboutDlgClosing : public DialogTest, public testing::WithParamInterface<Closing> {
protected:
    CAboutDlg about;
};

TEST_P(AboutDlgClosing, Closes)
{
    const Closing& closing = GetParam();
    const int result = RunModal(about, [&closing](QWidget* dialog) {
        // Key_unknown and Key_Close are markers here and are never pressed; other keys go to
        // Press.
        if (closing.key == Qt::Key_unknown)
            QTest::mouseClick(ItemOf(dialog, IDOK), Qt::LeftButton);
        else if (closing.key == Qt::Key_Close)
            dialog->close();
        else
            Press(closing.key);
    });
    EXPECT_EQ(result, closing.result);
    // Whichever way the box closes, no message may be recorded and the main window must stay
    // visible.
    EXPECT_TRUE(messages.entries.empty());
    EXPECT_TRUE(mainWindow.GetSafeHwnd()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutDlgClosing,
                         testing::Values(Closing{"Enter", Qt::Key_Return, IDOK}, Closing{"Space", Qt::Key_Space, IDOK},
                                         Closing{"Escape", Qt::Key_Escape, IDCANCEL},
                                         Closing{"ClickOnOk", Qt::Key_unknown, IDOK},
                                         Closing{"CloseBox", Qt::Key_Close, IDCANCEL}),
                         [](const testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

} // namespace
