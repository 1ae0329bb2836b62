#include "gui/frame/handler_frame.h"

#include "calculations/page_run.h"
#include "calculations/page_text.h"
#include "gui/accessibility/announcer.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/number_input.h"
#include "gui/frame/page_state.h"
#include "gui/help/explanation.h"
#include "gui/help/spoken_text.h"
#include "numbers/number_format.h"
#include "numbers/number_parse.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

void show_remarks(PageState* page, const QStringList& remarks)
{
    QLabel* line = page ? page->remark_line() : nullptr;
    if (!line)
        return;
    const QString text = remark_text(remarks);
    if (line->text() != text)
        line->setText(text);
    line->setVisible(!text.isEmpty());
    // Placed under the result now, not when the event loop comes round to
    // it: until then it lay over the result, where a click or a screen
    // reader's hit test found it instead.
    // The line that holds it first, then the page's layout, which makes room.
    for (QWidget* holder = line->parentWidget(); holder && !holder->isWindow(); holder = holder->parentWidget()) {
        QCoreApplication::sendPostedEvents(holder, QEvent::LayoutRequest);
        if (holder->layout())
            break;
    }
}

// The error text in place of the result (a label or a text area), told to a
// screen reader as a result is, with the fields that could not be read.
void show_error_text(PageState& page, const Computation* c)
{
    QWidget* result = page.result();
    if (auto* label = qobject_cast<QLabel*>(result))
        label->setText(kErrorText);
    else if (auto* text = qobject_cast<QTextEdit*>(result))
        text->setPlainText(kErrorText);
    if (result)
        result->setAccessibleDescription(result_description(result));
    show_remarks(&page, c ? c->remarks : QStringList());
    QStringList fields;
    if (c) {
        for (const FormEntry& entry : c->form) {
            if (c->unreadable.contains(entry.name) && entry.row)
                fields << QString::fromStdString(calc::quantity_of(*entry.row));
        }
    }
    QString spoken = kErrorText;
    if (!fields.isEmpty())
        spoken += (fields.size() == 1 ? u" — champ illisible : "_s : u" — champs illisibles : "_s)
            + fields.join(u", "_s);
    else if (c && !c->remarks.isEmpty())
        spoken += u'\n' + remark_text(c->remarks); // why the arithmetic stopped
    announce(result ? result : page.page(), french_typography(spoken));
}

// The record of a computation that failed: the error text, and each field
// whose text is not a number.
void record_failure(Computation& c)
{
    c.failed = true;
    c.result = kErrorText;
    c.remarks.clear();
    c.checks.clear();
    c.shown.clear();
    c.values.clear();
    c.stated.clear();
    c.unreadable.clear();
    // Why, on the remark line: each field that could not be read, or the
    // step that met a fault and what made it.
    for (const FormEntry& entry : std::as_const(c.form)) {
        if (entry.choice || parse_number(entry.text))
            continue;
        c.unreadable.append(entry.name);
        const QString why = unreadable_reason(entry.text);
        c.remarks << u"« "_s + entry.label + u" » illisible (« "_s + entry.text + u" ») : "_s
                + (why.isEmpty() ? u"ce n'est pas un nombre"_s : why);
    }
    if (c.unreadable.isEmpty() && c.definition) {
        const std::string why = calc::failure_reason(*c.definition, c.sheet);
        if (!why.empty())
            c.remarks << QString::fromStdString(why);
    }
}

// Shows `text` in the page's result widget, its remarks on the remark line,
// and tells a screen reader: the result does not have the focus, and without
// the announcement nothing would be heard. The remarks come after it, in the
// same breath.
void show_text(PageState& page, Computation& c, const QString& text)
{
    c.result = text;
    QWidget* result = page.result();
    if (auto* label = qobject_cast<QLabel*>(result))
        label->setText(text);
    else if (auto* area = qobject_cast<QTextEdit*>(result))
        area->setPlainText(text);
    if (!result)
        return;
    result->setAccessibleDescription(result_description(result));
    show_remarks(&page, c.remarks);
    const QString remarks = remark_text(c.remarks);
    announce(result, remarks.isEmpty() ? text : text + u'\n' + remarks);
}

QString text_of(const std::string& text)
{
    return QString::fromStdString(text);
}

QString text_of(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString result_description(const QWidget* result)
{
    if (const auto* text = qobject_cast<const QTextEdit*>(result)) {
        const QString whole = text->toPlainText().trimmed();
        const qsizetype first_line_end = whole.indexOf(u'\n');
        return first_line_end < 0 ? QString() : spoken_form(whole.mid(first_line_end + 1).trimmed());
    }
    return {};
}

QString remark_text(const QStringList& remarks)
{
    if (remarks.isEmpty())
        return {};
    if (remarks.size() == 1)
        return french_typography(u"Remarque : "_s + remarks.first());
    // One a line: a remark may hold a « ; » of its own.
    QString text = french_typography(u"Remarques :"_s);
    for (const QString& remark : remarks)
        text += u"\n• "_s + french_typography(remark);
    return text;
}

void run_handler(PageState& page, const std::function<void()>& handler)
{
    Computation* c = nullptr;
    try {
        c = &page.begin();
        handler();
    } catch (...) {
        // Whatever went wrong (an unreadable field, an arithmetic fault,
        // memory exhausted, a fault nobody foresaw), it ends here, in the
        // page, and never in Qt's event loop.
        try {
            if (c)
                record_failure(*c);
            show_error_text(page, c);
        } catch (...) { // NOLINT(bugprone-empty-catch)
            // Not even the error text could be shown: nothing is left to do,
            // and the page stays as it is.
        }
    }
    page.end();
}

void compute(PageState& page)
{
    const auto body = [&page] {
        Computation& c = *page.current();
        const calc::PageDefinition& definition = page.definition();
        // The form as begin() read it, once.
        calc::Inputs inputs;
        for (const FormEntry& entry : std::as_const(c.form)) {
            if (entry.choice) {
                inputs.choices.push_back(entry.text.toStdString());
                continue;
            }
            const std::optional<double> value = parse_number(entry.text);
            if (!value)
                throw UnreadableField(entry.name);
            calc::enter_field(inputs, c.sheet, *entry.row, *value);
        }
        const calc::Outcome outcome = calc::evaluate(definition, c.sheet, inputs);
        c.values = outcome.values;
        c.stated = outcome.stated;
        for (const std::string& remark : outcome.remarks)
            c.remarks << text_of(remark);
        c.checks = outcome.checks;
        if (page.result()) {
            QString text;
            for (const calc::TextPiece& piece : calc::result_pieces(definition, inputs, outcome)) {
                if (piece.value < 0) {
                    text += text_of(piece.text);
                    continue;
                }
                const calc::Result& result = definition.results.at(std::size_t(piece.value));
                const double value = outcome.values.at(std::size_t(piece.value));
                text += format_fixed(value, result.decimals);
                c.shown.append({.quantity = text_of(result.name),
                                .value = value,
                                .decimals = result.decimals,
                                .unit = text_of(result.unit.symbol)});
            }
            show_text(page, c, text);
        } else {
            show_remarks(&page, c.remarks);
        }
        // After the result: a fault above leaves the chart as it was.
        if (definition.chart && page.chart())
            page.chart()->draw(*definition.chart, outcome);
    };
    // Within the frame its button runs it in, or in a frame of its own.
    if (page.current())
        body();
    else
        run_handler(page, body);
}

} // namespace velmora::gui
