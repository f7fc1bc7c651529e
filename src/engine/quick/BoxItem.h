/*
 * Declares the Box element for QML, whose properties share one change signal, so that setting one
 * to a new value is enough to have the box painted again.
 */
#pragma once

#include <QColor>

#include "engine/quick/RasterItem.h"

namespace engine {

// A smooth rounded rectangle with an outline of any width and, with `color2`, a top-to-bottom gradient.
class BoxItem : public engine::RasterItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Box)
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(QColor color2 MEMBER color2 NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor NOTIFY lookChanged)
    Q_PROPERTY(qreal outline MEMBER outline NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY lookChanged)

public:
    explicit BoxItem(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void lookChanged();

protected:
    QRectF PaintedRect() const override;
    QString LookKey() const override;
    QImage Render(QSize pixels, QSizeF units) const override;

private:
    QColor color = Qt::white;
    // Left invalid, it means no gradient.
    QColor color2;
    QColor outlineColor{0x3D, 0x23, 0x15};
    qreal outline = 0;
    // Measured at the outer edge of the outline; Render limits it to half the shorter side.
    qreal radius = 0;
};

}  // namespace engine
