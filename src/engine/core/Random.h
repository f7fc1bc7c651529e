#pragma once

#include <cstdint>

// The one source of randomness: the same seed repeats a run exactly.
namespace engine::Random {

void Seed(std::uint64_t seed);

// A whole number from `low` up to but not including `high`; `low` when the range is empty.
int Range(int low, int high);
// A number between the two bounds, in either order.
float Range(float low, float high);
// A number from 0 up to but not including 1.
double Value();

}  // namespace engine::Random
