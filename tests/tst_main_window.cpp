#include "gui/environmental_tools.h"
#include "gui/network_sizing.h"
#include "gui/pumping_stations.h"
#include "gui/stormwater_management.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

using velmora::Velmora;
using namespace velmora::test;

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void window_properties();
    void opens_on_first_tab_and_page();
    void domain_tabs_in_order();
    void icon_pixels_data();
    void icon_pixels();
    void window_uses_the_icon();
    void icon_at_every_size_data();
    void icon_at_every_size();
    void icon_at_the_pixel_ratio_asked_data();
    void icon_at_the_pixel_ratio_asked();

    void fit_window_data();
    void fit_window();
    void focus_starts_in_first_field();
    void ctrl_page_keys_change_domain_data();
    void ctrl_page_keys_change_domain();
    void ctrl_tab_changes_page();
    void ctrl_tab_goes_round_the_pages();
};

void TestMainWindow::window_properties()
{
    Velmora window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Velmora - Suite de Calcul Hydraulique Urbain"));
    QCOMPARE(window.geometry(), QRect(100, 100, 1200, 800));
    QVERIFY(show_exposed(window));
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
    QVERIFY(show_exposed(window));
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
        QVERIFY(heading);
        QCOMPARE(heading->text(), titles[i]);
    }
    using namespace velmora::gui;
    auto* network = qobject_cast<NetworkSizingTab*>(window.tabs->widget(0));
    auto* stormwater = qobject_cast<StormwaterManagementTab*>(window.tabs->widget(1));
    auto* pumping = qobject_cast<PumpingStationsTab*>(window.tabs->widget(2));
    auto* environment = qobject_cast<EnvironmentalToolsTab*>(window.tabs->widget(3));
    QVERIFY(network && stormwater && pumping && environment);
    // Each keeps its inner tab widget as its member `sub_tabs`.
    const auto sub_tabs_of = [](QWidget* tab) { return tab->findChild<QTabWidget*>(QStringLiteral("sub_tabs")); };
    QCOMPARE(network->sub_tabs, sub_tabs_of(network));
    QCOMPARE(stormwater->sub_tabs, sub_tabs_of(stormwater));
    QCOMPARE(pumping->sub_tabs, sub_tabs_of(pumping));
    QCOMPARE(environment->sub_tabs, sub_tabs_of(environment));
    QVERIFY(network->sub_tabs);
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

void TestMainWindow::icon_at_every_size_data()
{
    QTest::addColumn<int>("size");
    for (int size : velmora::kIconSizes)
        QTest::addRow("%d px", size) << size;
}

// Each size is drawn from the shapes themselves, not resampled from 32 px.
void TestMainWindow::icon_at_every_size()
{
    QFETCH(int, size);
    const QIcon icon = velmora::create_water_icon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(image, velmora::render_water_icon(size).convertToFormat(QImage::Format_ARGB32));
    if (size != 32) {
        const QImage resampled = velmora::render_water_icon(32).scaled(size, size, Qt::IgnoreAspectRatio,
                                                                       Qt::SmoothTransformation);
        QVERIFY(image != resampled.convertToFormat(QImage::Format_ARGB32));
    }
}

void TestMainWindow::icon_at_the_pixel_ratio_asked_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("ratio");
    QTest::newRow("32 px at 2") << 32 << 2.0;
    QTest::newRow("16 px at 1.5") << 16 << 1.5;
    QTest::newRow("256 px at 2") << 256 << 2.0;
    QTest::newRow("20 px, no theme size") << 20 << 1.0;
}

// On a HiDPI screen the icon is drawn from its shapes at the device's pixels,
// at any size asked.
void TestMainWindow::icon_at_the_pixel_ratio_asked()
{
    QFETCH(int, size);
    QFETCH(double, ratio);
    const QPixmap pixmap = velmora::create_water_icon().pixmap(QSize(size, size), ratio);
    const int device = qRound(size * ratio);
    QCOMPARE(pixmap.size(), QSize(device, device));
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QImage drawn = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    drawn.setDevicePixelRatio(1); // compare the pixels alone
    QCOMPARE(drawn, velmora::render_water_icon(device).convertToFormat(QImage::Format_ARGB32));
}

void TestMainWindow::fit_window_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    const QRect wanted(100, 100, 1200, 800);
    QTest::newRow("desktop") << QRect(0, 0, 1920, 1080) << wanted;
    QTest::newRow("exactly fits") << QRect(0, 0, 1300, 900) << wanted;
    QTest::newRow("panel on top, still fits") << QRect(0, 32, 1920, 1048) << wanted;
    QTest::newRow("too narrow by one") << QRect(0, 0, 1299, 900) << QRect(99, 100, 1200, 800);
    QTest::newRow("netbook") << QRect(0, 0, 1024, 600) << QRect(0, 0, 1024, 600);
    QTest::newRow("laptop at scale 1.5") << QRect(0, 0, 1280, 720) << QRect(80, 0, 1200, 720);
    QTest::newRow("panel at the left") << QRect(48, 0, 1232, 800) << QRect(80, 0, 1200, 800);
    QTest::newRow("second screen") << QRect(1920, 0, 1366, 768) << QRect(1920, 0, 1200, 768);
}

