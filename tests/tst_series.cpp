// « Faire varier ce paramètre… »: a page's results over the values of one
// field, in a table and a curve, computed apart from the page.

#include "calculations/page_text.h"
#include "calculations/series.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/page_state.h"
#include "gui/note/journal.h"
#include "gui/series/series_model.h"
#include "gui/series/series_window.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "numbers/number_format.h"
#include "numbers/number_parse.h"
#include "test_main.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using velmora::Velmora;
using velmora::gui::PageState;
using velmora::gui::SeriesModel;
using velmora::gui::SeriesWindow;
using namespace velmora::test;

namespace {

// The page's fields that a series can vary: its text fields.
QList<QLineEdit*> numeric_fields(PageState& state)
{
    // The list keeps the order of rows(), because an index into it is the only thing passed from
    // the data function to the test. A field counted on one window must be found at the same index
    // on another.
    QList<QLineEdit*> fields;
    for (QWidget* row : state.rows()) {
        // Rows of another kind fail the cast and are left out without taking up an index.
        if (auto* line = qobject_cast<QLineEdit*>(row))
            fields << line;
    }
    return fields;
}

// Opens the field's series window, switches it to a pasted list and fills that in, one value per
// line. Returns nullptr when either input is not found under its object name, so a renamed widget
// shows up here.
SeriesWindow* list_series(PageState& state, QLineEdit* field, const QStringList& lines)
{
    SeriesWindow* window = SeriesWindow::open(state, field);
    auto* kind = window->findChild<QComboBox*>(u"series_kind_combo"_s);
    auto* list = window->findChild<QPlainTextEdit*>(u"series_list_input"_s);
    if (!kind || !list)
        return nullptr;
    kind->setCurrentIndex(1);
    // Joined by line feeds, so an empty string in `lines` becomes a blank line of the pasted text.
    list->setPlainText(lines.join(u'\n'));
    return window;
}

// Stricter than ==: 0.0 and -0.0 differ here, and a NaN matches a NaN with the same bits. A result
// that is merely close does not pass.
bool same_bits(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

} // namespace

// Each test compares what a SeriesWindow computes with what its page shows or should keep. The
// series windows are found among the main window's children, so they are destroyed with it: no
// page, field or series pointer may outlive the test that got it. The class is declared in a .cpp,
// hence the moc include at the end.
class TestSeries : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row, so text typed or series opened by one row cannot
    // reach the next.
    void init() { window = std::make_unique<Velmora>(); }
    // Called after a failed row as well, so a test that returns halfway still leaves nothing
    // behind.
    void cleanup() { window.reset(); }

    void rows_equal_computations_typed_data();
    void rows_equal_computations_typed();
    void spaced_values_data();
    void spaced_values();
    void ranges_that_cannot_be_spaced_data();
    void ranges_that_cannot_be_spaced();
    void listed_values_each_say_why();
    void ten_thousand_values();
    void the_page_is_left_alone();
    void copied_table_holds_numbers();
    void keys_open_and_close();
    void one_window_per_page();
    void logarithmic_values_on_a_logarithmic_axis();
    void pump_rows_say_the_recommendation();
    void curve_on_a_dark_desktop();

private:
    std::unique_ptr<Velmora> window;
};

// One row for each text field of each page that has a state, named like "Calcul de Diamètres,
// slope_input". A field added to a page is covered without a change here.
void TestSeries::rows_equal_computations_typed_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("field");
    // Qt Test runs data functions before init(), when `window` is still null, so the pages are
    // listed from a window of their own. It is gone on return, which is why the rows hold a title
    // and an index, not pointers.
    Velmora scratch;
    for (const QString& title : page_titles(scratch)) {
        PageState* state = PageState::of(page_titled(scratch, title));
        if (!state)
            continue;
        const auto fields = numeric_fields(*state);
        for (int f = 0; f < fields.size(); ++f)
            QTest::addRow("%s, %s", qPrintable(title), qPrintable(fields[f]->objectName())) << title << f;
    }
}

