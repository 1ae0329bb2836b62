#include "gui/note/title_block.h"

#include "gui/help/explanation.h"
#include "gui/note/journal.h"

#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// The date as a French design file writes it: 05/01/2027.
QString date_text(const QDate& date)
{
    return date.toString(u"dd/MM/yyyy"_s);
}

// One line of the window: its label, the member it edits, its objectName.
struct Line {
    const char16_t* label;
    QString TitleBlock::*member;
    const char16_t* name;
};

constexpr std::array kLines{
    Line{u"&Affaire :", &TitleBlock::project, u"title_project_input"},
    Line{u"&Objet :", &TitleBlock::subject, u"title_subject_input"},
    Line{u"&Établi par :", &TitleBlock::author, u"title_author_input"},
    Line{u"&Vérifié par :", &TitleBlock::checker, u"title_checker_input"},
    Line{u"&Indice :", &TitleBlock::revision, u"title_revision_input"},
};

QString label_words(const Line& line)
{
    // « &Établi par : » → « Établi par »
    return QString::fromUtf16(line.label).remove(u'&').chopped(2);
}

} // namespace

bool TitleBlock::empty() const
{
    return std::ranges::all_of(kLines, [this](const Line& line) { return (this->*line.member).trimmed().isEmpty(); });
}

QList<std::pair<QString, QString>> TitleBlock::lines() const
{
    QList<std::pair<QString, QString>> written;
    for (const Line& line : kLines) {
        const QString text = (this->*line.member).trimmed();
        if (!text.isEmpty())
            written.append({label_words(line), text});
    }
    written.append({u"Date"_s, date_text(date.isValid() ? date : QDate::currentDate())});
    return written;
}

QString TitleBlock::one_line() const
{
    QStringList parts;
    for (const auto& [label, text] : lines())
        parts << label + u" : "_s + text;
    return french_typography(parts.join(u" — "_s));
}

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
    for (const Line& line : kLines) {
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
    QObject::connect(dialog, &QDialog::accepted, journal, [journal, edits, date, shown_today] {
        TitleBlock typed;
        for (qsizetype i = 0; i < edits.size(); ++i)
            typed.*kLines.at(std::size_t(i)).member = edits.at(i)->text();
        // Today's date left as shown stays « today »: a session running past
        // midnight dates its later notes of their own day.
        typed.date = date->date() == shown_today ? QDate() : date->date();
        journal->set_title_block(typed);
    });
    dialog->open();
    edits.first()->setFocus();
}

} // namespace velmora::gui
