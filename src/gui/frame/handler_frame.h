#pragma once

#include "gui/frame/computation.h"
#include "gui/frame/error_text.h"

#include <QString>

#include <functional>

class QLabel;
class QTextEdit;
class QWidget;

namespace velmora::gui {

class PageState;

// Runs one computation of a page at the boundary of its button's slot: the
// one error frame of every page. Whatever the handler lets out (an unreadable
// field, an arithmetic fault, memory exhausted) shows the page's error text in
// its result instead of reaching Qt's event loop; the handler stops there, so
// a chart drawn after the result keeps its previous drawing. The computation
// is recorded (page_state.h) whatever its end.
void run_handler(PageState& page, const std::function<void()>& handler);

// Shows a new result: `compute` reads the page's fields in order into the
// page's record and returns the result text, which replaces the widget's, with
// the remarks the record holds on the page's remark line, and is told to a
// screen reader. What `compute` throws goes on to run_handler, with the result
// unchanged.
using Compute = std::function<QString(Computation&)>;
void show_result(QLabel* result, const Compute& compute);
void show_result(QTextEdit* result, const Compute& compute);

// A result's accessible description: a text area's text after its first
// line, in spoken form (a screen reader arriving with Tab reads the caret's
// line, the first one after a computation, then the description: with the
// whole text the first line was said twice); a label's, nothing (its text is
// its name).
QString result_description(const QWidget* result);

// The remark line's text for `remarks` ("Remarque : …; …"), or nothing.
QString remark_text(const QStringList& remarks);

} // namespace velmora::gui
