/*
 * Filters the application's key presses and turns them into commands of the main frame before
 * widgets see them. Each press passes a fixed series of tests: an open modal window, an open menu,
 * whether the receiver belongs to the main window, the MDI window keys, and last the frame's key
 * table. Returning true consumes the key; returning false leaves it to Qt's normal handling.
 */
#include "windows/KeyboardRouter.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "core/ApplicationFace.h"
#include "windows/CFrameWnd.h"
#include "windows/CMDIFrameWnd.h"
#include "windows/CMenu.h"
#include "windows/HelpContexts.h"
#include "windows/KeyTable.h"
#include "windows/ModalHelp.h"

namespace korvan::windows {

using namespace korvan::core;

namespace {

// Whether the widget belongs to the main window: inside it, or a window it owns
// (a floating toolbar).
bool BelongsTo(const QWidget* widget, const QWidget* mainWindow)
{
    for (const QWidget* each = widget; each != nullptr; each = each->parentWidget()) {
        if (each == mainWindow)
            return true;
    }
    return false;
}

// The result says whether F1 was used up; without a context number the key goes on to the modal
// window.
bool AskHelpOnOpenModal(ApplicationFace& app)
{
    const DWORD context = OpenModalHelpContext();
    if (context == 0)
        return false;
    app.WinHelp(context, HELP_CONTEXT);
    return true;
}

// Uses the same numbering as help mode: an item with command 7 asks for 0x10007.
bool AskHelpOnHighlightedItem(ApplicationFace& app, QMenu& menu)
{
    const UINT nID = CMenu::CommandOf(menu.activeAction());
    if (nID == 0)
        return false;
    app.WinHelp(kHelpCommandBase + nID, HELP_CONTEXT);
    return true;
}

class KeyboardRouter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        ApplicationFace* pApp = GetApplicationFace();
        auto* pFrame = pApp != nullptr ? DynamicDowncast<CFrameWnd>(pApp->GetMainWindow()) : nullptr;
        // Without a live main window and its key table no key is routed, F1 help included.
        if (pFrame == nullptr || pFrame->GetSafeHwnd() == nullptr || pFrame->GetKeyTable() == nullptr)
            return false;
        const bool f1 = key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier;

        // Tested before the popup, so a menu opened inside a modal dialog is treated as part of
        // the dialog.
        if (QApplication::activeModalWidget() != nullptr)
            return f1 && AskHelpOnOpenModal(*pApp);
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            return f1 && AskHelpOnHighlightedItem(*pApp, *menu);

        // Qt delivers a key to the QWindow first and then to a widget; skipping receivers that are
        // not widgets keeps a command from running twice.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || !BelongsTo(widget, pFrame->GetSafeHwnd()))
            return false;
        // The MDI keys come before the table, so they win if both name the same key.
        auto* pMDIFrame = DynamicDowncast<CMDIFrameWnd>(pFrame);
        if (pMDIFrame != nullptr && pMDIFrame->TranslateMDISysAccel(*key))
            return true;
        const auto nID = pFrame->GetKeyTable()->CommandFor(key->key(), key->modifiers());
        if (!nID)
            return false;
        // The key is consumed whatever the command does with it.
        pFrame->OnMenuOrKeyCommand(*nID);
        return true;
    }
};

} // namespace

// Does nothing before the application object exists, and a later call can still install the
// router. The application owns it from then on.
void InstallKeyboardRouter()
{
    static KeyboardRouter* router = nullptr;
    if (router != nullptr || QCoreApplication::instance() == nullptr)
        return;
    router = new KeyboardRouter;
    router->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(router);
}

} // namespace korvan::windows
