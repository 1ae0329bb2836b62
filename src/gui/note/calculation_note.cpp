#include "gui/note/calculation_note.h"

#include "gui/accessibility/announcer.h"
#include "gui/charts/chart_panel.h"
#include "calculations/page_text.h"
#include "gui/note/journal.h"
#include "numbers/number_format.h"
#include "numbers/number_parse.h"
#include "gui/note/office_html.h"
#include "gui/frame/page_state.h"

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>
#include <QScreen>
#include <QWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

constexpr QChar kNoBreakSpace(0x00A0);

// The two flavours of a note, written side by side.
struct Writer {
    QString html;
    QString text;

    void heading(int level, const QString& title)
    {
        const QString tag = u"h"_s + QString::number(level);
        html += u'<' + tag + u'>' + title.toHtmlEscaped() + u"</"_s + tag + u'>';
        if (level > 1 && !text.isEmpty() && !text.endsWith(u"\n\n"_s))
            text += u'\n'; // a blank line before each section
        text += title + u'\n';
    }
    // A paragraph: `rich` is its HTML, `plain` its text.
    void paragraph(const QString& rich, const QString& plain)
    {
        html += u"<p>"_s + rich + u"</p>"_s;
        text += plain + u'\n';
    }
    void paragraph(const QString& plain) { paragraph(plain.toHtmlEscaped(), plain); }
    void list(const QStringList& rich, const QStringList& plain)
    {
        html += u"<ul>"_s;
        for (const QString& item : rich)
            html += u"<li>"_s + item + u"</li>"_s;
        html += u"</ul>"_s;
        for (const QString& item : plain)
            text += u"- "_s + item + u'\n';
    }
};

// A table, as HTML cells and tab-separated text.
struct Table {
    QString html = table_start();
    QString text;

    void header(const QStringList& cells)
    {
        html += u"<tr>"_s;
        for (const QString& cell : cells)
            html += header_cell(cell);
        html += u"</tr>"_s;
        text += cells.join(u'\t') + u'\n';
    }
    void row(const QStringList& html_cells, const QStringList& text_cells)
    {
        html += u"<tr>"_s + html_cells.join(QString()) + u"</tr>"_s;
        text += text_cells.join(u'\t') + u'\n';
    }
    void end(Writer& out)
    {
        out.html += html + u"</table>"_s;
        out.text += text;
    }
};

QString version_text()
{
    return u"Velmora "_s + QStringLiteral(VELMORA_VERSION);
}

QString time_text(qint64 time_ms)
{
    return QDateTime::fromMSecsSinceEpoch(time_ms).toString(u"yyyy-MM-dd HH:mm"_s);
}

