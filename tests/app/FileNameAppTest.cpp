// File names in the file commands and the recent-file list: names that are not
// UTF-8, and remembered entries that are no paths.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>

#include <climits>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "KORVAN.h"
#include "KORVANDoc.h"
#include "MainFrm.h"
#include "RawFiles.h"
#include "document/AirfoilFileForm.h"
#include "resource.h"

using namespace korvan::app;
using namespace korvan::core;
using namespace korvan::document;
using namespace korvan::docview;

namespace korvan::test {
namespace {

constexpr const char* kDocument = "KORVAN airfoil 1\nthickness=12.5\ncamber=4\nangle=-3\n";

class FileNames : public AppTest {
protected:
    // The path of name in HOME, as bytes.
    std::string RawPath(const std::string& name) const { return Path("").toStdString() + "/" + name; }

    // HOME's entries but the settings folder.
    std::vector<std::string> RawEntries() const
    {
        std::vector<std::string> names = ::RawEntries(RawPath(""));
        std::erase(names, ".config");
        return names;
    }

    CDocument* ActiveDocument() const
    {
        return ActiveChild() != nullptr ? ActiveChild()->GetActiveDocument() : nullptr;
    }
};

// Accepts the file dialog with the name it proposes; the message box that
// follows, once the dialog has gone, is answered and its text kept in message.
void AcceptTheProposal(QWidget* widget, QString& proposed, QString& message)
{
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    proposed = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
    WhenNextModalAppears([&message](QWidget* box) {
        message = MessageText(box);
        ClickButton(box, "OK");
    });
    QMetaObject::invokeMethod(dialog, "accept");
}

} // namespace

// Qt's file dialogs show the byte 0xFF as U+FFFD, and that name would reach
// "\xEF\xBF\xBD" instead: Save As of such a document, taking the name it
// proposes, is refused with the reason and writes nothing.
TEST_F(FileNames, SaveAsRefusesTheNameThatTheDialogCannotNameExactly)
{
    const std::string name = "w\xFF.kor";
    WriteBytes(RawPath(name), kDocument);
    ASSERT_TRUE(Start({RawPath(name)}));
    CDocument* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    document->SetModifiedFlag(TRUE);

    QString proposed;
    QString text;
    WhenNextModalAppears([&](QWidget* dialog) { AcceptTheProposal(dialog, proposed, text); });
    Main()->OnMenuOrKeyCommand(ID_FILE_SAVE_AS);
    const QString shown = QString::fromUtf8("w\xEF\xBF\xBD.kor");
    EXPECT_EQ(proposed, shown);
    EXPECT_EQ(text, Path(shown) + "\nThis name is not valid UTF-8 text, so the file dialog cannot name the file "
                                  "exactly. Rename the file, or choose another name.");
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->GetPathName(), RawPath(name));
    EXPECT_EQ(RawEntries(), std::vector<std::string>{name});
}

// Named on the command line, the file opens by its bytes, and a save writes it.
TEST_F(FileNames, TheCommandLinesNameThatIsNotUtf8IsOpenedAndSavedAsItIs)
{
    const std::string path = RawPath("d\xFF.kor");
    WriteBytes(path, "");
    ASSERT_TRUE(Start({path}));
    CDocument* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetPathName(), path);
    document->SetModifiedFlag(TRUE);
    Main()->OnMenuOrKeyCommand(ID_FILE_SAVE);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(RawEntries(), std::vector<std::string>{"d\xFF.kor"});
    EXPECT_EQ(ReadBytes(path), AirfoilFileForm::Write({10.0, 0.0, 0}));
}

// Such a name also survives the recent-file list: written at exit, read at the
// next start, opened again by its bytes.
TEST_F(FileNames, ARecentFileThatIsNotUtf8OpensItsOwnFile)
{
    const std::string path = RawPath("r\xFF.kor");
    WriteBytes(path, kDocument);
    WriteBytes(RawPath("r\xEF\xBF\xBD.kor"), "a look-alike, not a document");
    WriteSettings("[Recent%20File%20List]\nFile1=@ByteArray(" + QString::fromLatin1(path.c_str()) + ")\n");
    ASSERT_TRUE(Start());
    Main()->OnMenuOrKeyCommand(ID_FILE_MRU_FILE1);
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(ActiveDocument()->GetPathName(), path);
    EXPECT_EQ(DynamicDowncast<CKORVANDoc>(ActiveDocument())->GetThickness(), 12.5);
}

// An entry longer than any path the system takes is no file: it is dropped.
TEST_F(FileNames, ARecentEntryLongerThanAPathIsDropped)
{
    const QString tooLong = "/" + QString(PATH_MAX, 'a');
    WriteBytes(RawPath("wing"), kDocument);
    WriteSettings(QString("[Recent%20File%20List]\nFile1=%1\nFile2=%2\n").arg(tooLong, Path("wing")));
    ASSERT_TRUE(Start());
    EXPECT_EQ(RecentFileItems(), QStringList{"&1 wing"});
    End();
    EXPECT_FALSE(ReadSettings().contains(tooLong));
    EXPECT_TRUE(ReadSettings().contains("File1=" + Path("wing"))) << ReadSettings().toStdString();
}

} // namespace korvan::test
