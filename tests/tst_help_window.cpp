// The help from the keyboard: F1 opens the current page's whole help in a
// window of its own, sized and placed on the main window's screen, read like
// a document and closed by Escape or F1; Shift+F1 shows the focused widget's
// explanation in a popup bounded by the screen and speaks a short summary;
// each page button's tooltip tells both keys. The screens are those of
// screens/side_by_side.json, the main window moved from one to the other.
#include "gui/accessibility/accessibility.h"
#include "gui/accessibility/announcer.h"
#include "gui/charts/chart_panel.h"
#include "gui/help/explanation.h"
#include "gui/help/help_window.h"
#include "gui/help/spoken_text.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWhatsThis>

#include <memory>

using namespace Qt::StringLiterals;
using namespace velmora::test;
using velmora::Velmora;
using velmora::gui::ExplanationPopup;
using velmora::gui::HelpWindow;
using velmora::gui::explanation_of;

namespace {

// Rich text as the help's views hold it, as plain text.
QString plain(const QString& rich_text)
{
    QTextDocument document;
    document.setHtml(rich_text);
    return document.toPlainText();
}

QScreen* screen_named(const QString& name)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

QMargins frame_of(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QString rect_text(const QRect& r)
{
    return u"%1,%2 %3×%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a page's keyboard work starts: its first field or list, else its chart.
QWidget* first_stop(QWidget* page)
{
    const QList<QWidget*> widgets = page->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            return w;
    }
    return page->findChild<velmora::gui::ChartPanel*>();
}

const QString kScreens[] = {u"desktop"_s, u"netbook"_s, u"laptop-scale-2"_s, u"720p-scale-2"_s};

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void f1_shows_the_page_help_data();
    void f1_shows_the_page_help();
    void f1_in_the_help_closes_it();
    void f1_from_the_tab_bar_shows_the_page_help();
    void one_help_window_at_a_time();
    void help_fits_the_screen_data();
    void help_fits_the_screen();
    void shift_f1_speaks_a_summary_data();
    void shift_f1_speaks_a_summary();
    void shift_f1_popup_fits_the_screen_data();
    void shift_f1_popup_fits_the_screen();
    void popup_keys_scroll_copy_and_close();
    void whats_this_popup_outlives_its_click();
    void tooltip_tells_the_help_keys_data();
    void tooltip_tells_the_help_keys();
    void placed_beside_data();
    void placed_beside();

private:
    bool on_screen(const QString& name);
    HelpWindow* help() const { return window->findChild<HelpWindow*>(); }

    std::unique_ptr<Velmora> window;
};

void TestHelpWindow::initTestCase()
{
    QVERIFY2(screen_named(u"720p-scale-2"_s), "run on screens/side_by_side.json");
    // The program's own accessible interfaces, as the program installs them.
    velmora::gui::install_accessibility();
    window = std::make_unique<Velmora>();
    QVERIFY(show_active(*window));
}

void TestHelpWindow::init()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (HelpWindow* h = help())
        h->close();
    QVERIFY(on_screen(u"desktop"_s));
}

// The main window on the screen `name`, placed as it opens there: at (100, 100)
// from the screen's corner in 1200 × 800, fitted to the available area.
bool TestHelpWindow::on_screen(const QString& name)
{
    QScreen* screen = screen_named(name);
    if (!screen)
        return fail_row(u"no screen "_s + name);
    const QRect available = screen->availableGeometry();
    const QMargins frame = frame_of(*window);
    const QRect wanted(available.topLeft() + QPoint(100, 100), QSize(1200, 800));
    window->setScreen(screen);
    window->setGeometry(velmora::fit_window(wanted.marginsAdded(frame), available).marginsRemoved(frame));
    return QTest::qWaitFor([this, screen] { return window->screen() == screen; });
}

void TestHelpWindow::f1_shows_the_page_help_data()
{
    QTest::addColumn<QString>("title");
    const QStringList titles = page_titles(*window);
    for (const QString& title : titles)
        QTest::newRow(qPrintable(title)) << title;
}