QString text_of(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString with_unit(const QString& value, const std::string& unit)
{
    return unit.empty() ? value : value + kNoBreakSpace + QString::fromStdString(unit);
}

// symbol = formula = numbers = value unit, the repeated parts left out (a
// step whose formula is a number already).
QString step_line(const calc::Worksheet& sheet, const calc::Step& step, calc::Notation notation)
{
    const bool rich = notation == calc::Notation::Html;
    const auto text = [rich](const std::string& s) {
        const QString q = QString::fromStdString(s);
        return rich ? q.toHtmlEscaped() : q;
    };
    const QString value = text(calc::Worksheet::number_text(step.value));
    QStringList parts{text(step.symbol)};
    if (!step.from_unit.empty()) { // a change of unit: the value in each
        parts << with_unit(text(calc::Worksheet::number_text(step.from_value)), step.from_unit);
        parts << with_unit(value, step.unit);
        return parts.join(u" = "_s);
    }
    const QString formula = QString::fromStdString(sheet.formula(step.node, notation));
    const QString numbers = QString::fromStdString(sheet.with_numbers(step.node, notation));
    parts << formula;
    if (numbers != formula)
        parts << numbers;
    if (value != parts.constLast())
        parts << with_unit(value, step.unit);
    else
        parts.last() = with_unit(parts.constLast(), step.unit);
    return parts.join(u" = "_s);
}

// Where rounding to the page's decimals hides digits that matter: the value
// to four significant digits says more than the shown one.
bool rounding_hides_digits(const ShownValue& shown)
{
    if (!std::isfinite(shown.value))
        return false;
    const auto displayed = parse_number(format_fixed(shown.value, shown.decimals));
    const auto significant = parse_number(format_significant(shown.value, 4));
    return displayed && significant && *displayed != *significant;
}

QString four_digits(const ShownValue& shown)
{
    const QString value = format_significant(shown.value, 4);
    return shown.unit.isEmpty() ? value : value + kNoBreakSpace + shown.unit;
}

// A chart drawn again into a PNG, once per figure: a journal of many
// computations of one chart page holds many copies of one picture.
QByteArray chart_png(const DrawnChart& chart, qreal pixel_ratio)
{
    static QHash<QString, QByteArray> cache;
    const QString key = chart.labels.title + u'\n' + chart.text.table + u'\n'
        + QString::number(chart.size.width()) + u'x' + QString::number(chart.size.height()) + u'@'
        + QString::number(pixel_ratio);
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    const QImage image = ChartPanel::render(chart, pixel_ratio);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Most of a first note's time goes to compressing its picture. The figure
    // paints its own background, so an alpha channel would only add a quarter
    // of the bytes to filter and compress; zlib's fast level ("quality" 80)
    // packs a chart's flat runs nearly as well.
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "PNG", 80);
    if (cache.size() >= 32)
        cache.clear();
    cache.insert(key, png);
    return png;
}

void write_data(Writer& out, const Computation& c)
{
    if (c.form.isEmpty())
        return;
    out.heading(2, u"Données"_s);
    Table table;
    table.header({u"Symbole"_s, u"Grandeur"_s, u"Valeur saisie"_s, u"Valeur lue"_s, u"Unité"_s});
    for (const FormEntry& entry : c.form) {
        const QString symbol = entry.row ? text_of(entry.row->symbol) : QString();
        const QString quantity = entry.row ? QString::fromStdString(calc::quantity_of(*entry.row)) : entry.label;
        const QString unit = entry.row ? text_of(entry.row->unit.symbol) : QString();
        QString typed_cell = text_cell(entry.text);
        QString read_html = text_cell({});
        QString read_text;
        if (!entry.choice) {
            if (const auto value = parse_number(entry.text)) {
                typed_cell = number_cell(*value, entry.text);
                const QString read = format_shortest(*value);
                if (read != entry.text.trimmed()) {
                    read_html = number_cell(*value, read);
                    read_text = read;
                }
            } else {
                read_text = u"illisible"_s;
                read_html = text_cell(read_text);
            }
        }
        table.row({text_cell(symbol), text_cell(quantity), typed_cell, read_html, text_cell(unit)},
                  {symbol, quantity, entry.text, read_text, unit});
    }
    table.end(out);
}

// Under the data, each field whose value was carried from another page's
// result, so that a chain of pages reads as one design: « Q = 833.333 L/s,
// reporté de Débits de Pointe (Q = 0.833333 m³/s) ».
void write_carried(Writer& out, const Computation& c)
{
    const auto number = [](double value, const QString& unit) {
        const QString text = QString::fromStdString(calc::Worksheet::number_text(value));
        return unit.isEmpty() ? text : text + kNoBreakSpace + unit;
    };
    for (const FormEntry& entry : c.form) {
        const auto value = entry.carried && entry.row ? parse_number(entry.text) : std::nullopt;
        if (!value)
            continue;
        const CarriedFrom& from = *entry.carried;
        out.paragraph(text_of(entry.row->symbol) + u" = "_s + number(*value, text_of(entry.row->unit.symbol))
                      + u", reporté "_s + of_page(from.page) + u" ("_s + from.symbol + u" = "_s
                      + number(from.value, from.unit) + u')');
    }
}

