#include "gui/note/calculation_note.h"

#include "gui/charts/chart_panel.h"
#include "calculations/page_text.h"
#include "gui/note/copy_notice.h"
#include "gui/note/journal.h"
#include "gui/note/journal_chooser.h"
#include "numbers/number_format.h"
#include "numbers/number_parse.h"
#include "gui/note/office_html.h"
#include "gui/frame/page_state.h"

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

constexpr QChar kNoBreakSpace(0x00A0);

// What a number without a unit is, said where the unit would stand.
const QString kDimensionless = u"sans dimension"_s;

// The two flavours of a note, written side by side, with the notation of
// its numbers.
struct Writer {
    NoteNumbers numbers;
    QString html{};
    QString text{};

    void heading(int level, const QString& title)
    {
        const QString tag = u"h"_s + QString::number(level);
        html += u'<' + tag + u'>' + title.toHtmlEscaped() + u"</"_s + tag + u'>';
        if (level > 1 && !text.isEmpty() && !text.endsWith(u"\n\n"_s))
            text += u'\n'; // a blank line before each section
        text += title + u'\n';
    }
    // A paragraph: `rich` is its HTML, `plain` its text, as they are.
    void paragraph(const QString& rich, const QString& plain)
    {
        html += u"<p>"_s + rich + u"</p>"_s;
        text += plain + u'\n';
    }
    // A paragraph of the program's words, its numbers the note's way.
    void paragraph(const QString& plain)
    {
        paragraph(numbers.text(plain.toHtmlEscaped(), Flavour::Rich), numbers.text(plain, Flavour::Plain));
    }
    // A list, items as they are.
    void list(const QStringList& rich, const QStringList& plain)
    {
        html += u"<ul>"_s;
        for (const QString& item : rich)
            html += u"<li>"_s + item + u"</li>"_s;
        html += u"</ul>"_s;
        for (const QString& item : plain)
            text += u"- "_s + item + u'\n';
    }
    // A list of the program's words, in French typography, numbers the note's way.
    void list(const QStringList& items)
    {
        QStringList rich;
        QStringList plain;
        for (const QString& item : items) {
            const QString typeset = french_typography(item);
            rich << numbers.text(typeset.toHtmlEscaped(), Flavour::Rich);
            plain << numbers.text(typeset, Flavour::Plain);
        }
        list(rich, plain);
    }
};

// A table, as HTML cells and tab-separated text; its header row in <thead>,
// which both a word processor and a printed page repeat at the top of each
// page the table runs over.
struct Table {
    QString html = table_start();
    QString text;

    void header(const QStringList& cells)
    {
        html += u"<thead><tr>"_s;
        for (const QString& cell : cells)
            html += header_cell(cell);
        html += u"</tr></thead><tbody>"_s;
        text += cells.join(u'\t') + u'\n';
    }
    void row(const QStringList& html_cells, const QStringList& text_cells)
    {
        html += u"<tr>"_s + html_cells.join(QString()) + u"</tr>"_s;
        text += text_cells.join(u'\t') + u'\n';
    }
    void end(Writer& out)
    {
        out.html += html + u"</tbody></table>"_s;
        out.text += text;
    }
};

// A number cell and its plain text, the note's mark in both: `point_text`
// is the value as the program writes it (« 0.25 »), `value` what a
// spreadsheet reads.
std::pair<QString, QString> number(const Writer& out, double value, const QString& point_text)
{
    // Beyond the range of fixed notation (fixed_notation): a power of ten,
    // as the text lines write one, never « e-17 ».
    if (point_text.contains(u'e')) {
        return {number_cell(value, point_text, out.numbers.mark(), out.numbers.text(point_text, Flavour::Rich)),
                out.numbers.text(point_text, Flavour::Plain)};
    }
    return {number_cell(value, point_text, out.numbers.mark()), out.numbers.cell(point_text)};
}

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

QString with_unit(const QString& value, const QString& unit)
{
    return unit.isEmpty() ? value : value + kNoBreakSpace + unit;
}

// A typed text that is a plain decimal number (« 0.012 », « 100 »): written
// the note's way, it is still what was typed. Anything else (« 1e4 »,
// « 5_0 », digits of another script) is shown as typed, beside its value.
bool plain_decimal(const QString& typed)
{
    static const QRegularExpression decimal(u"^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"_s);
    return decimal.match(typed).hasMatch();
}

