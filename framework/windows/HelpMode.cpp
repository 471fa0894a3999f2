/*
 * Runs context-help mode as an application-wide event filter that exists only while the mode
 * lasts. EnterHelpMode saves the frame's status text, sets the help cursor and installs the
 * filter; the filter then waits for Esc or a left click on a widget that is not a menu. A click is
 * turned into a context number by HelpContextAt, which climbs from the widget hit towards its
 * frame, and the number goes to the application's WinHelp once ExitHelpMode has undone everything.
 * The one pointer g_pFilter is both the filter and the sign that the mode is on.
 */
#include "windows/HelpMode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <string>

#include "core/ApplicationFace.h"
#include "resources/ResourceConstants.h"
#include "windows/CWnd.h"
#include "windows/HelpContexts.h"

namespace korvan::windows {

using namespace korvan::core;

namespace {

// The system's hit-test codes of a window's parts.
constexpr DWORD HTCAPTION = 2;
constexpr DWORD HTLEFT = 10;
constexpr DWORD HTRIGHT = 11;
constexpr DWORD HTTOP = 12;
constexpr DWORD HTBOTTOM = 15;

class HelpModeFilter : public QObject {
public:
    explicit HelpModeFilter(HelpModeFrame* pFrame) : m_pFrame(pFrame) {}

    HelpModeFrame* Frame() const { return m_pFrame; }
    std::string m_formerText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Not owned; ExitHelpMode calls into it, so the frame object must outlive the mode even if its
    // window does not.
    HelpModeFrame* m_pFrame;
};

HelpModeFilter* g_pFilter = nullptr;

bool IsMenu(QObject* object)
{
    return qobject_cast<QMenu*>(object) != nullptr || qobject_cast<QMenuBar*>(object) != nullptr;
}

bool HelpModeFilter::eventFilter(QObject* watched, QEvent* event)
{
    // The window system's input reaches a window first and is passed on to the
    // widget under the pointer or with the focus: only that second delivery
    // says what was hit. Menus keep working: a command chosen from them asks
    // for its help instead, and Esc in an open menu closes just the menu.
    auto* widget = qobject_cast<QWidget*>(watched);
    // False lets the event go on to its receiver, so windows and menus behave as usual.
    if (widget == nullptr || IsMenu(watched))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            ExitHelpMode();
            return true;
        }
        return false;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Other buttons are swallowed without ending the mode.
        if (mouse->button() != Qt::LeftButton)
            return true;
        const QPoint at = mouse->position().toPoint();
        // The order matters: the hit is worked out first, then the mode ends, so cursor and status
        // line are restored before help opens. A context of 0 opens the help finder instead of a
        // topic.
        const DWORD context = HelpContextAt(widget, at.x(), at.y());
        ExitHelpMode();
        if (korvan::core::ApplicationFace* pApp = korvan::core::GetApplicationFace())
            pApp->WinHelp(context, context != 0 ? HELP_CONTEXT : HELP_FINDER);
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

// Gives 0 for anything but a tool button with a default action, and for an action whose data holds
// no number.
UINT CommandOfButton(QWidget* widget)
{
    auto* button = qobject_cast<QToolButton*>(widget);
    if (button == nullptr || button->defaultAction() == nullptr)
        return 0;
    return button->defaultAction()->data().toUInt();
}

// Expects a point outside the contents, so what is left after top, left and right must be the
// bottom. The top is tested first and takes the upper corners. With a frame width of 4 and
// contents starting at y 24, y 2 is HTTOP and y 10 is HTCAPTION.
DWORD HitTestOfSubWindow(QMdiSubWindow* window, QPoint at)
{
    const QRect contents = window->contentsRect();
    if (at.y() < contents.top())
        return at.y() < window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth) ? HTTOP : HTCAPTION;
    if (at.x() < contents.left())
        return HTLEFT;
    if (at.x() > contents.right())
        return HTRIGHT;
    return HTBOTTOM;
}

} // namespace

// The nearest match on the way up wins: a button with command 5 gives 0x10005 before its frame is
// ever considered.
DWORD HelpContextAt(QWidget* widget, int x, int y)
{
    QPoint at(x, y);
    for (QWidget* each = widget; each != nullptr; each = each->parentWidget()) {
        if (const UINT command = CommandOfButton(each))
            return kHelpCommandBase + command;
        if (auto* window = qobject_cast<QMdiSubWindow*>(each)) {
            if (!window->contentsRect().contains(at))
                return kHelpHitTestBase + HitTestOfSubWindow(window, at);
        }
        if (auto* pFrame = dynamic_cast<HelpModeFrame*>(CWnd::FromHandle(each)))
            return kHelpWindowBase + pFrame->GetHelpTopic();
        // Keeps the point in the coordinates of the widget looked at next: (3, 4) in a child
        // placed at (10, 20) becomes (13, 24).
        at = each->mapToParent(at);
    }
    return 0;
}

void EnterHelpMode(HelpModeFrame* pFrame)
{
    if (g_pFilter != nullptr || pFrame == nullptr)
        return;
    g_pFilter = new HelpModeFilter(pFrame);
    // Must be read before the help message below replaces it.
    g_pFilter->m_formerText = pFrame->GetMessageText();
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(g_pFilter);
    pFrame->SetMessageText(AFX_IDS_HELPMODEMESSAGE);
}

void ExitHelpMode()
{
    if (g_pFilter == nullptr)
        return;
    // Cleared first, so the mode already counts as over while the frame gets its text back.
    HelpModeFilter* filter = g_pFilter;
    g_pFilter = nullptr;
    qApp->removeEventFilter(filter);
    QApplication::restoreOverrideCursor();
    if (filter->Frame()->HasFrameWindow())
        filter->Frame()->SetMessageText(filter->m_formerText.c_str());
    // The filter's own eventFilter may be the caller and still be running, so deletion waits for
    // the event loop.
    filter->deleteLater();
}

void SetTextAfterHelpMode(const std::string& text)
{
    if (g_pFilter != nullptr)
        g_pFilter->m_formerText = text;
}

bool IsInHelpMode()
{
    return g_pFilter != nullptr;
}

} // namespace korvan::windows
