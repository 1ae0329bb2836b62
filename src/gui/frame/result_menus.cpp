#include "gui/frame/result_menus.h"

#include "gui/carry/carry.h"
#include "gui/note/calculation_note.h"
#include "gui/charts/chart_panel.h"
#include "gui/note/journal.h"
#include "gui/note/note_print.h"
#include "gui/note/title_block_dialog.h"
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
// last note, copied or printed (greyed before its first computation), the
// session's journal, copied or printed, and the notes' title block.
void add_note_actions(QMenu* menu, PageState* state, QWidget* source)
{
    QAction* note = menu->addAction(note_action_text(), source, [state, source] {
        copy_note(*state, source);
    });
    note->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    note->setEnabled(state->last() != nullptr);
    QAction* print = menu->addAction(print_note_action_text(), source, [state, source] { print_note(*state, source); });
    print->setShortcut(QKeySequence::Print);
    print->setEnabled(state->last() != nullptr);
    const qsizetype size = state->journal() ? state->journal()->size() : 0;
    QAction* journal = menu->addAction(journal_action_text(size), source,
                                       [state, source] { copy_journal(state->journal(), source); });
    journal->setEnabled(size > 0);
    QAction* print_all = menu->addAction(print_journal_action_text(), source,
                                         [state, source] { print_journal(state->journal(), source); });
    print_all->setEnabled(size > 0);
    QAction* title_block = menu->addAction(title_block_action_text(), source,
                                           [state, source] { edit_title_block(state->journal(), source); });
    title_block->setEnabled(state->journal() != nullptr);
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
    // `print`: the journal's print entry, enabled with it.
    JournalEntry(ChartPanel* chart, QAction* action, QAction* print, PageState* state)
        : QObject(action), chart_(chart), action_(action), print_(print), state_(state)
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
        print_->setEnabled(size > 0);
    }

    ChartPanel* chart_;
    QAction* action_;
    QAction* print_;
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
    // No shortcut on the chart's entries: the window's Ctrl+P is the one.
    auto* print = new QAction(print_note_action_text(), chart);
    print->setEnabled(false);
    QObject::connect(print, &QAction::triggered, chart, [state, chart] { print_note(*state, chart); });
    auto* journal = new QAction(chart);
    auto* print_all = new QAction(print_journal_action_text(), chart);
    new JournalEntry(chart, journal, print_all, state);
    QObject::connect(journal, &QAction::triggered, chart, [state, chart] { copy_journal(state->journal(), chart); });
    QObject::connect(print_all, &QAction::triggered, chart, [state, chart] { print_journal(state->journal(), chart); });
    auto* title_block = new QAction(title_block_action_text(), chart);
    QObject::connect(title_block, &QAction::triggered, chart,
                     [state, chart] { edit_title_block(state->journal(), chart); });
    QObject::connect(state, &PageState::computed, note, [note, print] {
        note->setEnabled(true);
        print->setEnabled(true);
    });
    chart->addAction(note);
    chart->addAction(print);
    chart->addAction(journal);
    chart->addAction(print_all);
    chart->addAction(title_block);
}

} // namespace velmora::gui
