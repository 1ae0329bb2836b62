#pragma once

class QAccessibleInterface;
class QLabel;
class QPushButton;

namespace velmora::gui {

// A page's result label or remark line, controlled by its page's button.
QAccessibleInterface* result_interface(QLabel* label);

// A page's button, described by its tooltip in words.
QAccessibleInterface* button_interface(QPushButton* button);

} // namespace velmora::gui
