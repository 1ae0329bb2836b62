// The window after its first activation belongs to the user: leaving it for
// another window and coming back, again and again, keeps the focus where the
// user left it and the window where the user put it, at the size it was given.
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace velmora::test;
using velmora::Velmora;

class TestWindowActivation : public QObject {
    Q_OBJECT
private slots:

    void first_activation_goes_to_the_first_field();
    void focus_stays_where_the_user_left_it_data();
    void focus_stays_where_the_user_left_it();
    void place_and_size_stay_the_users_data();
    void place_and_size_stay_the_users();

private:
    // Another application's window takes the activation, then the user comes
    // back to ours; what the window does on activation has run when it returns.
    static bool leave_and_come_back(Velmora& window, QWidget& elsewhere);
    static std::unique_ptr<Velmora> activated_window();
};

std::unique_ptr<Velmora> TestWindowActivation::activated_window()
{
    auto window = std::make_unique<Velmora>();
    // The first activation puts the focus in the first field; the user acts after.
    if (!show_active(*window))
        return nullptr;
    return window;
}

bool TestWindowActivation::leave_and_come_back(Velmora& window, QWidget& elsewhere)
{
    if (!activate(elsewhere) || window.isActiveWindow())
        return false;
    if (!activate(window))
        return false;
    // Calls the activation queued run now.
    QCoreApplication::processEvents();
    QTest::qWait(20);
    return true;
}

// Shown and activated the first time, the window gives the focus to the first
// field of its first page straight away, not to the tab bar on the way (a
// screen reader said the tab bar, then the domain's title again with the field).
void TestWindowActivation::first_activation_goes_to_the_first_field()
{
    Velmora window;
    velmora::test::FocusChanges focused;
    QVERIFY(show_active(window));
    QCoreApplication::processEvents(); // what the activation queued
    QTest::qWait(20);
    auto* first = window.tabs->widget(0)->findChild<QLineEdit*>(u"flow_rate_input"_s);
    QVERIFY(first);
    QCOMPARE(QApplication::focusWidget(), first);
    QCOMPARE(focused.widgets, QList<QWidget*>{first});
}

void TestWindowActivation::focus_stays_where_the_user_left_it_data()
{
    QTest::addColumn<QString>("page_title");
    QTest::addColumn<QString>("widget_name");
    QTest::addColumn<bool>("by_mouse"); // clicked, or reached from the keyboard
    QTest::newRow("a later field of the first page") << "Calcul de Diamètres" << "slope_input" << true;
    QTest::newRow("a field on another page") << "Analyse de Vitesses" << "vel_roughness_input" << true;
    QTest::newRow("a field in another domain") << "Calcul de Puissance" << "efficiency_input" << true;
    QTest::newRow("a selection list") << "Sélection de Pompes" << "pump_type_combo" << false;
    QTest::newRow("a result") << "Bilan Hydrique" << "balance_result" << true;
    QTest::newRow("a chart") << "Courbes IDF" << "idf_canvas" << false;
}

void TestWindowActivation::focus_stays_where_the_user_left_it()
{
    QFETCH(QString, page_title);
    QFETCH(QString, widget_name);
    QFETCH(bool, by_mouse);
    const auto window = activated_window();
    QVERIFY(window);
    QWidget* page = show_page(*window, page_title);
    QVERIFY2(page, qPrintable(page_title));
    auto* target = page->findChild<QWidget*>(widget_name);
    QVERIFY2(target, qPrintable(widget_name));
    if (by_mouse)
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
    else
        target->setFocus(Qt::TabFocusReason);
    QVERIFY(wait_for_focus(target));
    const QString typed = by_mouse && qobject_cast<QLineEdit*>(target) ? QStringLiteral("0.5") : QString();
    if (!typed.isEmpty())
        type_into(page, widget_name, typed);

    QWidget elsewhere;
    elsewhere.resize(200, 100);
    for (int round = 0; round < 3; ++round) {
        QVERIFY(leave_and_come_back(*window, elsewhere));
        QCOMPARE(QApplication::focusWidget(), target);
        QVERIFY(page->isVisible()); // the page shown is still the user's
        if (!typed.isEmpty())
            QCOMPARE(field(page, widget_name)->text(), typed);
    }
}

void TestWindowActivation::place_and_size_stay_the_users_data()
{
    QTest::addColumn<QRect>("placed"); // relative to the screen's available area
    QTest::newRow("moved and made smaller") << QRect(40, 30, 900, 600);
    QTest::newRow("larger than it opened") << QRect(20, 20, 1400, 1000);
    // Half off the screen to the right and below: a window fitted to the
    // screen at every activation would jump back.
    QTest::newRow("partly off the screen") << QRect(900, 700, 1200, 800);
}

// Whatever place and size the user gives the window, leaving and coming back
// never moves or resizes it.
void TestWindowActivation::place_and_size_stay_the_users()
{
    QFETCH(QRect, placed);
    const auto window = activated_window();
    QVERIFY(window);
    const QRect available = window->screen()->availableGeometry();
    const QRect wanted = placed.translated(available.topLeft());
    window->setGeometry(wanted);
    QTRY_COMPARE(window->geometry(), wanted);
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    for (int round = 0; round < 3; ++round) {
        QVERIFY(leave_and_come_back(*window, elsewhere));
        QCOMPARE(window->geometry(), wanted);
    }
}

VELMORA_TEST_MAIN(TestWindowActivation)
#include "tst_window_activation.moc"
