#include "dialogs/CDataExchange.h"

#include <QLineEdit>
#include <optional>
#include <string>

#include "dialogs/DialogWidget.h"
#include "resources/ResourceConstants.h"
#include "text/NumberText.h"
#include "windows/CWnd.h"
#include "windows/MessageBox.h"

namespace korvan::dialogs {

using namespace korvan::core;
using namespace korvan::resources;
using namespace korvan::windows;

namespace {

// The edit box of the next exchange step, or null when the run has already
// failed or the box is missing.
QLineEdit* PrepareEdit(CDataExchange* pDX, int nIDC)
{
    if (pDX->Failed())
        return nullptr;
    return qobject_cast<QLineEdit*>(pDX->PrepareEditCtrl(nIDC));
}

std::string ReadText(const QLineEdit& edit)
{
    return edit.text().left(korvan::text::kMaxTextLength).toStdString();
}

void WriteText(QLineEdit& edit, const std::string& text)
{
    edit.setText(QString::fromStdString(text));
}

// Saving: the parsed text goes into value, or the user is told that nIDPrompt's
// kind of number is wanted.
template <class T> void SaveParsed(CDataExchange* pDX, std::optional<T> parsed, UINT nIDPrompt, T& value)
{
    if (!parsed) {
        AfxMessageBox(nIDPrompt, MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
        return;
    }
    value = *parsed;
}

// Whether a range check's verdict matters: out of range, loading only traces.
bool MustRefuse(CDataExchange* pDX, bool inRange)
{
    if (pDX->Failed() || inRange)
        return false;
    if (!pDX->m_bSaveAndValidate) {
        TRACE("Warning: initial dialog data is out of range.\n");
        return false;
    }
    return true;
}

void RefuseRange(CDataExchange* pDX, UINT nIDPrompt, const std::string& minText, const std::string& maxText)
{
    const std::string prompt = AfxFormatString2(nIDPrompt, minText, maxText);
    AfxMessageBox(prompt.c_str(), MB_OK | MB_ICONEXCLAMATION, nIDPrompt);
    pDX->Fail();
}

} // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate),
      m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWndCtrl = korvan::dialogs::DialogControl(m_pDlgWnd->GetSafeHwnd(), nIDC);
    if (hWndCtrl == nullptr) {
        TRACE("Error: the dialog has no control %d to exchange data with.\n", nIDC);
        m_hWndLastControl = nullptr;
        Fail();
        return nullptr;
    }
    m_hWndLastControl = hWndCtrl;
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWndCtrl = PrepareCtrl(nIDC);
    if (hWndCtrl == nullptr)
        return nullptr;
    if (qobject_cast<QLineEdit*>(hWndCtrl) == nullptr) {
        TRACE("Error: dialog control %d is not an edit box.\n", nIDC);
        Fail();
        return nullptr;
    }
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

void CDataExchange::Fail()
{
    m_bFailed = true;
    if (!m_bSaveAndValidate || m_hWndLastControl == nullptr)
        return;
    // As the platform's focus call does, bring the dialog back to the front
    // too: the message box that explained the failure may have left it inactive.
    m_hWndLastControl->activateWindow();
    m_hWndLastControl->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(m_hWndLastControl); edit != nullptr && m_bEditLastControl)
        edit->selectAll();
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    QLineEdit* edit = PrepareEdit(pDX, nIDC);
    if (edit == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        SaveParsed(pDX, korvan::text::ParseDouble(ReadText(*edit)), AFX_IDP_PARSE_REAL, value);
    else
        WriteText(*edit, korvan::text::FormatDouble(value));
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    QLineEdit* edit = PrepareEdit(pDX, nIDC);
    if (edit == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        SaveParsed(pDX, korvan::text::ParseInt(ReadText(*edit)), AFX_IDP_PARSE_INT, value);
    else
        WriteText(*edit, korvan::text::FormatInteger(value));
}

void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal)
{
    // Written so that a NaN passes, as the platform's comparison lets it.
    if (!MustRefuse(pDX, !(value < minVal || value > maxVal)))
        return;
    RefuseRange(pDX, AFX_IDP_PARSE_REAL_RANGE, korvan::text::FormatDouble(minVal), korvan::text::FormatDouble(maxVal));
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (!MustRefuse(pDX, minVal <= value && value <= maxVal))
        return;
    RefuseRange(pDX, AFX_IDP_PARSE_INT_RANGE, korvan::text::FormatInteger(minVal), korvan::text::FormatInteger(maxVal));
}

} // namespace korvan::dialogs
