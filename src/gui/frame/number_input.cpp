/*
 * Puts the unreadable field's name into the exception's message.
 */
#include "gui/frame/number_input.h"

namespace velmora::gui {

UnreadableField::UnreadableField(const QString& field_name)
    : std::runtime_error("unreadable field " + field_name.toStdString())
{
}

} // namespace velmora::gui
