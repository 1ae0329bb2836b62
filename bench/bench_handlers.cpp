// Cost of every button handler, from the click's slot to the replaced result
// (and, for chart pages, the redrawn figure painted once). Run with
// `-median 9` for medians; figures are per call.
#include "gui/chart_panel.h"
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
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("bad_field"); // empty: the initial values

    auto row = [](const char* tag, int tab, int page, const char* button, const char* bad = "") {
        QTest::newRow(tag) << tab << page << QString::fromUtf8(button) << QString(bad);
    };
    row("diameter", 0, 0, "Calculer Diamètre");
    row("head loss", 0, 1, "Calculer Pertes de Charge");
    row("velocity", 0, 2, "Calculer Vitesse");
    row("velocity, unreadable field", 0, 2, "Calculer Vitesse", "vel_slope_input");
    row("rainfall intensity", 1, 0, "Calculer Intensité");
    row("retention volume", 1, 1, "Calculer Volume");
    row("peak flow", 1, 2, "Calculer Débit de Pointe");
    row("IDF chart", 1, 3, "Générer Courbe IDF");
    row("HMT", 2, 0, "Calculer HMT");
    row("pump selection and curve", 2, 1, "Sélectionner Pompe");
    row("pump selection, unreadable field", 2, 1, "Sélectionner Pompe", "required_head_input");
    row("reservoir", 2, 2, "Calculer Volume Réservoir");
    row("power", 2, 3, "Calculer Puissance");
    row("pollutant loads", 3, 0, "Calculer Charges Polluantes");
    row("treatment plant", 3, 1, "Dimensionner Station");
    row("water balance and chart", 3, 2, "Calculer Bilan");
}

void BenchHandlers::handler()
{
    QFETCH(int, tab);
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QString, bad_field);

    window->tabs->setCurrentIndex(tab);
    auto* sub_tabs = window->tabs->widget(tab)->findChild<QTabWidget*>("sub_tabs");
    sub_tabs->setCurrentIndex(page);
    QWidget* page_widget = sub_tabs->widget(page);
    QPushButton* push = nullptr;
    for (QPushButton* b : page_widget->findChildren<QPushButton*>())
        if (b->text() == button)
            push = b;
    QVERIFY(push);
    QLineEdit* bad = bad_field.isEmpty() ? nullptr : page_widget->findChild<QLineEdit*>(bad_field);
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
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("long_fields");
    // No click at all: the cost of the measure itself.
    QTest::newRow("no click") << -1 << 0 << false;
    const struct {
        const char* tag;
        int tab, page;
    } pages[] = {
        {"diameter", 0, 0}, {"head loss", 0, 1}, {"velocity", 0, 2},
        {"rainfall", 1, 0}, {"retention", 1, 1}, {"peak flow", 1, 2},
        {"HMT", 2, 0},      {"reservoir", 2, 2}, {"power", 2, 3},
        {"pollutant loads (text area)", 3, 0},
    };
    for (const auto& p : pages) {
        for (bool long_fields : {false, true})
            QTest::addRow("%s%s", p.tag, long_fields ? ", long fields" : "")
                << p.tab << p.page << long_fields;
    }
}

void BenchHandlers::click_and_repaint()
{
    QFETCH(int, tab);
    QFETCH(int, page);
    QFETCH(bool, long_fields);

    const bool click = tab >= 0;
    window->tabs->setCurrentIndex(click ? tab : 0);
    auto* sub_tabs = window->tabs->currentWidget()->findChild<QTabWidget*>("sub_tabs");
    sub_tabs->setCurrentIndex(page);
    QWidget* page_widget = sub_tabs->widget(page);
    auto* push = page_widget->findChild<QPushButton*>();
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
