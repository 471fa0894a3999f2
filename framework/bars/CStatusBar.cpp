#include "bars/CStatusBar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>

#include "commands/CCmdUI.h"
#include "resources/ResourceConstants.h"
#include "resources/ResourceLibrary.h"
#include "windows/CFrameWnd.h"

namespace korvan::bars {

using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::windows;

namespace {

// An indicator pane: enabled shows its text, disabled leaves it blank in place.
class PaneCmdUI : public CCmdUI {
public:
    PaneCmdUI(QLabel* label, const std::string& text, UINT nID) : m_label(label), m_text(text) { m_nID = nID; }

    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_label->setText(bOn ? QString::fromStdString(m_text) : QString());
    }

private:
    QLabel* m_label;
    const std::string& m_text;
};

// Holds the message pane's label. The message changes at every menu opening
// and with every highlighted item; a label straight in the bar would have the
// bar lay out and repaint every pane at each change. Held here, without a
// layout, the label repaints only itself. Nor does the pane's size follow its
// text: the bar gives it the free width, and a longer message is cut off at
// the pane's end instead of widening the window.
class MessagePane : public QWidget {
public:
    explicit MessagePane(QWidget* parent) : QWidget(parent), m_label(new QLabel(this))
    {
        m_label->setFrameShape(QFrame::NoFrame);
    }

    QLabel* Label() const { return m_label; }
    QSize sizeHint() const override { return {0, m_label->fontMetrics().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent*) override { m_label->setGeometry(rect()); }

private:
    QLabel* m_label;
};

} // namespace

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar() = default;

const CRuntimeClass* CStatusBar::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CStatusBar, CControlBar>("CStatusBar");
    return &record;
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    auto* pFrame = DynamicDowncast<CFrameWnd>(pParentWnd);
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == nullptr)
        return FALSE;
    auto* mainWindow = static_cast<QMainWindow*>(pFrame->GetSafeHwnd());
    auto* bar = new QStatusBar(mainWindow);
    // A frame with a sizing border gets a size grip at the bar's end.
    bar->setSizeGripEnabled((pFrame->GetStyle() & WS_THICKFRAME) != 0);
    mainWindow->setStatusBar(bar);
    Attach(bar);
    AttachToFrame(pFrame, dwStyle, nID);
    bar->setVisible((dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    auto* bar = static_cast<QStatusBar*>(m_hWnd);
    if (bar == nullptr)
        return FALSE;
    for (Pane& pane : m_panes)
        delete (pane.nID == ID_SEPARATOR ? pane.label->parentWidget() : pane.label);
    m_panes.clear();

    const QFontMetrics metrics(bar->font());
    for (int i = 0; i < nIDCount; ++i) {
        const UINT nID = lpIDArray[i];
        if (nID == ID_SEPARATOR) {
            auto* message = new MessagePane(bar);
            // It starts a quarter of the screen wide; the layout then gives it the free width.
            if (const QScreen* screen = QApplication::primaryScreen())
                message->resize(screen->geometry().width() / 4, message->sizeHint().height());
            bar->addWidget(message, 1);
            m_panes.push_back({nID, SBPS_NOBORDERS | SBPS_STRETCH, {}, message->Label()});
            continue;
        }
        auto* label = new QLabel(bar);
        const auto text = korvan::resources::ApplicationResources().LoadString(nID);
        if (!text) {
            TRACE("Warning: failed to load indicator string 0x%04X\n", nID);
            return FALSE;
        }
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        const int margins = 2 * (label->frameWidth() + label->margin()) + metrics.averageCharWidth();
        label->setFixedWidth(metrics.horizontalAdvance(QString::fromStdString(*text)) + margins);
        bar->addPermanentWidget(label);
        m_panes.push_back({nID, SBPS_NORMAL, *text, label});
    }
    return TRUE;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    m_panes[nIndex].label->setText(QString::fromUtf8(lpszNewText != nullptr ? lpszNewText : ""));
    return TRUE;
}

std::string CStatusBar::GetPaneText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return {};
    return m_panes[nIndex].label->text().toStdString();
}

int CStatusBar::GetPaneWidth(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return 0;
    return m_panes[nIndex].label->width();
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    for (Pane& pane : m_panes) {
        if (pane.nID == ID_SEPARATOR)
            continue;
        // Indicators without an update handler keep their state.
        PaneCmdUI state(pane.label, pane.text, pane.nID);
        state.DoUpdate(pTarget, FALSE);
    }
}

} // namespace korvan::bars
