#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

// A Sprite, or a kit widget that shows one (SpriteButton, ItemCell) or has a fill (Bar). SetColor tints it.
class Image : public Node {
public:
    Image() = default;
    Image(Node node);

    // Whether assets/<path>.svg is packaged.
    static bool Exists(const std::string& path);

    // Shows the picture at a resource path such as "ICON/item/coin"; an empty path shows nothing.
    // A missing picture is a defect.
    void SetSprite(const std::string& path) const;
    std::string Sprite() const;
    // Shows a downloaded bitmap such as a PNG or JPEG. A drawing (SVG), whose faults Qt reports as faults of the game's
    // own pictures, or a picture of more pixels than a large screen holds (which a few kilobytes can unpack to),
    // changes nothing; the size is read before the picture is unpacked.
    enum class Picture { Shown, Unreadable, TooLarge };
    Picture SetBytes(std::string_view bytes) const;

    // The picture's own size.
    Vec2 NativeSize() const;
    void SetNativeSize(float factor = 1) const;

    // The share that is drawn, 0 to 1, in the template's `fillMode`.
    float Fill() const;
    void SetFill(float fill) const;
    void SetGrey(bool grey) const;
    void SetMirror(bool mirror) const;
    // A band of light that sweeps over the picture again and again.
    void SetShine(bool shine) const;
};

}  // namespace engine
