// A result label copied out the way a user does it: reached with Tab from the
// page's button, selected and copied from its context menu (clicked with the
// mouse), or selected by dragging across part of it and copied with Ctrl+C.
// Every event goes through the window, as the platform delivers a user's.
#include "application.h"
#include "gui/frame/page_state.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMenu>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace velmora::test;
using velmora::Velmora;

namespace {

const QString kSentinel = QStringLiteral("presse-papiers intact");

// An entry's text as the user reads it: no mnemonic marker, no shortcut.
QString shown_text(const QAction* action)
{
    return action->text().section(u'\t', 0, 0).remove(u'&');
}

QAction* entry(QMenu* menu, const QString& text)
{
    const auto actions = menu->actions();
    for (QAction* action : actions) {
        if (!action->isSeparator() && shown_text(action) == text)
            return action;
    }
    return nullptr;
}

QWindow* window_of(QWidget* widget)
{
    return widget->window()->windowHandle();
}

QPoint in_window(QWidget* widget, QPoint point)
{
    return widget->mapTo(widget->window(), point);
}

// A right click on the label, through its window: the window turns the press
// into the context menu request. Returns the menu that opened, if any.
QMenu* open_menu(QLabel* label)
{
    const QPoint where(4, label->height() / 2);
    QTest::mouseClick(window_of(label), Qt::RightButton, {}, in_window(label, where));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// A right click in the middle of a result (a label, or a text area's
// viewport), through its window. Returns the menu that opened, if any.
QMenu* open_menu_on(QWidget* result)
{
    QWidget* clicked = result;
    if (auto* area = qobject_cast<QTextEdit*>(result))
        clicked = area->viewport();
    QTest::mouseClick(window_of(clicked), Qt::RightButton, {}, in_window(clicked, clicked->rect().center()));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The note's two entries of a result's menu as it opens now: the text shown
// and whether it can be chosen, "" where the entry is missing.
struct NoteEntries {
    QString note;
    bool note_enabled = false;
    QString journal;
    bool journal_enabled = false;
};

NoteEntries note_entries(QWidget* result)
{
    NoteEntries found;
    QMenu* menu = open_menu_on(result);
    if (!menu) {
        QTest::qFail("no menu opened", __FILE__, __LINE__);
        return found;
    }
    const auto actions = menu->actions();
    for (QAction* action : actions) {
        const QString text = shown_text(action);
        if (text.startsWith(QStringLiteral("Copier la note"))) {
            found.note = text;
            found.note_enabled = action->isEnabled();
        } else if (text.startsWith(QStringLiteral("Copier le journal"))) {
            found.journal = text;
            found.journal_enabled = action->isEnabled();
        }
    }
    menu->close();
    return found;
}

// Clicks the entry with the mouse, where the menu shows it.
void click_entry(QMenu* menu, QAction* action)
{
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

// The x where the character at `index` of the label's text begins.
int x_of_boundary(const QLabel* label, qsizetype index)
{
    return label->contentsRect().left()
        + QFontMetrics(label->font()).horizontalAdvance(label->text().left(index));
}

} // namespace

class TestResultCopy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { window.reset(); }

    void tab_from_button_reaches_result_data() { add_result_pages(); }
    void tab_from_button_reaches_result();
    void menu_select_all_then_copy_data() { add_result_pages(); }
    void menu_select_all_then_copy();
    void menu_copy_without_selection_copies_all_data() { add_result_pages(); }
    void menu_copy_without_selection_copies_all();
    void ctrl_c_copies_a_mouse_selection_data() { add_result_pages(); }
    void ctrl_c_copies_a_mouse_selection();
    void note_entries_follow_the_session_data();
    void note_entries_follow_the_session();

private:
    static void add_result_pages();
    // The page of the running row, shown, its result computed by a click on
    // its button; nullptr (and a failure) when the page or label is missing.
    QLabel* computed_result();

    std::unique_ptr<Velmora> window;
    QPushButton* button = nullptr; // the button of the page computed_result() showed
};

void TestResultCopy::initTestCase()
{
    // The menu entries in Qt's French words, as the program shows them.
    velmora::setup_application(*qApp);
}

void TestResultCopy::init()
{
    window = std::make_unique<Velmora>();
    // The window puts the focus in its first field once activated; the user
    // starts from there.
    QVERIFY(show_active(*window));
    QApplication::clipboard()->setText(kSentinel);
}

// Every page whose result is a label.
void TestResultCopy::add_result_pages()
{
    QTest::addColumn<QString>("page_title");
    QTest::addColumn<QString>("label_name");
    Velmora scratch;
    for (const QString& title : page_titles(scratch)) {
        const velmora::gui::PageState* state = velmora::gui::PageState::of(page_titled(scratch, title));
        if (!state || state->definition().widget != velmora::calc::ResultWidget::Label)
            continue;
        const std::string_view name = state->definition().result_name;
        const QString label_name = QString::fromUtf8(name.data(), qsizetype(name.size()));
        QTest::newRow(qPrintable(label_name)) << title << label_name;
    }
}

QLabel* TestResultCopy::computed_result()
{
    QFETCH(QString, page_title);
    QFETCH(QString, label_name);
    QWidget* page = show_page(*window, page_title);
    if (!page) {
        qWarning("no page %s", qPrintable(page_title));
        return nullptr;
    }
    auto* label = page->findChild<QLabel*>(label_name);
    button = page->findChild<QPushButton*>();
    if (!label || !button)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    return label;
}

// The user presses the button, then Tab: the focus is on the result, which
// the keyboard selects and Ctrl+C copies.
void TestResultCopy::tab_from_button_reaches_result()
{
    QLabel* label = computed_result();
    QVERIFY(label);
    QVERIFY(wait_for_focus(button));
    QTest::keyClick(window_of(label), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), label);
    // Selected from the keyboard alone: Home, then Shift+End.
    QTest::keyClick(window_of(label), Qt::Key_Home);
    QTest::keyClick(window_of(label), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(label->selectedText(), label->text());
    QTest::keyClick(window_of(label), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), label->text());
}

// "Tout sélectionner", then "Copier", both clicked in the label's menu, put
// the whole result on the clipboard.
void TestResultCopy::menu_select_all_then_copy()
{
    QLabel* label = computed_result();
    QVERIFY(label);
    QVERIFY(!label->text().endsWith(u'-')); // a result, not the initial text

    QMenu* menu = open_menu(label);
    QVERIFY(menu);
    QAction* select_all = entry(menu, QStringLiteral("Tout sélectionner"));
    QVERIFY(select_all && select_all->isEnabled());
    click_entry(menu, select_all);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(label->selectedText(), label->text());
    QCOMPARE(QApplication::clipboard()->text(), kSentinel); // selecting copies nothing

    menu = open_menu(label);
    QVERIFY(menu);
    QAction* copy = entry(menu, QStringLiteral("Copier"));
    QVERIFY(copy && copy->isEnabled());
    click_entry(menu, copy);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::clipboard()->text(), label->text());
}

