/*
 * Turns the enter and leave events of the watched buttons into calls that set the status line.
 * Entering starts the delay, or shows the prompt at once if one is already up; leaving stops the
 * delay and starts a zero timer that brings the idle text back unless another enter stops it
 * first. The watched buttons share these timers, which is what lets a prompt pass from one button
 * to the next.
 */
#include "bars/ToolbarFlyby.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace korvan::bars {

using namespace korvan::core;

namespace {

constexpr char kCommandProperty[] = "korvan.flybyCommand";

} // namespace

ToolbarFlyby::ToolbarFlyby(QObject* parent, ShowPrompt showPrompt)
    : QObject(parent),
      m_showPrompt(std::move(showPrompt))
{
    m_delay.setSingleShot(true);
    m_delay.setTimerType(Qt::PreciseTimer);
    m_delay.setInterval(kPromptDelay);
    connect(&m_delay, &QTimer::timeout, this, [this] { Show(m_nPending); });
    m_offButtons.setSingleShot(true);
    m_offButtons.setInterval(0);
    connect(&m_offButtons, &QTimer::timeout, this, [this] {
        if (m_nShown != 0)
            Show(0);
    });
}

void ToolbarFlyby::Watch(QWidget* button, UINT nID)
{
    button->setProperty(kCommandProperty, nID);
    button->installEventFilter(this);
}

bool ToolbarFlyby::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter)
        OnEnterButton(watched->property(kCommandProperty).toUInt());
    else if (event->type() == QEvent::Leave)
        OnLeaveButton();
    // The events are just observed; the button still has to get them.
    return false;
}

void ToolbarFlyby::OnEnterButton(UINT nID)
{
    m_offButtons.stop();
    if (m_nShown != 0) {
        m_delay.stop();
        Show(nID);
        return;
    }
    m_nPending = nID;
    m_delay.start();
}

void ToolbarFlyby::OnLeaveButton()
{
    m_delay.stop();
    m_nPending = 0;
    m_offButtons.start();
}

void ToolbarFlyby::Show(UINT nID)
{
    m_nShown = nID;
    m_showPrompt(nID);
}

} // namespace korvan::bars
