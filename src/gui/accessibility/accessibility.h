#pragma once

#include "gui/accessibility/text_units.h"
#include "gui/accessibility/widget_marks.h"

#include <QAccessible>
#include <QList>
#include <QString>

class QObject;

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

// The factory itself, for the tests: the interface for `object` seen as the
// class `class_name`, or nullptr to leave it to Qt.
QAccessibleInterface* accessible_factory(const QString& class_name, QObject* object);

} // namespace velmora::gui