// Nothing selected: "Copier" is never greyed on a result that has a text,
// and it copies the whole result; so does Ctrl+C on the focused label.
void TestResultCopy::menu_copy_without_selection_copies_all()
{
    QLabel* label = computed_result();
    QVERIFY(label);
    QVERIFY(!label->hasSelectedText());
    QMenu* menu = open_menu(label);
    QVERIFY(menu);
    QAction* copy = entry(menu, QStringLiteral("Copier"));
    QVERIFY(copy);
    QVERIFY(copy->isEnabled());
    click_entry(menu, copy);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::clipboard()->text(), label->text());

    QApplication::clipboard()->setText(kSentinel);
    QVERIFY(focus_in_active_window(*window, label));
    QVERIFY(!label->hasSelectedText());
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), label->text());
}

// Dragging across the number alone (between the prefix and the unit) and
// pressing Ctrl+C copies exactly that part.
void TestResultCopy::ctrl_c_copies_a_mouse_selection()
{
    QLabel* label = computed_result();
    QVERIFY(label);
    const QString text = label->text();
    const qsizetype from = text.indexOf(u": ") + 2;
    const qsizetype to = text.lastIndexOf(u' ');
    QVERIFY2(from >= 2 && to > from, qPrintable(text));
    const int y = label->height() / 2;
    const QPoint start(x_of_boundary(label, from), y);
    const QPoint end(x_of_boundary(label, to), y);
    QVERIFY2(end.x() < label->width(), "the result is wider than its label");

    QWindow* w = window_of(label);
    QTest::mousePress(w, Qt::LeftButton, {}, in_window(label, start));
    QTest::mouseMove(w, in_window(label, (start + end) / 2));
    QTest::mouseMove(w, in_window(label, end));
    QTest::mouseRelease(w, Qt::LeftButton, {}, in_window(label, end));
    QCOMPARE(label->selectedText(), text.mid(from, to - from));
    QCOMPARE(QApplication::clipboard()->text(), kSentinel); // no copy until asked

    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text.mid(from, to - from));
    QCOMPARE(label->text(), text);

    // The menu's "Copier" copies the same part, not the whole result.
    QApplication::clipboard()->setText(kSentinel);
    QMenu* menu = open_menu(label);
    QVERIFY(menu);
    QAction* copy = entry(menu, QStringLiteral("Copier"));
    QVERIFY(copy && copy->isEnabled());
    click_entry(menu, copy);
    QCOMPARE(QApplication::clipboard()->text(), text.mid(from, to - from));
}

