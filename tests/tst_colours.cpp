// The frame's measure of legibility against the figures WCAG 2 publishes:
// every colour the program adjusts (focus rings, stale results, remarks,
// placeholders) is chosen by this contrast ratio, so a ratio measured wrong
// moves them all on every desktop.
#include "gui/frame/colours.h"
#include "test_main.h"

#include <QColor>
#include <QTest>

#include <cmath>

using velmora::gui::contrast_ratio;
using velmora::gui::relative_luminance;

class TestColours : public QObject {
    Q_OBJECT
private slots:
    void published_ratios_data();
    void published_ratios();
    void luminance_ends();
    void adjusted_colours_reach_their_ratio_data();
    void adjusted_colours_reach_their_ratio();
};

void TestColours::published_ratios_data()
{
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("paper");
    QTest::addColumn<double>("ratio"); // as published, to two decimals
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("#767676 on white, the lightest grey at 4.5:1") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white)
                                                                  << 4.54;
    QTest::newRow("#949494 on white, the lightest grey at 3:1") << QColor(0x94, 0x94, 0x94) << QColor(Qt::white)
                                                                << 3.03;
    QTest::newRow("one colour on itself") << QColor(0x33, 0x66, 0x99) << QColor(0x33, 0x66, 0x99) << 1.0;
}

// The ratio (L1 + 0.05) / (L2 + 0.05) of the lighter colour's relative
// luminance to the darker's, whichever comes first.
void TestColours::published_ratios()
{
    QFETCH(QColor, ink);
    QFETCH(QColor, paper);
    QFETCH(double, ratio);
    const double measured = contrast_ratio(ink, paper);
    QVERIFY2(std::abs(measured - ratio) < 0.005, qPrintable(QString::number(measured, 'f', 4)));
}

// White is 1 and black 0, exactly: 21:1 leaves no room either way.
void TestColours::luminance_ends()
{
    QCOMPARE(relative_luminance(QColor(Qt::white)), 1.0);
    QCOMPARE(relative_luminance(QColor(Qt::black)) + 1.0, 1.0);
    QCOMPARE(contrast_ratio(QColor(Qt::black), QColor(Qt::white)), 21.0);
}

void TestColours::adjusted_colours_reach_their_ratio_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    // #777777 on white is 4.48:1: short of text's 4.5 by a hair.
    QTest::newRow("a grey a hair short of 4.5") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.5;
    QTest::newRow("a light highlight on white, 3:1") << QColor(0x99, 0xcc, 0xff) << QColor(Qt::white) << 3.0;
    QTest::newRow("a dark highlight on a dark window, 3:1") << QColor(50, 60, 80) << QColor(53, 53, 53) << 3.0;
}

// A colour short of its ratio is moved until it reaches it (measured here by
// the published figures' own formula, checked above); one that reaches it
// stays as it is.
void TestColours::adjusted_colours_reach_their_ratio()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    QVERIFY(contrast_ratio(colour, background) < ratio);
    const QColor adjusted = velmora::gui::with_contrast(colour, background, ratio);
    QVERIFY2(contrast_ratio(adjusted, background) >= ratio, qPrintable(adjusted.name()));
    QCOMPARE(velmora::gui::with_contrast(adjusted, background, ratio), adjusted);
}

VELMORA_TEST_MAIN(TestColours)
#include "tst_colours.moc"
