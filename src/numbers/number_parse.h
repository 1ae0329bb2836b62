#pragma once

#include <QString>

#include <optional>

namespace velmora::gui {

// Converts a field's text to a double, independent of the desktop's locale:
// optional sign, Unicode decimal digits (any script) with "." as the only decimal
// mark, single underscores between digits, an optional exponent, or the words
// inf, infinity and nan in any letter case. Unicode white space around the
// number is ignored. Out-of-range magnitudes read as ±inf or as ±0/subnormals.
// Anything else gives no value.
std::optional<double> parse_number(const QString& text);

// Why a text that parse_number refuses is no number, where a French user's
// habit explains it: « le séparateur décimal est le point » (12,5), « pas
// d'espace entre les chiffres » (1 000), « le nombre seul, sans son unité »
// (12.5 m), « champ vide »; nothing otherwise.
QString unreadable_reason(const QString& text);

} // namespace velmora::gui
