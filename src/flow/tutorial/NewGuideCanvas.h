#pragma once

#include <deque>
#include <optional>
#include <string>

#include "config/rows/RewardRows.h"
#include "engine/Engine.h"
#include "flow/tutorial/NewGuideSteps.h"

// The tutorial's overlay: it darkens the screen, lifts one thing out of the dark and points a finger at it, with a
// tip whose letters pulse one after another. While it is open, game time stands still.
// PanelMgr::OpenNewGuideCanvas opens it; only NewGuideManager drives it.
class NewGuideCanvas : public Component {
public:
    // Shows a step: lifts its object, darkens the rest when the step forces the player, and points at its first
    // control as soon as that is on screen.
    void Init(const NewGuideSetting& row);
    // Moves on to the next control, or reports the step's sub-step done when none is left.
    void Continue();
    // Puts everything back as it was and returns to the pool.
    void Close();

    bool HasSubStepsLeft() const { return !subSteps.empty(); }
    // What the controller and the tests may look at.
    Node Target() const { return obj_focuseBtn; }
    const std::string& TipText() const { return guideTipsStr; }
    bool IsOpen() const { return setting.has_value(); }

    void Awake() override;
    void Update() override;

private:
    Routine PointAtNext();
    void ClearTip();
    void PlaceTip();
    void PulseTip();

    Node obj_focus;   // The finger, which stands on the target.
    Node obj_anim;    // Its moving part, turned toward the target.
    Node obj_darkBg;  // The shade over the screen, for a forced step.
    Node obj_tips;    // The tip's bubble.
    Text tmp_guideTips;

    std::optional<NewGuideSetting> setting;
    Node highLightedObj;
    Node obj_focuseBtn;
    std::deque<NewGuideSteps::SubStep> subSteps;
    std::string guideTipsStr;
    int tipsEnlargeIndex = 0;
    float guideTipsEnlargeTimer = 0;
    std::int64_t openedInFrame = 0;
    Owner blocking;  // Holds one time-blocking page while the overlay is open.
};
