// Cost of every button handler, from the click's slot to the replaced result
// (and, for chart pages, the redrawn figure painted once). Run with
// `-median 9` for medians; figures are per call.
#include "gui/chart_panel.h"
#include "main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

class BenchHandlers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void handler_data();
    void handler();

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

QTEST_MAIN(BenchHandlers)
#include "bench_handlers.moc"
