// A page shows its own state: a result computed from other values than the
// form now holds is marked stale until the next computation, and the fields
// a computation could not read are marked until they are edited. Arriving on
// a page from the keyboard selects its first field's text, so that typing
// replaces the value; a click places the caret. One table over every page
// with a form.
#include "gui/accessibility/accessibility.h"
#include "gui/accessibility/announcer.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/page_state.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace Qt::StringLiterals;
using namespace velmora::test;
using velmora::Velmora;
using velmora::gui::PageState;

namespace {

const QString kStale = u"Résultat à recalculer\u202F: les données ont changé"_s;

// The page's result as a user reads it: its colour against its background,
// its slant, what it tells a screen reader.
struct ResultLook {
    QColor ink;
    QColor paper;
    bool italic;
    QString description;
};

ResultLook look_of(QWidget* result)
{
    const bool label = qobject_cast<QLabel*>(result) != nullptr;
    const QPalette palette = result->palette();
    return {.ink = palette.color(label ? QPalette::WindowText : QPalette::Text),
            .paper = palette.color(label ? QPalette::Window : QPalette::Base),
            .italic = result->font().italic(),
            .description = result->accessibleDescription()};
}

// A different value for the page's first row: another text, or another choice.
bool change_first_row(PageState& state)
{
    QWidget* row = state.rows().first();
    if (auto* field = qobject_cast<QLineEdit*>(row))
        return type_into(state.page(), field->objectName(), field->text() + u"1"_s);
    auto* list = qobject_cast<QComboBox*>(row);
    if (!list)
        return fail_row(u"first row is neither a field nor a list"_s);
    list->setCurrentIndex((list->currentIndex() + 1) % list->count());
    return true;
}

QLineEdit* first_field(QWidget* page)
{
    const auto fields = page->findChildren<QLineEdit*>();
    return fields.isEmpty() ? nullptr : fields.first();
}

bool accessible_invalid(QLineEdit* field)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
    return iface && iface->state().invalid;
}

} // namespace

class TestPageState : public QObject {
    Q_OBJECT
private slots:
    // The program's own accessible interfaces, as the program installs them.
    void initTestCase() { velmora::gui::install_accessibility(); }
    void init()
    {
        QCoreApplication::processEvents(); // earlier rows' announcements
        window = std::make_unique<Velmora>();
    }
    void cleanup() { window.reset(); }

    void stale_result_data();
    void stale_result();
    void stale_only_after_a_computation();
    void chart_after_a_failure_data();
    void chart_after_a_failure();
    void unreadable_field_data();
    void unreadable_field();
    void arriving_selects_the_first_field_data();
    void arriving_selects_the_first_field();
    void click_places_the_caret();
    void remark_line_reads_as_one_data();
    void remark_line_reads_as_one();

private:
    std::unique_ptr<Velmora> window;
};

void TestPageState::stale_result_data()
{
    QTest::addColumn<QString>("title");
    Velmora scratch;
    for (const QString& title : page_titles(scratch)) {
        QWidget* page = page_titled(scratch, title);
        if (PageState::of(page) && !PageState::of(page)->rows().isEmpty())
            QTest::newRow(qPrintable(title)) << title;
    }
}