// F1 anywhere in a page: its whole help in a window titled with the page, the
// text focused and read-only with a caret, no modality; Escape closes it and
// gives the focus back.
void TestHelpWindow::f1_shows_the_page_help()
{
    QFETCH(QString, title);
    QWidget* page = show_page(*window, title);
    QVERIFY(page);
    QWidget* focused = first_stop(page);
    QVERIFY(focus_in_active_window(*window, focused));

    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    HelpWindow* h = help();
    QVERIFY(h);
    QTRY_VERIFY(h->isVisible());
    QVERIFY(h->isWindow());
    QCOMPARE(h->windowTitle(), u"Aide \u2014 "_s + title);
    QCOMPARE(h->text_view()->toPlainText(), plain(explanation_of(page->findChild<QPushButton*>())));
    QVERIFY(!h->text_view()->toPlainText().isEmpty());
    QVERIFY(h->text_view()->isReadOnly());
    QVERIFY(h->text_view()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    // A read-only text with a caret, which a screen reader reads from line to
    // line (Qt presents a QTextBrowser as a label, which Orca reads whole).
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(h->text_view());
    QVERIFY(text);
    QCOMPARE(text->role(), QAccessible::EditableText);
    QVERIFY(text->state().readOnly);
    QCOMPARE(h->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(QApplication::activeWindow(), h);
    QTRY_VERIFY(h->text_view()->hasFocus());
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(available.contains(h->frameGeometry()), qPrintable(rect_text(h->frameGeometry())));

    QTest::keyClick(h->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!h->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    QVERIFY(wait_for_focus(focused));
}

void TestHelpWindow::f1_in_the_help_closes_it()
{
    QWidget* page = show_page(*window, u"Pertes de Charge");
    QVERIFY(page);
    auto* button = page->findChild<QPushButton*>();
    QVERIFY(focus_in_active_window(*window, button));
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    HelpWindow* h = help();
    QVERIFY(h);
    QTRY_VERIFY(h->text_view()->hasFocus());
    QTest::keyClick(h->windowHandle(), Qt::Key_F1);
    QTRY_VERIFY(!h->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    QVERIFY(wait_for_focus(button));
}

// Where the focus is on no page (the domain tab bar), F1 still shows the
// current page's help.
void TestHelpWindow::f1_from_the_tab_bar_shows_the_page_help()
{
    QWidget* page = show_page(*window, u"Calcul HMT");
    QVERIFY(page);
    QTabBar* bar = window->tabs->tabBar();
    QVERIFY(focus_in_active_window(*window, bar));
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    HelpWindow* h = help();
    QVERIFY(h);
    QTRY_VERIFY(h->isVisible());
    QCOMPARE(h->windowTitle(), u"Aide \u2014 Calcul HMT"_s);
    QCOMPARE(h->text_view()->toPlainText(), plain(explanation_of(page->findChild<QPushButton*>())));
    QTest::keyClick(h->windowHandle(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    QVERIFY(wait_for_focus(bar));
}

// F1 on another page while the help is open: the same window shows that
// page's help instead.
void TestHelpWindow::one_help_window_at_a_time()
{
    QWidget* first = show_page(*window, u"Calcul de Diamètres");
    QVERIFY(first && focus_in_active_window(*window, first_stop(first)));
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    HelpWindow* h = help();
    QVERIFY(h);
    QTRY_VERIFY(h->isVisible());

    QWidget* second = show_page(*window, u"Bilan Hydrique");
    QVERIFY(second && focus_in_active_window(*window, first_stop(second)));
    QVERIFY(h->isVisible());
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    QCOMPARE(window->findChildren<HelpWindow*>(), QList<HelpWindow*>{h});
    QVERIFY(h->isVisible());
    QCOMPARE(h->windowTitle(), u"Aide \u2014 Bilan Hydrique"_s);
    QCOMPARE(h->text_view()->toPlainText(), plain(explanation_of(second->findChild<QPushButton*>())));
    QTRY_VERIFY(h->text_view()->hasFocus());
}

// Every page on every screen of kScreens.
void TestHelpWindow::help_fits_the_screen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
    const QStringList titles = page_titles(*window);
    for (const QString& screen : kScreens) {
        for (const QString& title : titles)
            QTest::addRow("%s, %s", qPrintable(screen), qPrintable(title)) << screen << title;
    }
}

// On the main window's screen, whichever it is: inside its available area,
// at most 90 % of it, beside the main window where there is room, and no
// larger than the text: the whole text where it fits, else the full allowed
// height and a scroll bar.
void TestHelpWindow::help_fits_the_screen()
{
    QFETCH(QString, screen);
    QFETCH(QString, title);
    QVERIFY(on_screen(screen));
    QWidget* page = show_page(*window, title);
    QVERIFY(page && focus_in_active_window(*window, first_stop(page)));
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    HelpWindow* h = help();
    QVERIFY(h);
    QTRY_VERIFY(h->isVisible());
    QCOMPARE(h->screen(), window->screen());

    const QRect available = window->screen()->availableGeometry();
    const QRect frame = h->frameGeometry();
    const QString where = rect_text(frame) + u" in "_s + rect_text(available);
    QVERIFY2(available.contains(frame), qPrintable(where));
    QVERIFY2(frame.width() <= available.width() * 9 / 10, qPrintable(where));
    QVERIFY2(frame.height() <= available.height() * 9 / 10, qPrintable(where));

    const QRect main = window->frameGeometry();
    const bool room_beside = main.left() - available.left() >= frame.width()
        || available.right() - main.right() >= frame.width();
    if (room_beside)
        QVERIFY2(!frame.intersects(main), qPrintable(where + u" beside "_s + rect_text(main)));

    QTextEdit* text = h->text_view();
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    if (text->verticalScrollBar()->maximum() == 0) {
        // Whole, and no wider than its lines.
        QVERIFY2(text->viewport()->width() - text->document()->idealWidth() < 1.0,
                 qPrintable(u"%1 for %2"_s.arg(text->viewport()->width()).arg(text->document()->idealWidth())));
    } else {
        QVERIFY2(frame.height() >= available.height() * 9 / 10 - 1, qPrintable(where));
    }
}

void TestHelpWindow::shift_f1_speaks_a_summary_data()
{
    QTest::addColumn<QString>("page_title");
    QTest::addColumn<QString>("widget_name"); // empty: the page's button
    QTest::addColumn<QString>("line");        // what it says before where the rest is
    const QString head_loss = u"Pertes de charge linéaires, par frottement, d'une conduite en charge "
                              u"(Darcy–Weisbach, coefficient de Swamee–Jain), en mètres"_s;
    const QString velocity = u"Vitesse moyenne de l'écoulement à pleine section d'une conduite "
                             u"circulaire (Manning), en mètres par seconde"_s;
    const QString loads = u"Charges polluantes journalières (DBO, DCO, MES, azote, phosphore) "
                          u"d'un débit, en kilogrammes par jour"_s;
    const QString idf = u"Trace deux courbes intensité-durée-fréquence illustratives, pour 10 et "
                        u"100\u00A0ans, en millimètres par heure"_s;
    // A form row: its symbol line in words, without its label.
    QTest::newRow("a field") << "Calcul de Diamètres" << "slope_input"
                             << u"S : pente de la conduite en mètre par mètre"_s;
    QTest::newRow("a selection list") << "Calcul de Diamètres" << "method_combo"
                                      << u"Manning ; Colebrook n'est pas encore disponible"_s;
    // Anything else: what the page computes, its button's tooltip in words.
    QTest::newRow("a button") << "Pertes de Charge" << "" << head_loss;
    QTest::newRow("a result label") << "Analyse de Vitesses" << "vel_result" << velocity;
    QTest::newRow("a text area") << "Charge Polluante" << "pollutant_result" << loads;
    QTest::newRow("a chart") << "Courbes IDF" << "idf_canvas" << idf;
}

// Shift+F1 speaks the widget's one line and where the rest is, once, typeset;
// the popup shows the whole explanation and the focus stays.
void TestHelpWindow::shift_f1_speaks_a_summary()
{
    QFETCH(QString, page_title);
    QFETCH(QString, widget_name);
    QFETCH(QString, line);
    QWidget* page = show_page(*window, page_title);
    QVERIFY(page);
    auto* button = page->findChild<QPushButton*>();
    QWidget* target = widget_name.isEmpty() ? button : page->findChild<QWidget*>(widget_name);
    QVERIFY(button && focus_in_active_window(*window, target));

    QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
    QTest::keyClick(window->windowHandle(), Qt::Key_F1, Qt::ShiftModifier);
    auto* popup = qobject_cast<ExplanationPopup*>(QApplication::activePopupWidget());
    QVERIFY(popup);
    QCOMPARE(popup->text_view()->toPlainText(), plain(explanation_of(target)));
    QTRY_COMPARE(spoken.count(), 1);
    const QString said = spoken.at(0).at(1).toString();
    QCOMPARE(said, line + u". F1\u202F: aide complète de la page"_s);
    QVERIFY(!help() || !help()->isVisible());
    popup->close();
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), target);
}

void TestHelpWindow::shift_f1_popup_fits_the_screen_data()
{
    help_fits_the_screen_data();
}

// The popup of a page's button (its whole explanation, the longest there is)
// lies inside the available area of the screen; where the text is taller,
// it scrolls.
void TestHelpWindow::shift_f1_popup_fits_the_screen()
{
    QFETCH(QString, screen);
    QFETCH(QString, title);
    QVERIFY(on_screen(screen));
    QWidget* page = show_page(*window, title);
    QVERIFY(page);
    auto* button = page->findChild<QPushButton*>();
    QVERIFY(focus_in_active_window(*window, button));
    QTest::keyClick(window->windowHandle(), Qt::Key_F1, Qt::ShiftModifier);
    auto* popup = qobject_cast<ExplanationPopup*>(QApplication::activePopupWidget());
    QVERIFY(popup);
    QCOMPARE(popup->screen(), window->screen());
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = popup->frameGeometry();
    const QString where = rect_text(frame) + u" in "_s + rect_text(available);
    QVERIFY2(available.contains(frame), qPrintable(where));
    QTextBrowser* text = popup->text_view();
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    if (text->verticalScrollBar()->maximum() > 0)
        QVERIFY2(frame.height() == available.height(), qPrintable(where));
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), button);
}

// On the smallest screen the longest explanation scrolls: the scroll keys
// move it, Ctrl+C copies it (Ctrl alone closes nothing), any other key
// closes it.
void TestHelpWindow::popup_keys_scroll_copy_and_close()
{
    QVERIFY(on_screen(u"720p-scale-2"_s));
    QWidget* page = show_page(*window, u"Stations d'Épuration");
    QVERIFY(page);
    auto* button = page->findChild<QPushButton*>();
    QVERIFY(focus_in_active_window(*window, button));
    QTest::keyClick(window->windowHandle(), Qt::Key_F1, Qt::ShiftModifier);
    auto* popup = qobject_cast<ExplanationPopup*>(QApplication::activePopupWidget());
    QVERIFY(popup);
    QScrollBar* bar = popup->text_view()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);

    QWindow* keys = window->windowHandle();
    QTest::keyClick(keys, Qt::Key_Down);
    QVERIFY(bar->value() > 0);
    QTest::keyClick(keys, Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(keys, Qt::Key_PageUp);
    QVERIFY(bar->value() < bar->maximum());
    QTest::keyClick(keys, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
    QTest::keyPress(keys, Qt::Key_Control);
    QCOMPARE(QApplication::activePopupWidget(), popup);
    QTest::keyClick(keys, Qt::Key_C, Qt::ControlModifier);
    QTest::keyRelease(keys, Qt::Key_Control);
    QCOMPARE(QApplication::activePopupWidget(), popup);
    QCOMPARE(QGuiApplication::clipboard()->text(), popup->text_view()->toPlainText());

    QTest::keyClick(keys, Qt::Key_A);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), button);
}

