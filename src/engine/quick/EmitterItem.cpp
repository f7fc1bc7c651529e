/*
 * Simulates particles and shows them as child sprites. StepAll moves the particles of the visible
 * emitters, and PresentAll then copies their state to the sprites. Hiding an emitter clears its
 * particles and arms justShown, so with autoplay the first Step after it is shown again begins
 * with a burst.
 */
#include "engine/quick/EmitterItem.h"

#include <QtMath>

#include "engine/core/Random.h"
#include "engine/quick/Convert.h"
#include "engine/quick/SteppedItems.h"
#include "engine/scene/Stillness.h"

namespace engine {
namespace {

constexpr size_t maxParticles = 200;

SteppedItems<EmitterItem> emitters;

}  // namespace

EmitterItem::EmitterItem(QQuickItem* parent) : QQuickItem(parent) {
    emitters.Add(this);
}

void EmitterItem::StepAll(float seconds) {
    // A still emitter gets a step of 0 instead of being skipped, so its autoplay burst still
    // appears.
    emitters.ForEachVisible(
        [seconds](EmitterItem& emitter) { emitter.Step(Stillness::IsStill(&emitter) ? 0 : seconds); });
}

void EmitterItem::PresentAll() {
    emitters.ForEachVisible([](EmitterItem& emitter) { emitter.Present(); });
}

void EmitterItem::Burst(int howMany) {
    // A burst asked for by hand replaces the pending autoplay one.
    justShown = false;
    particles.clear();
    for (int i = howMany < 0 ? count : howMany; i > 0 && particles.size() < maxParticles; --i) Spawn();
}

void EmitterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged || data.boolValue) return;
    justShown = true;
    particles.clear();
}

void EmitterItem::Spawn() {
    const auto wobble = [] { return Random::Range(-0.5F, 0.5F); };
    // The spread is centred: direction 90 and spread 40 give angles from 70 to 110 degrees.
    const float angle = qDegreesToRadians(direction + spread * wobble());
    particles.push_back({
        .position = {static_cast<float>(width()) * wobble(), static_cast<float>(height()) * wobble()},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * (speed * Random::Range(0.6F, 1.0F)),
        .life = life,
        .spin = 2 * spin * wobble(),
        .picture = Random::Range(0, static_cast<int>(sources.size())),
    });
}

void EmitterItem::Step(float seconds) {
    if (std::exchange(justShown, false) && autoplay) Burst(count);
    // Fractions carry over: rate 50 and steps of 0.016 owe 0.8, then 1.6, which spawns one and
    // keeps 0.6. At the limit the debt is still paid off, so no backlog bursts out later.
    for (owed += rate * seconds; owed >= 1; --owed) {
        if (particles.size() < maxParticles) Spawn();
    }
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void EmitterItem::Present() {
    // Dropped particles shift the rest down, so a sprite may show another particle next time and
    // has everything set anew.
    sprites.resize(particles.size());
    for (size_t i = 0; i < particles.size(); ++i) {
        if (!sprites[i]) sprites[i] = std::make_unique<SpriteItem>(this);
        const Particle& particle = particles[i];
        SpriteItem& sprite = *sprites[i];
        sprite.SetSource(sources.value(particle.picture));
        sprite.setSize({particleSize, particleSize});
        // Particles count from the emitter's centre with y up, the sprite from its top left corner
        // with y down.
        sprite.setPosition(
            {(width() - particleSize) / 2 + particle.position.x, (height() - particleSize) / 2 - particle.position.y});
        sprite.setRotation(particle.angle);
        const float left = particle.life > 0 ? 1 - particle.age / particle.life : 0;
        // Fading starts when 40% of the life is left: 0.4 gives opacity 1, and 0.2 gives 0.5.
        sprite.setOpacity(fade || left <= 0 ? std::clamp(left * 2.5F, 0.0F, 1.0F) : 1);
    }
}

}  // namespace engine
