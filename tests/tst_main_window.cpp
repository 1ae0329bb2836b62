#include "gui/environmental_tools.h"
#include "gui/network_sizing.h"
#include "gui/pumping_stations.h"
#include "gui/stormwater_management.h"
#include "main_window.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

using velmora::Velmora;

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void window_properties();
    void opens_on_first_tab_and_page();
    void domain_tabs_in_order();
    void icon_pixels_data();
    void icon_pixels();
    void window_uses_the_icon();
};

void TestMainWindow::window_properties()
{
    Velmora window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Velmora - Suite de Calcul Hydraulique Urbain"));
    QCOMPARE(window.geometry(), QRect(100, 100, 1200, 800));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), QRect(100, 100, 1200, 800));
    QCOMPARE(window.centralWidget(), window.tabs);
    QCOMPARE(window.tabs->objectName(), QStringLiteral("tabs"));
    QVERIFY(!window.findChild<QMenuBar*>());
    QVERIFY(!window.findChild<QToolBar*>());
    QVERIFY(!window.findChild<QStatusBar*>());
}

void TestMainWindow::opens_on_first_tab_and_page()
{
    Velmora window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.tabs->currentIndex(), 0);
    for (int i = 0; i < window.tabs->count(); ++i) {
        auto* sub_tabs = window.tabs->widget(i)->findChild<QTabWidget*>("sub_tabs");
        QVERIFY(sub_tabs);
        QCOMPARE(sub_tabs->currentIndex(), 0);
    }
}

void TestMainWindow::domain_tabs_in_order()
{
    Velmora window;
    const QStringList titles{"Dimensionnement de Réseaux", "Gestion des Eaux Pluviales",
                             "Stations de Pompage", "Outils Environnementaux"};
    QCOMPARE(window.tabs->count(), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(window.tabs->tabText(i), titles[i]);
        // Each domain tab carries its own title above its pages.
        auto* heading = window.tabs->widget(i)->findChild<QLabel*>();
        QCOMPARE(heading->text(), titles[i]);
    }
    using namespace velmora::gui;
    QVERIFY(qobject_cast<NetworkSizingTab*>(window.tabs->widget(0)));
    QVERIFY(qobject_cast<StormwaterManagementTab*>(window.tabs->widget(1)));
    QVERIFY(qobject_cast<PumpingStationsTab*>(window.tabs->widget(2)));
    QVERIFY(qobject_cast<EnvironmentalToolsTab*>(window.tabs->widget(3)));
}

void TestMainWindow::icon_pixels_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");
    const QColor pipe(100, 100, 100);
    const QColor water(0, 100, 200);
    const QColor clear(0, 0, 0, 0);
    QTest::newRow("corner is transparent") << QPoint(0, 0) << clear;
    QTest::newRow("below the pipe") << QPoint(16, 25) << clear;
    QTest::newRow("above the pipe") << QPoint(10, 5) << clear;
    QTest::newRow("pipe body") << QPoint(16, 13) << pipe;
    QTest::newRow("pipe body, lower edge") << QPoint(13, 19) << pipe;
    QTest::newRow("rounded left end") << QPoint(3, 16) << pipe;
    QTest::newRow("first water circle") << QPoint(10, 16) << water;
    QTest::newRow("second water circle") << QPoint(16, 16) << water;
    QTest::newRow("third water circle") << QPoint(22, 16) << water;
    QTest::newRow("lower drop") << QPoint(29, 12) << water;
    QTest::newRow("upper drop") << QPoint(29, 9) << water;
}

void TestMainWindow::icon_pixels()
{
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    const QImage image = velmora::create_water_icon().pixmap(32, 32).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    const QColor actual = image.pixelColor(pixel);
    if (colour.alpha() == 0) {
        QCOMPARE(actual.alpha(), 0);
        return;
    }
    // The upper drop is only 2 px wide, so its pixels are partly covered by the
    // antialiased edge: the colour must match, the opacity may fall short.
    QVERIFY2(std::abs(actual.red() - colour.red()) <= 2 && std::abs(actual.green() - colour.green()) <= 2
                 && std::abs(actual.blue() - colour.blue()) <= 2,
             qPrintable(actual.name(QColor::HexArgb)));
    QVERIFY(actual.alpha() >= (QTest::currentDataTag() == QByteArray("upper drop") ? 192 : 255));
}

void TestMainWindow::window_uses_the_icon()
{
    Velmora window;
    const QImage expected = velmora::create_water_icon().pixmap(32, 32).toImage();
    QCOMPARE(window.windowIcon().pixmap(32, 32).toImage(), expected);
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
