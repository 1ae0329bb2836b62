#include "gui/frame/page_builder.h"

#include "calculations/page_text.h"
#include "gui/accessibility/accessibility.h"
#include "gui/accessibility/announcer.h"
#include "gui/carry/carry.h"
#include "gui/note/calculation_note.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/field_focus.h"
#include "gui/frame/field_menus.h"
#include "gui/frame/handler_frame.h"
#include "gui/help/explanation.h"
#include "gui/help/help_window.h"
#include "gui/frame/page_marks.h"
#include "gui/frame/page_state.h"
#include "gui/frame/result_menus.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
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

namespace {

QString text_of(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Builds one page from its definition, part by part.
class PageBuilder {
public:
    explicit PageBuilder(const calc::PageDefinition& definition)
        : definition_(definition), page_(new QWidget), state_(new PageState(page_, definition)),
          layout_(new QVBoxLayout(page_))
    {
        mark_as_grouping(page_);
    }

    BuiltPage build(QObject* receiver, const std::function<void()>& handler)
    {
        if (!definition_.group.empty())
            add_form();
        else if (definition_.chart)
            add_chart(*definition_.chart); // a page without a form: its chart first, its button below
        add_button();
        if (definition_.widget == calc::ResultWidget::Label)
            add_result_label();
        else if (definition_.widget == calc::ResultWidget::TextArea)
            add_result_text();
        else
            layout_->addWidget(make_remark_line()); // under the button, hidden until a remark applies
        if (definition_.chart && !definition_.group.empty())
            add_chart(*definition_.chart);
        explain();
        wire(receiver, handler);
        return {.widget = page_, .state = state_};
    }

private:
    void add_form()
    {
        auto* group = new QGroupBox(text_of(definition_.group), page_);
        auto* form = new QFormLayout(group);
        layout_->addWidget(group);
        for (const calc::Row& row : definition_.rows) {
            const QString label = QString::fromStdString(calc::label_of(row));
            QWidget* widget = nullptr;
            if (row.items.empty()) {
                auto* field = new QLineEdit(text_of(row.initial));
                manage_focus(field);
                add_field_menu(field, state_);
                widget = field;
            } else {
                auto* choice = new QComboBox;
                for (std::string_view item : row.items)
                    choice->addItem(text_of(item));
                add_focus_ring(choice);
                widget = choice;
            }
            widget->setObjectName(text_of(row.name));
            form->addRow(label, widget); // the label becomes the field's buddy and accessible name
            state_->add_row(widget);
        }
    }

    void add_button()
    {
        button_ = new QPushButton(text_of(definition_.button), page_);
        // Return and Enter press the focused button, as Space does.
        button_->setAutoDefault(true);
        add_focus_ring(button_);
        layout_->addWidget(button_);
    }

    void add_result_label()
    {
        // Marked before it has its text (accessibility.h).
        auto* label = new QLabel;
        mark_as_result(label);
        label->setText(QString::fromStdString(calc::initial_result_text(definition_)));
        label->setObjectName(text_of(definition_.result_name));
        auto* line = new ResultLine(page_, label);
        make_copyable(label, state_);
        add_focus_ring(label);
        layout_->addWidget(line);
        result_ = label;
        state_->set_result(label);
        line->set_remark(make_remark_line());
    }

    // Under the result, empty and hidden until a remark applies to it.
    QLabel* make_remark_line()
    {
        auto* remark = new QLabel;
        mark_as_result(remark);
        remark->setObjectName(u"remark_line"_s);
        remark->setWordWrap(true);
        remark->setTextInteractionFlags(Qt::TextSelectableByMouse);
        dress_remark_line(remark);
        remark->hide();
        state_->set_remark_line(remark);
        return remark;
    }

    void add_result_text()
    {
        auto* text = new QTextEdit(page_);
        text->setObjectName(text_of(definition_.result_name));
        text->setMaximumHeight(150);
        // Editable, but Tab moves on through the window instead of typing a tab.
        text->setTabChangesFocus(true);
        // A text area shows no label of its own: it is named for its page.
        text->setAccessibleName(u"Résultat : "_s + text_of(definition_.title));
        add_note_menu(text, state_);
        add_focus_ring(text);
        layout_->addWidget(text);
        result_ = text;
        state_->set_result(text);
        // Under the text area, as tall as its text and no taller.
        QLabel* remark = make_remark_line();
        remark->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        layout_->addWidget(remark);
    }

    void add_chart(const calc::Chart& look)
    {
        auto* chart = new ChartPanel(page_);
        chart->setObjectName(text_of(look.name));
        // Named with its figure's title from the start: a screen reader
        // arriving on an empty chart said « graphique » alone.
        chart->setAccessibleName(text_of(look.title));
        chart_ = chart;
        add_note_actions(chart, state_);
        layout_->addWidget(chart);
        state_->set_chart(chart);
    }

    // The explanation on the button, the result widget and the chart, and on
    // each form row its own (its symbol line, then the page's formula), made
    // when first asked for. A field's accessible description is its symbol
    // line in words, made when a screen reader asks (spoken_description; a
    // list tells its other choices instead, accessibility.h).
    void explain()
    {
        const std::shared_ptr<const PageExplanation>& page = state_->explanation();
        // A screen reader is told the tooltip in words (accessibility.h).
        button_->setToolTip(with_help_keys(french_typography(text_of(definition_.tooltip))));
        attach_explanation(button_, page);
        if (result_)
            attach_explanation(result_, page);
        if (chart_)
            attach_explanation(chart_, page);
        for (qsizetype i = 0; i < state_->rows().size(); ++i)
            attach_explanation(state_->rows().at(i), page, i);
    }

    // Return in the fields and lists presses the button; the button runs the
    // handler; Ctrl+Shift+C copies the last computation's note.
    void wire(QObject* receiver, const std::function<void()>& handler)
    {
        for (QWidget* row : state_->rows()) {
            if (auto* field = qobject_cast<QLineEdit*>(row))
                QObject::connect(field, &QLineEdit::returnPressed, button_, &QPushButton::click);
            else if (auto* choice = qobject_cast<QComboBox*>(row))
                new ChoiceKeys(choice, button_);
        }
        // Whatever the handler lets out ends here, in the page (run_handler).
        const std::function<void()> run = handler ? handler : [state = state_] { compute(*state); };
        QObject::connect(button_, &QPushButton::clicked, receiver ? receiver : state_,
                         [state = state_, run] { run_handler(*state, run); });
        watch_page_state(*state_);
        // Anywhere in the page (field, list, button, result, chart).
        auto* note = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), page_);
        note->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(note, &QShortcut::activated, page_, [state = state_] {
            copy_note(*state, QApplication::focusWidget());
        });
        // Ctrl+Shift+R, and the chart's « Reporter dans ».
        add_carrying(*state_);
    }

