/*
 * Draws items as pictures rendered at the size they take on screen, and shares the textures
 * between items of equal size and look. An update snaps the target rectangle, works out its
 * pixels, looks in the cache, renders on a miss and hands the texture to the item's node. The
 * cache and the nodes hold textures together, so that dropping the cache leaves what is on screen
 * intact.
 */
#include "engine/quick/RasterItem.h"

#include <QCache>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <algorithm>
#include <cmath>

#include "engine/core/Immortal.h"
#include "engine/quick/Stage.h"

namespace engine {
namespace {

constexpr qsizetype cacheBytes = 24 << 20;
constexpr int maxSidePixels = 4096;

using Texture = std::shared_ptr<QSGTexture>;

// A picture with no see-through pixel is handed over without an alpha channel, so that the renderer may skip
// whatever it hides and copy it in place of blending it.
void DropUnusedAlpha(QImage& picture) {
    if (picture.format() != QImage::Format_ARGB32_Premultiplied) return;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (!std::all_of(line, line + picture.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return;
    }
    // Nothing is lost here: at full alpha, premultiplied colours equal the plain ones.
    picture.convertTo(QImage::Format_RGB32);
}

QCache<QString, Texture>& Cache() {
    static Immortal<QCache<QString, Texture>> cache;
    cache->setMaxCost(cacheBytes);
    return *cache;
}

// Keeps a texture alive for as long as it is on screen, whatever the cache drops.
class PictureNode : public QSGNode {
public:
    explicit PictureNode(QSGImageNode* imageNode) : image(imageNode) { image->setFiltering(QSGTexture::Linear); }

    void Show(const Texture& next, const QRectF& target, const QRectF& part) {
        const QSizeF pixels = next->textureSize();
        // The part is in fractions of the whole: x 0.5 and width 0.5 give 50 to 100 of a target
        // 100 wide, and 100 to 200 of a texture 200 wide.
        const auto portion = [&part](const QRectF& whole) {
            return QRectF(whole.x() + part.x() * whole.width(), whole.y() + part.y() * whole.height(),
                          part.width() * whole.width(), part.height() * whole.height());
        };
        // The image node does not own its texture, so it must switch to the next one before the
        // old one is let go below.
        if (next != texture) image->setTexture(next.get());
        texture = next;
        image->setRect(portion(target));
        image->setSourceRect(portion({{0, 0}, pixels}));
        if (!image->parent()) appendChildNode(image);
    }

private:
    QSGImageNode* image;
    Texture texture;
};

}  // namespace

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void RasterItem::RefreshBelow(QQuickItem* root) {
    // Hidden items can be skipped, since each asks for an update itself when it is shown again.
    if (!root->isVisible()) return;
    if (qobject_cast<RasterItem*>(root)) root->update();
    for (QQuickItem* child : root->childItems()) RefreshBelow(child);
}

void RasterItem::DropCache() {
    Cache().clear();
}

qreal RasterItem::PixelsPerUnit() const {
    const QQuickItem* stage = Stage::Instance().Root();
    qreal enlargement = 1;
    for (const QQuickItem* item = this; item && item != stage; item = item->parentItem()) {
        enlargement *= std::max(1.0, std::abs(item->scale()));
    }
    // Rounded up to the next half, so that a growing item is not rendered anew at every step: 2.1
    // and 2.4 both give 2.5.
    enlargement = enlargement <= passingScale ? 1 : std::ceil(enlargement * 2) / 2;
    return enlargement * stage->scale() * window()->effectiveDevicePixelRatio();
}

QRectF RasterItem::SnappedRect() const {
    const QRectF exact = PaintedRect().translated(position());
    if (exact.width() < 2 || exact.height() < 2) return PaintedRect();
    // Rounded in the parent's coordinates, then taken back to the item's own: a left edge at 10.3
    // there is drawn at 10. Sizes under 2 stay exact, as 0.4 would round to nothing.
    return QRectF(exact.topLeft().toPoint() - position(), exact.size().toSize());
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Owns the old node, so that each early return of null also deletes it.
    std::unique_ptr<PictureNode> node(static_cast<PictureNode*>(old));
    if (!isVisible()) return nullptr;
    const QRectF target = SnappedRect();
    const QRectF part = ShownPart();
    if (target.isEmpty() || part.isEmpty()) return nullptr;

    const QSize pixels =
        (target.size() * PixelsPerUnit()).toSize().expandedTo({1, 1}).boundedTo({maxSidePixels, maxSidePixels});
    const QString look = LookKey();
    // The look must differ wherever pictures of one pixel size do; an empty look keeps a picture
    // out of the cache.
    const QString key = QStringLiteral("%1x%2 ").arg(pixels.width()).arg(pixels.height()) + look;
    const Texture* cached = look.isEmpty() ? nullptr : Cache().object(key);
    Texture texture = cached ? *cached : nullptr;
    if (!texture) {
        QImage picture = Render(pixels, target.size());
        DropUnusedAlpha(picture);
        texture.reset(window()->createTextureFromImage(picture));
        if (!texture) return nullptr;
        // The cache counts bytes and deletes at once a picture that exceeds its whole limit, so
        // the node is given the local texture and not the cached entry.
        if (!look.isEmpty()) Cache().insert(key, std::make_unique<Texture>(texture).release(), picture.sizeInBytes());
    }
    if (!node) node = std::make_unique<PictureNode>(window()->createImageNode());
    node->Show(texture, target, part);
    return node.release();
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) update();
}

}  // namespace engine