// Computed, then one row changed: the result is stale, legible and said once;
// the next computation makes it current again. The text stays as it is.
void TestPageState::stale_result()
{
    QFETCH(QString, title);
    QWidget* page = show_page(*window, title);
    QVERIFY(page);
    PageState* state = PageState::of(page);
    QVERIFY(state);
    QWidget* result = state->result();
    QVERIFY(result);
    const ResultLook fresh_before = look_of(result);
    QVERIFY(press(page));
    const QString computed = result_text(page);
    QVERIFY(!look_of(result).italic);

    QCoreApplication::processEvents();
    QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
    QVERIFY(change_first_row(*state));
    const ResultLook stale = look_of(result);
    QVERIFY(stale.italic);
    QVERIFY2(contrast(stale.ink, stale.paper) >= 4.5,
             qPrintable(stale.ink.name() + u" on "_s + stale.paper.name()));
    QVERIFY(stale.ink != fresh_before.ink);
    QVERIFY2(stale.description.startsWith(kStale), qPrintable(stale.description));
    QCOMPARE(result_text(page), computed);
    if (auto* chart = state->chart()) {
        QVERIFY(chart->is_stale());
        QVERIFY(chart->accessibleDescription().startsWith(kStale));
    }
    // The remarks were made of the same values: stale with it.
    QLabel* remarks = state->remark_line();
    QVERIFY(remarks);
    if (!remarks->isHidden()) {
        const ResultLook remark_look = look_of(remarks);
        QVERIFY(remark_look.italic);
        QVERIFY2(contrast(remark_look.ink, remark_look.paper) >= 4.5, qPrintable(remark_look.ink.name()));
        QCOMPARE(remark_look.description, kStale);
    }
    QTRY_COMPARE(spoken.size(), 1);
    QCOMPARE(spoken.at(0).at(1).toString(), kStale);
    // A second change says nothing more.
    QVERIFY(change_first_row(*state));
    QCoreApplication::processEvents();
    QCOMPARE(spoken.size(), 1);

    QVERIFY(press(page));
    const ResultLook current = look_of(result);
    QVERIFY(!current.italic);
    QCOMPARE(current.ink, fresh_before.ink);
    QVERIFY(!current.description.startsWith(kStale));
    if (auto* chart = state->chart()) {
        QVERIFY(!chart->is_stale());
        QVERIFY(!chart->accessibleDescription().startsWith(kStale));
    }
    QVERIFY(!look_of(remarks).italic);
    QVERIFY(look_of(remarks).description.isEmpty());
}

void TestPageState::chart_after_a_failure_data()
{
    QTest::addColumn<QString>("title");
    Velmora scratch;
    for (const QString& title : page_titles(scratch)) {
        const PageState* state = PageState::of(page_titled(scratch, title));
        if (state && state->chart() && first_field(state->page()))
            QTest::newRow(qPrintable(title)) << title;
    }
}

// A computation that fails leaves the chart as it was drawn, and marks it as
// a stale result is marked: it belongs to no form the page holds, even with
// the failed values typed back. The next computation that draws makes it
// current.
void TestPageState::chart_after_a_failure()
{
    QFETCH(QString, title);
    QWidget* page = show_page(*window, title);
    QVERIFY(page);
    PageState* state = PageState::of(page);
    QVERIFY(state && state->chart());
    velmora::gui::ChartPanel* chart = state->chart();
    QVERIFY(press(page));
    const QString drawn = chart->data_text();
    QVERIFY(!chart->is_stale());
    QLineEdit* field = first_field(page);
    const QString good = field->text();
    QVERIFY(type_into(page, field->objectName(), u"12,5"_s));
    QVERIFY(press(page));
    QCOMPARE(result_text(page), kError);
    QCOMPARE(chart->data_text(), drawn);
    QVERIFY(chart->is_stale());
    QVERIFY2(chart->accessibleDescription().startsWith(kStale), qPrintable(chart->accessibleDescription()));
    // An edit, and the failed value typed back: still behind.
    QVERIFY(type_into(page, field->objectName(), good));
    QVERIFY(type_into(page, field->objectName(), u"12,5"_s));
    QVERIFY(chart->is_stale());
    QVERIFY(type_into(page, field->objectName(), good));
    QVERIFY(press(page));
    QVERIFY(!chart->is_stale());
    QVERIFY(!chart->accessibleDescription().startsWith(kStale));
}

// Before the first computation there is nothing to be stale; typing back the
// computed value makes the result current again.
void TestPageState::stale_only_after_a_computation()
{
    QWidget* page = show_page(*window, u"Calcul HMT");
    QVERIFY(page);
    QWidget* result = PageState::of(page)->result();
    QVERIFY(type_into(page, u"static_head_input"_s, u"21"_s));
    QVERIFY(!look_of(result).italic);
    QVERIFY(press(page));
    QVERIFY(type_into(page, u"static_head_input"_s, u"22"_s));
    QVERIFY(look_of(result).italic);
    QVERIFY(type_into(page, u"static_head_input"_s, u"21"_s));
    QVERIFY(!look_of(result).italic);
}

void TestPageState::unreadable_field_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("why");
    Velmora scratch;
    for (const QString& title : page_titles(scratch)) {
        QWidget* page = page_titled(scratch, title);
        if (first_field(page)) {
            QTest::newRow(qPrintable(title + u", decimal comma"_s))
                << title << u"12,5"_s << u"Valeur illisible\u202F: le séparateur décimal est le point"_s;
        }
    }
    QTest::newRow("a word") << u"Calcul de Diamètres"_s << u"cent"_s << u"Valeur illisible"_s;
    QTest::newRow("a comma, not between digits")
        << u"Bilan Hydrique"_s << u"12,"_s << u"Valeur illisible"_s;
}

