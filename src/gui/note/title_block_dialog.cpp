#include "gui/note/title_block_dialog.h"

#include "gui/note/journal.h"
#include "gui/note/title_block.h"

#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora::gui {

QString title_block_action_text()
{
    return u"En-tête des notes…"_s;
}

void edit_title_block(Journal* journal, QWidget* parent)
{
    if (!journal)
        return;
    auto* dialog = new QDialog(parent ? parent->window() : nullptr);
    dialog->setObjectName(u"title_block_dialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(u"En-tête des notes"_s);
    auto* layout = new QVBoxLayout(dialog);
    auto* intro = new QLabel(u"Écrit en tête de chaque note de calcul et du journal, pour cette session "
                             u"seulement : rien n'est enregistré."_s,
                             dialog);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    const TitleBlock& block = journal->title_block();
    QList<QLineEdit*> edits;
    const QList<TitleBlockLine>& lines = title_block_lines();
    for (const TitleBlockLine& line : lines) {
        auto* edit = new QLineEdit(block.*line.member, dialog);
        edit->setObjectName(QString::fromUtf16(line.name));
        form->addRow(QString::fromUtf16(line.label), edit);
        edits << edit;
    }
    auto* date = new QDateEdit(block.date.isValid() ? block.date : QDate::currentDate(), dialog);
    date->setObjectName(u"title_date_input"_s);
    date->setCalendarPopup(true);
    date->setDisplayFormat(u"dd/MM/yyyy"_s);
    form->addRow(u"&Date :"_s, date);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(u"Valider"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"Annuler"_s);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    const QDate shown_today = block.date.isValid() ? QDate() : date->date();
    QObject::connect(dialog, &QDialog::accepted, journal, [journal, edits, date, shown_today, lines] {
        TitleBlock typed;
        for (qsizetype i = 0; i < edits.size(); ++i)
            typed.*lines.at(i).member = edits.at(i)->text();
        // Today's date left as shown stays « today »: a session running past
        // midnight dates its later notes of their own day.
        typed.date = date->date() == shown_today ? QDate() : date->date();
        journal->set_title_block(typed);
    });
    dialog->open();
    edits.first()->setFocus();
}

} // namespace velmora::gui
