#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <string_view>

#include "engine/core/Geometry.h"

// Between the engine's plain types and Qt's.
namespace engine {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQt(Color color) {
    return {color.r, color.g, color.b, color.a};
}

inline Color FromQt(const QColor& color) {
    const auto byte = [](int channel) { return static_cast<std::uint8_t>(channel); };
    return {byte(color.red()), byte(color.green()), byte(color.blue()), byte(color.alpha())};
}

inline Vec2 MakeVec2(qreal x, qreal y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// The stage measures from its top left corner, y down; the world from the centre, y up.
inline QPointF WorldToStage(Vec2 world) {
    return {screenSize.x / 2 + world.x, screenSize.y / 2 - world.y};
}

inline Vec2 StageToWorld(QPointF stage) {
    return MakeVec2(stage.x() - screenSize.x / 2, screenSize.y / 2 - stage.y());
}

}  // namespace engine
