#pragma once

class QLineEdit;
class QWidget;

namespace velmora::gui {

class PageState;

// A numeric field's menu: Qt's own editing entries, then « Faire varier ce
// paramètre… » (Ctrl+R in the field), which opens the series over that field
// through the function the window gives (the frame knows no window).
using VaryField = void (*)(PageState& page, QWidget* field);
void vary_fields_with(VaryField vary);

void add_field_menu(QLineEdit* field, PageState* state);

// « Faire varier ce paramètre… »
const char* vary_action_text();

} // namespace velmora::gui