// In What's This mode the popup opens on the press of a click; on a small
// screen a long explanation covers the point clicked, and the release of that
// same click lands on its text. It stays; a click of its own closes it.
void TestHelpWindow::whats_this_popup_outlives_its_click()
{
    QVERIFY(on_screen(u"720p-scale-2"_s));
    QWidget* page = show_page(*window, u"Stations d'Épuration");
    QVERIFY(page);
    auto* button = page->findChild<QPushButton*>();
    QVERIFY(focus_in_active_window(*window, window->tabs->tabBar()));
    QTest::keyClick(window->windowHandle(), Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(QWhatsThis::inWhatsThisMode());
    const QPoint centre = button->mapTo(window.get(), button->rect().center());
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, centre);
    auto* popup = qobject_cast<ExplanationPopup*>(QApplication::activePopupWidget());
    QVERIFY(popup);
    const QPoint clicked = button->mapToGlobal(button->rect().center());
    QVERIFY2(popup->geometry().contains(clicked), "the popup leaves the point clicked free: no case to test");
    QWidget* text = popup->text_view()->viewport();
    QTest::mouseRelease(text, Qt::LeftButton, {}, text->mapFromGlobal(clicked));
    QCOMPARE(QApplication::activePopupWidget(), popup);

    QPointer<ExplanationPopup> shown = popup;
    QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
    QTRY_VERIFY(!shown);
}

