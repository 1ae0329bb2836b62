// On a screen too small for a page (a 1280 × 720 laptop at display scale 2,
// 640 × 360 for the window), the page scrolls to show what the keyboard
// focus arrives on: every stop that Tab and Shift+Tab reach, the chart and
// the last field among them, comes into view, as much of it as the page's
// visible part can hold.
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QApplication>
#include <QScrollArea>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace velmora::test;
using velmora::Velmora;

namespace {

QScrollArea* scroll_area_of(QWidget* page)
{
    return qobject_cast<QScrollArea*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr);
}

// How much of `widget` shows in its page's scroll area, against how much
// of it could: all of it where it fits, else as much as the visible part holds.
QString shortfall(QScrollArea* area, QWidget* widget)
{
    QWidget* viewport = area->viewport();
    const QRect place(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
    const QRect seen = place.intersected(viewport->rect());
    const int could_width = std::min(place.width(), viewport->width());
    const int could_height = std::min(place.height(), viewport->height());
    if (seen.width() >= could_width && seen.height() >= could_height)
        return {};
    return u"%1 shows %2 × %3 of %4 × %5 at (%6, %7) in a %8 × %9 view"_s
        .arg(widget_description(widget))
        .arg(seen.width())
        .arg(seen.height())
        .arg(place.width())
        .arg(place.height())
        .arg(place.x())
        .arg(place.y())
        .arg(viewport->width())
        .arg(viewport->height());
}

} // namespace

class TestFocusInView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void every_stop_comes_into_view_data();
    void every_stop_comes_into_view();

private:
    std::unique_ptr<Velmora> window_;
};

void TestFocusInView::initTestCase()
{
    window_ = std::make_unique<Velmora>();
    QVERIFY(show_active(*window_));
}

void TestFocusInView::every_stop_comes_into_view_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("backwards");
    for (const QString& title : page_titles(*window_)) {
        QTest::newRow(qPrintable(title + u", Tab"_s)) << title << false;
        QTest::newRow(qPrintable(title + u", Shift+Tab"_s)) << title << true;
    }
}

void TestFocusInView::every_stop_comes_into_view()
{
    QFETCH(QString, title);
    QFETCH(bool, backwards);
    QWidget* page = activate_page(*window_, title);
    QVERIFY(page);
    QScrollArea* area = scroll_area_of(page);
    QVERIFY(area);
    // The stops as Tab goes through them, from the page's first one.
    QWidget* first = page->nextInFocusChain();
    while (first != page && !(page->isAncestorOf(first) && (first->focusPolicy() & Qt::TabFocus)
                              && first->isVisibleTo(page)))
        first = first->nextInFocusChain();
    QVERIFY(focus_on(first, Qt::OtherFocusReason));
    QList<QWidget*> stops{first};
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Through the window, as the platform delivers a user's keys.
        QTest::keyClick(window_->windowHandle(), key, modifiers);
        return QApplication::focusWidget();
    };
    for (QWidget* next = press(Qt::Key_Tab, Qt::NoModifier); page->isAncestorOf(next) && !stops.contains(next);
         next = press(Qt::Key_Tab, Qt::NoModifier))
        stops << next;
    QVERIFY(stops.size() >= 2);
    // From one end of the page to the other, the page scrolled to the end
    // it starts from.
    QVERIFY(focus_on(backwards ? stops.constLast() : stops.constFirst(), Qt::OtherFocusReason));
    area->ensureWidgetVisible(backwards ? stops.constLast() : stops.constFirst());
    for (qsizetype i = 1; i < stops.size(); ++i) {
        QWidget* expected = backwards ? stops.at(stops.size() - 1 - i) : stops.at(i);
        press(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(wait_for_focus(expected));
        QTRY_VERIFY2(shortfall(area, expected).isEmpty(), qPrintable(shortfall(area, expected)));
    }
}

VELMORA_TEST_MAIN(TestFocusInView)
#include "tst_focus_in_view.moc"
