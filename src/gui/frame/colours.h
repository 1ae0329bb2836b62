#pragma once

#include <QColor>
#include <QPalette>

// Colours that stay legible on any desktop palette, by WCAG 2's measures:
// text needs 4.5:1 against its background, frames and marks 3:1.
namespace velmora::gui {

double relative_luminance(const QColor& colour);
double contrast_ratio(const QColor& a, const QColor& b);

// `colour` itself where it reaches `ratio` against `background`; otherwise the
// nearest colour towards black (on a light background) or white (on a dark
// one) that does.
QColor with_contrast(const QColor& colour, const QColor& background, double ratio);

// The palette's placeholder text colour as it shows over `background` (it may
// be translucent), made legible as text: 4.5:1.
QColor placeholder_colour(const QPalette& palette, const QColor& background);

// The colour of the remarks under a result: a dark amber on a light window,
// a light one on a dark window, apart from the text's colour and legible as
// text (4.5:1 against the window).
QColor remark_colour(const QPalette& palette);

} // namespace velmora::gui
