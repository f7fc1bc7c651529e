#pragma once

#include <string>

// How far a move or a delivery has come, in game hours.
struct WorkProgress {
    // The share that is done, 0 to 1, and the same as a text such as "50%".
    float Share() const;
    std::string Percent() const;

    int done = 0;
    int needed = 0;
};