// Three values of a field, as a series and typed one by one on the page:
// the same numbers, bit for bit, the same remarks, the same failures.
void TestSeries::rows_equal_computations_typed()
{
    QFETCH(QString, title);
    QFETCH(int, field);
    QWidget* page = show_page(*window, title);
    QVERIFY(page);
    PageState* state = PageState::of(page);
    QLineEdit* varied = numeric_fields(*state).at(field);
    // A field whose text does not read as a number is varied around 1.
    const double initial = velmora::gui::parse_number(varied->text()).value_or(1);
    QStringList texts;
    // Half, once and three times the page's value: 100 gives 50, 100 and 300. A field at 0 takes
    // the factors themselves, 0.5, 1 and 3, since multiplying would give the same 0 three times.
    for (double factor : {0.5, 1.0, 3.0})
        texts << velmora::gui::format_shortest(initial == 0 ? factor : initial * factor);
    SeriesWindow* series = list_series(*state, varied, texts);
    QVERIFY(series);
    const SeriesModel& model = *series->model();
    QCOMPARE(model.rowCount(), 3);
    // Read before the loop types over the field, and put back after it.
    const QString typed_before = varied->text();

    for (int i = 0; i < 3; ++i) {
        varied->setText(texts[i]);
        QVERIFY(press(page));
        const auto c = state->last();
        QVERIFY(c);
        const velmora::calc::SeriesRow& row = model.rows()[std::size_t(i)];
        // The series must read the listed text to the same double as the page's own parser,
        // otherwise the results below would be compared for different inputs.
        QVERIFY(same_bits(row.varied, velmora::gui::parse_number(texts[i]).value_or(0)));
        // A failed computation has no numbers to compare: the row must be empty, and its single
        // failure text must be the page's remarks joined with bullets.
        if (c->failed) {
            QVERIFY2(row.values.empty(), qPrintable(texts[i]));
            QCOMPARE(QString::fromStdString(row.failure), c->remarks.join(u" • "_s));
            continue;
        }
        // The row may hold more values than the page shows. Only the shown ones are compared,
        // position by position, so both sides must list them in the same order.
        QCOMPARE(qsizetype(row.values.size()) >= c->shown.size(), true);
        for (qsizetype k = 0; k < c->shown.size(); ++k) {
            // Seventeen significant digits tell any two different finite doubles apart, so the
            // message shows a difference even in the last bit.
            QVERIFY2(same_bits(row.values[std::size_t(k)], c->shown[k].value),
                     qPrintable(u"%1 = %2: result %3 is %4 typed, %5 in the series"_s.arg(varied->objectName(), texts[i])
                                    .arg(k)
                                    .arg(c->shown[k].value, 0, 'g', 17)
                                    .arg(row.values[std::size_t(k)], 0, 'g', 17)));
        }
        QStringList remarks;
        for (const std::string& remark : row.remarks)
            remarks << QString::fromStdString(remark);
        // Compared as whole lists: a remark that is missing, added or out of order fails.
        QCOMPARE(remarks, c->remarks);
    }
    varied->setText(typed_before);
}

void TestSeries::spaced_values_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("log");
    QTest::addColumn<double>("middle"); // the value halfway, computed by hand
    // Halfway by difference: (0.001 + 0.05) / 2 = 0.0255.
    QTest::newRow("slopes, linear") << 0.001 << 0.05 << 3 << false << 0.0255;
    // Halfway by ratio: the geometric mean, about 0.00707, far below the linear middle of the same
    // range.
    QTest::newRow("slopes, logarithmic") << 0.001 << 0.05 << 3 << true << std::sqrt(0.001 * 0.05);
    // Gives 10, 7.5, 5, 2.5, 0: a range may run downwards, and a linear one may end on zero.
    QTest::newRow("downwards") << 10.0 << 0.0 << 5 << false << 5.0;
    // Gives -100, -10, -1: with both ends on the same side of zero their ratio is positive, so a
    // logarithmic progression exists.
    QTest::newRow("negative, logarithmic") << -100.0 << -1.0 << 3 << true << -10.0;
    // Steps of 0.1, with 0.4 the fourth of seven values. Neither the step nor the ends are exact
    // in binary, so the last value cannot be trusted to land on 0.7 by repeated addition.
    QTest::newRow("tenths that binary cannot hold") << 0.1 << 0.7 << 7 << false << 0.4;
    // NaN stands for "no middle to check": with two values, index 2 / 2 = 1 is already the far
    // end.
    QTest::newRow("two values") << 1.0 << 2.0 << 2 << false << std::numeric_limits<double>::quiet_NaN();
    // Both ends are finite but their difference, 3.4e308, is beyond the largest double (about
    // 1.8e308). Spacing that subtracts one end from the other gets an infinite step.
    QTest::newRow("near the largest double") << -1.7e308 << 1.7e308 << 5 << false << 0.0;
}

