// Cost of every button handler, from the click's slot to the replaced result
// (and, for chart pages, the redrawn figure painted once). Run with
// `-median 9` for medians; figures are per call.
#include "gui/chart_panel.h"
#include "gui_test_support.h"
#include "main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <vector>

class BenchHandlers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void handler_data();
    void handler();
    void click_and_repaint_data();
    void click_and_repaint();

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

QTEST_MAIN(BenchHandlers)
#include "bench_handlers.moc"
