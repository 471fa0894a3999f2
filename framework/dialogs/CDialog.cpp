/*
 * Runs a modal dialog from template to result. DoModal builds a DialogWidget, attaches it as this
 * object's window, fills the controls through OnInitDialog and UpdateData, then blocks in the
 * widget's event loop. Button ids come back through OnButton; EndDialog stores the result in
 * m_nModalResult and closes the widget, which lets DoModal return.
 */
#include "dialogs/CDialog.h"

#include <QLineEdit>

#include "core/ApplicationFace.h"
#include "dialogs/CDataExchange.h"
#include "dialogs/DialogWidget.h"
#include "resources/ResourceLibrary.h"
#include "windows/HelpContexts.h"
#include "windows/ModalHelp.h"

namespace korvan::dialogs {

using namespace korvan::core;
using namespace korvan::windows;

namespace {

// A dialog's owner is a top-level window: the parent's, or the main window when there is no parent.
QWidget* OwnerWindow(CWnd* pParentWnd)
{
    CWnd* pOwner = pParentWnd;
    if (pOwner == nullptr && korvan::core::GetApplicationFace() != nullptr)
        pOwner = korvan::core::GetApplicationFace()->GetMainWindow();
    if (pOwner == nullptr || pOwner->GetSafeHwnd() == nullptr)
        return nullptr;
    // The parent may itself be a child control, so climb to the window that holds it.
    return pOwner->GetSafeHwnd()->window();
}

void FocusFirstTabStop(const korvan::dialogs::DialogWidget& widget)
{
    QWidget* first = widget.FirstTabStop();
    if (first == nullptr)
        return;
    first->setFocus(Qt::TabFocusReason);
    // The platform selects an edit box's text when the dialog puts the focus there.
    if (auto* edit = qobject_cast<QLineEdit*>(first))
        edit->selectAll();
}

} // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

const CRuntimeClass* CDialog::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CDialog, CWnd>("CDialog");
    return &record;
}

int CDialog::DoModal()
{
    ASSERT(m_hWnd == nullptr && "a dialog object runs one DoModal at a time");
    const auto dialogTemplate =
        korvan::resources::ApplicationResources().LoadDialog(static_cast<std::uint16_t>(m_nIDTemplate));
    if (!dialogTemplate) {
        TRACE("Error: dialog template %u: %s\n", m_nIDTemplate, dialogTemplate.Error().message.c_str());
        return -1;
    }
    auto* widget = new korvan::dialogs::DialogWidget(OwnerWindow(m_pParentWnd), [this](int nID) { OnButton(nID); });
    if (!widget->Build(*dialogTemplate)) {
        TRACE("Error: dialog template %u cannot be made into a dialog.\n", m_nIDTemplate);
        // Not attached yet, so the widget has to be deleted here.
        delete widget;
        return -1;
    }
    // Must come before OnInitDialog, whose UpdateData asserts a window and finds the controls
    // through it.
    Attach(widget);
    // Both are reset for each run, so a second DoModal doesn't see the first one's outcome.
    m_bEnded = false;
    m_nModalResult = -1;
    if (OnInitDialog())
        FocusFirstTabStop(*widget);
    // OnInitDialog may already have ended the dialog; exec would show it again and wait for a
    // second ending.
    if (!m_bEnded) {
        const korvan::windows::ModalHelpContext help(korvan::windows::kHelpWindowBase + m_nIDTemplate);
        widget->exec();
    }
    DestroyWindow();
    return m_nModalResult;
}

BOOL CDialog::OnInitDialog()
{
    if (!UpdateData(FALSE)) {
        TRACE("Warning: the initial data exchange failed; the dialog ends.\n");
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

void CDialog::EndDialog(int nResult)
{
    m_bEnded = true;
    m_nModalResult = nResult;
    if (korvan::dialogs::DialogWidget* widget = Widget())
        widget->done(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    ASSERT(m_hWnd != nullptr && "UpdateData needs the dialog's window: call it while the dialog is open");
    // Each call gets a fresh exchange, so a refused OK doesn't block the next try once the user
    // corrects the text.
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return dx.Failed() ? FALSE : TRUE;
}

HWND CDialog::GetDlgItem(int nID) const
{
    return korvan::dialogs::DialogControl(m_hWnd, nID);
}

void CDialog::OnOK()
{
    // The user has been told what is wrong; returning without EndDialog keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnButton(int nID)
{
    switch (nID) {
    case IDOK:
        OnOK();
        break;
    case IDCANCEL:
        OnCancel();
        break;
    default:
        ExecuteCommand(static_cast<UINT>(nID));
        break;
    }
}

korvan::dialogs::DialogWidget* CDialog::Widget() const
{
    // The cast relies on DoModal having attached a DialogWidget; with no window it gives null,
    // which EndDialog checks for.
    return static_cast<korvan::dialogs::DialogWidget*>(m_hWnd);
}

} // namespace korvan::dialogs
