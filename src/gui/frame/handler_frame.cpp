#include "gui/frame/handler_frame.h"

#include "gui/accessibility/announcer.h"
#include "numbers/number_parse.h"
#include "gui/frame/page_state.h"
#include "gui/help/spoken_text.h"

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
    show_remarks(&page, {});
    QStringList fields;
    if (c) {
        for (const FormEntry& entry : c->form) {
            if (c->unreadable.contains(entry.name))
                fields << quantity_of(entry.label) + u" ("_s + unit_of_label(entry.label) + u')';
        }
    }
    for (QString& field : fields)
        field.replace(u" ()"_s, QString());
    QString spoken = kErrorText;
    if (!fields.isEmpty())
        spoken += (fields.size() == 1 ? u" — champ illisible : "_s : u" — champs illisibles : "_s)
            + fields.join(u", "_s);
    announce(result ? result : page.page(), french_typography(spoken));
}

// The record of a computation that failed: the error text, and each field
// whose text is not a number.
void record_failure(Computation& c)
{
    c.failed = true;
    c.result = kErrorText;
    c.remarks.clear();
    c.shown.clear();
    c.unreadable.clear();
    for (const FormEntry& entry : std::as_const(c.form)) {
        if (!entry.choice && !parse_number(entry.text))
            c.unreadable.append(entry.name);
    }
}

template <class Widget, class Setter>
void show(Widget* result, const Compute& compute, Setter set)
{
    PageState* page = PageState::of(result);
    Computation* running = page ? page->current() : nullptr;
    Computation scratch; // a result shown outside a page's computation keeps no record
    Computation& c = running ? *running : scratch;
    const QString text = compute(c);
    c.result = text;
    (result->*set)(text);
    result->setAccessibleDescription(result_description(result));
    show_remarks(page, c.remarks);
    // The result does not have the focus: without the announcement a screen
    // reader would hear nothing. The remarks come after it, in the same breath.
    const QString remarks = remark_text(c.remarks);
    announce(result, remarks.isEmpty() ? text : text + u'\n' + remarks);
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
    return french_typography(u"Remarque : "_s + remarks.join(u" ; "_s));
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

void show_result(QLabel* result, const Compute& compute)
{
    show(result, compute, &QLabel::setText);
}

void show_result(QTextEdit* result, const Compute& compute)
{
    show(result, compute, &QTextEdit::setPlainText);
}

} // namespace velmora::gui
