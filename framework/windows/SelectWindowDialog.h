#pragma once

#include <QStringList>
#include <optional>

class QWidget;

namespace korvan::windows {

// The list of every open document window, offered when the Window menu has no
// room for them all: the chosen window's index, or nothing when cancelled.
std::optional<int> ChooseWindow(QWidget* parent, const QStringList& captions, int current);

} // namespace korvan::windows