// symbol = formula = numbers = value unit, the repeated parts left out (a
// step whose formula is a number already); a number without a unit says so.
QString step_line(const Writer& out, const calc::Worksheet& sheet, const calc::Step& step, Flavour flavour)
{
    const bool rich = flavour == Flavour::Rich;
    const calc::Notation notation = rich ? calc::Notation::Html : calc::Notation::Plain;
    const auto text = [rich](const std::string& s) {
        const QString q = QString::fromStdString(s);
        return rich ? q.toHtmlEscaped() : q;
    };
    const auto numbers = [&](const QString& written) { return out.numbers.text(written, flavour); };
    const QString unit = text(step.unit);
    const QString value = numbers(text(calc::Worksheet::number_text(step.value)));
    QStringList parts{text(step.symbol)};
    if (!step.from_unit.empty()) { // a change of unit: the value in each
        parts << with_unit(numbers(text(calc::Worksheet::number_text(step.from_value))), text(step.from_unit));
        parts << with_unit(value, unit);
        return parts.join(u" = "_s);
    }
    const QString formula = numbers(QString::fromStdString(sheet.formula(step.node, notation)));
    const QString with_numbers = numbers(QString::fromStdString(sheet.with_numbers(step.node, notation)));
    parts << formula;
    if (with_numbers != formula)
        parts << with_numbers;
    if (value != parts.constLast())
        parts << value;
    QString line = parts.join(u" = "_s);
    return unit.isEmpty() ? line + u" ("_s + kDimensionless + u')' : with_unit(line, unit);
}

