#pragma once

#include <vector>

#include "engine/Engine.h"
#include "writing/inspiration/LightChooseType.h"

class ChapterRun;
class LightChooseView;

// The choice of how much inspiration goes into the next chapter.
class LightSlider : public Component {
public:
    static inline Ref<LightSlider> S;
    static constexpr const char* kTemplate = "Windows/LightCost";

    void Awake() override;
    void Update() override;

    // Repeats the last choice while its run lasts, and otherwise asks.
    void ChooseOrRepeat();
    // Opens the window, unless it is open. Game time stands still meanwhile.
    void CreatSlider();
    // Repeats the last choice for one chapter, or opens the window when inspiration is short.
    void LightAutoCost();
    // Closes the window, if it is open, and lets game time go on.
    void Close();

private:
    void Build();
    void CreateRows();
    void BindButtons();
    // The dearest level short of the top one that the role can pay.
    LightChooseType TryChooseJiJi() const;
    void OnSingleLightClick(LightChooseType type);
    void ConfirmWindow();
    // Takes the inspiration and starts the chapter.
    void OnConfirm(LightChooseType type);

    Node window;          // Kept hidden between openings.
    Node obj_lightPanel;  // The window while it is open.
    Owner opening;        // Holds game time still while the window is open.
    Node trans_lightGrid;
    Text txt_light;
    Ref<ChapterRun> run;
    std::vector<Ref<LightChooseView>> curLightChooseList;
    double need = 0;                                     // What the coming chapter calls for.
    LightChooseType lastChoice = LightChooseType::None;  // Offered again at the next opening.
};
