#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

class QLineEdit;

namespace velmora::gui {

// Converts a field's text to a double, independent of the desktop's locale:
// optional sign, Unicode decimal digits (any script) with "." as the only decimal
// mark, single underscores between digits, an optional exponent, or the words
// inf, infinity and nan in any letter case. Unicode white space around the
// number is ignored. Out-of-range magnitudes read as ±inf or as ±0/subnormals.
// Anything else gives no value.
std::optional<double> parse_number(const QString& text);

// Thrown by read_number; the page shows its error text for it.
class UnreadableField : public std::runtime_error {
public:
    explicit UnreadableField(const QString& field_name);
};

// Reads a text field, throwing UnreadableField when its text is not a number.
double read_number(const QLineEdit* field);

} // namespace velmora::gui
