#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

namespace velmora::gui {

// The title block (« cartouche ») of the session's notes: what a design file
// asks of each document, typed once in « En-tête des notes… » and written at
// the head of every note and of the journal. Kept in memory with the
// session's journal: nothing is saved when the program ends.
struct TitleBlock {
    QString project{};  // « Affaire »
    QString subject{};  // « Objet »
    QString author{};   // « Établi par »
    QString checker{};  // « Vérifié par »
    QString revision{}; // « Indice »
    QDate date{};     // none: the day the note is written

    // Nothing typed: the notes carry no title block.
    bool empty() const;
    // Each line as a note writes it, label and text, the empty ones left
    // out; the date last, today's where none was set.
    QList<std::pair<QString, QString>> lines() const;
    // The lines on one line (« Affaire : … — Indice : B — Date : … »), for a
    // page's header.
    QString one_line() const;
};

// The labels of its lines, in order, with their keyboard mnemonics
// (« &Affaire : »), and the member each edits.
struct TitleBlockLine {
    const char16_t* label;
    QString TitleBlock::*member;
    const char16_t* name; // the objectName of its field in « En-tête des notes… »
};
const QList<TitleBlockLine>& title_block_lines();

} // namespace velmora::gui
