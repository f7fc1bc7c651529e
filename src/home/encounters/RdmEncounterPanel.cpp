/*
 * Leads one encounter from its question to its paid-out end, with status marking the stage. A yes
 * opens the timing game, whose result comes back as an event to EncountEnd(); Ends() then applies
 * the losses and leaves the gains in _endAwardDataList. Those gains are granted only when the
 * player accepts, plainly or through the reward event of the video, and rewardedAlready keeps the
 * two ways from both paying. Init() must run before the panel opens, because the question and the
 * end both read the setting it stores.
 */
#include "home/encounters/RdmEncounterPanel.h"

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "home/encounters/EncounterEnd.h"
#include "home/encounters/QuickTimeEventPanel.h"
#include "platform/ads/ADController.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/dialogs/GetAwardPanel.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(RdmEncounterPanel);

namespace {

constexpr int guaranteedShown = 1;
constexpr float awardCellScale = 0.85F;

// Gathers what EncounterEnd::Work() needs to know about the player. Where the title has no row in
// the table, or no serial is running, the matching fields keep the defaults of Situation.
EncounterEnd::Situation CurrentSituation(bool firstOfItsKind) {
    EncounterEnd::Situation situation;
    RoleManager& rules = RoleManager::Instance();
    const auto& titles = DataTable::RoleTitleList();
    const int title = rules.GetRoleTitleSettingIndex(static_cast<std::int64_t>(Role::Fans));
    if (title >= 0 && title < std::ssize(titles)) {
        const RoleTitleSetting& row = titles[static_cast<std::size_t>(title)];
        situation.goldScale = CommonUtil::ToFloat(row.shiJianGold);
        situation.fansScale = CommonUtil::ToFloat(row.shiJianFans);
        situation.themeCards = CommonUtil::ToInt32(row.getThemeParam);
    }
    situation.peakReaders = RoleDataModel::Instance().GetBookData().higheastkanguo();
    if (const TheUpdateingBookItem* serial = TheUpdatingBook::Running()) {
        situation.serialRunning = true;
        // Monthly tickets count only for a signed serial, so CalcMoonCard() is not asked for any
        // other.
        situation.collectsMonthTickets = serial->Sign2 == SignStage::kSigned;
        if (situation.collectsMonthTickets) situation.dailyMonthTickets = rules.CalcMoonCard();
    }
    situation.firstOfItsKind = firstOfItsKind;
    return situation;
}

}  // namespace

// Keeps a pointer to the setting, not a copy, so the setting must outlive the panel's use of it.
// Whether this is the first encounter of its kind is read here, before an answer writes the
// record, since Ends() needs the state from before that write.
void RdmEncounterPanel::Init(const RdmEncounterSetting& setting) {
    status = EncounterStatus::Await;
    rdmEncounterSetting = &setting;
    // A guaranteed encounter counts as met only once it is answered, so that closing for now keeps its own card.
    firstEncounterThisType = RoleDataModel::Instance().GetRdmEncounterDataStausById(EncounterId()) != guaranteedShown;
}

int RdmEncounterPanel::EncounterId() const {
    return rdmEncounterSetting ? CommonUtil::ToInt32(rdmEncounterSetting->id) : 0;
}

// A tenth of the energy, cut to a whole number, plus a base of 3: 25 energy gives 2 + 3 = 5 per
// cent, and 0 energy still gives 3.
int RdmEncounterPanel::GetEncounterRateByEnergyConsume(int energy) {
    return static_cast<int>(static_cast<float>(energy) * 0.1F) + 3;
}

void RdmEncounterPanel::OnOpenIng() {
    if (Guide::S) Guide::S->GuideCharge(GuideId::RdmEncounter);
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    Clear();
    EventCenter::AddListener<EventDef::QuickTimeEventResult>(WhileOpen(),
                                                             [this](QTEresult result) { EncountEnd(result); });
    EventCenter::AddListener<EventDef::RdmEncountSupperAward>(WhileOpen(), [this] { OnRdmESuperRewarded(); });
    AddBtnListener(btn_ok, [this] { OnOkClick(); });
    AddBtnListener(btn_cancel, [this] { OnCancelClick(); });
    AddBtnListener(btn_acceptNormally, [this] { OnAcceptNormally(); });
    AddBtnListener(btn_acceptSuperly, [this] { OnAcceptSuperly(); });
    AddBtnListener(
        btn_closeForAmoment, [this] { OnClose(); }, false);
    ShowQuestion();
}

void RdmEncounterPanel::ShowQuestion() {
    const RdmEncounterSetting& row = *rdmEncounterSetting;
    btn_ok.SetText(row.okStr.empty() ? "是" : row.okStr);
    btn_cancel.SetText(row.cancelStr.empty() ? "否" : row.cancelStr);
    txt_questionContent.Set(row.content);
    txt_getOrLose.Set("");
    for (const Node& mark : {obj_goodluck, obj_badluck, obj_title_goodEnd, obj_title_badEnd}) mark.SetActive(false);
    obj_title_question.SetActive(true);
    trans_question.SetActive(true);
    trans_answer.SetActive(false);
    btn_closeForAmoment.SetActive(true);
    rimg_rdmEIcon.SetSprite("ICON/RandomE/" + row.iconName);
}

// Declining settles the encounter: it is recorded and the pending one revoked, so it does not come
// back as unanswered. The energy is added directly here, and the list for the award panel is built
// from the same constant so that both show one amount.
void RdmEncounterPanel::OnCancelClick() {
    RoleDataModel::Instance().SetRdmEncounterDataStatusById(EncounterId());
    RoleManager::Instance().RevokeRdmEncounter();
    status = EncounterStatus::Aboundon;
    Close();
    Role::SetEnegy(Role::Enegy() + EncounterEnd::noAnswerEnergy);
    const std::vector<AwardData> rest{
        AwardData(AwardType::Property, EncounterEnd::energyId, EncounterEnd::noAnswerEnergy)};
    PanelMgr::Instance().OpenPanel<GetAwardPanel>(PanelParentType::TopPanel, AwardType::Item, rest);
}

