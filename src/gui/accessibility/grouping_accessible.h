#pragma once

class QAccessibleInterface;
class QGroupBox;
class QStackedWidget;
class QWidget;

namespace velmora::gui {

// A calculation page or a domain tab as a grouping named with its tab's title.
QAccessibleInterface* grouping_interface(QWidget* widget);

// The box around a page's form, a grouping without a name of its own.
QAccessibleInterface* form_box_interface(QGroupBox* box);

// The stack of a tab widget's pages, a filler a screen reader does not announce.
QAccessibleInterface* page_stack_interface(QStackedWidget* stack);

} // namespace velmora::gui
