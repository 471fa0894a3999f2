/*
 * Polls every 10 ms for an open message box, notes what it shows and then closes it, so that the
 * code waiting on the box can go on.
 */
#include "MessageBoxRecorder.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxRecorder::MessageBoxRecorder()
{
    // The box runs its own event loop, which keeps this timer firing.
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { AnswerOpenBox(); });
    m_timer.start();
}

void MessageBoxRecorder::AnswerOpenBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Other modal windows are left unanswered.
    if (box == nullptr || box->objectName() != "AfxMessageBox" || !box->isVisible())
        return;
    m_boxes.push_back({box->text().toStdString(), box->icon(), box->standardButtons()});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}
