#pragma once

#include <QMessageBox>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

// Answers every message box the framework shows while it lives, with OK (or
// Escape when it has no OK), and keeps what each one said.
class MessageBoxRecorder {
public:
    struct Box {
        std::string text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    MessageBoxRecorder();

    // The boxes answered since the last call.
    std::vector<Box> Take() { return std::exchange(m_boxes, {}); }

private:
    void AnswerOpenBox();

    QTimer m_timer;
    std::vector<Box> m_boxes;
};
