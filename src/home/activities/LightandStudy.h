#pragma once

#include "engine/Engine.h"
#include "home/activities/LaS.h"

// The scene script behind the activity window: money jobs, study and outings.
class LightandStudy : public Component {
public:
    static inline Ref<LightandStudy> S;

    void Awake() override;
    // Called once, when the scene has loaded.
    void Init();

    // Opens the window on tab 0 (money jobs), 1 (study) or 2 (outings); -1 is the tab last opened.
    void CreatLAS(int openIndex);
    void CloseJAS();
    // Starts the selected entry, or asks for the rewarded video that multiplies it.
    void CreatWorking();
    void Double();

    LaS las;
    int Level = 0;   // Kept in the save.
    int Beishu = 1;  // The multiplier of the next completion.
};
