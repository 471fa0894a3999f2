#pragma once

#include <QString>

namespace korvan::windows {

// The text as it reads with its mnemonic marks taken out: a lone "&" vanishes and
// "&&" stands for one "&". What a static text shows when it has no control to
// move to, and what a screen reader says of a label or a menu item.
QString WithoutMnemonicMarks(const QString& text);

} // namespace korvan::windows
