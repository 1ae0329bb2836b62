#include "gui/frame/result_menus.h"

#include "gui/carry/carry.h"
#include "gui/note/calculation_note.h"
#include "gui/charts/chart_panel.h"
#include "gui/note/journal.h"
#include "gui/frame/page_state.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTextEdit>

namespace velmora::gui {

namespace {

// The calculation note's entries of a result's or a chart's menu: the page's
// last note (greyed before its first computation) and the session's journal.
void add_note_actions(QMenu* menu, PageState* state, QWidget* source)
{
    QAction* note = menu->addAction(note_action_text(), source, [state, source] {
        copy_note(*state, source);
    });
    note->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    note->setEnabled(state->last() != nullptr);
    const qsizetype size = state->journal() ? state->journal()->size() : 0;
    QAction* journal = menu->addAction(journal_action_text(size), source,
                                       [state, source] { copy_journal(state->journal(), source); });
    journal->setEnabled(size > 0);
}

// The selection, or with nothing selected the whole result: copying a result
// is one step.
void copy_result(QLabel* label)
{
    QGuiApplication::clipboard()->setText(label->hasSelectedText() ? label->selectedText()
                                                                   : label->text());
}

// Ctrl+C on a result label with nothing selected copies the whole result (the
// label itself copies only a selection).
class CopyWhole : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            auto* label = qobject_cast<QLabel*>(watched);
            if (label && !label->hasSelectedText() && !label->text().isEmpty()) {
                copy_result(label);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// A chart's journal entry, which names the session's size: kept current while
// the chart's page is the one in view, brought up to date when it comes into
// view. Every chart's entry renamed on every computation cost each handler
// about a microsecond.
class JournalEntry : public QObject {
public:
    JournalEntry(ChartPanel* chart, QAction* action, PageState* state)
        : QObject(action), chart_(chart), action_(action), state_(state)
    {
        refresh();
        chart->installEventFilter(this);
        QObject::connect(state, &PageState::journal_grew, this, [this] {
            if (chart_->isVisibleTo(chart_->window()))
                refresh();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            refresh();
        return QObject::eventFilter(watched, event);
    }

private:
    void refresh()
    {
        const qsizetype size = state_->journal() ? state_->journal()->size() : 0;
        if (size == named_)
            return;
        named_ = size;
        action_->setText(journal_action_text(size));
        action_->setEnabled(size > 0);
    }

    ChartPanel* chart_;
    QAction* action_;
    PageState* state_;
    qsizetype named_ = -1;
};

} // namespace

// Results are copied into reports: selected with the mouse or the keyboard
// (Tab reaches the label), copied with Ctrl+C or from its context menu. Qt
// 6.4 gives a plain-text label no menu of its own, so it gets the Copy and
// Select All of Qt's text widgets, in Qt's own words and translation, and the
// calculation note's entries.
void make_copyable(QLabel* label, PageState* state)
{
    label->installEventFilter(new CopyWhole(label));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(label, &QWidget::customContextMenuRequested, label, [label, state](QPoint pos) {
        auto* menu = new QMenu(label);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* copy = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"),
                                        label, [label] { copy_result(label); });
        copy->setShortcut(QKeySequence::Copy);
        copy->setEnabled(!label->text().isEmpty());
        menu->addSeparator();
        QAction* select_all =
            menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), label,
                            [label] { label->setSelection(0, int(label->text().size())); });
        select_all->setShortcut(QKeySequence::SelectAll);
        menu->addSeparator();
        add_note_actions(menu, state, label);
        add_carry_menu(menu, *state);
        menu->popup(label->mapToGlobal(pos));
    });
}

// A text area's own menu (Qt's, translated), with the calculation note's entries.
void add_note_menu(QTextEdit* text, PageState* state)
{
    text->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(text, &QWidget::customContextMenuRequested, text, [text, state](QPoint pos) {
        QMenu* menu = text->createStandardContextMenu(pos);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        add_note_actions(menu, state, text);
        add_carry_menu(menu, *state);
        menu->popup(text->viewport()->mapToGlobal(pos));
    });
}

// A chart's menu is made of its actions: the note's join them, kept current
// as the page computes and the journal grows.
void add_note_actions(ChartPanel* chart, PageState* state)
{
    auto* note = new QAction(note_action_text(), chart);
    note->setEnabled(false);
    QObject::connect(note, &QAction::triggered, chart, [state, chart] { copy_note(*state, chart); });
    auto* journal = new QAction(chart);
    new JournalEntry(chart, journal, state);
    QObject::connect(journal, &QAction::triggered, chart, [state, chart] { copy_journal(state->journal(), chart); });
    QObject::connect(state, &PageState::computed, note, [note] { note->setEnabled(true); });
    chart->addAction(note);
    chart->addAction(journal);
}

} // namespace velmora::gui
