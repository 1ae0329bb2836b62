#pragma once

#include "numbers/number_parse.h"

#include <QString>

#include <stdexcept>

class QLineEdit;

namespace velmora::gui {

// Reading a page's text field: the text itself is read by parse_number
// (number_parse.h, Qt Core only); here the field and the page's error.

// Thrown by read_number; the page shows its error text for it.
class UnreadableField : public std::runtime_error {
public:
    explicit UnreadableField(const QString& field_name);
};

// Reads a text field, throwing UnreadableField when its text is not a number.
double read_number(const QLineEdit* field);

} // namespace velmora::gui
