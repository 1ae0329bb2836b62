// The network sizing tab's pages at work: which fields a method reads, what
// computes, an error followed by a success. What each page shows for typed
// values is in tst_page_results' table, their layout in tst_pages.
#include "gui/network_sizing.h"
#include "gui_test_support.h"
#include "test_main.h"

#include <QLabel>

#include <cmath>

using namespace velmora::test;
using velmora::gui::NetworkSizingTab;

namespace {
const QString kDiameterButton = QStringLiteral("Calculer Diamètre");
const QString kHeadLossButton = QStringLiteral("Calculer Pertes de Charge");
const QString kVelocityButton = QStringLiteral("Calculer Vitesse");
} // namespace

class TestNetworkSizing : public QObject {
    Q_OBJECT
private slots:
    void colebrook_needs_readable_fields();
    void only_the_button_computes();
    void error_then_success();
    void each_nominal_diameter_on_the_page_data();
    void each_nominal_diameter_on_the_page();
};

// All three fields are read before the method is looked at.
void TestNetworkSizing::colebrook_needs_readable_fields()
{
    for (const char* name : {"flow_rate_input", "slope_input", "roughness_input"}) {
        NetworkSizingTab tab; // each field unreadable alone
        QVERIFY(choose(&tab, "method_combo", "Colebrook"));
        QVERIFY(type_into(&tab, name, "1.2.3"));
        QVERIFY(press(&tab, kDiameterButton));
        QCOMPARE(result_text(&tab, "diameter_result"), kError);
    }
}

void TestNetworkSizing::only_the_button_computes()
{
    NetworkSizingTab tab;
    QVERIFY(press(&tab, kVelocityButton));
    const QString shown = result_text(&tab, "vel_result");
    QVERIFY(type_into(&tab, "vel_diameter_input", "400"));
    QCOMPARE(result_text(&tab, "vel_result"), shown);
    QVERIFY(choose(&tab, "method_combo", "Colebrook"));
    QCOMPARE(result_text(&tab, "diameter_result"), QStringLiteral("Diamètre recommandé: -"));
    // Other pages are untouched by a calculation.
    QCOMPARE(result_text(&tab, "hl_result"), QStringLiteral("Pertes de charge: -"));
}

void TestNetworkSizing::error_then_success()
{
    NetworkSizingTab tab;
    QLineEdit* diameter = field(&tab, "hl_diameter_input");
    QVERIFY(diameter);
    QVERIFY(type_into(&tab, "hl_diameter_input", "12,5"));
    QVERIFY(press(&tab, kHeadLossButton));
    QCOMPARE(result_text(&tab, "hl_result"), kError);
    QCOMPARE(diameter->text(), QStringLiteral("12,5"));
    QVERIFY(type_into(&tab, "hl_diameter_input", "200"));
    QVERIFY(press(&tab, kHeadLossButton));
    QCOMPARE(result_text(&tab, "hl_result"), QStringLiteral("Pertes de charge: 0.92 m"));
    QCOMPARE(diameter->text(), QStringLiteral("200"));
}

void TestNetworkSizing::each_nominal_diameter_on_the_page_data()
{
    QTest::addColumn<int>("before"); // the entry before it, 0 for the first
    QTest::addColumn<int>("dn");
    const int series[] = {150, 200, 250, 300, 350, 400, 450, 500, 600, 700,
                          800, 900, 1000, 1100, 1200, 1400, 1500, 1600, 1800, 2000};
    int before = 0;
    for (const int dn : series) {
        QTest::addRow("DN %d", dn) << before << dn;
        before = dn;
    }
}

// A flow whose diameter is 0.4 mm above the entry before each DN (100 mm for
// the first) shows that DN retained on the remark line. The flow comes from
// Manning's formula solved for Q, here: Q = π·D^(8/3)·S^(1/2) / (4^(5/3)·n).
void TestNetworkSizing::each_nominal_diameter_on_the_page()
{
    QFETCH(int, before);
    QFETCH(int, dn);
    NetworkSizingTab tab;
    QWidget* page = page_titled(&tab, u"Calcul de Diamètres");
    QVERIFY(page);
    const double diameter_mm = (before == 0 ? 100 : before) + 0.4;
    const double slope = 0.01;
    const double n = 0.012;
    const double flow = 3.14159 * std::pow(diameter_mm / 1000, 8.0 / 3.0) * std::sqrt(slope)
        / (std::pow(4.0, 5.0 / 3.0) * n);
    QVERIFY(fill(page, QStringLiteral("flow_rate_input=%1;slope_input=0.01;roughness_input=0.012")
                           .arg(flow * 1000, 0, 'g', 17)));
    QVERIFY(press(page));
    QCOMPARE(result_text(page, QStringLiteral("diameter_result")),
             QStringLiteral("Diamètre recommandé: %1 mm").arg(diameter_mm, 0, 'f', 1));
    auto* line = page->findChild<QLabel*>(QStringLiteral("remark_line"));
    QVERIFY(line);
    const QStringList lines = plain_spaces(line->text()).split(u'\n');
    const QString retained = QStringLiteral("• DN %1 retenu, diamètre intérieur suivant de la série DN/ID du "
                                            "programme (DN 150 à 2000, EN 476)")
                                 .arg(dn);
    QVERIFY2(lines.contains(retained), qPrintable(line->text()));
}

VELMORA_TEST_MAIN(TestNetworkSizing)
#include "tst_network_sizing.moc"
