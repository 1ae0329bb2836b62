#include "water_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace velmora {

void paint_water_icon(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor pipe(100, 100, 100);
    const QColor water(0, 100, 200);

    painter.setPen(Qt::NoPen);
    painter.setBrush(pipe);
    painter.drawRect(4, 12, 24, 8);
    painter.drawEllipse(2, 12, 8, 8);
    painter.drawEllipse(22, 12, 8, 8);

    painter.setBrush(water);
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(8 + 6 * i, 14, 4, 4);
    painter.drawEllipse(28, 10, 3, 6);
    painter.drawEllipse(29, 8, 2, 4);
}

namespace {

// The icon in the largest square centred in `rect`, at a whole pixel.
void paint_in(QPainter& painter, const QRect& rect)
{
    const int side = std::min(rect.width(), rect.height());
    painter.save();
    painter.translate(QPoint(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2));
    painter.scale(side / 32.0, side / 32.0);
    paint_water_icon(painter);
    painter.restore();
}

QImage render(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint_in(painter, image.rect());
    return image;
}

// Draws the icon when, and at the size, it is asked for. Qt asks for a pixmap
// in device pixels (the logical size times the screen's ratio), so a HiDPI
// screen gets the shapes drawn at its own resolution. Every mode and state
// looks the same: the window icon is never shown disabled or selected.
class WaterIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/,
               QIcon::State /*state*/) override
    {
        paint_in(*painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        return QPixmap::fromImage(render(size));
    }

    // The sizes of the icon theme, which the platform may ask for all at once
    // (X11 hands the window manager every one); any other size is drawn too.
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        QList<QSize> sizes;
        for (int size : kIconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine* clone() const override { return new WaterIconEngine; }
    QString key() const override { return QStringLiteral("velmora-water"); }
};

} // namespace

QImage render_water_icon(int size)
{
    return render(QSize(size, size));
}

QIcon create_water_icon()
{
    return QIcon(new WaterIconEngine);
}

} // namespace velmora
