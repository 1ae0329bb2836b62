#include "gui/frame/number_input.h"

#include <QLineEdit>

namespace velmora::gui {

UnreadableField::UnreadableField(const QString& field_name)
    : std::runtime_error("unreadable field " + field_name.toStdString())
{
}

double read_number(const QLineEdit* field)
{
    const std::optional<double> value = parse_number(field->text());
    if (!value)
        throw UnreadableField(field->objectName());
    return *value;
}

} // namespace velmora::gui
