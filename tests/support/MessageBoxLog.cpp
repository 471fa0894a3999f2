/*
 * An event filter on the application object sees every widget's events; it picks out message boxes
 * by object name and type, logs them and queues the answer.
 */
#include "MessageBoxLog.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace korvan::test {

MessageBoxLog::MessageBoxLog()
{
    qApp->installEventFilter(this);
}

MessageBoxLog::~MessageBoxLog()
{
    qApp->removeEventFilter(this);
}

bool MessageBoxLog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || watched->objectName() != "AfxMessageBox")
        return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box == nullptr)
        return false;
    entries.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    // Runs from the event loop, after this show event is done; with box as context, the call is
    // dropped if the box is destroyed first.
    QTimer::singleShot(0, box, [box] {
        if (QPushButton* button = box->defaultButton())
            button->click();
        else
            box->reject();
    });
    return false;
}

} // namespace korvan::test
