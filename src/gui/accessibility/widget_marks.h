#pragma once

class QLabel;
class QWidget;

// The marks a widget carries for the program's accessibility factory, set
// before the widget holds anything: a widget's accessible interface is made
// once and kept.
namespace velmora::gui {

// Marks a calculation page or a domain tab, before it holds anything (a
// widget's accessible interface is made once and kept): a screen reader sees
// it as a grouping named with the title of the tab that shows it.
void mark_as_grouping(QWidget* widget);

// Whether `widget` is marked as a grouping.
bool is_grouping(const QWidget* widget);

// Marks a page's result label or remark line, before it has a text (a label
// made with its text makes its accessible interface at once): a screen reader
// sees it controlled by the page's button, not as a label of the page's own to
// read out on arriving in the page.
void mark_as_result(QLabel* label);

// Whether `label` is marked as a result.
bool is_result(const QLabel* label);

} // namespace velmora::gui
