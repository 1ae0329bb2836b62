#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace velmora::gui {

// A text field as a screen reader sees it: what Qt's own interface offers
// (name from the form label, role, state, value, selection, caret, editing),
// with text units from QTextBoundaryFinder (Qt's own loops for ever when asked
// for the word at the end of a field) and one attribute run over the text.
QAccessibleInterface* field_interface(QLineEdit* field);

} // namespace velmora::gui
