#include "windows/CWnd.h"

#include <QCoreApplication>
#include <QWidget>
#include <map>
#include <unordered_map>

#include "core/ApplicationFace.h"
#include "windows/DeferredDelete.h"

namespace korvan::windows {

using namespace korvan::commands;
using namespace korvan::core;

namespace {

// Never destroyed: by the time static objects go, the main window has taken
// every adopted window with it, unless the process is ending without Qt or
// without its display, where deleting a widget would crash.
std::map<CWnd*, std::unique_ptr<CWnd>>& AdoptedWindows()
{
    static auto* adopted = new std::map<CWnd*, std::unique_ptr<CWnd>>;
    return *adopted;
}

// The window object of each widget that has one. Idle updates look windows up
// many times for every event, so this is a hash on the widget's address rather
// than a property looked up by its name. Never destroyed: window objects that
// outlive main still take themselves out of it.
std::unordered_map<const QWidget*, CWnd*>& WindowObjects()
{
    static auto* objects = new std::unordered_map<const QWidget*, CWnd*>;
    return *objects;
}

} // namespace

void CWnd::AdoptWindow(std::unique_ptr<CWnd> pWnd)
{
    CWnd* key = pWnd.get();
    AdoptedWindows().emplace(key, std::move(pWnd));
}

void CWnd::PostNcDestroy()
{
    auto found = AdoptedWindows().find(this);
    if (found == AdoptedWindows().end())
        return;
    std::unique_ptr<CWnd> self = std::move(found->second);
    AdoptedWindows().erase(found);
    korvan::windows::DeleteLater(std::move(self));
}

const CRuntimeClass* CWnd::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CWnd, CCmdTarget>("CWnd");
    return &record;
}

CWnd::~CWnd()
{
    if (m_hWnd == nullptr)
        return;
    // The object goes now: the widget must not call back into it.
    HWND hWnd = m_hWnd;
    m_hWnd = nullptr;
    QObject::disconnect(hWnd, &QObject::destroyed, hWnd, nullptr);
    WindowObjects().erase(hWnd);
    delete hWnd;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    const auto found = WindowObjects().find(hWnd);
    return found != WindowObjects().end() ? found->second : nullptr;
}

void CWnd::Attach(HWND hWnd)
{
    ASSERT(m_hWnd == nullptr);
    m_hWnd = hWnd;
    WindowObjects()[hWnd] = this;
    if (!m_strWindowText.empty())
        hWnd->setWindowTitle(QString::fromStdString(m_strWindowText));
    // Qt deletes child widgets with their parent: the CWnd then loses its window.
    QObject::connect(hWnd, &QObject::destroyed, hWnd, [this, hWnd] {
        m_hWnd = nullptr;
        // The widget still finds its object while the object says goodbye.
        OnDestroy();
        WindowObjects().erase(hWnd);
        PostNcDestroy();
    });
}

int CWnd::SendCreate(CREATESTRUCT& cs)
{
    const AFX_MSGMAP_ENTRY* entry = FindEntry(MessageKind::Create, WM_CREATE);
    return entry != nullptr ? entry->create(*this, &cs) : 0;
}

CFrameWnd* CWnd::AsFrameWnd()
{
    return nullptr;
}

CFrameWnd* CWnd::GetParentFrame() const
{
    if (m_hWnd == nullptr)
        return nullptr;
    for (QWidget* parent = m_hWnd->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
        if (CWnd* pWnd = FromHandle(parent)) {
            if (CFrameWnd* pFrame = pWnd->AsFrameWnd())
                return pFrame;
        }
    }
    return nullptr;
}

void CWnd::OnHelpFinder()
{
    if (korvan::core::ApplicationFace* pApp = korvan::core::GetApplicationFace())
        pApp->WinHelp(0, HELP_FINDER);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    OnDestroy();
    ReleaseWindow();
    PostNcDestroy();
    return TRUE;
}

void CWnd::ReleaseWindow()
{
    HWND hWnd = m_hWnd;
    m_hWnd = nullptr;
    QObject::disconnect(hWnd, &QObject::destroyed, hWnd, nullptr);
    WindowObjects().erase(hWnd);
    hWnd->hide();
    if (QCoreApplication::instance() != nullptr)
        hWnd->deleteLater();
    else
        delete hWnd;
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    ASSERT(m_hWnd != nullptr);
    // Read before the switch, because the return value is the earlier visibility, not whether the
    // call worked.
    const BOOL wasVisible = m_hWnd->isVisible();
    switch (nCmdShow) {
    case SW_HIDE:
        m_hWnd->hide();
        break;
    case SW_SHOWMINIMIZED:
        m_hWnd->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        m_hWnd->showMaximized();
        break;
    default:
        m_hWnd->show();
        break;
    }
    return wasVisible;
}

void CWnd::Invalidate(BOOL)
{
    if (m_hWnd != nullptr)
        m_hWnd->update();
}

void CWnd::UpdateWindow()
{
    if (m_hWnd != nullptr)
        m_hWnd->repaint();
}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    // The text is kept even without a window, and Attach applies it once there is one. Null counts
    // as empty.
    m_strWindowText = lpszString != nullptr ? lpszString : "";
    if (m_hWnd != nullptr)
        m_hWnd->setWindowTitle(QString::fromStdString(m_strWindowText));
}

#ifdef _DEBUG
void CWnd::AssertValid() const
{
    CCmdTarget::AssertValid();
}

void CWnd::Dump(CDumpContext& dc) const
{
    CCmdTarget::Dump(dc);
    dc << "window " << reinterpret_cast<long long>(m_hWnd) << ", id " << static_cast<int>(m_nID) << "\n";
}
#endif

} // namespace korvan::windows
