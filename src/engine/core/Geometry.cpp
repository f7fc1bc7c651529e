/*
 * Reads a colour from text through Qt and writes one back as hex, without its alpha.
 */
#include "engine/core/Geometry.h"

#include <fmt/format.h>

#include "engine/quick/Convert.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    QString name = ToQt(text);
    // "#11223380" thus becomes "#80112233".
    if (name.size() == 9 && name.startsWith('#')) name = '#' + name.right(2) + name.mid(1, 6);  // Qt puts alpha first.
    const QColor color = QColor::fromString(name);
    return color.isValid() ? std::optional(FromQt(color)) : std::nullopt;
}

std::string Color::Hex() const {
    return fmt::format("#{:02X}{:02X}{:02X}", r, g, b);
}

}  // namespace engine
