#include "gui/help/explanation.h"

#include "calculations/page_text.h"

#include "gui/frame/error_text.h"
#include "numbers/number_format.h"
#include "gui/help/spoken_text.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QVariant>
#include <QWhatsThis>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// The units the program's texts (help, chart descriptions, remarks) write
// after a number; a unit is a whole word.
const QStringList& units()
{
    static const QStringList list = {
        u"m³/jour"_s, u"mm·min/h"_s, u"m³/h"_s, u"m³/s"_s, u"m²/s"_s, u"m/s²"_s, u"mm/h"_s,
        u"kg/m³"_s, u"mm"_s, u"m³"_s, u"m²"_s, u"m/s"_s, u"min"_s, u"ans"_s, u"jours"_s, u"°C"_s,
        u"%"_s, u"kg"_s, u"m"_s, u"g"_s, u"h"_s, u"L"_s, u"ha"_s, u"bar"_s, u"EH"_s,
    };
    return list;
}

bool unit_starts_at(const QString& text, qsizetype at)
{
    const QStringView rest = QStringView(text).mid(at);
    return std::ranges::any_of(units(), [rest](const QString& unit) {
        if (!rest.startsWith(unit))
            return false;
        if (rest.size() == unit.size())
            return true;
        const QChar next = rest.at(unit.size());
        return !next.isLetterOrNumber() && next != u'_' && next != u'/' && next != u'²'
            && next != u'³' && next != u'·';
    });
}

// A number ends there: an ordinary digit, or the superscript digit of a
// power of ten (10⁻⁶ m²/s).
bool ends_a_number(QChar c)
{
    return c.isDigit() || QStringView(u"⁰¹²³⁴⁵⁶⁷⁸⁹").contains(c);
}

// The relations a formula states in words, which never part from what they
// relate.
bool is_relation(QChar c)
{
    return QStringView(u"<>≤≥≈").contains(c);
}

// Superscripts for the exponents of escaped plain text: ^(…), or ^ and the
// number or symbol that follows (Re^0.9, not the full stop after it).
QString superscripts(const QString& html)
{
    static const QRegularExpression exponent(uR"(\^(?:\(([^()]+)\)|(\w+(?:\.\w+)*)))"_s);
    QString out;
    qsizetype copied = 0;
    for (auto it = exponent.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString raised = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        out += html.mid(copied, match.capturedStart() - copied) + u"<sup>"_s + raised + u"</sup>"_s;
        copied = match.capturedEnd();
    }
    return out + html.mid(copied);
}

// One part of a help text, plain as written, in rich text: typeset first
// ("Re < 2000" must not open a tag once escaped), then its exponents.
QString rich(const QString& plain)
{
    return superscripts(french_typography(plain).toHtmlEscaped());
}

QString html_list(const QStringList& items)
{
    QString html = QStringLiteral("<ul>");
    for (const QString& item : items)
        html += QStringLiteral("<li>") + rich(item) + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

// Qt's rich-text parser turns U+202F into an ordinary space, except where
// white space is preserved; the texts have no line breaks or runs of spaces
// that pre-wrap would keep.
QString preserving_spaces(const QString& html)
{
    return u"<div style=\"white-space: pre-wrap\">"_s + html + u"</div>"_s;
}

QString formula_html(const Explanation& e)
{
    return u"<p>"_s + rich(u"Calcul :"_s) + u"</p>"_s + html_list(e.formula);
}

constexpr char kExplanationProperty[] = "velmora_explanation";

// Where a widget's explanation comes from: its page's, or (row ≥ 0) that of
// one form row. The rich text is built only when someone asks for it, which
// most widgets never see, rather than for all of them at start-up.
struct ExplanationSource {
    std::shared_ptr<const PageExplanation> page;
    qsizetype row = -1;
};

ExplanationShower& shower()
{
    static ExplanationShower show = nullptr;
    return show;
}

// What's This mode (Shift+F1 where the focus has no explanation, then a
// click) shows the explanation of the widget clicked. The text stays out of
// whatsThis(): Qt hands that to screen readers as the widget's help text, rich
// text tags and all, which Qt 6.8 with Orca 48 reads out at every focus.
class ExplainsOnClick : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool asked = event->type() == QEvent::QueryWhatsThis || event->type() == QEvent::WhatsThis;
        const QString text = asked ? explanation_of(static_cast<QWidget*>(watched)) : QString();
        if (text.isEmpty())
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::WhatsThis) {
            const QPoint at = static_cast<QHelpEvent*>(event)->globalPos();
            auto* widget = static_cast<QWidget*>(watched);
            if (shower())
                shower()(at, text, widget);
            else
                QWhatsThis::showText(at, text, widget);
        }
        event->accept();
        return true;
    }
};

} // namespace

QString french_typography(const QString& text)
{
    QString typeset = text;
    for (qsizetype i = 0; i < typeset.size(); ++i) {
        if (typeset.at(i) != u' ')
            continue;
        const QChar before = i > 0 ? typeset.at(i - 1) : QChar();
        const QChar after = i + 1 < typeset.size() ? typeset.at(i + 1) : QChar();
        if (after == u':' || after == u';' || after == u'!' || after == u'?' || after == u'\u00BB'
            || before == u'\u00AB')
            typeset[i] = u'\u202F';
        else if (is_relation(before) || is_relation(after)
                 || (ends_a_number(before) && unit_starts_at(typeset, i + 1)))
            typeset[i] = u'\u00A0';
    }
    return typeset;
}

const QStringList& typeset_units()
{
    return units();
}

