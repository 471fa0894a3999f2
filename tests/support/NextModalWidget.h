#pragma once

// Drives modal dialogs and message boxes from inside their own event loops:
//
//   korvan::test::WhenNextModalAppears([](QWidget* dialog) {
//       QTest::keyClick(dialog, Qt::Key_Escape);
//   });
//   dialog.DoModal();
//
// Header only, with nothing beyond Qt Widgets and GoogleTest.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <utility>

namespace korvan::test {

// Runs action once the next modal widget, one other than the modal widget open
// at the call, is visible and active: inside that widget's own event loop, so
// the action can press its keys and read it. The action must end the widget;
// one still open afterwards is a test failure and gets closed, so that a broken
// test fails instead of hanging. Nothing appearing within timeout is a failure too.
inline void WhenNextModalAppears(std::function<void(QWidget*)> action,
                                 std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto* poll = new QTimer(qApp);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, before, deadline, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool appeared = modal != nullptr && modal != before.data() && modal->isVisible();
        if (appeared && !modal->isActiveWindow())
            modal->activateWindow();
        if (!appeared || !modal->isActiveWindow()) {
            if (std::chrono::steady_clock::now() < deadline)
                return;
            ADD_FAILURE() << "no modal widget appeared";
            poll->stop();
            poll->deleteLater();
            return;
        }
        poll->stop();
        poll->deleteLater();
        const QPointer<QWidget> shown = modal;
        action(modal);
        if (shown.isNull() || !shown->isVisible())
            return;
        ADD_FAILURE() << "the action left the modal widget " << shown->metaObject()->className() << " open";
        if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
            dialog->reject();
        if (!shown.isNull() && shown->isVisible())
            shown->hide();
    });
    poll->start();
}

} // namespace korvan::test