// Records the answer before the game starts, so the encounter counts as answered whatever the
// pointer's result. The status changes only when EncountEnd() receives that result.
void RdmEncounterPanel::OnOkClick() {
    RoleDataModel::Instance().SetRdmEncounterDataStatusById(EncounterId());
    RoleManager::Instance().RevokeRdmEncounter();
    PanelMgr::Instance().OpenPanel<QuickTimeEventPanel>(PanelParentType::None);
}

void RdmEncounterPanel::EncountEnd(QTEresult result) {
    rewardedAlready = false;
    status = EncounterStatus::Rewarding;
    if (result == QTEresult::Bad)
        Ends(false);
    else if (result == QTEresult::Good || result == QTEresult::Double || result == QTEresult::Trible)
        Ends(true);
    // Ends() has to come first, because it fills the list that is drawn here.
    AwardData::ShowAwardView(_endAwardDataList, trans_grid_awards, awardCellScale);
    trans_answer.SetActive(true);
    trans_question.SetActive(false);
    obj_title_question.SetActive(false);
    // With the gains on offer the way out is through the accept buttons; OnClose() refuses the
    // Rewarding status as well.
    btn_closeForAmoment.SetActive(false);
    normalMulti = 1;
    superMulti = 2;
}

// Works out the whole outcome from the player's state before any loss is taken, so the losses
// below cannot influence the figures. Losses take effect at once, while the gains are only stored
// for GrantAll().
void RdmEncounterPanel::Ends(bool isGood) {
    const RdmEncounterSetting& row = *rdmEncounterSetting;
    EncounterEnd::Outcome outcome = EncounterEnd::Work(row, isGood, CurrentSituation(firstEncounterThisType));

    obj_goodluck.SetActive(isGood);
    obj_title_goodEnd.SetActive(isGood);
    obj_badluck.SetActive(!isGood);
    obj_title_badEnd.SetActive(!isGood);
    txt_answerContent.Set(isGood ? row.goodContent : row.badContent);
    btn_acceptSuperly.SetActive(isGood);

    if (outcome.moneyLost > 0) Main::SubMoney(outcome.moneyLost);
    if (outcome.energyLost > 0) Role::SetEnegy(Role::Enegy() - outcome.energyLost);
    if (outcome.fansLost > 0) RoleManager::Instance().DeFans(static_cast<double>(outcome.fansLost));
    // The score changes only if a serial is running and the outcome carries a factor; an absent
    // factor leaves it untouched.
    if (TheUpdateingBookItem* serial = TheUpdatingBook::Running(); serial && outcome.scoreFactor) {
        serial->GoalScoer = EncounterEnd::ChangedScore(static_cast<float>(serial->GoalScoer), *outcome.scoreFactor);
    }
    std::string lines;
    // The break goes in front of each line but the first, so two lines join as "a\nb" with nothing
    // trailing.
    for (const std::string& line : outcome.lines) lines += (lines.empty() ? "" : "\n") + line;
    txt_getOrLose.Set(lines);
    _endAwardDataList = std::move(outcome.gains);
}

// Multiplies the stored list in place, so the award panel opened afterwards shows what was
// granted: a gain of 50 taken at 2 is granted and shown as 100. A second call would multiply
// again, which is why both callers check rewardedAlready first.
void RdmEncounterPanel::GrantAll(float multi) {
    EncounterEnd::Multiply(_endAwardDataList, multi);
    for (const AwardData& gain : _endAwardDataList) {
        if (gain.awardType == AwardType::Property) {
            RoleManager::Instance().GetProperty(gain.awardId, static_cast<float>(gain.awardCount), false);
        } else {
            ItemManager::Instance().GetItem(gain.awardId, gain.awardCount, false);
        }
    }
}

void RdmEncounterPanel::ShowGainsAndClose() {
    if (!_endAwardDataList.empty()) {
        PanelMgr::Instance().OpenPanel<GetAwardPanel>(PanelParentType::TopPanel, AwardType::Item, _endAwardDataList);
    }
    Close();
}

void RdmEncounterPanel::OnAcceptNormally() {
    if (rewardedAlready) return Close();
    rewardedAlready = true;
    status = EncounterStatus::Ended;
    GrantAll(normalMulti);
    ShowGainsAndClose();
}

// Grants nothing itself. The doubled take happens in OnRdmESuperRewarded() when its event arrives,
// and until then rewardedAlready stays false, so the plain take remains open to a player who does
// not finish the video.
void RdmEncounterPanel::OnAcceptSuperly() {
    if (!ADController::S) return;
    ADController::S->UserOptToWatchAd(ADRewardType::SuperRdmEcounterAward, "多倍", "_随机事件奖励超级领取",
                                      FreeADItemType::None);
}

void RdmEncounterPanel::OnRdmESuperRewarded() {
    if (rewardedAlready) return Close();
    rewardedAlready = true;
    status = EncounterStatus::Ended;
    GrantAll(superMulti);
    // Added after GrantAll(), so this extra award is not multiplied by superMulti.
    _endAwardDataList.push_back(ADController::S->GetFreeAdAdvancedByWeight(1));
    ShowGainsAndClose();
}

void RdmEncounterPanel::OnClose() {
    if (status == EncounterStatus::Rewarding) return;
    Close();
}

void RdmEncounterPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
}

void RdmEncounterPanel::Clear() {
    _endAwardDataList.clear();
    AwardData::ClearAwardView(trans_grid_awards);
}
