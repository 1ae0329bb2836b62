/*
 * Lists the session's computations with a check box per row and hands the checked ones to a
 * callback. Two functions turn the entries into flags, one per entry in the same order, and
 * check() copies such flags onto the rows; row, flag and entry are matched by index alone. The
 * dialog opens without blocking, so the callback runs after the opening function has returned, and
 * only if the dialog is accepted.
 */
#include "gui/note/journal_chooser.h"

#include "gui/note/journal.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// A page of the window, by its titles: two pages never share both.
QString page_of(const Computation& c)
{
    // The newline keeps the two titles apart: without it « AB » with « C » and « A » with « BC »
    // would give the same key.
    return c.domain_title + u'\n' + c.page_title;
}

QString result_line(const Computation& c)
{
    // The first line only, so that a result of several lines does not need a taller row than the
    // others (the list assumes uniform heights).
    return c.result.section(u'\n', 0, 0);
}

void check(QTreeWidget* list, const QList<bool>& checked)
{
    // value() gives false past the end of `checked`, so a short list leaves the remaining rows
    // unchecked.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setCheckState(0, checked.value(i) ? Qt::Checked : Qt::Unchecked);
}

} // namespace

QList<bool> successful_entries(const JournalEntries& entries)
{
    QList<bool> checked;
    checked.reserve(entries.size());
    for (const auto& entry : entries)
        checked << !entry->failed;
    return checked;
}

QList<bool> last_of_each_page(const JournalEntries& entries)
{
    QList<bool> checked(entries.size(), false);
    QSet<QString> seen;
    // From the newest back, so the first time a page is met is its last computation, failed or
    // not: pages A, B, A give false, true, true.
    for (qsizetype i = entries.size(); i-- > 0;) {
        const QString page = page_of(*entries.at(i));
        if (!seen.contains(page)) {
            seen.insert(page);
            checked[i] = true;
        }
    }
    return checked;
}

void choose_journal_entries(const Journal& journal, QWidget* parent, const QString& action,
                            const std::function<void(const JournalEntries&)>& chosen)
{
    // The computations as listed: the lambdas below keep their own copies,
    // whatever the journal records while the window is open.
    const JournalEntries& entries = journal.entries();
    auto* dialog = new QDialog(parent ? parent->window() : nullptr);
    dialog->setObjectName(u"journal_chooser"_s);
    // Closing the dialog frees it with its child widgets. The connections below have one of these
    // objects as context, so they end with them.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(u"Journal de la session"_s);
    auto* layout = new QVBoxLayout(dialog);
    auto* intro = new QLabel(u"Les calculs cochés sont repris, dans l'ordre de la session ; les essais qui ont "
                             u"échoué ne sont pas cochés."_s,
                             dialog);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* list = new QTreeWidget(dialog);
    list->setObjectName(u"journal_entries"_s);
    list->setAccessibleName(u"Calculs de la session"_s);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setHeaderLabels({u"Page"_s, u"Heure"_s, u"Résultat"_s});
    for (const auto& entry : entries) {
        auto* item = new QTreeWidgetItem(list, {entry->page_title,
                                                QDateTime::fromMSecsSinceEpoch(entry->time_ms).toString(u"HH:mm:ss"_s),
                                                result_line(*entry)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
    // This runs before itemChanged is connected, so the accept button's first state has to be set
    // separately below.
    check(list, successful_entries(entries));
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
    layout->addWidget(list);

    auto* choices = new QHBoxLayout;
    auto* all = new QPushButton(u"&Tout cocher"_s, dialog);
    all->setObjectName(u"check_all_button"_s);
    auto* last = new QPushButton(u"Ne garder que le &dernier calcul de chaque page"_s, dialog);
    last->setObjectName(u"last_of_each_page_button"_s);
    choices->addWidget(all);
    choices->addWidget(last);
    choices->addStretch();
    layout->addLayout(choices);
    QObject::connect(all, &QPushButton::clicked, list,
                     [list, size = entries.size()] { check(list, QList<bool>(size, true)); });
    QObject::connect(last, &QPushButton::clicked, list, [list, entries] { check(list, last_of_each_page(entries)); });

    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* accept = buttons->addButton(action, QDialogButtonBox::AcceptRole);
    accept->setObjectName(u"journal_accept_button"_s);
    buttons->addButton(u"Annuler"_s, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // Nothing checked, nothing to take.
    const auto any_checked = [list] {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
                return true;
        }
        return false;
    };
    accept->setEnabled(any_checked());
    // A bulk check changes the rows one by one, and the button's state is worked out again after
    // each change.
    QObject::connect(list, &QTreeWidget::itemChanged, accept, [accept, any_checked] { accept->setEnabled(any_checked()); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(dialog, &QDialog::accepted, dialog, [list, entries, chosen] {
        JournalEntries kept;
        // Rows were added in the order of `entries` and sorting is not turned on, so row i is
        // still entry i and `kept` stays oldest first.
        for (int i = 0; i < list->topLevelItemCount() && i < entries.size(); ++i) {
            if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
                kept << entries.at(i);
        }
        chosen(kept);
    });
    dialog->resize(760, 440);
    dialog->open();
    list->setFocus();
}

} // namespace velmora::gui