QString help_number(double value)
{
    QString text = format_shortest(value);
    // "1e-06" as an engineer writes it: 10⁻⁶ (1.5e+08: 1.5·10⁸).
    const qsizetype e = text.indexOf(u'e');
    if (e < 0)
        return text;
    const QString mantissa = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    QString power = u"10"_s;
    for (QChar digit : QString::number(std::abs(exponent)))
        power += QStringView(u"⁰¹²³⁴⁵⁶⁷⁸⁹").at(digit.digitValue());
    if (exponent < 0)
        power.insert(2, u'⁻');
    return mantissa == u"1"_s ? power : mantissa + u'·' + power;
}

QString help_number(double value, int significant)
{
    return help_number(QString::number(value, 'g', significant).toDouble());
}

QString explanation_text(const Explanation& e)
{
    QString html = u"<p><b>"_s + rich(e.method) + u"</b><br>"_s + rich(e.context) + u"</p>"_s
        + formula_html(e);
    if (!e.symbols.isEmpty())
        html += u"<p>"_s + rich(u"Symboles :"_s) + u"</p>"_s + html_list(e.symbols);
    if (!e.constants.isEmpty())
        html += u"<p>"_s + rich(u"Constantes :"_s) + u"</p>"_s + html_list(e.constants);
    if (!e.limits.isEmpty())
        html += u"<p>"_s + rich(u"Limites : "_s + e.limits) + u"</p>"_s;
    if (e.errors.isEmpty())
        html += u"<p>"_s + rich(u"Rien ne peut échouer ici : « "_s + kErrorText + u" » n'apparaît jamais."_s)
            + u"</p>"_s;
    else
        html += u"<p>"_s + rich(u"« "_s + kErrorText + u" » s'affiche :"_s) + u"</p>"_s
            + html_list(e.errors);
    if (!e.references.isEmpty())
        html += u"<p>"_s + rich(u"Références :"_s) + u"</p>"_s + html_list(e.references);
    return preserving_spaces(html);
}

void show_explanations_with(ExplanationShower show)
{
    shower() = show;
}

void attach_explanation(QWidget* widget, const std::shared_ptr<const PageExplanation>& page,
                        qsizetype row)
{
    widget->setProperty(kExplanationProperty,
                        QVariant::fromValue(ExplanationSource{.page = page, .row = row}));
    widget->installEventFilter(new ExplainsOnClick(widget));
}

QString plain_explanation(const QString& rich_text)
{
    static const QRegularExpression token(uR"(^[\w.]+$)"_s);
    QTextDocument document;
    document.setHtml(rich_text);
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString text = fragment.text();
            if (fragment.charFormat().verticalAlignment() != QTextCharFormat::AlignSuperScript)
                line += text;
            else
                line += token.match(text).hasMatch() ? u'^' + text : u"^("_s + text + u')';
        }
        lines << line.replace(QChar::LineSeparator, u'\n').replace(QChar::Nbsp, u' ');
    }
    return lines.join(u'\n');
}

QString explanation_of(const QWidget* widget)
{
    const QVariant value = widget ? widget->property(kExplanationProperty) : QVariant();
    if (value.metaType() != QMetaType::fromType<ExplanationSource>())
        return {};
    const auto source = value.value<ExplanationSource>();
    if (!source.page)
        return {};
    const Explanation& page = source.page->get();
    if (source.row < 0)
        return explanation_text(page);
    // A form row: its symbol line, then the page's formula.
    return preserving_spaces(u"<p>"_s + rich(page.symbols.at(source.row)) + u"</p>"_s
                             + formula_html(page));
}

QString spoken_description(const QWidget* row)
{
    const QVariant value = row ? row->property(kExplanationProperty) : QVariant();
    if (value.metaType() != QMetaType::fromType<ExplanationSource>())
        return {};
    const auto source = value.value<ExplanationSource>();
    if (!source.page || source.row < 0 || std::size_t(source.row) >= source.page->page().rows.size())
        return {};
    const calc::Row& form_row = source.page->page().rows[std::size_t(source.row)];
    // The label is the row's name already: said once, not twice.
    return french_typography(spoken_form(QString::fromStdString(calc::spoken_symbol_line(form_row))));
}

Explanation explanation_of_page(const calc::PageDefinition& page)
{
    const auto texts = [](const std::vector<std::string>& lines) {
        QStringList list;
        for (const std::string& line : lines)
            list << QString::fromStdString(line);
        return list;
    };
    const calc::Prose prose = page.prose ? page.prose() : calc::Prose{};
    QStringList symbols;
    for (const calc::Row& row : page.rows)
        symbols << QString::fromStdString(calc::symbol_line(row));
    QStringList references;
    for (const calc::Source& source : prose.references)
        references << QString::fromUtf8(source.short_name.data(), qsizetype(source.short_name.size())) + u" : "_s
                + QString::fromUtf8(source.full.data(), qsizetype(source.full.size()));
    return {.tooltip = QString::fromUtf8(page.tooltip.data(), qsizetype(page.tooltip.size())),
            .method = QString::fromStdString(prose.method),
            .context = QString::fromStdString(prose.context),
            .formula = texts(calc::formula_lines(page)),
            .symbols = symbols,
            .constants = texts(prose.constants),
            .limits = QString::fromStdString(prose.limits),
            .errors = texts(prose.errors),
            .references = references,
            .hypotheses = texts(prose.hypotheses)};
}

const Explanation& PageExplanation::get() const
{
    if (!built_)
        built_ = explanation_of_page(*page_);
    return *built_;
}

} // namespace velmora::gui
