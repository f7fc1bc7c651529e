#pragma once

#include "flow/tutorial/NewGuideIdType.h"

// Runs the tutorial: finds the next step whose conditions hold, and shows it until the player has done it.
class NewGuideManager {
public:
    static NewGuideManager& Instance();

    // Set once the newcomer task has sent the player to the schedule switch; the step that points at it waits for this.
    static inline bool ReadyToClickGoToWorkType = false;

    // Starts afresh, whenever a role has been loaded.
    void Init();
    // The clock calls this every frame.
    void Updating();
    // 0 for a step that the role does not list, 1 while it is open, 2 once finished.
    int CheckNewGuideStatus(NewGuideIdType id) const;
};
