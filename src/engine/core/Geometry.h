#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A point or a size in design units; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Vec2, Vec2) = default;
};

// The screen in design units. World positions are measured from its centre.
inline constexpr Vec2 screenSize{540, 960};

struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vec2 Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    bool Contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // An opaque colour from 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    // "#RRGGBB", "#RRGGBBAA" or a colour name.
    static std::optional<Color> Parse(std::string_view text);
    // "#RRGGBB".
    std::string Hex() const;

    friend bool operator==(Color, Color) = default;
};

}  // namespace engine
