// The window icon at 32 px, the size its shapes are drawn for: compared with
// a reference image reviewed by eye (water_icon_32.png, beside this file), and
// checked shape by shape against its recipe, so that a failure also says which
// part of the drawing went wrong.
#include "water_icon.h"
#include "test_main.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace {

// Antialiasing may differ by this many levels per channel between renderers.
constexpr int kLevels = 2;

const QColor kPipe(100, 100, 100);
const QColor kWater(0, 100, 200);

QImage icon_at_32()
{
    return velmora::create_water_icon()
        .pixmap(QSize(32, 32), 1.0)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool same_colour(const QColor& actual, const QColor& expected)
{
    return std::abs(actual.red() - expected.red()) <= kLevels
        && std::abs(actual.green() - expected.green()) <= kLevels
        && std::abs(actual.blue() - expected.blue()) <= kLevels;
}

} // namespace

class TestWaterIcon : public QObject {
    Q_OBJECT
private slots:
    void matches_reviewed_image();
    void recipe_data();
    void recipe();
};

// Every pixel, premultiplied, within antialiasing's levels of the reference.
void TestWaterIcon::matches_reviewed_image()
{
    const QString path = QFINDTESTDATA("water_icon_32.png");
    QVERIFY2(!path.isEmpty(), "water_icon_32.png not found");
    const QImage reference(path);
    QCOMPARE(reference.size(), QSize(32, 32));
    const QImage expected = reference.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage actual = icon_at_32();
    QCOMPARE(actual.size(), QSize(32, 32));

    QStringList differing;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            const int worst = std::max({std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                        std::abs(qBlue(a) - qBlue(e)), std::abs(qAlpha(a) - qAlpha(e))});
            if (worst > kLevels)
                differing << QStringLiteral("(%1,%2) %3 instead of %4")
                                 .arg(x).arg(y)
                                 .arg(QColor::fromRgba(a).name(QColor::HexArgb),
                                      QColor::fromRgba(e).name(QColor::HexArgb));
        }
    }
    QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("%1 pixels differ: %2")
                                                 .arg(differing.size())
                                                 .arg(differing.mid(0, 8).join(QStringLiteral("; ")))));
}

void TestWaterIcon::recipe_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("kind"); // clear, pipe, water, or edge (partly covered)
    QTest::addColumn<int>("min_alpha");

    // Outside every shape.
    QTest::newRow("top-left corner") << QPoint(0, 0) << "clear" << 0;
    QTest::newRow("bottom-right corner") << QPoint(31, 31) << "clear" << 0;
    QTest::newRow("above the pipe") << QPoint(16, 11) << "clear" << 0;
    QTest::newRow("below the pipe") << QPoint(16, 20) << "clear" << 0;
    QTest::newRow("left of the pipe") << QPoint(1, 16) << "clear" << 0;
    QTest::newRow("right of the pipe") << QPoint(31, 16) << "clear" << 0;
    QTest::newRow("left of the drops") << QPoint(27, 10) << "clear" << 0;
    QTest::newRow("above the upper drop") << QPoint(30, 7) << "clear" << 0;

    // The pipe: rectangle (4, 12, 24, 8), its ends rounded by (2, 12, 8, 8) and (22, 12, 8, 8).
    QTest::newRow("pipe, top row") << QPoint(16, 12) << "pipe" << 255;
    QTest::newRow("pipe, bottom row") << QPoint(16, 19) << "pipe" << 255;
    QTest::newRow("left end") << QPoint(3, 16) << "pipe" << 255;
    QTest::newRow("right end") << QPoint(28, 17) << "pipe" << 255;
    QTest::newRow("left end, antialiased rim") << QPoint(2, 13) << "edge" << 1;
    QTest::newRow("right end, antialiased rim") << QPoint(29, 18) << "edge" << 1;

    // Three water circles (8 + 6·i, 14, 4, 4), pipe between them, no fourth.
    for (int i = 0; i < 3; ++i)
        QTest::addRow("water circle %d", i) << QPoint(9 + 6 * i, 16) << "water" << 255;
    QTest::newRow("pipe before the first circle") << QPoint(7, 16) << "pipe" << 255;
    QTest::newRow("pipe between circles 0 and 1") << QPoint(13, 16) << "pipe" << 255;
    QTest::newRow("pipe between circles 1 and 2") << QPoint(19, 16) << "pipe" << 255;
    QTest::newRow("pipe where a fourth circle would be") << QPoint(27, 16) << "pipe" << 255;

    // The drops (28, 10, 3, 6) and (29, 8, 2, 4): the upper one is 2 px wide,
    // partly covered by its antialiased edge.
    QTest::newRow("lower drop") << QPoint(29, 11) << "water" << 255;
    QTest::newRow("upper drop") << QPoint(30, 9) << "water" << 192;
}

void TestWaterIcon::recipe()
{
    QFETCH(QPoint, pixel);
    QFETCH(QString, kind);
    QFETCH(int, min_alpha);
    const QImage image = icon_at_32().convertToFormat(QImage::Format_ARGB32);
    const QColor actual = image.pixelColor(pixel);
    const QString seen = actual.name(QColor::HexArgb);
    if (kind == QLatin1String("clear")) {
        QCOMPARE(actual.alpha(), 0);
    } else if (kind == QLatin1String("edge")) {
        QVERIFY2(actual.alpha() > 0 && actual.alpha() < 255, qPrintable(seen));
    } else {
        QVERIFY2(same_colour(actual, kind == QLatin1String("pipe") ? kPipe : kWater), qPrintable(seen));
        QVERIFY2(actual.alpha() >= min_alpha, qPrintable(seen));
    }
}

VELMORA_TEST_MAIN(TestWaterIcon)
#include "tst_water_icon.moc"
