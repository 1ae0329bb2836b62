/*
 * Shows when a page's result, remark line and chart no longer match the form, and which fields the
 * last computation could not read. watch_page_state() wires two paths: a changed row goes to
 * row_changed(), which compares the form with page.last(), and PageState::computed goes to
 * computed(), which clears or renews the marks. Both change the look through set_stale() and
 * mark_unreadable(). What must be remembered between calls sits in dynamic properties on the page
 * state and on the fields.
 */
#include "gui/frame/page_marks.h"

#include "gui/accessibility/announcer.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/colours.h"
#include "gui/help/explanation.h"
#include "gui/frame/field_focus.h"
#include "gui/frame/handler_frame.h"
#include "gui/frame/page_state.h"
#include "numbers/number_parse.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// While a field is marked, these two keep the description and tooltip it had before; the two below
// are set on the PageState.
constexpr char kOwnDescription[] = "velmora_own_description";
constexpr char kOwnToolTip[] = "velmora_own_tooltip";
constexpr char kStale[] = "velmora_stale";
constexpr char kStaleTold[] = "velmora_stale_told"; // said since the last computation

QString stale_description()
{
    return french_typography(u"Résultat à recalculer : les données ont changé"_s);
}

QString unreadable_description(const QString& text)
{
    const QString why = unreadable_reason(text);
    return why.isEmpty() ? u"Valeur illisible"_s : french_typography(u"Valeur illisible : "_s + why);
}

// Keeps a remark line in its colour when its window's palette changes.
class RemarkDress : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // setPalette() in colour() can send the line another PaletteChange before it returns;
        // without restyling_ the filter would then enter itself again.
        if (event->type() == QEvent::PaletteChange && !restyling_) {
            auto* line = static_cast<QLabel*>(watched);
            restyling_ = true;
            if (!line->font().italic()) // stale, it keeps the stale look
                colour(line);
            restyling_ = false;
        }
        return QObject::eventFilter(watched, event);
    }

public:
    static void colour(QLabel* line)
    {
        QPalette palette = line->palette();
        // Against the window as its parent paints it, not the line's own.
        const QPalette around = line->parentWidget() ? line->parentWidget()->palette() : palette;
        palette.setColor(QPalette::WindowText, remark_colour(around));
        line->setPalette(palette);
    }

private:
    bool restyling_ = false;
};

// A label draws WindowText on Window, a text area Text on Base, so the roles follow the widget's
// type. Going fresh sets an empty palette and font, which drops what was set for the stale look
// and lets the widget inherit again; the remark line then needs its own colour put back.
void mark_result(QWidget* result, bool stale)
{
    const bool label = qobject_cast<QLabel*>(result) != nullptr;
    if (stale) {
        const QPalette::ColorRole text = label ? QPalette::WindowText : QPalette::Text;
        const QPalette::ColorRole paper = label ? QPalette::Window : QPalette::Base;
        QPalette palette = result->palette();
        palette.setColor(text, placeholder_colour(palette, palette.color(paper)));
        result->setPalette(palette);
        QFont font = result->font();
        font.setItalic(true);
        result->setFont(font);
        // Read afresh from result_description(), not from the widget's current description, so
        // marking twice does not stack the stale sentence.
        const QString own = result_description(result);
        result->setAccessibleDescription(own.isEmpty() ? stale_description()
                                                       : stale_description() + u".\n"_s + own);
    } else {
        result->setPalette(QPalette());
        result->setFont(QFont());
        result->setAccessibleDescription(result_description(result));
        if (result->objectName() == u"remark_line"_s)
            RemarkDress::colour(static_cast<QLabel*>(result));
    }
}

// A chart whose page failed since it last drew: its drawing is kept, but
// it belongs to no form the page holds.
bool chart_behind(const PageState& page)
{
    // A chart that has drawn nothing has no old drawing to mark, hence the test on draws().
    const auto last = page.last();
    return last && last->failed && page.chart() && page.chart()->draws() > 0;
}

