#pragma once

#include <QQuickItem>
#include <vector>

#include "engine/quick/SpriteItem.h"
#include "engine/widgets/Figure.h"

namespace engine {

// Throws small sprites from anywhere inside its own rectangle: `count` at once in a burst, and `rate` a second
// while it is active. Angles are degrees anticlockwise from the right; speeds and gravity are in units and seconds.
class EmitterItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Emitter)
    Q_PROPERTY(QStringList sources MEMBER sources NOTIFY setUpChanged)
    Q_PROPERTY(bool autoplay MEMBER autoplay NOTIFY setUpChanged)
    Q_PROPERTY(bool fade MEMBER fade NOTIFY setUpChanged)
    Q_PROPERTY(int count MEMBER count NOTIFY setUpChanged)
    Q_PROPERTY(float rate MEMBER rate NOTIFY setUpChanged)
    Q_PROPERTY(float life MEMBER life NOTIFY setUpChanged)
    Q_PROPERTY(float speed MEMBER speed NOTIFY setUpChanged)
    Q_PROPERTY(float direction MEMBER direction NOTIFY setUpChanged)
    Q_PROPERTY(float spread MEMBER spread NOTIFY setUpChanged)
    Q_PROPERTY(float gravity MEMBER gravity NOTIFY setUpChanged)
    Q_PROPERTY(float spin MEMBER spin NOTIFY setUpChanged)
    Q_PROPERTY(float particleSize MEMBER particleSize NOTIFY setUpChanged)

public:
    explicit EmitterItem(QQuickItem* parent = nullptr);

    static void StepAll(float seconds);
    static void PresentAll();

    void Burst(int howMany);

    std::vector<Particle> particles;

Q_SIGNALS:
    void setUpChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Spawn();
    void Step(float seconds);
    void Present();

    QStringList sources;
    bool autoplay = false;
    bool fade = true;
    int count = 8;
    float rate = 0;
    float life = 0.5F;
    float speed = 150;
    float direction = 90;
    float spread = 360;
    float gravity = 0;
    float spin = 0;
    float particleSize = 16;

    bool justShown = true;
    float owed = 0;
    std::vector<std::unique_ptr<SpriteItem>> sprites;
};

}  // namespace engine
