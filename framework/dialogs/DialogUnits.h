#pragma once

#include <QFont>
#include <QRect>

namespace korvan::resources {
struct DialogTemplate;
} // namespace korvan::resources

namespace korvan::dialogs {

// A dialog's units in pixels: a horizontal unit is a quarter of cx, a vertical
// one an eighth of cy.
struct DialogBaseUnits {
    int cx = 0; // the font's average character width
    int cy = 0; // the font's character height
};

// The font a template asks for, with the platform's dialog faces standing for
// the desktop's own sans-serif face at the same point size.
QFont DialogFont(const resources::DialogTemplate& dialogTemplate);

DialogBaseUnits BaseUnitsOf(const QFont& font);

// Pixels from dialog units, mapping each edge on its own as the platform does,
// so that controls which share an edge in the template share it on screen.
QRect MapDialogRect(DialogBaseUnits units, int x, int y, int cx, int cy);
QSize MapDialogSize(DialogBaseUnits units, int cx, int cy);

} // namespace korvan::dialogs