void TestHelpWindow::tooltip_tells_the_help_keys_data()
{
    f1_shows_the_page_help_data();
}

// Typeset: a narrow no-break space before each colon; said once.
void TestHelpWindow::tooltip_tells_the_help_keys()
{
    QFETCH(QString, title);
    QWidget* page = page_titled(*window, title);
    QVERIFY(page);
    auto* button = page->findChild<QPushButton*>();
    QVERIFY(button);
    const QString keys = u" (Maj+F1\u202F: explication, F1\u202F: aide)"_s;
    const QString tooltip = button->toolTip();
    QVERIFY2(tooltip.endsWith(keys), qPrintable(tooltip));
    QCOMPARE(tooltip.count(u"Maj+F1"_s), 1);
    QVERIFY(tooltip.size() > keys.size());
    // Said as the button's description, its units in words (« en m » is
    // spelt « en m », « m³/s » « m trois s »), the keys still at its end.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    const QString said = iface->text(QAccessible::Description);
    static const QRegularExpression written_units(uR"((^|[\s(])(m|mm|m/s|mm/h|m³|m²|m³/s|m³/h|m³/jour|kW|kg/jour)([\s),;.]|$))"_s);
    QVERIFY2(!said.contains(written_units), qPrintable(said));
    QVERIFY2(said.endsWith(keys), qPrintable(said));
}