// Both ends exactly as typed, whatever the rounding between; the values in
// order, the middle one where arithmetic puts it.
void TestSeries::spaced_values()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, count);
    QFETCH(bool, log);
    QFETCH(double, middle);
    using velmora::calc::Spacing;
    const auto spaced = velmora::calc::spaced_values(from, to, count, log ? Spacing::Logarithmic : Spacing::Linear);
    QVERIFY(spaced);
    const std::vector<double> values = spaced.value_or(std::vector<double>{});
    QCOMPARE(int(values.size()), count);
    // Compared by bits, without the tolerance allowed to the middle value.
    QVERIFY(same_bits(values.front(), from));
    QVERIFY(same_bits(values.back(), to));
    // Strictly monotonic: no value repeats its neighbour, and every step goes the way the range
    // does. For 10 down to 0 both comparisons are false, so they agree.
    for (std::size_t i = 1; i < values.size(); ++i)
        QVERIFY(values[i] != values[i - 1] && (values[i] > values[i - 1]) == (to > from));
    if (!std::isnan(middle)) {
        // The exact middle for the odd counts used above: index 1 of 3, 2 of 5, 3 of 7.
        const double got = values[values.size() / 2];
        // Four epsilons, relative above 1 and absolute below it. The middle of the range near the
        // largest double must therefore be within about 9e-16 of 0, although its ends are of the
        // order of 1e308.
        QVERIFY2(std::abs(got - middle) <= 4 * std::numeric_limits<double>::epsilon() * std::max(std::abs(middle), 1.0),
                 qPrintable(QString::number(got, 'g', 17)));
    }
}

void TestSeries::ranges_that_cannot_be_spaced_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("log");
    QTest::addColumn<QString>("problem");
    const double inf = std::numeric_limits<double>::infinity();
    // 1 and 10001 lie just outside the accepted counts; 2 and 10000, the limits themselves, are
    // accepted in spaced_values() and ten_thousand_values().
    QTest::newRow("one value") << 1.0 << 2.0 << 1 << false << u"de 2 à 10000 valeurs"_s;
    QTest::newRow("too many") << 1.0 << 2.0 << 10001 << false << u"de 2 à 10000 valeurs"_s;
    QTest::newRow("an infinite end") << 1.0 << inf << 5 << false << u"les bornes doivent être des nombres finis"_s;
    // Zero has no logarithm, so it cannot be an end of the range.
    QTest::newRow("logarithmic from zero") << 0.0 << 1.0 << 5 << true
                                           << u"une progression logarithmique va d'une borne à l'autre sans passer par zéro"_s;
    // Neither end is zero here, but their signs differ, and no constant ratio leads from one to
    // the other.
    QTest::newRow("logarithmic through zero") << -1.0 << 1.0 << 5 << true
                                              << u"une progression logarithmique va d'une borne à l'autre sans passer par zéro"_s;
}

void TestSeries::ranges_that_cannot_be_spaced()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, count);
    QFETCH(bool, log);
    QFETCH(QString, problem);
    using velmora::calc::Spacing;
    const Spacing spacing = log ? Spacing::Logarithmic : Spacing::Linear;
    // The refusal and its reason come from two functions given the same arguments. Both are
    // checked so that a range refused by one is explained by the other.
    QVERIFY(!velmora::calc::spaced_values(from, to, count, spacing));
    QCOMPARE(QString::fromStdString(velmora::calc::spacing_problem(from, to, count, spacing)), problem);
}

