/*
 * Plays clips on a FigureItem and bursts on an EmitterItem through node handles. Starting a clip
 * is a Stop followed by a Queue, and clearing particles is a burst of none, so each pair shares
 * one path. Without the matching item, calls do nothing and queries give an empty value.
 */
#include "engine/widgets/Figure.h"

#include "engine/quick/Convert.h"
#include "engine/quick/EmitterItem.h"
#include "engine/quick/FigureItem.h"
#include "engine/scene/NodeData.h"

namespace engine {

Figure::Figure(Node node) : Node(node) {
    CheckKind(node, ItemOf<FigureItem>(node), "a figure");
}

void Figure::Load(const std::string& path) const {
    if (auto* figure = ItemOf<FigureItem>(*this)) figure->SetSource(ToQt(path));
}

// Stop drops earlier callbacks as well, so call OnComplete after Play, not before it.
void Figure::Play(const std::string& clip, bool loop) const {
    Stop();
    Queue(clip, loop);
}

void Figure::Queue(const std::string& clip, bool loop, float delay) const {
    if (auto* figure = ItemOf<FigureItem>(*this)) figure->Queue(ToQt(clip), loop, delay);
}

void Figure::OnComplete(Lifetime owner, Action action) const {
    if (auto* figure = ItemOf<FigureItem>(*this)) figure->OnComplete(owner, std::move(action));
}

void Figure::Stop() const {
    if (auto* figure = ItemOf<FigureItem>(*this)) figure->Stop();
}

void Figure::Seek(float seconds) const {
    if (auto* figure = ItemOf<FigureItem>(*this)) figure->Seek(seconds);
}

void Figure::SetSpeed(float speed) const {
    SetNumber("speed", speed);
}

std::string Figure::Clip() const {
    const auto* figure = ItemOf<FigureItem>(*this);
    return figure ? figure->CurrentClip().toStdString() : "";
}

// The item reports a missing clip as a negative duration; a clip of length 0 still counts as
// present.
bool Figure::HasClip(const std::string& clip) const {
    const auto* figure = ItemOf<FigureItem>(*this);
    return figure && figure->Duration(ToQt(clip)) >= 0;
}

// HasClip is false without an item too, so the second lookup needs no null test.
float Figure::Duration(const std::string& clip) const {
    return HasClip(clip) ? static_cast<float>(ItemOf<FigureItem>(*this)->Duration(ToQt(clip))) : 0;
}

Particles::Particles(Node node) : Node(node) {
    CheckKind(node, ItemOf<EmitterItem>(node), "an emitter");
}

void Particles::Play(int count) const {
    if (auto* emitter = ItemOf<EmitterItem>(*this)) emitter->Burst(count);
}

// Play replaces the live particles, so a burst of 0 leaves none.
void Particles::Clear() const {
    Play(0);
}

// A view of the emitter's own particles, not a copy: writing through it steers them.
std::span<Particle> Particles::Live() const {
    auto* emitter = ItemOf<EmitterItem>(*this);
    return emitter ? std::span(emitter->particles) : std::span<Particle>();
}

}  // namespace engine