void write_steps(Writer& out, const Computation& c)
{
    const auto& steps = c.sheet.steps();
    const auto& failure = c.sheet.failure();
    if (steps.empty() && !failure)
        return;
    out.heading(2, u"Calcul"_s);
    QStringList rich;
    QStringList plain;
    for (const calc::Step& step : steps) {
        rich << step_line(c.sheet, step, calc::Notation::Html);
        plain << step_line(c.sheet, step, calc::Notation::Plain);
    }
    if (failure) {
        const QString why = QString::fromUtf8(calc::french_words(failure->fault));
        const auto line = [&](calc::Notation notation) {
            const bool html = notation == calc::Notation::Html;
            const QString symbol = QString::fromStdString(failure->symbol);
            const QString formula = QString::fromStdString(c.sheet.formula(failure->node, notation));
            const QString numbers = QString::fromStdString(c.sheet.with_numbers(failure->node, notation));
            return french_typography(u"le calcul s'arrête à l'étape "_s) + (html ? symbol.toHtmlEscaped() : symbol)
                + u" = "_s + formula + u" = "_s + numbers + french_typography(u" : "_s)
                + (html ? why.toHtmlEscaped() : why);
        };
        rich << line(calc::Notation::Html);
        plain << line(calc::Notation::Plain);
    }
    out.list(rich, plain);
}

void write_result(Writer& out, const Computation& c)
{
    if (c.result.isEmpty())
        return;
    out.heading(2, c.failed ? u"Erreur"_s : u"Résultat"_s);
    QStringList lines = c.result.split(u'\n');
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    for (const ShownValue& shown : c.shown) {
        if (!rounding_hides_digits(shown))
            continue;
        qsizetype at = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines.at(i).startsWith(shown.quantity)) {
                at = i;
                break;
            }
        }
        if (at < lines.size())
            lines[at] += u" ("_s + four_digits(shown) + u')';
    }
    for (const QString& line : std::as_const(lines))
        out.paragraph(line);
    if (c.failed) {
        for (const QString& name : c.unreadable) {
            for (const FormEntry& entry : c.form) {
                if (entry.name == name)
                    out.paragraph(french_typography(u"champ illisible : « "_s + entry.label + u" » = « "_s
                                                    + entry.text + u" »"_s));
            }
        }
        return;
    }
    if (c.shown.isEmpty())
        return;
    Table table;
    table.header({u"Grandeur"_s, u"Valeur"_s, u"Unité"_s, u"Valeur à 4 chiffres significatifs"_s});
    for (const ShownValue& shown : c.shown) {
        const QString displayed = format_fixed(shown.value, shown.decimals);
        const QString significant = format_significant(shown.value, 4);
        const auto displayed_value = parse_number(displayed);
        const auto significant_value = parse_number(significant);
        table.row({text_cell(shown.quantity),
                   number_cell(displayed_value.value_or(shown.value), displayed),
                   text_cell(shown.unit),
                   number_cell(significant_value.value_or(shown.value), significant)},
                  {shown.quantity, displayed, shown.unit, significant});
    }
    table.end(out);
}

void write_explanation_parts(Writer& out, const Computation& c)
{
    if (!c.remarks.isEmpty()) {
        out.heading(2, u"Remarques"_s);
        QStringList rich;
        QStringList plain;
        for (const QString& remark : c.remarks) {
            const QString typeset = french_typography(remark);
            rich << typeset.toHtmlEscaped();
            plain << typeset;
        }
        out.list(rich, plain);
    }
    const Explanation* e = c.explanation ? &c.explanation->get() : nullptr;
    if (!e)
        return;
    if (!e->constants.isEmpty()) {
        out.heading(2, u"Constantes"_s);
        QStringList rich;
        QStringList plain;
        for (const QString& constant : e->constants) {
            const QString typeset = french_typography(constant);
            rich << typeset.toHtmlEscaped();
            plain << typeset;
        }
        out.list(rich, plain);
    }
    if (!e->limits.isEmpty()) {
        out.heading(2, u"Limites"_s);
        out.paragraph(french_typography(e->limits));
    }
    if (!e->references.isEmpty()) {
        out.heading(2, u"Références"_s);
        QStringList rich;
        QStringList plain;
        for (const QString& reference : e->references) {
            const QString typeset = french_typography(reference);
            rich << typeset.toHtmlEscaped();
            plain << typeset;
        }
        out.list(rich, plain);
    }
}

