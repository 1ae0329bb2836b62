#pragma once

#include "gui/frame/computation.h"
#include "gui/note/note_numbers.h"
#include "gui/note/title_block.h"

#include <QList>
#include <QString>

#include <memory>

class QMimeData;
class QWidget;

namespace velmora::gui {

class Journal;
class PageState;

// The calculation note of a computation, the part of an engineer's report
// that states it: the heading (page, tab, program, date) under the session's
// title block, the method and what it is, its hypotheses, the data as typed
// and as read with their units, each step of the formula with its numbers
// put in, the result as the page showed it, the criteria it was checked
// against, the remarks, constants, limits and references, where it failed,
// and on a chart page the chart and its values. Every number in one
// notation, the decimal mark of the reader's language (note_numbers.h).
// As rich text (HTML that a word processor pastes whole, with a page header
// and footer that LibreOffice Writer reads, and whose tables a French
// spreadsheet reads with their numbers as numbers) and as plain text (tables
// tab-separated). Built only when asked.
struct Note {
    QString html;
    QString text;
};

// How a note is written.
struct NoteOptions {
    TitleBlock title_block{};
    NoteNumbers numbers = NoteNumbers::of_desktop();
    // For the printed page, which paints its own header and footer: the
    // HTML leaves out the word processor's.
    bool printed = false;
};

// The widest a chart's picture is set in a note: the text width of an A4
// page with the usual margins, 16 cm (in CSS pixels, 96 to the inch); its
// pixels are kept, for a sharp print.
inline constexpr int kPictureMaxWidth = 604;

// `pixel_ratio`: the screen's, at which a chart is drawn into the note.
Note calculation_note(const Computation& computation, qreal pixel_ratio, const NoteOptions& options = {});

// Every computation of `entries`, in order, as one document.
Note journal_note(const QList<std::shared_ptr<const Computation>>& entries, qreal pixel_ratio,
                  const NoteOptions& options = {});

// The title a note's page header gives it: « Note de calcul : page ».
QString note_title(const Computation& computation);
QString journal_title();

// Both flavours in one clipboard object.
QMimeData* note_mime_data(const Note& note);

// The title block the notes of `page` carry: its journal's.
TitleBlock title_block_of(const Journal* journal);

// The screen's pixel ratio where `source` is shown.
qreal screen_pixel_ratio(const QWidget* source);

// Copies the note of `page`'s last computation and says so, aloud and beside
// the page's result; before the page has computed, only says that there is
// nothing to copy.
void copy_note(const PageState& page, QWidget* source);

// Copies `entries` of the session's journal as one document and says so.
void copy_journal_entries(const Journal* journal, const QList<std::shared_ptr<const Computation>>& entries,
                          QWidget* source);

// « Copier le journal… »: the session's computations to choose from, then
// the copy of those chosen; with none, only says so.
void copy_journal(const Journal* journal, QWidget* source);

// The menu entries: "Copier la note de calcul", and the journal's with its size.
QString note_action_text();
QString journal_action_text(qsizetype computations);

} // namespace velmora::gui
