#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace velmora {

// The icon's shapes on a 32 × 32 grid, drawn with whatever scale the painter has,
// so that every size is drawn from the shapes themselves rather than resampled.
void paint_water_icon(QPainter& painter);

// The icon at `size` × `size` pixels, transparent outside the shapes: what the
// window icon draws when asked for that many pixels, and the icon theme's files.
QImage render_water_icon(int size);

// Pixel sizes the icon comes in, for the window and for the desktop's icon
// theme: VELMORA_ICON_SIZES in CMakeLists.txt, the one list of them.
inline constexpr int kIconSizes[] = {VELMORA_ICON_SIZES};

// The window icon: a grey pipe carrying blue water, drops leaving its right end.
// Nothing is drawn until the platform asks for a size; each size is then drawn
// from the shapes, at the pixel ratio asked for (a HiDPI screen gets every pixel).
QIcon create_water_icon();

} // namespace velmora