void write_chart(Writer& out, const Computation& c, qreal pixel_ratio)
{
    if (!c.chart || c.failed)
        return;
    const DrawnChart& chart = *c.chart;
    out.heading(2, u"Graphique"_s);
    const QByteArray png = chart_png(chart, pixel_ratio);
    out.html += u"<p><img src=\"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64())
        + u"\" width=\""_s + QString::number(chart.size.width()) + u"\" height=\""_s
        + QString::number(chart.size.height()) + u"\" alt=\""_s + chart.text.description.toHtmlEscaped()
        + u"\"></p>"_s;
    out.text += chart.text.description + u'\n';
    out.html += chart.text.html;
    out.text += chart.text.table;
}

// The body of one note: what calculation_note and journal_note share.
void write_note(Writer& out, const Computation& c, qreal pixel_ratio)
{
    if (c.written_note) {
        out.html += c.written_note->html;
        out.text += c.written_note->text;
        return;
    }
    out.heading(1, french_typography(u"Note de calcul : "_s + c.page_title));
    out.paragraph(french_typography(c.domain_title + u" — "_s + version_text() + u" — "_s
                                    + time_text(c.time_ms)));
    if (c.explanation && !c.explanation->get().method.isEmpty())
        out.paragraph(french_typography(u"Méthode : "_s + c.explanation->get().method));
    write_data(out, c);
    write_carried(out, c);
    write_steps(out, c);
    write_result(out, c);
    write_explanation_parts(out, c);
    write_chart(out, c, pixel_ratio);
}

QString document(const QString& title, const QString& body)
{
    return u"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>"_s + title.toHtmlEscaped()
        + u"</title></head><body>"_s + body + u"</body></html>"_s;
}

qreal screen_pixel_ratio(const QWidget* source)
{
    if (source)
        return source->devicePixelRatioF();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

} // namespace

Note calculation_note(const Computation& computation, qreal pixel_ratio)
{
    Writer out;
    write_note(out, computation, pixel_ratio);
    return {.html = document(u"Note de calcul — "_s + computation.page_title, out.html),
            .text = out.text};
}

Note journal_note(const QList<std::shared_ptr<const Computation>>& entries, qreal pixel_ratio)
{
    Writer out;
    out.heading(1, u"Journal de la session"_s);
    out.paragraph(version_text() + u" — "_s + QString::number(entries.size())
                  + (entries.size() == 1 ? u" calcul"_s : u" calculs"_s));
    for (const auto& entry : entries) {
        out.html += u"<hr>"_s;
        out.text += u'\n';
        write_note(out, *entry, pixel_ratio);
    }
    return {.html = document(u"Journal de la session"_s, out.html), .text = out.text};
}

QMimeData* note_mime_data(const Note& note)
{
    auto* data = new QMimeData;
    data->setHtml(note.html);
    data->setText(note.text);
    return data;
}

void copy_note(const PageState& page, QWidget* source)
{
    const auto last = page.last();
    if (!last) {
        announce(source, u"Aucun calcul sur cette page"_s);
        return;
    }
    QGuiApplication::clipboard()->setMimeData(
        note_mime_data(calculation_note(*last, screen_pixel_ratio(source))));
    announce(source, u"Note de calcul copiée"_s);
}

void copy_journal(const Journal* journal, QWidget* source)
{
    if (!journal || journal->entries().isEmpty()) {
        announce(source, u"Aucun calcul dans cette session"_s);
        return;
    }
    QGuiApplication::clipboard()->setMimeData(
        note_mime_data(journal_note(journal->entries(), screen_pixel_ratio(source))));
    announce(source, u"Journal de la session copié"_s);
}

QString note_action_text()
{
    return u"Copier la note de calcul"_s;
}

QString journal_action_text(qsizetype computations)
{
    return u"Copier le journal de la session ("_s + QString::number(computations)
        + (computations == 1 ? u" calcul)"_s : u" calculs)"_s);
}

} // namespace velmora::gui
