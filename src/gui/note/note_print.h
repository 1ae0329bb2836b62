#pragma once

#include "gui/note/title_block.h"

#include <QString>

class QPrinter;
class QWidget;

// Printing a note or the journal: Qt's print preview, from which the print
// dialog prints or writes a PDF (its own « print to file »: the program
// writes no file). A4 portrait, margins of 2 cm, so that a chart's picture
// (16 cm at most) fits the text width.
namespace velmora::gui {

class Journal;
class PageState;

// What is printed: the title and title block in each page's header, above
// the document's body (a note's HTML as NoteOptions::printed writes it).
struct PrintedDocument {
    QString title;
    TitleBlock title_block{};
    QString html;
};

// A4 portrait with 2 cm margins: what the preview starts from.
void prepare_printer(QPrinter& printer);

// Lays `document` out on `printer`'s page and paints every page: the header
// (title, title block, a rule), the body, the footer (« page x / y »). A
// table's header row repeats at the top of each page the table runs over
// and is never left alone at a page's bottom; a heading is kept with what
// follows it. Pictures are embedded without loss. Returns the page count.
int print_document(QPrinter& printer, const PrintedDocument& document);

// « Imprimer la note… » (Ctrl+P): the print preview of the note of `page`'s
// last computation; before the first, only says that there is none.
void print_note(const PageState& page, QWidget* source);

// « Imprimer le journal… »: the journal's computations to choose from (as
// « Copier le journal… »), then the print preview of those chosen.
void print_journal(const Journal* journal, QWidget* source);

QString print_note_action_text();
QString print_journal_action_text();

} // namespace velmora::gui
