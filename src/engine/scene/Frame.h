#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"

// The one clock, and what the player did since its last step.
namespace engine::Frame {

// Advances everything by `seconds`, in this order: the finger's events that waited for this frame, web replies, Start,
// Update, routines, timers, tweens, figures, particles and scrolling, LateUpdate; then a requested scene is loaded and
// destroyed nodes are freed. What a hold keeps still (see Stillness) is not advanced.
void Step(float seconds);

// Length of the present frame in seconds: none for what stands still, which sees neither finger nor keys either.
float Delta();
double Time();  // Seconds stepped since the start.
std::int64_t Count();

// The finger. "Went" holds for one frame, whatever the tap hit. A press goes down in a frame before the one its release
// goes up in, however quick the click.
bool PointerWentDown();
bool PointerWentUp();
bool PointerIsDown();
Vec2 PointerPosition();  // In the world.

// The back key (Escape).
bool BackWentDown();
// A letter key, 'A' to 'Z', outside a text field. Only developer scenes listen to these.
bool KeyWentDown(char letter);
bool KeyWentUp(char letter);

}  // namespace engine::Frame