void TestHelpWindow::placed_beside_data()
{
    QTest::addColumn<QRect>("beside");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    const QRect screen(0, 0, 1920, 1200);
    QTest::newRow("room on the right") << QRect(100, 100, 1200, 800) << QSize(600, 900) << screen
                                       << QRect(1300, 100, 600, 900);
    QTest::newRow("room on the left only") << QRect(700, 50, 1200, 800) << QSize(600, 900) << screen
                                           << QRect(100, 50, 600, 900);
    QTest::newRow("no room: against the right edge, over the window")
        << QRect(100, 100, 1200, 800) << QSize(700, 900) << screen << QRect(1220, 100, 700, 900);
    QTest::newRow("no room, though more on the left: against the right edge")
        << QRect(700, 100, 1200, 800) << QSize(800, 900) << screen << QRect(1120, 100, 800, 900);
    QTest::newRow("too low: moved up") << QRect(100, 600, 1200, 500) << QSize(600, 900) << screen
                                       << QRect(1300, 300, 600, 900);
    QTest::newRow("larger than the area: shrunk to it")
        << QRect(0, 0, 640, 360) << QSize(700, 500) << QRect(0, 0, 640, 360) << QRect(0, 0, 640, 360);
    QTest::newRow("a screen right of another") << QRect(1950, 100, 800, 480) << QSize(400, 500)
                                               << QRect(1920, 0, 1024, 600) << QRect(2544, 100, 400, 500);
    QTest::newRow("a screen right of another, room on the left")
        << QRect(2344, 100, 600, 480) << QSize(400, 500) << QRect(1920, 0, 1024, 600)
        << QRect(1944, 100, 400, 500);
}

void TestHelpWindow::placed_beside()
{
    QFETCH(QRect, beside);
    QFETCH(QSize, size);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    QCOMPARE(velmora::gui::place_beside(beside, size, available), placed);
}

VELMORA_TEST_MAIN(TestHelpWindow)
#include "tst_help_window.moc"
