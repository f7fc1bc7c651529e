/*
 * Shows packaged pictures by path and downloaded ones from bytes, and sets how they are drawn.
 * Paths and looks are properties of the node; SetBytes instead decodes the data and hands a bitmap
 * to the SpriteItem.
 */
#include "engine/widgets/Image.h"

#include <QBuffer>
#include <QImageReader>

#include "engine/quick/Convert.h"
#include "engine/quick/SpriteItem.h"
#include "engine/scene/NodeData.h"

namespace engine {
namespace {

// Twice the pixels of a tall phone screen, more than a poster is drawn at: some 16 MB once unpacked.
constexpr qint64 largestPixels = 4 << 20;

}  // namespace

Image::Image(Node node) : Node(node) {}

bool Image::Exists(const std::string& path) {
    return SpriteItem::NativeSize(ToQt(path)).isValid();
}

void Image::SetSprite(const std::string& path) const {
    SetString("source", path);
}

std::string Image::Sprite() const {
    return String("source");
}

// Works from cheap checks to costly ones, and touches the sprite only when all have passed. The
// bytes are not copied, so they must stay alive during the call.
Image::Picture Image::SetBytes(std::string_view bytes) const {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format.isEmpty() || format.startsWith("svg")) return Picture::Unreadable;
    const QSize size = reader.size();
    // A format that cannot tell its size in advance is refused, as the limit could not be checked.
    if (!size.isValid()) return Picture::Unreadable;
    // Widened before multiplying, since the product of two ints can overflow. 2048 by 2048 is
    // exactly the limit and passes.
    if (static_cast<qint64>(size.width()) * size.height() > largestPixels) return Picture::TooLarge;
    const QImage picture = reader.read();
    QQuickItem* item = ItemOf(*this);
    auto* sprite = qobject_cast<SpriteItem*>(item);
    // A kit widget is no sprite itself, so the first one found inside it is used.
    if (item && !sprite) sprite = item->findChild<SpriteItem*>();
    if (picture.isNull() || !sprite) return Picture::Unreadable;
    sprite->SetBitmap(picture);
    return Picture::Shown;
}

Vec2 Image::NativeSize() const {
    const QSizeF size = SpriteItem::NativeSize(ToQt(Sprite()));
    return size.isValid() ? MakeVec2(size.width(), size.height()) : Vec2();
}

void Image::SetNativeSize(float factor) const {
    SetSize(NativeSize() * factor);
}

float Image::Fill() const {
    return Number("fill");
}

void Image::SetFill(float fill) const {
    SetNumber("fill", std::clamp(fill, 0.0F, 1.0F));
}

void Image::SetGrey(bool grey) const {
    SetFlag("grey", grey);
}

void Image::SetMirror(bool mirror) const {
    SetFlag("mirror", mirror);
}

void Image::SetShine(bool shine) const {
    SetFlag("shine", shine);
}

}  // namespace engine
