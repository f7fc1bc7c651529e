/*
 * Forwards integer draws to the engine's random source, bounds unchanged.
 */
#include "shell/util/RandomManager.h"

#include "engine/core/Random.h"

int RandomManager::Next(int min, int max) {
    return engine::Random::Range(min, max);
}
