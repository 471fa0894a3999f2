#include "windows/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "core/ApplicationFace.h"
#include "resources/ResourceConstants.h"
#include "resources/ResourceLibrary.h"
#include "windows/CWnd.h"
#include "windows/HelpContexts.h"
#include "windows/ModalHelp.h"

namespace {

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

QString ApplicationName()
{
    const korvan::ApplicationFace* pApp = korvan::GetApplicationFace();
    if (pApp != nullptr && !pApp->GetApplicationName().empty())
        return QString::fromStdString(pApp->GetApplicationName());
    return QCoreApplication::applicationName();
}

QWidget* Owner()
{
    const korvan::ApplicationFace* pApp = korvan::GetApplicationFace();
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    CWnd* pMainWnd = pApp != nullptr ? pApp->GetMainWindow() : nullptr;
    if (pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr)
        return pMainWnd->GetSafeHwnd();
    return QApplication::activeWindow();
}

std::string Replace(std::string text, const std::string& marker, const std::string& value)
{
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

} // namespace

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    QMessageBox box(IconOf(nType), ApplicationName(), QString::fromUtf8(lpszText), ButtonsOf(nType), Owner());
    box.setObjectName("AfxMessageBox");
    // Help on "Failed to launch help." would only fail again.
    const bool hasHelp = nIDHelp != 0 && nIDHelp != AFX_IDP_FAILED_TO_LAUNCH_HELP;
    const korvan::windows::ModalHelpContext help(hasHelp ? korvan::windows::kHelpMessageBase + nIDHelp : 0);
    return ResultOf(box.exec());
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    const auto text = korvan::resources::ApplicationResources().LoadString(nIDPrompt);
    if (nIDHelp == static_cast<UINT>(-1))
        nIDHelp = nIDPrompt;
    return AfxMessageBox(text ? text->c_str() : "", nType, nIDHelp);
}

std::string AfxFormatString1(UINT nIDText, const std::string& arg1)
{
    const auto text = korvan::resources::ApplicationResources().LoadString(nIDText);
    return Replace(text.value_or(""), "%1", arg1);
}

std::string AfxFormatString2(UINT nIDText, const std::string& arg1, const std::string& arg2)
{
    const auto text = korvan::resources::ApplicationResources().LoadString(nIDText);
    return Replace(Replace(text.value_or(""), "%1", arg1), "%2", arg2);
}

std::string AfxFormatStrings(UINT nIDText, std::initializer_list<std::string> args)
{
    const std::string text = korvan::resources::ApplicationResources().LoadString(nIDText).value_or("");
    std::string formatted;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t index =
            i + 1 < text.size() && text[i] == '%' ? static_cast<std::size_t>(text[i + 1] - '1') : args.size();
        if (index < args.size() && index < 9) {
            formatted += std::data(args)[index];
            ++i;
        } else {
            formatted += text[i];
        }
    }
    return formatted;
}
