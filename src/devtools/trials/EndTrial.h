#pragma once

#include "engine/Engine.h"

// A trial of leaving by signal, with no game to play: the system's request keeps a small file in the data folder, as
// the game keeps its save, and then ends the scene, with status 1 when the file could not be kept. On a slow disk
// (INKYEARS_SLOW_DISK) the keeping takes as long as one flush.
class EndTrial : public Component {
public:
    // The file it keeps, in the data folder, and what the file then holds.
    static constexpr const char* keptFile = "end-trial.txt";
    static constexpr const char* keptText = "kept";

    void Start() override;
    void Update() override;
};
