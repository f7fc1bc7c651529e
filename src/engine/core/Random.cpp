#include "engine/core/Random.h"

#include <random>

// The standard distributions differ between libraries, so draws are shaped by hand.
namespace engine::Random {
namespace {

std::mt19937_64 generator{std::random_device{}()};

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

int Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(generator() % span));
}

float Range(float low, float high) {
    return static_cast<float>(low + (double{high} - low) * Value());
}

double Value() {
    return static_cast<double>(generator() >> 11) * 0x1p-53;
}

}  // namespace engine::Random
