#include "gui/frame/page_builder.h"

#include "gui/accessibility/accessibility.h"
#include "gui/accessibility/announcer.h"
#include "gui/note/calculation_note.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/field_focus.h"
#include "gui/frame/handler_frame.h"
#include "gui/help/help_window.h"
#include "gui/frame/page_marks.h"
#include "gui/frame/page_state.h"
#include "gui/frame/result_menus.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

#include <memory>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// The keys of a closed selection list. Return or keypad Enter presses the
// page's button, as in a text field (a list ignores the key; an open list's
// popup takes it first, to choose its entry). On Qt 6.4 a choice changed with
// the arrow keys is told: Orca 43 looks for the new choice among the list's
// selected children, finds none and says nothing. (Orca 48, with Qt 6.8, says
// it from the list's new name: no second time there.)
class ChoiceKeys : public QObject {
public:
    ChoiceKeys(QComboBox* choice, QPushButton* button) : QObject(choice), button_(button)
    {
        choice->installEventFilter(this);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QObject::connect(choice, &QComboBox::currentTextChanged, this, [this, choice](const QString& text) {
            if (keyed_)
                announce(choice, text);
        });
#endif
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button_) {
            button_->click();
            return true;
        }
        // Ctrl+Tab and Ctrl+Shift+Tab belong to the page's tab widget, which
        // moves to the next or previous page. A list took the tab character
        // that the X server sends with Ctrl+Tab for the first letter of a
        // choice to look for, and kept the key: passed on, it goes up to
        // the pages as from a field.
        const bool page_key = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (page_key && (key->modifiers() & Qt::ControlModifier)) {
            event->ignore();
            return true;
        }
        // A change of choice during this key press is the user's, from the keyboard.
        keyed_ = true;
        QMetaObject::invokeMethod(this, [this] { keyed_ = false; }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QPushButton> button_;
    bool keyed_ = false;
};

// The place of a result label in its page. A label's new text asks its parent's
// layout to recompute, which relayouts and repaints the whole window at every
// result; here the label's parent has no layout, so a new result repaints the
// label alone. The line takes the page's width (a result such as 1e308 written
// out in full is over 300 digits: it is clipped, never widens the window) and
// the height of one line of text, growing like a plain label where the page has
// room to spare; the label fills it. The remark line, when a remark shows,
// stands right under the result's text, which stays where it was: the line
// keeps room for it on both sides of the text's middle.
class ResultLine : public QWidget {
public:
    ResultLine(QWidget* parent, QLabel* label) : QWidget(parent), label_(label)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label_->setParent(this);
    }

    void set_remark(QLabel* remark)
    {
        remark_ = remark;
        remark_->setParent(this);
    }

