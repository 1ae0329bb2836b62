#include "gui/note/title_block.h"

#include "gui/help/explanation.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// The date as a French design file writes it: 05/01/2027.
QString date_text(const QDate& date)
{
    return date.toString(u"dd/MM/yyyy"_s);
}

QString label_words(const TitleBlockLine& line)
{
    // « &Établi par : » → « Établi par »
    return QString::fromUtf16(line.label).remove(u'&').chopped(2);
}

} // namespace

const QList<TitleBlockLine>& title_block_lines()
{
    static const QList<TitleBlockLine> lines{
        {.label = u"&Affaire :", .member = &TitleBlock::project, .name = u"title_project_input"},
        {.label = u"&Objet :", .member = &TitleBlock::subject, .name = u"title_subject_input"},
        {.label = u"&Établi par :", .member = &TitleBlock::author, .name = u"title_author_input"},
        {.label = u"&Vérifié par :", .member = &TitleBlock::checker, .name = u"title_checker_input"},
        {.label = u"&Indice :", .member = &TitleBlock::revision, .name = u"title_revision_input"},
    };
    return lines;
}

bool TitleBlock::empty() const
{
    return std::ranges::all_of(title_block_lines(),
                               [this](const TitleBlockLine& line) { return (this->*line.member).trimmed().isEmpty(); });
}

QList<std::pair<QString, QString>> TitleBlock::lines() const
{
    QList<std::pair<QString, QString>> written;
    for (const TitleBlockLine& line : title_block_lines()) {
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

} // namespace velmora::gui
