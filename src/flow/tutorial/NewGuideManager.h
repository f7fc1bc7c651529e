#pragma once

#include <vector>

#include "engine/Engine.h"
#include "flow/tutorial/NewGuideIdType.h"

class NewGuideCanvas;
struct NewGuideSetting;

// What the tutorial is doing: looking for a step, about to show one, or showing it.
enum class NewGuideStatus { None = 0, Search = 1, Running = 2, OpeningPanel = 3 };

// Runs the tutorial: finds the next step whose conditions hold, and shows it until the player has done it.
//
// A step is a row of the tutorial table. It may start once the step before it is finished, the hint it waits for has
// been shown and its own condition holds; when several may, the one latest in the role's list wins. Its overlay stops
// game time, and gives up whenever the object it lifts disappears, so a step can never hold the game. The step ends
// when the game reports the expected action (EventDef::AccomplishNewGuide, or AccomplishNewGuideBySteps for one
// pointed control of several), or, for a step that does not force the player, on any tap.
class NewGuideManager : public Owner {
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

    // Whether a step could start now, leaving aside its place in the queue.
    static bool MayStart(const NewGuideSetting& row);

    NewGuideStatus newGuideStatus = NewGuideStatus::None;
    NewGuideIdType runningId = NewGuideIdType::None;
    std::vector<NewGuideIdType> waitConditionIdList;
    Ref<NewGuideCanvas> newGuideCanvas;

private:
    void Search();
    void Running();
    void WatchOpenStep();
    // Closes the step's overlay, to look for the step again.
    void StandAside();
    void AccomplishNewGuide(NewGuideIdType id);
    void AccomplishNewGuideByStep(NewGuideIdType id);
    bool IsShowing(NewGuideIdType id) const;
    void Finish(NewGuideIdType id);
    void CloseCanvas();
};