    QSize sizeHint() const override { return {0, label_height() + 2 * remark_height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override
    {
        // A child's text or visibility changed: its height may have.
        if (event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            place();
        }
        return QWidget::event(event);
    }

    void resizeEvent(QResizeEvent* /*event*/) override { place(); }

private:
    bool remark_shown() const { return remark_ && !remark_->isHidden(); }

    // One line of the label's font: what its size hint comes to for its one
    // line of text, without laying that text out. A selectable label lays its
    // text out in a rich-text document, about half a million instructions a
    // label at start-up, for pages that are not even shown.
    int label_height() const
    {
        const QMargins margins = label_->contentsMargins();
        return label_->fontMetrics().height() + margins.top() + margins.bottom() + 2 * label_->margin();
    }

    int remark_height() const { return remark_shown() ? remark_->heightForWidth(std::max(width(), 1)) : 0; }

    void place()
    {
        label_->setGeometry(rect());
        if (remark_shown())
            remark_->setGeometry(0, (height() + label_height()) / 2, width(), remark_height());
    }

    QLabel* label_;
    QLabel* remark_ = nullptr;
};

} // namespace

PageBuilder::PageBuilder(const QString& group_title)
    : page_(new QWidget), state_(new PageState(page_)), layout_(new QVBoxLayout(page_))
{
    mark_as_grouping(page_);
    if (group_title.isEmpty())
        return;
    auto* group = new QGroupBox(group_title, page_);
    form_ = new QFormLayout(group);
    layout_->addWidget(group);
}

QLineEdit* PageBuilder::add_field(const QString& label, const char* name, const QString& text)
{
    auto* field = new QLineEdit(text);
    field->setObjectName(QLatin1String(name));
    form_->addRow(label, field); // the label becomes the field's buddy and accessible name
    rows_.append(field);
    state_->add_row(field, label);
    manage_focus(field);
    return field;
}

QComboBox* PageBuilder::add_choice(const QString& label, const char* name,
                                   const QStringList& items)
{
    auto* choice = new QComboBox;
    choice->setObjectName(QLatin1String(name));
    choice->addItems(items);
    form_->addRow(label, choice);
    rows_.append(choice);
    state_->add_row(choice, label);
    add_focus_frame(choice);
    return choice;
}

void PageBuilder::make_button(const QString& text)
{
    auto* button = new QPushButton(text, page_);
    // Return and Enter press the focused button, as Space does.
    button->setAutoDefault(true);
    add_focus_frame(button);
    button_ = button;
    layout_->addWidget(button);
}

QLabel* PageBuilder::add_result_label(const char* name, const QString& initial_text)
{
    // Marked before it has its text (accessibility.h).
    auto* label = new QLabel;
    mark_as_result(label);
    label->setText(initial_text);
    label->setObjectName(QLatin1String(name));
    auto* line = new ResultLine(page_, label);
    make_copyable(label, state_);
    add_focus_frame(label);
    layout_->addWidget(line);
    result_ = label;
    state_->set_result(label);
    line->set_remark(make_remark_line());
    return label;
}

// Under the result, empty and hidden until a remark applies to it.
QLabel* PageBuilder::make_remark_line()
{
    auto* remark = new QLabel;
    mark_as_result(remark);
    remark->setObjectName(u"remark_line"_s);
    remark->setWordWrap(true);
    remark->setTextInteractionFlags(Qt::TextSelectableByMouse);
    remark->hide();
    state_->set_remark_line(remark);
    return remark;
}

QTextEdit* PageBuilder::add_result_text(const char* name)
{
    auto* text = new QTextEdit(page_);
    text->setObjectName(QLatin1String(name));
    text->setMaximumHeight(150);
    // Editable, but Tab moves on through the window instead of typing a tab.
    text->setTabChangesFocus(true);
    add_note_menu(text, state_);
    add_focus_frame(text);
    layout_->addWidget(text);
    result_ = text;
    state_->set_result(text);
    // Under the text area, as tall as its text and no taller.
    QLabel* remark = make_remark_line();
    remark->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout_->addWidget(remark);
    return text;
}

ChartPanel* PageBuilder::add_chart(const char* name, const QString& title)
{
    auto* chart = new ChartPanel(page_);
    chart->setObjectName(QLatin1String(name));
    // A screen reader arriving on an empty chart said « graphique » alone.
    chart->setAccessibleName(title);
    chart_ = chart;
    add_note_actions(chart, state_);
    layout_->addWidget(chart);
    state_->set_chart(chart);
    return chart;
}

void PageBuilder::explain(const Explanation& explanation)
{
    auto page = std::make_shared<const Explanation>(explanation);
    state_->set_explanation(page);
    if (button_) {
        // A screen reader is told it in words (accessibility.h).
        button_->setToolTip(with_help_keys(french_typography(explanation.tooltip)));
        attach_explanation(button_, page);
    }
    if (result_)
        attach_explanation(result_, page);
    if (chart_)
        attach_explanation(chart_, page);
    // The symbols come one per form row, in the rows' order. A field's
    // accessible description is its symbol line in words, made when a screen
    // reader asks (spoken_description; Shift+F1's summary says it too; a list
    // tells a screen reader its other choices instead, accessibility.h).
    const qsizetype rows = std::min(rows_.size(), explanation.symbols.size());
    for (qsizetype i = 0; i < rows; ++i)
        attach_explanation(rows_.at(i), page, i);
}

QWidget* PageBuilder::page()
{
    if (finished_)
        return page_;
    finished_ = true;
    if (!button_)
        return page_;
    // Every row, whether added before the button or after it.
    for (QWidget* row : std::as_const(rows_)) {
        if (auto* field = qobject_cast<QLineEdit*>(row))
            QObject::connect(field, &QLineEdit::returnPressed, button_, &QPushButton::click);
        else if (auto* choice = qobject_cast<QComboBox*>(row))
            new ChoiceKeys(choice, button_);
    }
    if (handler_) {
        QObject::connect(button_, &QPushButton::clicked, receiver_,
                         [state = state_, handler = handler_] { run_handler(*state, handler); });
    }
    watch_page_state(*state_);
    // Anywhere in the page (field, list, button, result, chart).
    auto* note = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), page_);
    note->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(note, &QShortcut::activated, page_, [state = state_] {
        copy_note(*state, QApplication::focusWidget());
    });
    return page_;
}

