/*
 * Draws the box into a picture with QPainter. A change to a look property requests an update,
 * PaintedRect gives the area with its margin, and Render fills that area.
 */
#include "engine/quick/BoxItem.h"

#include <QPainter>

namespace engine {
namespace {

// A clear border round the picture keeps its edges smooth when it is turned or scaled.
constexpr qreal margin = 1;

}  // namespace

BoxItem::BoxItem(QQuickItem* parent) : RasterItem(parent) {
    connect(this, &BoxItem::lookChanged, this, &QQuickItem::update);
}

QRectF BoxItem::PaintedRect() const {
    return size().isEmpty() ? QRectF() : boundingRect().adjusted(-margin, -margin, margin, margin);
}

QString BoxItem::LookKey() const {
    // An unset color2 is written as color, because a gradient between equal colours looks the same
    // as a plain fill.
    return QString::asprintf("box %x %x %x %g %g %g", color.rgba(), color2.isValid() ? color2.rgba() : color.rgba(),
                             outlineColor.rgba(), outline, radius, height());
}

QImage BoxItem::Render(QSize pixels, QSizeF units) const {
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels.width() / units.width(), pixels.height() / units.height());

    QLinearGradient gradient(0, 0, 0, units.height());
    gradient.setStops({{0, color}, {1, color2}});
    painter.setBrush(color2.isValid() ? QBrush(gradient) : QBrush(color));
    painter.setPen(outline > 0 ? QPen(outlineColor, outline) : QPen(Qt::NoPen));

    const qreal inset = outline / 2;
    // The pen straddles the path, so the path lies half an outline further in: units of 102 by 52
    // with outline 4 leave 96 by 46.
    const QRectF shape =
        QRectF({0, 0}, units).adjusted(inset + margin, inset + margin, -inset - margin, -inset - margin);
    // Reduced by the inset so that the outer edge has the asked radius.
    const qreal corner = std::max(0.0, std::min({radius - inset, shape.width() / 2, shape.height() / 2}));
    painter.drawRoundedRect(shape, corner, corner);
    return picture;
}

}  // namespace engine
