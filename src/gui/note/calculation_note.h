#pragma once

#include "gui/frame/computation.h"

#include <QList>
#include <QString>

#include <memory>

class QMimeData;
class QWidget;

namespace velmora::gui {

class Journal;
class PageState;

// The calculation note of a computation, the part of an engineer's report
// that states it: the heading (page, tab, program, date), the method, the data
// as typed and as read with their units, each step of the formula with its
// numbers put in, the result as the page showed it, the remarks, constants and
// limits, where it failed, and on a chart page the chart and its values.
// As rich text (HTML that a word processor pastes whole and whose tables a
// French spreadsheet reads with their numbers as numbers) and as plain text
// (tables tab-separated). Built only when asked.
struct Note {
    QString html;
    QString text;
};

// `pixel_ratio`: the screen's, at which a chart is drawn into the note.
Note calculation_note(const Computation& computation, qreal pixel_ratio);

// Every computation of `entries`, oldest first, as one document.
Note journal_note(const QList<std::shared_ptr<const Computation>>& entries, qreal pixel_ratio);

// Both flavours in one clipboard object.
QMimeData* note_mime_data(const Note& note);

// Copies the note of `page`'s last computation and says so; before the page
// has computed, only says that there is nothing to copy.
void copy_note(const PageState& page, QWidget* source);

// Copies the session's journal and says so.
void copy_journal(const Journal* journal, QWidget* source);

// The menu entries: "Copier la note de calcul", and the journal's with its size.
QString note_action_text();
QString journal_action_text(qsizetype computations);

} // namespace velmora::gui