void TestMainWindow::fit_window()
{
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    const QRect fitted = velmora::fit_window(QRect(100, 100, 1200, 800), available);
    QCOMPARE(fitted, expected);
    QVERIFY(available.contains(fitted));
}

void TestMainWindow::focus_starts_in_first_field()
{
    Velmora window;
    QVERIFY(activate(window));
    auto* first = window.tabs->widget(0)->findChild<QLineEdit*>(QStringLiteral("flow_rate_input"));
    QVERIFY(first);
    QVERIFY(wait_for_focus(first));
    QCOMPARE(first->window(), &window);
    QCOMPARE(window.tabs->currentIndex(), 0);
}

void TestMainWindow::ctrl_page_keys_change_domain_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("focus_on"); // objectName, on the domain tab `from`
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("next from a field") << 0 << "flow_rate_input" << int(Qt::Key_PageDown) << 1;
    QTest::newRow("next from a list") << 1 << "method_combo" << int(Qt::Key_PageDown) << 2;
    QTest::newRow("next from a chart") << 2 << "pump_canvas" << int(Qt::Key_PageDown) << 3;
    QTest::newRow("next wraps around") << 3 << "pollutant_result" << int(Qt::Key_PageDown) << 0;
    QTest::newRow("previous from a result") << 2 << "hmt_result" << int(Qt::Key_PageUp) << 1;
    QTest::newRow("previous wraps around") << 0 << "slope_input" << int(Qt::Key_PageUp) << 3;
    QTest::newRow("previous from the tab bar") << 1 << "" << int(Qt::Key_PageUp) << 0;
}

// Ctrl+PgDown and Ctrl+PgUp work from whatever has the focus.
void TestMainWindow::ctrl_page_keys_change_domain()
{
    QFETCH(int, from);
    QFETCH(QString, focus_on);
    QFETCH(int, key);
    QFETCH(int, to);
    Velmora window;
    QVERIFY(activate(window));
    window.tabs->setCurrentIndex(from);
    QWidget* domain = window.tabs->widget(from);
    QWidget* target = focus_on.isEmpty() ? static_cast<QWidget*>(window.tabs->tabBar())
                                         : domain->findChild<QWidget*>(focus_on);
    QVERIFY(target);
    // Show the page holding the target, then give it the focus.
    auto* pages = domain->findChild<QTabWidget*>(QStringLiteral("sub_tabs"));
    QVERIFY(pages);
    for (int p = 0; p < pages->count(); ++p) {
        if (pages->widget(p)->isAncestorOf(target))
            pages->setCurrentIndex(p);
    }
    QVERIFY(velmora::test::focus_on(target));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(window.tabs->currentIndex(), to);
}

// Ctrl+Tab keeps to the pages of the current domain tab.
void TestMainWindow::ctrl_tab_changes_page()
{
    Velmora window;
    QVERIFY(activate(window));
    QWidget* diameter = show_page(window, u"Calcul de Diamètres");
    QLineEdit* flow = field(diameter, QStringLiteral("flow_rate_input"));
    QVERIFY(flow);
    const int domain = window.tabs->currentIndex();
    QVERIFY(focus_on(flow));
    // Through the window, as the platform delivers a user's keys.
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
    QWidget* next = page_titled(window, u"Pertes de Charge");
    QVERIFY(next);
    QVERIFY(next->isVisible());
    QCOMPARE(window.tabs->currentIndex(), domain);
}

// Ctrl+Tab and Ctrl+Shift+Tab go round the pages of the domain tab as Qt's
// tab widget has them, the focus back on the stop it had on a page (its
// first stop the first time), never on a tab bar on the way.
void TestMainWindow::ctrl_tab_goes_round_the_pages()
{
    Velmora window;
    QVERIFY(activate(window));
    QWidget* diameter = show_page(window, u"Calcul de Diamètres");
    QLineEdit* slope = field(diameter, QStringLiteral("slope_input"));
    QVERIFY(focus_on(slope));
    velmora::test::FocusChanges passed;
    const auto press = [&window](Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab, modifiers);
        return QApplication::focusWidget();
    };
    // Back from the first page: round to the last, then the one before it.
    QWidget* velocity = page_titled(window, u"Analyse de Vitesses");
    QCOMPARE(press(Qt::ControlModifier | Qt::ShiftModifier), field(velocity, QStringLiteral("vel_diameter_input")));
    QVERIFY(velocity->isVisible());
    QWidget* head_loss = page_titled(window, u"Pertes de Charge");
    QCOMPARE(press(Qt::ControlModifier | Qt::ShiftModifier), field(head_loss, QStringLiteral("hl_diameter_input")));
    // On round to the first page, to the field it was left in.
    QCOMPARE(press(Qt::ControlModifier), field(velocity, QStringLiteral("vel_diameter_input")));
    QCOMPARE(press(Qt::ControlModifier), slope);
    QVERIFY(diameter->isVisible());
    for (QWidget* w : passed.widgets)
        QVERIFY2(!qobject_cast<QTabBar*>(w), qPrintable(w->objectName()));
    QCOMPARE(passed.widgets.size(), 4);
}

VELMORA_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
