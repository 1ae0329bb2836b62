#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

class QLabel;
class QObject;
class QWidget;

namespace velmora::gui {

// Installs the program's own accessible interfaces: text fields whose text
// units come from QTextBoundaryFinder (Qt's own loops for ever when asked for
// the word at the end of a field) with one attribute run over the text, the
// charts as charts, the selection lists with their choice as text and their
// other choices as description, the boxes of the pages' forms without a name
// of their own, the results (mark_as_result) and the window's announcer
// (announcer.h). Call once the QApplication exists: a factory installed before
// loses to Qt's own interfaces.
void install_accessibility();

// Marks a calculation page or a domain tab, before it holds anything (a
// widget's accessible interface is made once and kept): a screen reader sees
// it as a grouping named with the title of the tab that shows it.
void mark_as_grouping(QWidget* widget);

// Marks a page's result label or remark line, before it has a text (a label
// made with its text makes its accessible interface at once): a screen reader
// sees it controlled by the page's button, not as a label of the page's own to
// read out on arriving in the page.
void mark_as_result(QLabel* label);

// The factory itself, for the tests: the interface for `object` seen as the
// class `class_name`, or nullptr to leave it to Qt.
QAccessibleInterface* accessible_factory(const QString& class_name, QObject* object);

// Every unit of `text` of the given kind, as offsets [start, end): grapheme
// clusters, words and the runs between them, sentences; a single-line field
// is one line and one paragraph. Empty text has no unit.
struct TextUnit {
    int start;
    int end;
};
QList<TextUnit> text_units(const QString& text, QAccessible::TextBoundaryType type);

} // namespace velmora::gui
