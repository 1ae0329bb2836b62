// Cost of every button handler, from the click's slot to the replaced result
// (and, for chart pages, the redrawn figure painted once), of a calculation
// note built and put on the clipboard, and of the record a handler keeps for
// it. Run with `-median 9` for medians; figures are per call.
#include "calculations/network_calculations.h"
#include "calculations/network_pages.h"
#include "calculations/page_text.h"
#include "gui/note/calculation_note.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/handler_frame.h"
#include "gui/frame/page_builder.h"
#include "gui/frame/page_state.h"
#include "gui_test_support.h"
#include "main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The median, over `samples` runs of `calls` calls in a row, of the wall time
// per call in ns. For work that grows the session's journal: a fixed number of
// calls, where QBENCHMARK would run as many as its time allows.
template <class Work>
double median_per_call(int samples, int calls, Work work)
{
    std::vector<qint64> times;
    for (int s = 0; s < samples; ++s) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i)
            work();
        times.push_back(timer.nsecsElapsed());
    }
    std::nth_element(times.begin(), times.begin() + samples / 2, times.end());
    return double(times[samples / 2]) / calls;
}

// The note of `page`'s last computation built and put on the clipboard, as
// Ctrl+Shift+C does (without its announcement).
void copy_last_note(QWidget* page)
{
    const auto last = velmora::gui::PageState::of(page)->last();
    QGuiApplication::clipboard()->setMimeData(velmora::gui::note_mime_data(
        velmora::gui::calculation_note(*last, page->devicePixelRatioF())));
}

} // namespace

class BenchHandlers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void handler_data();
    void handler();
    void click_and_repaint_data();
    void click_and_repaint();
    void note_copy_data();
    void note_copy();
    void first_chart_note_data();
    void first_chart_note();
    void recording_data();
    void recording();

private:
    velmora::Velmora* window = nullptr;
};

void BenchHandlers::initTestCase()
{
    window = new velmora::Velmora;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void BenchHandlers::handler_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("bad_field"); // empty: the initial values

    auto row = [](const char* tag, const char* page, const char* bad = "") {
        QTest::newRow(tag) << QString::fromUtf8(page) << QString::fromUtf8(bad);
    };
    row("diameter", "Calcul de Diamètres");
    row("head loss", "Pertes de Charge");
    row("velocity", "Analyse de Vitesses");
    row("velocity, unreadable field", "Analyse de Vitesses", "vel_slope_input");
    row("rainfall intensity", "Intensité de Pluie");
    row("retention volume", "Bassins de Rétention");
    row("peak flow", "Débits de Pointe");
    row("IDF chart", "Courbes IDF");
    row("HMT", "Calcul HMT");
    row("pump selection and curve", "Sélection de Pompes");
    row("pump selection, unreadable field", "Sélection de Pompes", "required_head_input");
    row("reservoir", "Dimensionnement Réservoirs");
    row("power", "Calcul de Puissance");
    row("pollutant loads", "Charge Polluante");
    row("treatment plant", "Stations d'Épuration");
    row("water balance and chart", "Bilan Hydrique");
}

void BenchHandlers::handler()
{
    QFETCH(QString, page);
    QFETCH(QString, bad_field);

    QWidget* page_widget = velmora::test::show_page(*window, page);
    QVERIFY(page_widget);
    QPushButton* push = velmora::test::button(page_widget);
    QVERIFY(push);
    QLineEdit* bad = bad_field.isEmpty() ? nullptr : velmora::test::field(page_widget, bad_field);
    QVERIFY(bad_field.isEmpty() || bad);
    QString saved;
    if (bad) {
        saved = bad->text();
        bad->setText(QStringLiteral("12,5"));
    }
    // A failed handler leaves the chart alone, so only a success repaints it.
    auto* chart = bad ? nullptr : page_widget->findChild<velmora::gui::ChartPanel*>();
    QTest::qWait(1); // settle the tab switch's own repaint

    QBENCHMARK {
        push->click();
        if (chart)
            chart->viewport()->repaint(); // the redraw is part of the cost
    }
    if (bad)
        bad->setText(saved);
}