// An unreadable field is marked (frame, invalid state, why) and the error
// names it; the focus stays where it was; editing the field clears the mark.
void TestPageState::unreadable_field()
{
    QFETCH(QString, title);
    QFETCH(QString, typed);
    QFETCH(QString, why);
    QWidget* page = show_page(*window, title);
    QVERIFY(page);
    QLineEdit* field = first_field(page);
    QVERIFY(field);
    const QString own_description = field->accessibleDescription();
    QVERIFY(!accessible_invalid(field));
    QVERIFY(type_into(page, field->objectName(), typed));
    auto* button = page->findChild<QPushButton*>();
    QVERIFY(button);
    window->show();
    button->setFocus();
    QVERIFY(press(page));
    QCOMPARE(result_text(page), kError);
    QVERIFY(accessible_invalid(field));
    QCOMPARE(field->accessibleDescription(), why);
    QCOMPARE(field->toolTip(), why);

    // Its frame, drawn in an error colour that stands out from the page.
    QVERIFY(show_exposed(*window));
    const QImage drawn = field->grab().toImage();
    const QColor edge = drawn.pixelColor(drawn.width() / 2, 0);
    const QColor page_colour = field->palette().color(QPalette::Window);
    QVERIFY2(contrast(edge, page_colour) >= 3.0,
             qPrintable(edge.name() + u" on "_s + page_colour.name()));
    QVERIFY(edge.red() > edge.green() && edge.red() > edge.blue());

    // Other fields are not marked.
    const auto fields = page->findChildren<QLineEdit*>();
    for (QLineEdit* other : fields) {
        if (other != field)
            QVERIFY2(!accessible_invalid(other), qPrintable(other->objectName()));
    }

    QVERIFY(type_into(page, field->objectName(), u"12"_s));
    QVERIFY(!accessible_invalid(field));
    QCOMPARE(field->accessibleDescription(), own_description);
}

void TestPageState::arriving_selects_the_first_field_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("key"); // Ctrl+Tab or Ctrl+PgDown
    Velmora scratch;
    const auto all = sub_tab_widgets(&scratch);
    for (QTabWidget* pages : all) {
        // Ctrl+Tab arrives on every page but the first of its tab.
        for (int p = 1; p < pages->count(); ++p) {
            if (first_field(pages->widget(p)))
                QTest::newRow(qPrintable(u"Ctrl+Tab to "_s + pages->tabText(p)))
                    << pages->tabText(p) << int(Qt::Key_Tab);
        }
    }
    QTest::newRow("Ctrl+PgDown to Intensité de Pluie") << u"Intensité de Pluie"_s << int(Qt::Key_PageDown);
}

void TestPageState::arriving_selects_the_first_field()
{
    QFETCH(QString, title);
    QFETCH(int, key);
    QVERIFY(show_active(*window));
    QWidget* target = page_titled(*window, title);
    QVERIFY(target);
    if (key == Qt::Key_Tab) {
        // From the field of the page before it.
        QTabWidget* pages = nullptr;
        int index = -1;
        for (QTabWidget* candidate : sub_tab_widgets(window.get())) {
            for (int p = 0; p < candidate->count(); ++p) {
                if (candidate->tabText(p) == title) {
                    pages = candidate;
                    index = p;
                }
            }
        }
        QVERIFY(pages);
        pages->setCurrentIndex(index - 1);
        QLineEdit* before = first_field(pages->currentWidget());
        if (!before)
            before = first_field(target); // a page without a form before it
        QVERIFY(before);
        show_page(*window, pages->tabText(pages->currentIndex()));
        QVERIFY(focus_on(before));
    }
    // Straight from one field to the other (a screen reader said the tab bar
    // the focus passed through, with the domain's title), the one left
    // keeping its selection as it loses the focus, which a screen reader
    // would say undone, and letting it go once the focus has moved on, as
    // with Tab.
    auto* left = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(left);
    left->selectAll();
    {
        velmora::test::FocusChanges passed([left] { return left->hasSelectedText(); });
        QTest::keyClick(QApplication::focusWidget(), key == Qt::Key_Tab ? Qt::Key_Tab : Qt::Key_PageDown,
                        Qt::ControlModifier);
        QCOMPARE(passed.widgets, QList<QWidget*>{first_field(target)});
        QCOMPARE(passed.read, QList<bool>{true});
    }
    QTRY_VERIFY(!left->hasSelectedText());
    QLineEdit* field = first_field(target);
    QVERIFY(field);
    QVERIFY(wait_for_focus(field));
    QTRY_COMPARE(field->selectedText(), field->text());
    // Typing replaces the value.
    QTest::keyClicks(field, u"7"_s);
    QCOMPARE(field->text(), u"7"_s);
}

