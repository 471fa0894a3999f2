/*
 * Turns a template's font and dialog units into Qt fonts and pixels. DialogFont picks the font,
 * BaseUnitsOf measures it, and the two mapping functions scale template coordinates by that
 * measure, so the units must come from the font the dialog really uses.
 */
#include "dialogs/DialogUnits.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <array>
#include <cmath>
#include <string_view>

#include "resources/DialogTemplate.h"

namespace korvan::dialogs {

namespace {

// The faces the platform's templates name for its standard dialog font.
constexpr std::array<std::string_view, 3> kPlatformDialogFaces{"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2"};

// The platform measures the average character width on the alphabet, in both cases.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Leaves out the terminating null, giving 52 letters.
constexpr int kAlphabetLength = sizeof kAlphabet - 1;

bool IsPlatformDialogFace(const std::string& face)
{
    for (std::string_view platformFace : kPlatformDialogFaces) {
        if (face == platformFace)
            return true;
    }
    return false;
}

// As the platform's MulDiv: the exact quotient rounded half away from zero.
int MulDiv(int value, int numerator, int denominator)
{
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

} // namespace

QFont DialogFont(const resources::DialogTemplate& dialogTemplate)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (!dialogTemplate.HasFont())
        return font;
    if (!IsPlatformDialogFace(dialogTemplate.faceName))
        font.setFamily(QString::fromStdString(dialogTemplate.faceName));
    // A size of zero or less keeps the system font's own size.
    if (dialogTemplate.pointSize > 0)
        font.setPointSize(dialogTemplate.pointSize);
    return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabetWidth = metrics.horizontalAdvance(QString::fromLatin1(kAlphabet));
    // Adding half the divisor rounds to the nearest pixel: a width of 340 gives (340 + 26) / 52 =
    // 7, where plain division gives 6.
    return {(alphabetWidth + kAlphabetLength / 2) / kAlphabetLength, metrics.height()};
}

QRect MapDialogRect(DialogBaseUnits units, int x, int y, int cx, int cy)
{
    const int left = MulDiv(x, units.cx, 4);
    const int top = MulDiv(y, units.cy, 8);
    // With units.cx 7, x 1 and cx 2 give edges 2 and 5, so width 3; scaling the width alone would
    // give 4 and overlap a neighbour that starts at 3.
    const int right = MulDiv(x + cx, units.cx, 4);
    const int bottom = MulDiv(y + cy, units.cy, 8);
    return QRect(left, top, right - left, bottom - top);
}

QSize MapDialogSize(DialogBaseUnits units, int cx, int cy)
{
    return MapDialogRect(units, 0, 0, cx, cy).size();
}

} // namespace korvan::dialogs