void set_stale(PageState& page, bool stale)
{
    page.setProperty(kStale, stale);
    if (QWidget* result = page.result())
        mark_result(result, stale);
    // The remarks were made of the same values as the result above them.
    if (QLabel* remarks = page.remark_line())
        mark_result(remarks, stale);
    if (ChartPanel* chart = page.chart())
        chart->set_stale(stale || chart_behind(page));
}

bool form_differs(const PageState& page, const Computation& last)
{
    const auto& rows = page.rows();
    if (rows.size() != last.form.size())
        return true;
    // Rows pair with the recorded entries by position. Their text is compared, so a value typed
    // back counts as unchanged: computed at "12", the form differs at "125" and matches again at
    // "12".
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QWidget* widget = rows.at(i);
        QString now;
        if (const auto* field = qobject_cast<const QLineEdit*>(widget))
            now = field->text();
        else if (const auto* choice = qobject_cast<const QComboBox*>(widget))
            now = choice->currentText();
        if (now != last.form.at(i).text)
            return true;
    }
    return false;
}

void mark_unreadable(QLineEdit* field, bool unreadable)
{
    // Marking a marked field again would save the reason as the field's own description and
    // tooltip, and clearing the mark would then restore that reason.
    if (is_marked_unreadable(field) == unreadable)
        return;
    set_unreadable_mark(field, unreadable);
    if (unreadable) {
        field->setProperty(kOwnDescription, field->accessibleDescription());
        field->setProperty(kOwnToolTip, field->toolTip());
        const QString why = unreadable_description(field->text());
        field->setAccessibleDescription(why);
        field->setToolTip(why);
    } else {
        field->setAccessibleDescription(field->property(kOwnDescription).toString());
        field->setToolTip(field->property(kOwnToolTip).toString());
    }
    QAccessible::State changed;
    // The flag names the state that changed, not its new value, so it is true for marking and
    // clearing alike.
    changed.invalid = true;
    QAccessibleStateChangeEvent event(field, changed);
    QAccessible::updateAccessibility(&event);
}

// A row changed: a marked field is marked no more, and the result is stale
// when the form is no longer the one it was computed from.
void row_changed(PageState& page, QWidget* row)
{
    if (auto* field = qobject_cast<QLineEdit*>(row))
        mark_unreadable(field, false);
    const auto last = page.last();
    if (!last)
        return;
    const bool stale = form_differs(page, *last);
    // Only a switch between fresh and stale restyles the page; other keystrokes stop here.
    if (stale == page.property(kStale).toBool())
        return;
    set_stale(page, stale);
    // Said once per computation: typing a value back and on while editing
    // would say it at every keystroke that passes the computed value.
    if (stale && !page.property(kStaleTold).toBool()) {
        page.setProperty(kStaleTold, true);
        announce(row, stale_description());
    }
}

void computed(PageState& page)
{
    page.setProperty(kStaleTold, false);
    // Even with false, set_stale() marks the chart when chart_behind() holds: after a failed
    // computation the result looks fresh while the older drawing is shown as stale.
    if (page.property(kStale).toBool() || chart_behind(page))
        set_stale(page, false);
    const auto last = page.last();
    for (QWidget* widget : page.rows()) {
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            mark_unreadable(field, last && last->unreadable.contains(field->objectName()));
    }
}

} // namespace

void watch_page_state(PageState& page)
{
    // The rows are read once, here, so a row added later is not watched. With the page state as
    // context, the connections end when it is destroyed.
    for (QWidget* row : page.rows()) {
        if (auto* field = qobject_cast<QLineEdit*>(row))
            QObject::connect(field, &QLineEdit::textChanged, &page, [&page, row] { row_changed(page, row); });
        else if (auto* choice = qobject_cast<QComboBox*>(row))
            QObject::connect(choice, &QComboBox::currentIndexChanged, &page,
                             [&page, row] { row_changed(page, row); });
    }
    QObject::connect(&page, &PageState::computed, &page, [&page] { computed(page); });
}

bool is_stale(const PageState& page)
{
    return page.property(kStale).toBool();
}

void dress_remark_line(QLabel* line)
{
    line->setIndent(12);
    RemarkDress::colour(line);
    // The line owns its filter, which is deleted with it.
    line->installEventFilter(new RemarkDress(line));
}

} // namespace velmora::gui
