// The icon files that `cmake --install` puts into the hicolor theme: one per
// size, each of its size, and the 32 px one the very window icon.
#include "water_icon.h"
#include "test_main.h"

#include <QApplication>
#include <QImage>
#include <QTest>

class TestInstalledIcons : public QObject {
    Q_OBJECT
private slots:
    void icon_file_data();
    void icon_file();
};

namespace {
QString icon_path(int size)
{
    return QStringLiteral("%1/usr/share/icons/hicolor/%2x%2/apps/%3.png")
        .arg(qEnvironmentVariable("VELMORA_INSTALL_ROOT"))
        .arg(size)
        .arg(QStringLiteral(VELMORA_APP_ID));
}
} // namespace

void TestInstalledIcons::icon_file_data()
{
    QTest::addColumn<int>("size");
    for (int size : velmora::kIconSizes)
        QTest::addRow("%dx%d", size, size) << size;
}

void TestInstalledIcons::icon_file()
{
    QFETCH(int, size);
    QImage image;
    QVERIFY2(image.load(icon_path(size), "PNG"), qPrintable(icon_path(size)));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    const QImage file = image.convertToFormat(QImage::Format_ARGB32);
    // Transparent corners, the pipe's grey in the middle: drawn, not blank.
    QCOMPARE(file.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(file.pixelColor(size / 2, size * 13 / 32).rgb(), QColor(100, 100, 100).rgb());

    // Each size is drawn from the shapes, so it differs from the 32 px image
    // merely scaled; at 32 px it is the window icon itself, pixel for pixel.
    const QImage window_icon = velmora::create_water_icon()
                                   .pixmap(QSize(size, size))
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(window_icon.size(), QSize(size, size));
    QCOMPARE(file, window_icon);
}

VELMORA_TEST_MAIN(TestInstalledIcons)
#include "tst_installed_icons.moc"
