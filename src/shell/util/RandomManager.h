#pragma once

// Random integers for the game's rules, drawn from the engine's one seedable source.
namespace RandomManager {

// A uniform integer n with min <= n < max; min when the range is empty.
int Next(int min, int max);

}  // namespace RandomManager
