/*
 * A mark is dropped by skipping to the character after it; an "&" at the very end stays.
 */
#include "windows/MnemonicText.h"

namespace korvan::windows {

QString WithoutMnemonicMarks(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

} // namespace korvan::windows
