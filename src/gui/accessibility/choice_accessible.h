#pragma once

class QAccessibleInterface;
class QComboBox;

namespace velmora::gui {

// A selection list with its choice as its name, value and text, and its
// other choices as its description.
QAccessibleInterface* choice_interface(QComboBox* choice);

} // namespace velmora::gui
