#include "water_icon.h"

#include <QPainter>
#include <QPixmap>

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

void paint_at_size(QPaintDevice& device, int size)
{
    QPainter painter(&device);
    if (size != 32)
        painter.scale(size / 32.0, size / 32.0);
    paint_water_icon(painter);
}

} // namespace

QImage render_water_icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    paint_at_size(image, size);
    return image;
}

QIcon create_water_icon()
{
    QIcon icon;
    for (int size : kIconSizes) {
        QPixmap image(size, size);
        image.fill(Qt::transparent);
        paint_at_size(image, size);
        icon.addPixmap(image);
    }
    return icon;
}

} // namespace velmora