void TestResultCopy::note_entries_follow_the_session_data()
{
    QTest::addColumn<QString>("page_title");
    QTest::addColumn<QString>("other_page"); // computed on meanwhile
    QTest::newRow("a result label") << "Calcul de Diamètres" << "Analyse de Vitesses";
    QTest::newRow("a text area") << "Charge Polluante" << "Calcul HMT";
}

// The note's entries of a result's menu, as the session goes on: before the
// page's first computation its note is greyed and so is the journal, empty;
// after it the note can be copied and the journal counts one computation,
// then two once another page has computed, in words.
void TestResultCopy::note_entries_follow_the_session()
{
    QFETCH(QString, page_title);
    QFETCH(QString, other_page);
    QWidget* page = show_page(*window, page_title);
    QVERIFY(page);
    QWidget* result = result_widget(page);
    QVERIFY(result);
    const QString note = QStringLiteral("Copier la note de calcul");

    NoteEntries before = note_entries(result);
    QCOMPARE(before.note, note);
    QVERIFY(!before.note_enabled);
    QCOMPARE(before.journal, QStringLiteral("Copier le journal… (0 calcul)"));
    QVERIFY(!before.journal_enabled);

    QVERIFY(press(page));
    NoteEntries once = note_entries(result);
    QCOMPARE(once.note, note);
    QVERIFY(once.note_enabled);
    QCOMPARE(once.journal, QStringLiteral("Copier le journal… (1 calcul)"));
    QVERIFY(once.journal_enabled);

    QWidget* other = show_page(*window, other_page);
    QVERIFY(other);
    QVERIFY(press(other));
    // The other page's own menu: its note, and the same journal.
    NoteEntries there = note_entries(result_widget(other));
    QVERIFY(there.note_enabled);
    QCOMPARE(there.journal, QStringLiteral("Copier le journal… (2 calculs)"));
    show_page(*window, page_title);
    NoteEntries twice = note_entries(result);
    QVERIFY(twice.note_enabled);
    QCOMPARE(twice.journal, QStringLiteral("Copier le journal… (2 calculs)"));
    QVERIFY(twice.journal_enabled);
}

VELMORA_TEST_MAIN(TestResultCopy)
#include "tst_result_copy.moc"