// A click in a field puts the caret where it lands, as in any text field:
// only arriving by the keyboard selects the whole value.
void TestPageState::click_places_the_caret()
{
    QVERIFY(show_active(*window));
    QWidget* page = show_page(*window, u"Calcul de Diamètres");
    QVERIFY(page);
    QLineEdit* slope = field(page, u"slope_input"_s);
    QLineEdit* flow = field(page, u"flow_rate_input"_s);
    QVERIFY(slope && flow);
    QCOMPARE(flow->text(), u"100"_s);
    QVERIFY(focus_on(slope));
    // Just past the « 1 », from where the text starts (the caret's place
    // before its first character).
    flow->setCursorPosition(0);
    const int start = flow->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    const QPoint at(start + flow->fontMetrics().horizontalAdvance(u"1"_s) + 1, flow->height() / 2);
    QTest::mouseClick(flow->window()->windowHandle(), Qt::LeftButton, {}, flow->mapTo(flow->window(), at));
    QVERIFY(wait_for_focus(flow));
    QCoreApplication::processEvents();
    QVERIFY2(!flow->hasSelectedText(), qPrintable(flow->selectedText()));
    QCOMPARE(flow->cursorPosition(), 1);
    QTest::keyClicks(flow, u"5"_s);
    QCOMPARE(flow->text(), u"1500"_s);
}

VELMORA_TEST_MAIN(TestPageState)
void TestPageState::remark_line_reads_as_one_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("a light desktop") << false;
    QTest::newRow("a dark desktop") << true;
}

// Under the result's text, not over it; indented, in a colour of its own that
// still reads at 4.5:1 on the page, light or dark; back to it after a stale
// spell.
void TestPageState::remark_line_reads_as_one()
{
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    if (dark) {
        QApplication::setPalette(velmora::test::dark_palette());
        QCoreApplication::processEvents();
    }
    window->show();
    QWidget* page = show_page(*window, u"Calcul de Diamètres");
    QVERIFY(page);
    PageState* state = PageState::of(page);
    QVERIFY(press(page));
    QLabel* line = state->remark_line();
    QVERIFY(line && line->isVisible());
    QCoreApplication::processEvents();
    QWidget* result = state->result();
    // The result's text is centred in its row, the remark line under that text.
    const QRect line_area(line->mapTo(page, QPoint()), line->size());
    const QRect result_area(result->mapTo(page, QPoint()), result->size());
    const int text_bottom = result_area.top() + (result_area.height() + result->fontMetrics().height()) / 2;
    QVERIFY2(line_area.top() >= text_bottom && line_area.bottom() <= result_area.bottom(),
             qPrintable(u"remark line at y = %1 to %2, result's text to y = %3, its row to %4"_s.arg(line_area.top())
                            .arg(line_area.bottom())
                            .arg(text_bottom)
                            .arg(result_area.bottom())));
    // Drawn whole: its row clips nothing of it, and it is as high as its text.
    QCOMPARE(line->visibleRegion().boundingRect(), line->rect());
    QVERIFY(line->height() >= line->heightForWidth(line->width()));
    QVERIFY(line->indent() > 0 || line->contentsMargins().left() > 0);
    const ResultLook remark = look_of(line);
    const ResultLook shown = look_of(result);
    QVERIFY2(remark.ink != shown.ink, qPrintable(remark.ink.name()));
    QVERIFY2(contrast(remark.ink, remark.paper) >= 4.5,
             qPrintable(remark.ink.name() + u" on "_s + remark.paper.name()));
    QCOMPARE(remark.paper, page->palette().color(QPalette::Window));

    QVERIFY(change_first_row(*state));
    QVERIFY(look_of(line).italic);
    QVERIFY(press(page));
    QCOMPARE(look_of(line).ink, remark.ink);
    QVERIFY(!look_of(line).italic);
    QApplication::setPalette(before);
    QCoreApplication::processEvents();
}

#include "tst_page_state.moc"