// A pasted list: each line its row, a blank line none; a line that is no
// number, an infinite, a not-a-number and a huge value each say why they have
// no result, and the rows around them are computed.
void TestSeries::listed_values_each_say_why()
{
    QWidget* page = show_page(*window, u"Calcul de Diamètres");
    PageState* state = PageState::of(page);
    QLineEdit* slope = field(page, u"slope_input"_s);
    SeriesWindow* series =
        list_series(*state, slope, {u"0.01"_s, u"1,5"_s, u""_s, u"inf"_s, u"nan"_s, u"1e308"_s, u"0"_s, u" 0.02 "_s});
    QVERIFY(series);
    const SeriesModel& model = *series->model();
    // Eight lines, seven rows: the blank one takes no row number. Row 2 is therefore "inf", 3
    // "nan", 4 "1e308", 5 "0" and 6 " 0.02 ".
    QCOMPARE(model.rowCount(), 7);
    const int diameter = model.column_of_result(0);
    QCOMPARE(model.cell_text(0, diameter), u"294.8"_s);
    // The spaces around " 0.02 " must not matter: the cell equals the figure the page gives for
    // 0.02, cut out of its sentence as the third word.
    QCOMPARE(model.cell_text(6, diameter), result_for(page, u"slope_input=0.02"_s).section(u' ', 2, 2));
    // A line that cannot be read keeps its own text in the first column, so the user can find it;
    // its result cell stays empty.
    QCOMPARE(model.cell_text(1, 0), u"1,5"_s);
    QCOMPARE(model.cell_text(1, diameter), QString());
    QCOMPARE(plain_spaces(model.cell_text(1, model.remarks_column())), u"« 1,5 » illisible : le séparateur décimal est le point"_s);
    // Zero: the step and the input that stopped it, as the page says it.
    QVERIFY2(model.cell_text(5, model.remarks_column()).startsWith(u"division par zéro à l'étape D = "_s),
             qPrintable(model.cell_text(5, model.remarks_column())));
    const auto remarks_of = [&model](int row) { return plain_spaces(model.cell_text(row, model.remarks_column())); };
    QVERIFY2(remarks_of(2).startsWith(u"« Pente (m/m): » infini (inf) : aucune grandeur ne l'est"_s), qPrintable(remarks_of(2)));
    QVERIFY2(remarks_of(3).startsWith(u"« Pente (m/m): » n'est pas un nombre (nan)"_s), qPrintable(remarks_of(3)));
    QVERIFY2(remarks_of(4).startsWith(u"pente de 10³⁰⁸ m/m, au-delà de 0.2 m/m : saisie en % ?"_s), qPrintable(remarks_of(4)));
    // Huge figures in a few digits, never a hundred and fifty of them.
    QVERIFY2(remarks_of(4).contains(u"Vps = 9.34·10¹⁵⁴ m/s"_s), qPrintable(remarks_of(4)));
    // The curve leaves out what has no finite value: every point drawn is finite.
    for (const auto& line : series->chart()->drawn().lines) {
        for (const QPointF& p : line.points)
            QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
    }
}

void TestSeries::ten_thousand_values()
{
    QWidget* page = show_page(*window, u"Pertes de Charge");
    PageState* state = PageState::of(page);
    SeriesWindow* series = SeriesWindow::open(*state, field(page, u"hl_flow_input"_s));
    series->findChild<QLineEdit*>(u"series_from_input"_s)->setText(u"0.1"_s);
    series->findChild<QLineEdit*>(u"series_to_input"_s)->setText(u"1000"_s);
    series->findChild<QComboBox*>(u"series_spacing_combo"_s)->setCurrentIndex(1);
    series->findChild<QSpinBox*>(u"series_count_input"_s)->setValue(10000);
    // Read straight after the edits, with no turn of the event loop between, so the rows must
    // already be up to date here.
    QCOMPARE(series->model()->rowCount(), 10000);
    // The ends keep the text typed even with logarithmic spacing, where they could come back as a
    // rounded power.
    QCOMPARE(series->model()->cell_text(0, 0), u"0.1"_s);
    QCOMPARE(series->model()->cell_text(9999, 0), u"1000"_s);
    // Summed over all lines of the curve: one point for each row, none thinned out, however many
    // lines they are spread over.
    qsizetype drawn = 0;
    for (const auto& line : series->chart()->drawn().lines)
        drawn += line.points.size();
    QCOMPARE(drawn, 10000);
    // Told by its title and extent, not ten thousand points read out.
    const QString told = plain_spaces(series->chart()->accessibleDescription());
    QVERIFY2(told.size() < 400, qPrintable(told.left(400)));
    QVERIFY2(told.contains(u"10000 points, Débit (litres par seconde) de 0.1 litres par seconde à 1000 litres par seconde, "
                                   "Pertes de charge (mètres) de 2.073e-05 mètres à 239 mètres."_s), qPrintable(told));
    QCOMPARE(series->chart()->accessibleName(), u"Pertes de charge (m) selon débit"_s);
}

