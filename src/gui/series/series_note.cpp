#include "gui/series/series_note.h"

#include "gui/charts/chart_panel.h"
#include "gui/help/explanation.h"
#include "gui/note/note_numbers.h"
#include "gui/note/office_html.h"
#include "gui/series/series_model.h"
#include "numbers/number_parse.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>

#include <cmath>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

void heading(Note& out, int level, const QString& title)
{
    const QString tag = u"h"_s + QString::number(level);
    out.html += u'<' + tag + u'>' + title.toHtmlEscaped() + u"</"_s + tag + u'>';
    if (level > 1 && !out.text.isEmpty() && !out.text.endsWith(u"\n\n"_s))
        out.text += u'\n';
    out.text += title + u'\n';
}

// In the notes' one notation: the desktop's decimal mark, powers of ten.
void list(Note& out, const QStringList& items)
{
    const NoteNumbers numbers = NoteNumbers::of_desktop();
    out.html += u"<ul>"_s;
    for (const QString& item : items) {
        const QString typeset = french_typography(item);
        out.html += u"<li>"_s + numbers.text(typeset.toHtmlEscaped(), Flavour::Rich) + u"</li>"_s;
        out.text += u"- "_s + numbers.text(typeset, Flavour::Plain) + u'\n';
    }
    out.html += u"</ul>"_s;
}

QString picture(const DrawnChart& chart, qreal pixel_ratio)
{
    const QImage image = ChartPanel::render(chart, pixel_ratio);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // No wider than an A4 page's text (16 cm, 605 px at 96 dpi): the window's
    // curve is as wide as the window; its pixels stay, for sharpness.
    constexpr int kTextWidth = 605;
    QSize shown = chart.size;
    if (shown.width() > kTextWidth)
        shown = QSize(kTextWidth, qRound(double(shown.height()) * kTextWidth / shown.width()));
    return u"<p><img src=\"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64()) + u"\" width=\""_s
        + QString::number(shown.width()) + u"\" height=\""_s + QString::number(shown.height())
        + u"\" alt=\""_s + chart.text.description.toHtmlEscaped() + u"\"></p>"_s;
}

} // namespace

Note series_table(const SeriesModel& model)
{
    // As the notes write their tables: the desktop's decimal mark in the text
    // of every cell, the exact value in a number cell's attributes.
    const NoteNumbers numbers = NoteNumbers::of_desktop();
    Note out;
    out.html = table_start() + u"<tr>"_s;
    QStringList header;
    for (int column = 0; column < model.columnCount(); ++column) {
        out.html += header_cell(model.header_text(column));
        header << model.header_text(column);
    }
    out.html += u"</tr>"_s;
    out.text = header.join(u'\t') + u'\n';
    for (int row = 0; row < model.rowCount(); ++row) {
        out.html += u"<tr>"_s;
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            const QString shown = model.cell_text(row, column);
            // As the notes' tables hold them: the value varied as it is, a
            // result as shown (the page's decimals).
            auto value = model.cell_value(row, column);
            if (value && column != 0 && std::isfinite(*value))
                value = parse_number(shown).value_or(*value);
            if (value && std::isfinite(*value) && shown.contains(u'e')) {
                // A power of ten, written as the note writes it.
                out.html += number_cell(*value, shown, numbers.mark(), numbers.text(shown, Flavour::Rich));
                cells << numbers.text(shown, Flavour::Plain);
            } else if (value && std::isfinite(*value)) {
                out.html += number_cell(*value, shown, numbers.mark());
                cells << numbers.cell(shown);
            } else {
                out.html += u"<td>"_s + numbers.text(shown.toHtmlEscaped(), Flavour::Rich) + u"</td>"_s;
                cells << numbers.text(shown, Flavour::Plain);
            }
        }
        out.html += u"</tr>"_s;
        out.text += cells.join(u'\t') + u'\n';
    }
    out.html += u"</table>"_s;
    return out;
}

Note series_note_body(const SeriesConditions& conditions, const SeriesModel& model, const DrawnChart* chart,
                      qreal pixel_ratio)
{
    Note out;
    heading(out, 1, french_typography(u"Note de calcul : "_s + conditions.page_title));
    const QString time = QDateTime::fromMSecsSinceEpoch(conditions.time_ms).toString(u"yyyy-MM-dd HH:mm"_s);
    const QString line = french_typography(conditions.domain_title + u" — Velmora "_s
                                           + QStringLiteral(VELMORA_VERSION) + u" — "_s + time);
    out.html += u"<p>"_s + line.toHtmlEscaped() + u"</p>"_s;
    out.text += line + u'\n';
    if (!conditions.fields.isEmpty()) {
        heading(out, 2, u"Conditions"_s);
        list(out, conditions.fields);
    }
    heading(out, 2, u"Paramètre varié"_s);
    list(out, {conditions.varied});
    if (!conditions.formula.isEmpty()) {
        heading(out, 2, u"Calcul"_s);
        list(out, conditions.formula);
    }
    heading(out, 2, u"Résultats"_s);
    const Note table = series_table(model);
    out.html += table.html;
    out.text += table.text;
    if (chart && !chart->text.table.isEmpty()) {
        heading(out, 2, u"Graphique"_s);
        out.html += picture(*chart, pixel_ratio);
        out.text += chart->text.description + u'\n';
    }
    return out;
}

Note series_note(const SeriesConditions& conditions, const SeriesModel& model, const DrawnChart* chart,
                 qreal pixel_ratio)
{
    const Note body = series_note_body(conditions, model, chart, pixel_ratio);
    const QString title = u"Note de calcul — "_s + conditions.page_title;
    return {.html = u"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>"_s + title.toHtmlEscaped()
                + u"</title></head><body>"_s + body.html + u"</body></html>"_s,
            .text = body.text};
}

} // namespace velmora::gui
