/*
 * Shows the AfxMessageBox calls as modal Qt message boxes. The MB_ flags are split by mask into an
 * icon and a set of buttons, and the button pressed is mapped back to an ID code. The overload
 * taking a string number loads the text and passes it to the other, which registers the help
 * context and runs the box.
 */
#include "windows/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "core/ApplicationFace.h"
#include "resources/ResourceConstants.h"
#include "resources/ResourceLibrary.h"
#include "windows/CWnd.h"
#include "windows/HelpContexts.h"
#include "windows/ModalHelp.h"

namespace korvan::windows {

using namespace korvan::core;

namespace {

// Only the icon bits are looked at, so button flags in the same value do not disturb the choice.
QMessageBox::Icon IconOf(UINT nType)
{
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A type with no case here gets a single OK button.
QMessageBox::StandardButtons ButtonsOf(UINT nType)
{
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

// Whatever is not Yes, No or Cancel counts as IDOK.
int ResultOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

// The application's own name comes first; Qt's name serves when there is no application object or
// its name is empty.
QString ApplicationName()
{
    const korvan::core::ApplicationFace* pApp = korvan::core::GetApplicationFace();
    if (pApp != nullptr && !pApp->GetApplicationName().empty())
        return QString::fromStdString(pApp->GetApplicationName());
    return QCoreApplication::applicationName();
}

// An open modal window comes first, so a box raised from a dialog sits above that dialog rather
// than beside it on the main window. The active window is the last resort and may be null, which
// leaves the box without a parent.
QWidget* Owner()
{
    const korvan::core::ApplicationFace* pApp = korvan::core::GetApplicationFace();
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    CWnd* pMainWnd = pApp != nullptr ? pApp->GetMainWindow() : nullptr;
    if (pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr)
        return pMainWnd->GetSafeHwnd();
    return QApplication::activeWindow();
}

} // namespace

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    QMessageBox box(IconOf(nType), ApplicationName(), QString::fromUtf8(lpszText), ButtonsOf(nType), Owner());
    box.setObjectName("AfxMessageBox");
    // Help on "Failed to launch help." would only fail again.
    const bool hasHelp = nIDHelp != 0 && nIDHelp != AFX_IDP_FAILED_TO_LAUNCH_HELP;
    // Must be a named object declared before exec(), so that it lives as long as the box is open.
    // Message 5 gives 0x30005; 0 stands for no help.
    const korvan::windows::ModalHelpContext help(hasHelp ? korvan::windows::kHelpMessageBase + nIDHelp : 0);
    return ResultOf(box.exec());
}

// A string that cannot be loaded still brings up the box, with empty text.
int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    const auto text = korvan::resources::ApplicationResources().LoadString(nIDPrompt);
    // A help number of -1 means the prompt's own number is used for help too.
    if (nIDHelp == static_cast<UINT>(-1))
        nIDHelp = nIDPrompt;
    return AfxMessageBox(text ? text->c_str() : "", nType, nIDHelp);
}

} // namespace korvan::windows