// The series reads the page and touches nothing of it: its fields, its
// result, its journal; copying puts the series in the journal once.
void TestSeries::the_page_is_left_alone()
{
    QWidget* page = show_page(*window, u"Calcul de Diamètres");
    PageState* state = PageState::of(page);
    QVERIFY(press(page));
    const QString result = result_text(page);
    // Counted after the press, so the page's own computation is already in it and any increase
    // below comes from the series.
    const qsizetype journal = state->journal()->size();
    QLineEdit* flow = field(page, u"flow_rate_input"_s);
    SeriesWindow* series = SeriesWindow::open(*state, flow);
    series->findChild<QSpinBox*>(u"series_count_input"_s)->setValue(50);
    // The range was proposed by the window from this 100: the note further down reads from 50 to
    // 200, half to double.
    QCOMPARE(flow->text(), u"100"_s);
    QCOMPARE(result_text(page), result);
    QVERIFY(!state->result()->font().italic());
    // Opening a series and recomputing it with 50 values records nothing; only a copy does.
    QCOMPARE(state->journal()->size(), journal);

    series->copy_table();
    QCOMPARE(state->journal()->size(), journal + 1);
    series->copy_note();
    // The table and the note of an unchanged series share one entry, whichever is copied second.
    QCOMPARE(state->journal()->size(), journal + 1);
    // The note's curve no wider than an A4 page's text, 16 cm at 96 dpi.
    const QRegularExpression picture(u"<img [^>]*width=\"(\\d+)\""_s);
    // The first picture's width, as written in its tag: [^>]* keeps the match inside that tag.
    const auto found = picture.match(QApplication::clipboard()->mimeData()->html());
    QVERIFY(found.hasMatch());
    // 16 cm / 2.54 × 96 = 604.7 pixels, rounded up to 605.
    QVERIFY2(found.captured(1).toInt() <= 605, qPrintable(found.captured(1)));
    const auto entry = state->journal()->entries().constLast();
    QCOMPARE(entry->page_title, u"Variation de Débit — Calcul de Diamètres"_s);
    // Checked before the next statement reads through it.
    QVERIFY(entry->written_note);
    QVERIFY2(plain_spaces(entry->written_note->text).contains(u"Débit (L/s) : de 50 à 200, 50 valeurs, progression linéaire"_s),
             qPrintable(entry->written_note->text.left(600)));
    // A series changed is a series of its own.
    series->findChild<QSpinBox*>(u"series_count_input"_s)->setValue(5);
    series->copy_note();
    // Going from 50 values to 5 is enough to make it another series, so this copy adds the second
    // entry.
    QCOMPARE(state->journal()->size(), journal + 2);
    QCOMPARE(result_text(page), result);
}

// « Copier »: tab-separated text with "." decimals, and HTML whose number
// cells carry their values for a spreadsheet.
void TestSeries::copied_table_holds_numbers()
{
    QWidget* page = show_page(*window, u"Calcul de Diamètres");
    PageState* state = PageState::of(page);
    SeriesWindow* series = list_series(*state, field(page, u"slope_input"_s), {u"0.001"_s, u"0.01"_s, u"0"_s});
    series->copy_table();
    // The clipboard owns this object, so it is read here before anything else is copied.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied);
    const QStringList lines = copied->text().split(u'\n', Qt::SkipEmptyParts);
    // The header and one line for each listed value. SkipEmptyParts keeps a final line feed from
    // counting as a fifth.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], u"Pente (m/m)\tDiamètre recommandé (mm)\tRemarques"_s);
    // The notes' notation: a French desktop's comma in every number's text.
    QVERIFY2(lines[1].startsWith(u"0,001\t454,0\tDN 500 retenu"_s), qPrintable(lines[1]));
    // The failed row keeps its empty result cell, hence two tabs in a row: without it the remark
    // would slide into the diameter column.
    QVERIFY2(lines[3].startsWith(u"0\t\tdivision par zéro"_s), qPrintable(lines[3]));
    const QString html = copied->html();
    // The attribute keeps the point while the visible text has the comma.
    QVERIFY2(html.contains(u"sdval=\"0.001\""_s) && html.contains(u">0,001</td>"_s), qPrintable(html.left(600)));
    // A result as shown, as the notes' tables hold it; the value varied exact.
    QVERIFY2(html.contains(u"sdval=\"454\" sdnum=\"1033;0;0.0\">454,0</td>"_s), qPrintable(html.left(800)));
    QVERIFY(html.contains(u"<th>Pente (m/m)</th>"_s));
}

