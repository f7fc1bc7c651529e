#include "engine/widgets/Image.h"

#include "engine/quick/Convert.h"
#include "engine/quick/SpriteItem.h"
#include "engine/scene/NodeData.h"

namespace engine {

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

bool Image::SetBytes(std::string_view bytes) const {
    const QImage picture = QImage::fromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QQuickItem* item = ItemOf(*this);
    auto* sprite = qobject_cast<SpriteItem*>(item);
    if (item && !sprite) sprite = item->findChild<SpriteItem*>();
    if (picture.isNull() || !sprite) return false;
    sprite->SetBitmap(picture);
    return true;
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
