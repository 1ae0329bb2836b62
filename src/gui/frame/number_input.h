#pragma once

#include <QString>

#include <stdexcept>

namespace velmora::gui {

// A page's field whose text is not a number (numbers/number_parse.h): its
// computation stops there and the page shows its error text.
class UnreadableField : public std::runtime_error {
public:
    explicit UnreadableField(const QString& field_name);
};

} // namespace velmora::gui