// Ctrl+R in a field opens its series, the field's menu offers it with its
// key; Escape closes it and gives the focus back to the field.
void TestSeries::keys_open_and_close()
{
    // Shortcuts and focus work only in an active window, so this comes before any key is sent.
    QVERIFY(show_active(*window));
    QWidget* page = show_page(*window, u"Analyse de Vitesses");
    QLineEdit* slope = field(page, u"vel_slope_input"_s);
    QVERIFY(slope);
    QVERIFY(focus_on(slope));
    const auto actions = slope->actions();
    // Exactly one action on the field carries both the menu text and the shortcut.
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.first()->text(), u"Faire varier ce paramètre…"_s);
    QCOMPARE(actions.first()->shortcut(), QKeySequence(u"Ctrl+R"_s));
    QTest::keyClick(slope, Qt::Key_R, Qt::ControlModifier);
    auto* series = window->findChild<SeriesWindow*>();
    QVERIFY(series);
    QTRY_VERIFY(series->isVisible());
    QCOMPARE(series->windowTitle(), u"Variation de Pente — Analyse de Vitesses"_s);
    // Activation comes from the window system some time after show, so it is waited for; the focus
    // is only meaningful after it.
    QTRY_VERIFY(series->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), series->findChild<QLineEdit*>(u"series_from_input"_s));
    // Sent to the input that has the focus, as a real key would be: Escape has to close the window
    // from inside a field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!series->isVisible());
    // The main window must become active again before its field regains the focus, so this is
    // retried, unlike the hiding just above.
    QTRY_COMPARE(QApplication::focusWidget(), slope);
}

// Asked again from another field of the same page: the same window, now
// varying that field; another page has a window of its own.
void TestSeries::one_window_per_page()
{
    QWidget* page = show_page(*window, u"Calcul de Diamètres");
    PageState* state = PageState::of(page);
    SeriesWindow* first = SeriesWindow::open(*state, field(page, u"slope_input"_s));
    SeriesWindow* again = SeriesWindow::open(*state, field(page, u"roughness_input"_s));
    QCOMPARE(again, first);
    QCOMPARE(again->windowTitle(), u"Variation de Rugosité — Calcul de Diamètres"_s);
    QCOMPARE(again->model()->header_text(0), u"Rugosité (n)"_s);
    // The other fields as the page holds them: the slope now among them.
    QVERIFY(again->conditions().fields.contains(u"Pente (m/m) = 0.01"_s));
    // Taken without being shown: a series can be opened for a page that is not the current one.
    QWidget* other = page_titled(*window, u"Pertes de Charge");
    SeriesWindow* second = SeriesWindow::open(*PageState::of(other), field(other, u"hl_flow_input"_s));
    QVERIFY(second != first);
    // Counted over the whole main window: the second request on the first page must not have left
    // a spare window behind.
    QCOMPARE(window->findChildren<SeriesWindow*>().size(), 2);
}

