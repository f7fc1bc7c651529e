#pragma once

#include <vector>

#include "home/encounters/QTEresult.h"
#include "rewards/awards/AwardData.h"
#include "shell/panels/PanelBase.h"

struct RdmEncounterSetting;

enum class EncounterStatus { None = 0, Await = 1, Aboundon = 2, Rewarding = 3, Ended = 4 };

// A random encounter: a question, then, for a yes, the timing game and a good or a bad end. No gives back energy. The
// end's losses are taken at once and its gains offered, plainly or doubled for a video after a good end. The dialog
// stops game time; closing it before an answer keeps the encounter pending.
class RdmEncounterPanel : public PanelBase {
public:
    void Init(const RdmEncounterSetting& setting);
    void OnOpenIng() override;
    void OnCloseIng() override;
    void Clear() override;

    // The chance, in per cent, that an action of that energy cost brings an encounter.
    static int GetEncounterRateByEnergyConsume(int energy);

    // The answers and the ways out.
    void OnOkClick();
    void OnCancelClick();
    void OnAcceptNormally();
    void OnAcceptSuperly();
    void OnClose();

    // The timing game's result, and the doubled take's reward.
    void EncountEnd(QTEresult result);
    void OnRdmESuperRewarded();

    EncounterStatus status = EncounterStatus::None;

private:
    void ShowQuestion();
    void Ends(bool isGood);
    void GrantAll(float multi);
    void ShowGainsAndClose();
    int EncounterId() const;

    Button btn_ok = Bind("btn_ok");
    Button btn_cancel = Bind("btn_cancel");
    Button btn_acceptNormally = Bind("btn_acceptNormally");
    Button btn_acceptSuperly = Bind("btn_acceptSuperly");
    Button btn_closeForAmoment = Bind("btn_closeForAmoment");
    Text txt_questionContent = Bind("txt_questionContent");
    Text txt_answerContent = Bind("txt_answerContent");
    Text txt_getOrLose = Bind("txt_getOrLose");
    Node obj_title_question = Bind("obj_title_question");
    Node obj_title_goodEnd = Bind("obj_title_goodEnd");
    Node obj_title_badEnd = Bind("obj_title_badEnd");
    Node obj_goodluck = Bind("obj_goodluck");
    Node obj_badluck = Bind("obj_badluck");
    Node trans_question = Bind("trans_question");
    Node trans_answer = Bind("trans_answer");
    Image rimg_rdmEIcon = Bind("rimg_rdmEIcon");
    Node trans_grid_awards = Bind("trans_grid_awards");

    const RdmEncounterSetting* rdmEncounterSetting = nullptr;
    std::vector<AwardData> _endAwardDataList;
    bool rewardedAlready = false;
    float normalMulti = 1;
    float superMulti = 2;
    bool firstEncounterThisType = true;
};
