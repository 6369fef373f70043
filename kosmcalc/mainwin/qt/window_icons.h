#pragma once
// The 16 x 16 pictures of the toolbar and the mode buttons, and the 32 x 32
// cursor of the zoom modes, drawn at run time.
#include <QCursor>
#include <QIcon>
#include <QString>

namespace kosmcalc::mainwin::qt {

// A 16 x 16 picture showing glyph in colour on a transparent ground.
QIcon GlyphIcon(const QString& glyph, const QColor& colour);
// A magnifying glass whose hot spot is the centre of its lens.
const QCursor& ZoomCursor();

}  // namespace kosmcalc::mainwin::qt