void TestSeries::logarithmic_values_on_a_logarithmic_axis()
{
    QWidget* page = show_page(*window, u"Calcul de Diamètres");
    SeriesWindow* series = SeriesWindow::open(*PageState::of(page), field(page, u"slope_input"_s));
    series->findChild<QLineEdit*>(u"series_from_input"_s)->setText(u"0.001"_s);
    series->findChild<QLineEdit*>(u"series_to_input"_s)->setText(u"0.05"_s);
    // Typed, as an engineer does: the window computes again at each edit.
    QTest::keyClick(series->findChild<QLineEdit*>(u"series_to_input"_s), Qt::Key_End);
    series->findChild<QComboBox*>(u"series_spacing_combo"_s)->setCurrentIndex(1);
    QCOMPARE(series->model()->cell_text(0, 0), u"0.001"_s);
    // The last row is found from the count, because this test leaves the number of values as the
    // window proposes it.
    QCOMPARE(series->model()->cell_text(series->model()->rowCount() - 1, 0), u"0.05"_s);
    const auto axes = series->chart()->chart()->axes(Qt::Horizontal);
    // Changing the spacing must replace the horizontal axis, not add a second one beside it.
    QCOMPARE(axes.size(), 1);
    QVERIFY(qobject_cast<QLogValueAxis*>(axes.first()));
    series->findChild<QComboBox*>(u"series_spacing_combo"_s)->setCurrentIndex(0);
    // Back to linear spacing, the cast fails because the axis is of another type again.
    QVERIFY(!qobject_cast<QLogValueAxis*>(series->chart()->chart()->axes(Qt::Horizontal).first()));
}

void TestSeries::pump_rows_say_the_recommendation()
{
    QWidget* page = show_page(*window, u"Sélection de Pompes");
    PageState* state = PageState::of(page);
    SeriesWindow* series = list_series(*state, field(page, u"required_flow_input"_s), {u"50"_s, u"100"_s});
    QVERIFY(series);
    const SeriesModel& model = *series->model();
    // Column 0 holds the varied value, so a real text column has a higher index.
    QVERIFY(model.text_column() > 0);
    QCOMPARE(model.cell_text(1, model.text_column()), u"Pompe recommandée: Pompe centrifuge 100 m³/h à 30 m"_s);
    // The same sentence as the page's own result for 100, so the two cannot drift apart in
    // wording.
    QCOMPARE(model.cell_text(1, model.text_column()), result_for(page, u"required_flow_input=100"_s));
}

// The curve follows a dark palette as the pages' charts do, its log axis
// included: every text at 4.5:1 on its background, the line its own blue.
void TestSeries::curve_on_a_dark_desktop()
{
    // The palette belongs to the whole application, not to `window`, so cleanup() would not
    // restore it.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark_palette());
    QCoreApplication::processEvents();
    QWidget* page = show_page(*window, u"Calcul de Diamètres");
    SeriesWindow* series = SeriesWindow::open(*PageState::of(page), field(page, u"slope_input"_s));
    series->findChild<QComboBox*>(u"series_spacing_combo"_s)->setCurrentIndex(1);
    QChart* figure = series->chart()->chart();
    const QColor background = figure->backgroundBrush().color();
    // Colours are copied as values while the palette is dark; restoring it later does not change
    // what was collected.
    QList<QColor> texts{figure->titleBrush().color()};
    const auto axes = figure->axes();
    for (const QAbstractAxis* axis : axes)
        texts << axis->labelsBrush().color() << axis->titleBrush().color();
    const auto lines = figure->series();
    // No check may return from here while the dark palette is set, so an empty chart gives an
    // invalid colour, which fails the last comparison instead.
    const QColor line = lines.isEmpty() ? QColor() : qobject_cast<QLineSeries*>(lines.first())->pen().color();
    // Restored before the first check: a failing one returns at once and would leave the following
    // tests on a dark palette.
    QApplication::setPalette(before);
    QCoreApplication::processEvents();

    // Lightness runs from 0 to 255, so this asks for the darkest quarter and proves that the dark
    // palette reached the chart.
    QVERIFY2(background.lightness() < 64, qPrintable(background.name()));
    // With two axes, the contrast loop covers five colours: the title, then the labels and title
    // of each axis.
    QCOMPARE(axes.size(), 2);
    QVERIFY(qobject_cast<QLogValueAxis*>(figure->axes(Qt::Horizontal).value(0)));
    for (const QColor& text : texts)
        QVERIFY2(contrast(text, background) >= 4.5, qPrintable(text.name() + u" on "_s + background.name()));
    QCOMPARE(line, QColor(0, 0, 255));
}

VELMORA_TEST_MAIN(TestSeries)
#include "tst_series.moc"
