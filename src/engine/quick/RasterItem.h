#pragma once

#include <QImage>
#include <QQuickItem>

namespace engine {

// An item drawn by QPainter into a picture at the screen's own resolution, so that it looks the same on every
// backend. Pictures are made only when a frame is really drawn, and are shared between items that look alike.
class RasterItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Buttons and dialogs overshoot this far as they pop, which is not worth a second picture.
    static constexpr qreal passingScale = 1.25;

    explicit RasterItem(QQuickItem* parent = nullptr);

    // Has every raster item below `root` drawn afresh, after its scale changed.
    static void RefreshBelow(QQuickItem* root);
    static void DropCache();

protected:
    // Where the picture goes, in the item's own coordinates; empty draws nothing.
    virtual QRectF PaintedRect() const { return boundingRect(); }
    // The part of it that shows, as fractions of its size.
    virtual QRectF ShownPart() const { return {0, 0, 1, 1}; }
    // Equal for items whose pictures are equal at equal size; empty for a picture not worth keeping.
    virtual QString LookKey() const = 0;
    virtual QImage Render(QSize pixels, QSizeF units) const = 0;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    qreal PixelsPerUnit() const;
    // The painted rectangle on whole units, where a picture is sharpest.
    QRectF SnappedRect() const;
};

}  // namespace engine