// Where rounding to the page's decimals hides digits that matter: the value
// to four significant digits says more than the shown one.
bool rounding_hides_digits(const ShownValue& shown)
{
    if (!std::isfinite(shown.value))
        return false;
    const auto displayed = parse_number(format_fixed(shown.value, shown.decimals));
    return displayed && *displayed != significant_value(shown.value, 4);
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

// The title block at the head of a document: a table of what was typed,
// nothing where nothing was.
void write_title_block(Writer& out, const TitleBlock& block)
{
    if (block.empty())
        return;
    QString html = table_start();
    for (const auto& [label, value] : block.lines()) {
        html += u"<tr>"_s + header_cell(label) + text_cell(value) + u"</tr>"_s;
        out.text += french_typography(label + u" : "_s) + value + u'\n';
    }
    out.html += html + u"</table>"_s;
}

// What a page's every note says the same (its context, hypotheses,
// constants, limits and references): a journal writes it at the page's
// first computation, and refers to it afterwards.
enum class Prose { Whole, Referred };

void write_method(Writer& out, const Computation& c, Prose prose)
{
    const Explanation* e = c.explanation ? &c.explanation->get() : nullptr;
    if (!e)
        return;
    if (!e->method.isEmpty())
        out.paragraph(french_typography(u"Méthode : "_s + e->method));
    if (prose == Prose::Referred) {
        out.paragraph(french_typography(u"Contexte, hypothèses, constantes, limites et références : comme au "
                                        u"premier calcul de cette page dans ce journal."_s));
        return;
    }
    // What the result is, with what it is not (an illustration, no
    // manufacturer's curve, no design): the page's own caveats.
    if (!e->context.isEmpty())
        out.paragraph(french_typography(e->context));
    if (!e->hypotheses.isEmpty()) {
        out.heading(2, u"Hypothèses"_s);
        out.list(e->hypotheses);
    }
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
        QString unit = entry.row ? text_of(entry.row->unit.symbol) : QString();
        if (unit.isEmpty() && !entry.choice)
            unit = kDimensionless;
        QString typed_html = text_cell(entry.text);
        QString typed_text = entry.text;
        QString read_html = text_cell({});
        QString read_text;
        if (!entry.choice) {
            if (const auto value = parse_number(entry.text)) {
                if (plain_decimal(entry.text)) {
                    std::tie(typed_html, typed_text) = number(out, *value, entry.text);
                } else {
                    std::tie(read_html, read_text) = number(out, *value, fixed_notation(*value));
                }
            } else {
                read_text = u"illisible"_s;
                read_html = text_cell(read_text);
            }
        }
        table.row({text_cell(symbol), text_cell(quantity), typed_html, read_html, text_cell(unit)},
                  {symbol, quantity, typed_text, read_text, unit});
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
        rich << step_line(out, c.sheet, step, Flavour::Rich);
        plain << step_line(out, c.sheet, step, Flavour::Plain);
    }
    if (failure) {
        const QString why = QString::fromUtf8(calc::french_words(failure->fault));
        const auto line = [&](Flavour flavour) {
            const bool html = flavour == Flavour::Rich;
            const calc::Notation notation = html ? calc::Notation::Html : calc::Notation::Plain;
            const QString symbol = QString::fromStdString(failure->symbol);
            const QString formula = QString::fromStdString(c.sheet.formula(failure->node, notation));
            const QString numbers = QString::fromStdString(c.sheet.with_numbers(failure->node, notation));
            return french_typography(u"le calcul s'arrête à l'étape "_s) + (html ? symbol.toHtmlEscaped() : symbol)
                + u" = "_s + out.numbers.text(formula, flavour) + u" = "_s + out.numbers.text(numbers, flavour)
                + french_typography(u" : "_s) + (html ? why.toHtmlEscaped() : why);
        };
        rich << line(Flavour::Rich);
        plain << line(Flavour::Plain);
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
    // The page's lines, the value to four digits beside one whose rounding
    // hides them (in the note's notation, like the rest of the line).
    QStringList rich;
    QStringList plain;
    for (const QString& line : std::as_const(lines)) {
        rich << out.numbers.text(line.toHtmlEscaped(), Flavour::Rich);
        plain << out.numbers.text(line, Flavour::Plain);
    }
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
        if (at < lines.size()) {
            rich[at] += u" ("_s + with_unit(out.numbers.significant(shown.value, 4, Flavour::Rich),
                                            shown.unit.toHtmlEscaped()) + u')';
            plain[at] += u" ("_s + with_unit(out.numbers.significant(shown.value, 4, Flavour::Plain), shown.unit)
                + u')';
        }
    }
    for (qsizetype i = 0; i < rich.size(); ++i)
        out.paragraph(rich.at(i), plain.at(i));
    if (c.failed) {
        for (const QString& name : c.unreadable) {
            for (const FormEntry& entry : c.form) {
                if (entry.name == name) {
                    // The field's text as typed, quoted: never written the note's way.
                    const QString line = french_typography(u"champ illisible : « "_s + entry.label + u" » = « "_s
                                                           + entry.text + u" »"_s);
                    out.paragraph(line.toHtmlEscaped(), line);
                }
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
        const double significant = significant_value(shown.value, 4);
        const auto [displayed_html, displayed_text] =
            number(out, parse_number(displayed).value_or(shown.value), displayed);
        const auto [significant_html, significant_text] = number(out, significant, fixed_notation(significant));
        const QString unit = shown.unit.isEmpty() ? kDimensionless : shown.unit;
        table.row({text_cell(shown.quantity), displayed_html, text_cell(unit), significant_html},
                  {shown.quantity, displayed_text, unit, significant_text});
    }
    table.end(out);
}

// One line per criterion the result was checked against, and its verdict.
void write_checks(Writer& out, const Computation& c)
{
    if (c.failed || c.checks.empty())
        return;
    out.heading(2, u"Vérifications"_s);
    QStringList lines;
    for (const calc::Check& check : c.checks)
        lines << QString::fromStdString(check.criterion) + (check.met ? u" : vérifié"_s : u" : non vérifié"_s);
    out.list(lines);
}

void write_explanation_parts(Writer& out, const Computation& c, Prose prose)
{
    if (!c.remarks.isEmpty()) {
        out.heading(2, u"Remarques"_s);
        out.list(c.remarks);
    }
    const Explanation* e = c.explanation ? &c.explanation->get() : nullptr;
    if (!e || prose == Prose::Referred)
        return;
    if (!e->constants.isEmpty()) {
        out.heading(2, u"Constantes"_s);
        out.list(e->constants);
    }
    if (!e->limits.isEmpty()) {
        out.heading(2, u"Limites"_s);
        out.paragraph(french_typography(e->limits));
    }
    if (!e->references.isEmpty()) {
        out.heading(2, u"Références"_s);
        out.list(e->references);
    }
}

// A plotted value as the note writes its steps: six significant digits,
// what the formula's values are to a reader (Q·1.1 for 45 is 49.5 here,
// not 49.50000000000001).
double plotted(double value)
{
    return significant_value(value, 6);
}

// The chart's values as a table, and the sentence that tells them to a
// reader without the picture (its alt text, and the plain text's line),
// both in the note's notation.
void write_chart(Writer& out, const Computation& c, qreal pixel_ratio)
{
    if (!c.chart || c.failed)
        return;
    const DrawnChart& chart = *c.chart;
    const ChartLabels& labels = chart.labels;
    out.heading(2, u"Graphique"_s);
    const auto told = [&](double value, const QString& unit) {
        return french_typography(with_unit(out.numbers.text(fixed_notation(plotted(value)), Flavour::Plain), unit));
    };
    const QString colon = french_typography(u" : "_s);
    const QString semicolon = french_typography(u" ; "_s);
    QString description = labels.title + u'.';
    Table table;
    if (chart.lines.empty()) {
        table.header({u"Catégorie"_s, labels.y_title});
        QStringList bars;
        for (const BarSpec& bar : chart.bars) {
            if (!std::isfinite(bar.value))
                continue;
            const auto [cell, plain] = number(out, plotted(bar.value), fixed_notation(plotted(bar.value)));
            table.row({text_cell(bar.category), cell}, {bar.category, plain});
            bars << bar.category + colon + told(bar.value, labels.y_unit);
        }
        if (!bars.isEmpty())
            description += u' ' + bars.join(semicolon) + u'.';
    } else {
        table.header({u"Série"_s, labels.x_title, labels.y_title});
        for (const LineSpec& line : drawable_lines(chart.lines)) {
            QStringList points;
            for (const QPointF& p : line.points) {
                const auto [x_cell, x_text] = number(out, plotted(p.x()), fixed_notation(plotted(p.x())));
                const auto [y_cell, y_text] = number(out, plotted(p.y()), fixed_notation(plotted(p.y())));
                table.row({text_cell(line.name), x_cell, y_cell}, {line.name, x_text, y_text});
                points << told(p.x(), labels.x_unit) + u", "_s + told(p.y(), labels.y_unit);
            }
            if (!points.isEmpty())
                description += u' ' + line.name + colon + points.join(semicolon) + u'.';
        }
    }
    // At most the text width of an A4 page, in its proportions. A figure
    // wider than that is laid out again at that width, at a pixel ratio that
    // keeps its pixels: sharp on paper, and its words at a size one reads
    // there (drawn 30 cm wide and shrunk to 16, they came out at 4 points).
    const QSize drawn = chart.size;
    DrawnChart on_page = chart;
    qreal ratio = pixel_ratio;
    if (drawn.width() > kPictureMaxWidth) {
        on_page.size = QSize(kPictureMaxWidth, qRound(drawn.height() * double(kPictureMaxWidth) / drawn.width()));
        ratio = pixel_ratio * drawn.width() / kPictureMaxWidth;
    }
    QByteArray png = chart_png(on_page, ratio);
    QBuffer read(&png);
    const QSize pixels = QImageReader(&read, "PNG").size();
    const QSize set = pixels.isValid() ? (QSizeF(pixels) / ratio).toSize() : on_page.size;
    out.html += u"<p><img src=\"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64())
        + u"\" width=\""_s + QString::number(set.width()) + u"\" height=\""_s + QString::number(set.height())
        + u"\" alt=\""_s + description.toHtmlEscaped() + u"\"></p>"_s;
    out.text += description + u'\n';
    table.end(out);
}

// The body of one note: what calculation_note and journal_note share.
void write_note(Writer& out, const Computation& c, qreal pixel_ratio, const TitleBlock* block,
                Prose prose = Prose::Whole)
{
    if (c.written_note) {
        out.html += c.written_note->html;
        out.text += c.written_note->text;
        return;
    }
    out.heading(1, note_title(c));
    if (block)
        write_title_block(out, *block);
    // As it is: a version and a time are no quantities.
    const QString heading = french_typography(c.domain_title + u" — "_s + version_text() + u" — "_s
                                              + time_text(c.time_ms));
    out.paragraph(heading.toHtmlEscaped(), heading);
    write_method(out, c, prose);
    write_data(out, c);
    write_carried(out, c);
    write_steps(out, c);
    write_result(out, c);
    write_checks(out, c);
    write_explanation_parts(out, c, prose);
    write_chart(out, c, pixel_ratio);
}

// The page header and footer LibreOffice Writer reads from HTML (its own
// export's): the title and the title block at the top of every page,
// « page x / y » at the bottom. A printed note paints its own.
QString page_header(const QString& title, const TitleBlock& block)
{
    const QString line = block.empty() ? title : title + u" — "_s + block.one_line();
    return u"<div title=\"header\"><p>"_s + line.toHtmlEscaped() + u"</p></div>"_s;
}

QString page_footer()
{
    return u"<div title=\"footer\"><p>"_s + version_text().toHtmlEscaped()
        + u" — page <sdfield type=PAGE subtype=RANDOM format=PAGE>1</sdfield> / "
          u"<sdfield type=DOCSTAT subtype=PAGE format=PAGE>1</sdfield></p></div>"_s;
}

QString document(const QString& title, const QString& body, const NoteOptions& options)
{
    QString html = u"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>"_s + title.toHtmlEscaped()
        + u"</title></head><body>"_s;
    if (!options.printed)
        html += page_header(title, options.title_block);
    html += body;
    if (!options.printed)
        html += page_footer();
    return html + u"</body></html>"_s;
}

} // namespace

QString note_title(const Computation& computation)
{
    return french_typography(u"Note de calcul : "_s + computation.page_title);
}

QString journal_title()
{
    return u"Journal de la session"_s;
}

Note calculation_note(const Computation& computation, qreal pixel_ratio, const NoteOptions& options)
{
    Writer out{.numbers = options.numbers};
    write_note(out, computation, pixel_ratio, &options.title_block);
    return {.html = document(note_title(computation), out.html, options), .text = out.text};
}

Note journal_note(const QList<std::shared_ptr<const Computation>>& entries, qreal pixel_ratio,
                  const NoteOptions& options)
{
    Writer out{.numbers = options.numbers};
    out.heading(1, journal_title());
    write_title_block(out, options.title_block);
    const QString size = version_text() + u" — "_s + QString::number(entries.size())
        + (entries.size() == 1 ? u" calcul"_s : u" calculs"_s);
    out.paragraph(size.toHtmlEscaped(), size);
    QSet<const calc::PageDefinition*> written;
    for (const auto& entry : entries) {
        out.html += u"<hr>"_s;
        out.text += u'\n';
        const bool first = !written.contains(entry->definition);
        written.insert(entry->definition);
        write_note(out, *entry, pixel_ratio, nullptr, first ? Prose::Whole : Prose::Referred);
    }
    return {.html = document(journal_title(), out.html, options), .text = out.text};
}

QMimeData* note_mime_data(const Note& note)
{
    auto* data = new QMimeData;
    data->setHtml(note.html);
    data->setText(note.text);
    return data;
}

TitleBlock title_block_of(const Journal* journal)
{
    return journal ? journal->title_block() : TitleBlock{};
}

qreal screen_pixel_ratio(const QWidget* source)
{
    if (source)
        return source->devicePixelRatioF();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

void copy_note(const PageState& page, QWidget* source)
{
    const auto last = page.last();
    if (!last) {
        tell_beside_result(source, u"Aucun calcul sur cette page"_s);
        return;
    }
    const NoteOptions options{.title_block = title_block_of(page.journal())};
    QGuiApplication::clipboard()->setMimeData(
        note_mime_data(calculation_note(*last, screen_pixel_ratio(source), options)));
    tell_beside_result(source, u"Note de calcul copiée"_s);
}

void copy_journal_entries(const Journal* journal, const QList<std::shared_ptr<const Computation>>& entries,
                          QWidget* source)
{
    if (entries.isEmpty()) {
        tell_beside_result(source, u"Aucun calcul choisi"_s);
        return;
    }
    const NoteOptions options{.title_block = title_block_of(journal)};
    QGuiApplication::clipboard()->setMimeData(
        note_mime_data(journal_note(entries, screen_pixel_ratio(source), options)));
    tell_beside_result(source, u"Journal de la session copié"_s);
}

void copy_journal(const Journal* journal, QWidget* source)
{
    if (!journal || journal->entries().isEmpty()) {
        tell_beside_result(source, u"Aucun calcul dans cette session"_s);
        return;
    }
    QPointer<const Journal> kept(journal);
    QPointer<QWidget> from(source);
    choose_journal_entries(*journal, source, u"Copier"_s,
                           [kept, from](const QList<std::shared_ptr<const Computation>>& chosen) {
                               if (kept && from)
                                   copy_journal_entries(kept, chosen, from);
                           });
}

QString note_action_text()
{
    return u"Copier la note de calcul"_s;
}

QString journal_action_text(qsizetype computations)
{
    // French counts 0 and 1 in the singular.
    return u"Copier le journal… ("_s + QString::number(computations)
        + (computations <= 1 ? u" calcul)"_s : u" calculs)"_s);
}

} // namespace velmora::gui
