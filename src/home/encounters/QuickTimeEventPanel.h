#pragma once

#include "home/encounters/QTEresult.h"
#include "home/encounters/TimingDial.h"
#include "shell/panels/PanelBase.h"

// What the other difficulty rule measures the player by.
enum class LuckyFactor {
    None = 0,
    Gold = 10001,
    Energy = 10002,
    Light = 10003,
    RoleTitle = 10004,
    RoleSkill = 10005,
    TrickSkill = 10006,
    RythmSkill = 10007,
    OutlineSkill = 10008,
};

// The timing game that decides an encounter: a pointer swings across a dial and the player stops it, well inside the
// good zone or not. It answers with the event QuickTimeEventResult 1.5 seconds after the stop, then closes itself.
// It stops game time while open.
class QuickTimeEventPanel : public PanelBase {
public:
    static constexpr float resultDelaySeconds = 1.5F;

    // Chooses the difficulty by the author title.
    void Init();
    void OnOpenIng() override;
    void OnCloseIng() override;
    void Update() override;

    void StartPointer();
    // Does nothing until the first game's guide has been shown.
    void StopPointer();
    QTEresult GetDetectedBlock() const;

    // The two difficulty rules. The encounter uses the title; the other measures a stat against a range.
    void SetQTEDifficultyByRoleTitle();
    void SetQTEDifficultyByFactors(LuckyFactor factor, double min, double max);
    static QTEDifficulty GetQTEDifficulty(double value, double min, double max);

    QTEDifficulty gameDifficulty = QTEDifficulty::None;
    QTEresult finalBlockStatus = QTEresult::None;
    float Angle() const { return pointerAngle; }

private:
    void ShowDifficulty(QTEDifficulty difficulty);
    void ResetPointer();
    void SetAngle(float degrees);
    static bool GuideShown();

    Node pointer = Bind("pointer");
    Node easyGameTrans = Bind("easyGameTrans");
    Node normalGameTrans = Bind("normalGameTrans");
    Node hardGameTrans = Bind("hardGameTrans");
    Button btn_stop = Bind("btn_stop");
    Button btn_start = Bind("btn_start");

    bool pointerIsMoving = false;
    int pointerDir = 0;
    float pointerMoveSpeed = node.Number("pointerMoveSpeed", 72);
    float pointerMoveRange = TimingDial::swingRange;
    float pointerAngle = 0;
    float closeTimer = resultDelaySeconds;
    bool isClosing = false;
};
