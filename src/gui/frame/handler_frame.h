#pragma once

#include "gui/frame/computation.h"
#include "gui/frame/error_text.h"

#include <QString>

#include <functional>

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

// The one handler of every page, as its definition describes it: each field
// read in form order, its conversion right after it, then each list's choice;
// the formula; the result's text with its remarks on the page's remark line,
// told to a screen reader; then the chart. In the frame of the computation
// running (the page's button runs its handler in one), or in one of its own.
void compute(PageState& page);

// A result's accessible description: a text area's text after its first
// line, in spoken form (a screen reader arriving with Tab reads the caret's
// line, the first one after a computation, then the description: with the
// whole text the first line was said twice); a label's, nothing (its text is
// its name).
QString result_description(const QWidget* result);

// The remark line's text for `remarks` ("Remarque : …; …"), or nothing.
QString remark_text(const QStringList& remarks);

} // namespace velmora::gui
