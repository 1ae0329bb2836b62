#pragma once

#include <QString>

// What a screen reader is given to say where the screen shows symbols: units
// and formulas in words (« litres par seconde », « V au carré sur 2 g »). A
// speech synthesizer spells « L/s » as « L S » and reads « V²/2g » as « v
// puissance deux deux g ». The visible texts keep their symbols.
namespace velmora::gui {

QString spoken_form(const QString& text);

} // namespace velmora::gui