    const calc::PageDefinition& definition_;
    QWidget* page_;
    PageState* state_;
    QVBoxLayout* layout_;
    QPushButton* button_ = nullptr;
    QWidget* result_ = nullptr;
    ChartPanel* chart_ = nullptr;
};

} // namespace

BuiltPage build_page(const calc::PageDefinition& definition, QObject* receiver,
                     const std::function<void()>& handler)
{
    return PageBuilder(definition).build(receiver, handler);
}

QLineEdit* BuiltPage::field(std::string_view name) const
{
    return widget->findChild<QLineEdit*>(text_of(name));
}

QComboBox* BuiltPage::choice(std::string_view name) const
{
    return widget->findChild<QComboBox*>(text_of(name));
}

QLabel* BuiltPage::label() const
{
    return qobject_cast<QLabel*>(state->result());
}

QTextEdit* BuiltPage::text_area() const
{
    return qobject_cast<QTextEdit*>(state->result());
}

ChartPanel* BuiltPage::chart() const
{
    return state->chart();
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

QTabWidget* build_domain_frame(QWidget* tab, const QString& title, std::initializer_list<BuiltPage> pages)
{
    mark_as_grouping(tab);
    auto* layout = new QVBoxLayout(tab);
    auto* title_label = new QLabel(title, tab);
    title_label->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    layout->addWidget(title_label);
    auto* sub_tabs = new QTabWidget(tab);
    sub_tabs->setObjectName(QStringLiteral("sub_tabs"));
    layout->addWidget(sub_tabs);
    for (const BuiltPage& page : pages) {
        sub_tabs->addTab(in_scroll_area(page.widget), page.state->title());
        page.state->set_domain_title(title);
    }
    // The pages are built before their tab bar, so Tab would reach the bar
    // after the forms below it: put it first, where it stands on screen, and
    // the pages after it in their order.
    QWidget* previous = sub_tabs->tabBar();
    for (const BuiltPage& page : pages) {
        QWidget::setTabOrder(previous, page.widget);
        previous = page.widget;
    }
    return sub_tabs;
}

} // namespace velmora::gui