// A click that changes a label result, with the relayout and repaint it causes,
// run at once rather than on Qt's update timer, so that the wall time is the
// work alone. Before each click the result is set back to its initial text and
// that repaint done, outside the measure; the median of 51 clicks is reported.
// "long fields": every field of the page holds a 30,000-character number
// ("2.000…").
void BenchHandlers::click_and_repaint_data()
{
    QTest::addColumn<QString>("page"); // empty: no click at all
    QTest::addColumn<bool>("long_fields");
    // No click at all: the cost of the measure itself.
    QTest::newRow("no click") << QString() << false;
    const struct {
        const char* tag;
        const char* page;
    } pages[] = {
        {.tag = "diameter", .page = "Calcul de Diamètres"},
        {.tag = "head loss", .page = "Pertes de Charge"},
        {.tag = "velocity", .page = "Analyse de Vitesses"},
        {.tag = "rainfall", .page = "Intensité de Pluie"},
        {.tag = "retention", .page = "Bassins de Rétention"},
        {.tag = "peak flow", .page = "Débits de Pointe"},
        {.tag = "HMT", .page = "Calcul HMT"},
        {.tag = "reservoir", .page = "Dimensionnement Réservoirs"},
        {.tag = "power", .page = "Calcul de Puissance"},
        {.tag = "pollutant loads (text area)", .page = "Charge Polluante"},
    };
    for (const auto& p : pages) {
        for (bool long_fields : {false, true})
            QTest::addRow("%s%s", p.tag, long_fields ? ", long fields" : "")
                << QString::fromUtf8(p.page) << long_fields;
    }
}

void BenchHandlers::click_and_repaint()
{
    QFETCH(QString, page);
    QFETCH(bool, long_fields);

    const bool click = !page.isEmpty();
    QWidget* page_widget =
        velmora::test::show_page(*window, click ? page : QStringLiteral("Calcul de Diamètres"));
    QVERIFY(page_widget);
    QPushButton* push = velmora::test::button(page_widget);
    QVERIFY(push);
    const auto fields = page_widget->findChildren<QLineEdit*>();
    QStringList saved;
    for (QLineEdit* f : fields) {
        saved << f->text();
        if (long_fields)
            f->setText(QStringLiteral("2.") + QString(29'998, u'0'));
    }
    QLabel* label = nullptr;
    for (QLabel* l : page_widget->findChildren<QLabel*>()) {
        if (l->objectName().endsWith(QLatin1String("_result")))
            label = l;
    }
    auto* area = page_widget->findChild<QTextEdit*>();
    QVERIFY(label || area);
    QTest::qWait(20); // settle the tab switch's own layout and repaint

    // Runs at once what the click left for the event loop: its posted events
    // (the layout request among them), then the repaint Qt would run on its
    // next update tick.
    QWidget* top = window;
    auto settle = [top] {
        QCoreApplication::sendPostedEvents();
        QEvent update(QEvent::UpdateRequest); // paints the dirty region only
        QCoreApplication::sendEvent(top, &update);
    };
    std::vector<qint64> times;
    for (int i = 0; i < 51; ++i) {
        if (area)
            area->clear();
        else
            label->setText(QStringLiteral("-"));
        settle();
        QElapsedTimer timer;
        timer.start();
        if (click)
            push->click();
        settle();
        times.push_back(timer.nsecsElapsed());
    }
    std::nth_element(times.begin(), times.begin() + 25, times.end());
    QTest::setBenchmarkResult(double(times[25]), QTest::WalltimeNanoseconds);

    for (qsizetype k = 0; k < fields.size(); ++k)
        fields[k]->setText(saved[k]);
    QTest::qWait(20);
}

// A note built and copied again from the same computation: on a chart page
// its picture comes from the cache of drawn figures.
void BenchHandlers::note_copy_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("text page (diameter)") << u"Calcul de Diamètres"_s;
    QTest::newRow("text page, long (pollutant loads)") << u"Charge Polluante"_s;
    QTest::newRow("chart page, repeated (water balance)") << u"Bilan Hydrique"_s;
    QTest::newRow("chart page, repeated (IDF curves)") << u"Courbes IDF"_s;
}

void BenchHandlers::note_copy()
{
    QFETCH(QString, page);
    QWidget* page_widget = velmora::test::show_page(*window, page);
    QVERIFY(page_widget);
    QPushButton* push = velmora::test::button(page_widget);
    QVERIFY(push);
    push->click();
    QVERIFY(velmora::gui::PageState::of(page_widget)->last());
    copy_last_note(page_widget); // fills the figure cache
    QBENCHMARK {
        copy_last_note(page_widget);
    }
}

// The first note of each new figure: the chart drawn again into a picture.
// Each sample computes the page with a new value in `field` (outside the
// measure), then builds and copies its note once; median of 21.
void BenchHandlers::first_chart_note_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::newRow("chart page, first (water balance)") << u"Bilan Hydrique"_s << u"inflow_input"_s;
    QTest::newRow("chart page, first (pump curve)") << u"Sélection de Pompes"_s << u"required_flow_input"_s;
}

