#pragma once

#include "gui/frame/computation.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// « Copier le journal… » and « Imprimer le journal… » take what the engineer
// keeps of the session: its computations listed (page, time, result), each
// with a check box, the successful ones checked and the failed tries not.
namespace velmora::gui {

class Journal;

using JournalEntries = QList<std::shared_ptr<const Computation>>;

// Every computation that succeeded: what the chooser checks first.
QList<bool> successful_entries(const JournalEntries& entries);

// « Ne garder que le dernier calcul de chaque page »: the last computation
// of each page, the others left out.
QList<bool> last_of_each_page(const JournalEntries& entries);

// Opens the chooser over `parent`'s window; `action` names the button that
// takes the choice (« Copier », « Imprimer… »), which hands `chosen` the
// checked computations, oldest first.
void choose_journal_entries(const Journal& journal, QWidget* parent, const QString& action,
                            const std::function<void(const JournalEntries&)>& chosen);

} // namespace velmora::gui