namespace {

// Scrolls `bar` so that the span [start, start + extent) of its content
// shows in a view `room` long: whole where it fits, else its middle part.
void bring_span_into_view(QScrollBar* bar, int start, int extent, int room)
{
    const int shown = bar->value();
    if (extent > room)
        bar->setValue(start + (extent - room) / 2);
    else if (start < shown)
        bar->setValue(start);
    else if (start + extent > shown + room)
        bar->setValue(start + extent - room);
}

// The whole of `widget` in the view of `area` where it fits, else its middle
// part, as large as the view; nothing moves when it shows already.
void bring_into_view(QScrollArea* area, const QWidget* widget)
{
    const QPoint at = widget->mapTo(area->widget(), QPoint(0, 0));
    const QSize view = area->viewport()->size();
    bring_span_into_view(area->horizontalScrollBar(), at.x(), widget->width(), view.width());
    bring_span_into_view(area->verticalScrollBar(), at.y(), widget->height(), view.height());
}

// A page scrolls rather than squeezes where the window is smaller than it
// needs: its own layout and widgets unchanged inside a frameless scroll area
// whose bars appear only then. The area takes no Tab stop of its own.
QScrollArea* in_scroll_area(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(page);
    // What the keyboard focus arrives on comes into view, whatever brought it
    // there (Tab, Shift+Tab, Ctrl+Tab, a shortcut). The scroll area follows
    // Tab by itself only to the caret a widget reports, and a chart reports
    // none: it stayed below the view. Queued, this comes after the area's own
    // move. A click lands on what the user sees already.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget* /*old*/, QWidget* now) {
        if (!now || QGuiApplication::mouseButtons() != Qt::NoButton || !area->widget()->isAncestorOf(now))
            return;
        QMetaObject::invokeMethod(
            area, [area, focused = QPointer<QWidget>(now)] {
                if (focused && focused->hasFocus())
                    bring_into_view(area, focused);
            },
            Qt::QueuedConnection);
    });
    return area;
}

} // namespace

QTabWidget* build_domain_frame(QWidget* tab, const QString& title,
                               std::initializer_list<TitledPage> pages)
{
    mark_as_grouping(tab);
    auto* layout = new QVBoxLayout(tab);
    auto* title_label = new QLabel(title, tab);
    title_label->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    layout->addWidget(title_label);
    auto* sub_tabs = new QTabWidget(tab);
    sub_tabs->setObjectName(QStringLiteral("sub_tabs"));
    layout->addWidget(sub_tabs);
    for (const TitledPage& page : pages) {
        sub_tabs->addTab(in_scroll_area(page.page), page.title);
        if (auto* state = PageState::of(page.page))
            state->set_titles(page.title, title);
        // A text area shows no label of its own: it is named for its page.
        const auto areas = page.page->findChildren<QTextEdit*>();
        for (QTextEdit* area : areas)
            area->setAccessibleName(QStringLiteral("Résultat : ") + page.title);
    }
    // The pages are built before their tab bar, so Tab would reach the bar
    // after the forms below it: put it first, where it stands on screen, and
    // the pages after it in their order.
    QWidget* previous = sub_tabs->tabBar();
    for (const TitledPage& page : pages) {
        QWidget::setTabOrder(previous, page.page);
        previous = page.page;
    }
    return sub_tabs;
}

} // namespace velmora::gui