void BenchHandlers::first_chart_note()
{
    QFETCH(QString, page);
    QFETCH(QString, field);
    QWidget* page_widget = velmora::test::show_page(*window, page);
    QVERIFY(page_widget);
    QPushButton* push = velmora::test::button(page_widget);
    QLineEdit* edit = velmora::test::field(page_widget, field);
    QVERIFY(push && edit);
    const QString saved = edit->text();
    // Qt Test may run this function more than once: the values go on from
    // one run to the next, each figure new.
    static int value = 200;
    std::vector<qint64> times;
    for (int i = 0; i < 21; ++i) {
        edit->setText(QString::number(value++));
        push->click();
        QElapsedTimer timer;
        timer.start();
        copy_last_note(page_widget);
        times.push_back(timer.nsecsElapsed());
    }
    std::nth_element(times.begin(), times.begin() + 10, times.end());
    QTest::setBenchmarkResult(double(times[10]), QTest::WalltimeNanoseconds);
    edit->setText(saved);
    push->click();
}

// What the record of a computation costs a handler: the formula written
// through its worksheet beside the same arithmetic on plain doubles; a page's
// record (the form as it stands, then the journal) alone; one handler run
// with its page's record and the same handler keeping none.
void BenchHandlers::recording_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("Manning diameter, plain arithmetic") << u"plain"_s;
    QTest::newRow("Manning diameter, through its worksheet") << u"worksheet"_s;
    QTest::newRow("page record, begin and end (diameter, 4 rows)") << u"record Calcul de Diamètres"_s;
    QTest::newRow("page record, begin and end (pollutant loads, 6 rows)") << u"record Charge Polluante"_s;
    QTest::newRow("diameter page's formula from its definition (inputs, steps, outcome)") << u"definition"_s;
}

void BenchHandlers::recording()
{
    QFETCH(QString, what);
    constexpr int kSamples = 15;
    constexpr int kCalls = 1000;
    volatile double sink = 0; // keeps the plain arithmetic from being optimised away
    double ns = 0;
    if (what == u"plain"_s) {
        volatile double flow = 0.1;
        ns = median_per_call(kSamples, kCalls, [&] {
            const double k = std::pow(4.0, 5.0 / 3.0);
            sink = std::pow(k * flow * 0.012 / (velmora::calc::kPagePi * std::pow(0.01, 0.5)), 0.375);
        });
    } else if (what == u"worksheet"_s) {
        ns = median_per_call(kSamples, kCalls, [&] {
            velmora::calc::Worksheet sheet;
            sink = velmora::calc::manning_pipe_diameter(sheet.input("Q", 0.1), sheet.input("S", 0.01),
                                                        sheet.input("n", 0.012),
                                                        sheet.constant({.symbol = "π", .value = velmora::calc::kPagePi}))
                       .value();
        });
    } else if (what.startsWith(u"record "_s)) {
        QWidget* page = velmora::test::page_titled(*window, what.mid(7));
        QVERIFY(page);
        velmora::gui::PageState* state = velmora::gui::PageState::of(page);
        QVERIFY(state);
        ns = median_per_call(kSamples, kCalls, [state] {
            state->begin();
            state->end();
        });
    } else {
        const velmora::calc::PageDefinition& diameter = velmora::calc::diameter_page();
        ns = median_per_call(kSamples, kCalls, [&] {
            velmora::calc::Worksheet sheet;
            const velmora::calc::Inputs inputs = velmora::calc::initial_inputs(diameter, sheet);
            sink = diameter.formula(sheet, inputs).values.front();
        });
    }
    QCoreApplication::processEvents(); // the announcements the handlers made
    QTest::setBenchmarkResult(ns, QTest::WalltimeNanoseconds);
}

QTEST_MAIN(BenchHandlers)
#include "bench_handlers.moc"
