/*
 * Turns two picked halves into a strategy, offers effects for it and stores the player's choice.
 * The halves only fill slots until ShowFunction looks up their strategy and keeps it in
 * strategySetting, which drawing and saving then rely on. ShowOffer turns the drawn ids into rows,
 * and ChoosedFunction marks one and saves it, as often as the player likes. Confirm ends that by
 * setting confirmed; when the editor has spoken, Finish saves once more, destroys the window and
 * hands over to LightSlider.
 */
#include "writing/strategy/CCC.h"

#include <algorithm>
#include <numeric>

#include "config/DataTable.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/tutorial/NewGuideIdType.h"
#include "platform/ads/ADController.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/MessageText.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "writing/card/UploadingShow.h"
#include "writing/inspiration/LightSlider.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"
#include "writing/strategy/StrategyFunctionSingleView.h"
#include "writing/strategy/UnlockCeluePanel.h"

REGISTER_COMPONENT(CCC);

using CommonUtil::ToInt32;
using WritingDesk::Books;

namespace {

constexpr int kOfferSize = 3;
// Counted from 0, so this is the second row.
constexpr int kPreChosenOption = 1;

struct HalfLook {
    const char* label = "";
    const char* sprite = "";
};

// Gives the label and sprite that belong together for a half. None has the empty frame and no
// label.
HalfLook LookOf(StrategyCompositeSingle half) {
    switch (half) {
        case StrategyCompositeSingle::None:
            return {"", "ICON/Strategy/bg_celue_kuang"};
        case StrategyCompositeSingle::Foreshadow:
            return {"铺垫", "ICON/Strategy/img_celue_pudian"};
        case StrategyCompositeSingle::Push:
            return {"推进", "ICON/Strategy/img_celue_tuijin"};
        case StrategyCompositeSingle::BreakThrough:
            return {"突破", "ICON/Strategy/img_celue_tupo"};
    }
    // Reached by numbers outside the enum, which a cast from a table's condition column can
    // produce; they get no label and no sprite.
    return {};
}

// Fills the offer's free places with candidates it does not hold yet: at random when they do not all fit.
void FillOffer(std::vector<int>& offer, std::vector<int> candidates) {
    std::erase_if(candidates, [&](int id) { return std::ranges::count(offer, id) > 0; });
    const int places = kOfferSize - static_cast<int>(offer.size());
    // With one effect in the offer there are two places: two candidates are both taken in their
    // given order, while five go through a draw in which each weighs 1.
    if (std::ssize(candidates) > places) {
        std::vector<int> weights(candidates.size(), 1);
        candidates = CommonUtil::GetIndexListByWeight(places, weights, candidates);
    }
    offer.insert(offer.end(), candidates.begin(), candidates.end());
}

// The separator goes in front of a piece only when text stands before it, so A and B give "A、B"
// and a single effect gives no separator.
std::string Joined(const std::vector<const StrategyFunctionSetting*>& functions,
                   std::string StrategyFunctionSetting::*column) {
    std::string text;
    for (const StrategyFunctionSetting* function : functions) text += (text.empty() ? "" : "、") + function->*column;
    return text;
}

// Sent for each press on a half, and by ShowFunction only once a strategy has been found.
void ReportStep() {
    EventCenter::Call<EventDef::AccomplishNewGuideBySteps>(NewGuideIdType::ChooseStrategy);
}

}  // namespace

void CCC::Awake() {
    S = this;
    // The number is both the button's suffix and the enum's value: btn_single2 inserts Push.
    // Renumbering the enum would silently rewire the buttons.
    for (int half = 1; half <= 3; ++half) {
        BindButton(Bind(fmt::format("btn_single{}", half)),
                   [this, half] { InsertSingle(static_cast<StrategyCompositeSingle>(half)); });
    }
    for (int index = 0; index < std::ssize(slots); ++index) {
        BindButton(slots[index].button, [this, index] { RemoveSingle(index); });
    }
    BindButton(Bind("btn_showFunction"), [this] { ShowFunction(); });
    BindButton(btn_AD, [this] { OnRandomFunctionBtnClick(); });

    auto& preference = *RoleDataModel::Instance().GetRecordData().mutable_playerpreference();
    // Init falls back to the shortest length if the preferred one is not offered or its clock is
    // missing. The length it settled on is then written back, so a stored 50 without the clock
    // becomes 5.
    run->Init(kStrategyRuns, preference.preferstrategycontinuschapternum());
    preference.set_preferstrategycontinuschapternum(run->Chapters());
    UIUtil::PanelScale(Bind("trans_content"));
}

// The action is moved into the handler because it has to outlive this call.
void CCC::BindButton(Button button, Action action) {
    button.OnClick(this, [action = std::move(action)] {
        AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
        action();
    });
}

void CCC::ChangeImage(Image image, StrategyCompositeSingle half) {
    image.SetSprite(LookOf(half).sprite);
}

void CCC::ChangeStrategyTxt(Text text, StrategyCompositeSingle half) {
    text.Set(LookOf(half).label);
}

// Slots change their half only through here, which keeps the stored value, the selected mark, the
// picture and the label in step.
void CCC::Fill(Slot& slot, StrategyCompositeSingle half) {
    slot.half = half;
    slot.button.SetSelected(half != StrategyCompositeSingle::None);
    ChangeImage(slot.button.Require("img_choosed"), half);
    ChangeStrategyTxt(slot.button.Require("txt_choosed"), half);
}

// An empty slot counts as 0, so Push alone is looked up as (2, 0). Callers must expect null where
// the table has no such pair.
const StrategySetting* CCC::StrategyOfSlots() const {
    return DataTable::FindStrategySettingByComposite(static_cast<int>(slots[0].half), static_cast<int>(slots[1].half));
}

void CCC::InsertSingle(StrategyCompositeSingle half) {
    ReportStep();
    // The leftmost gap is taken. With both slots full the half is dropped, and only the
    // description below is set again.
    const auto empty = std::ranges::find(slots, StrategyCompositeSingle::None, &Slot::half);
    if (empty != slots.end()) {
        Fill(*empty, half);
        UIUtil::BtnScale(empty->button);
    }
    const StrategySetting* strategy = StrategyOfSlots();
    const auto* passive =
        strategy ? DataTable::FindStrategyFunctionSetting(ToInt32(strategy->passiveFunction)) : nullptr;
    tmp_strategyDes.Set(passive ? "基础效果：\n" + passive->des : "请选择合适的题材");
}

// The other half keeps its place: removing index 0 from Push and BreakThrough leaves a gap on the
// left, which the next half fills.
void CCC::RemoveSingle(int index) {
    Fill(slots[index], StrategyCompositeSingle::None);
}

void CCC::ShowFunction() {
    if (std::ranges::count(slots, StrategyCompositeSingle::None, &Slot::half) > 0) {
        return PanelMgr::Instance().OpenFloatWindow("请选择两个策略！");
    }
    // Kept as a member, since later presses on the slots do not touch it; the offer and the saving
    // go by the strategy found here.
    strategySetting = StrategyOfSlots();
    if (!strategySetting) return;
    ReportStep();
    trans_function.SetActive(true);
    trans_Title.SetActive(false);
    GenerateFunction();

    const std::uint64_t coupons =
        ItemManager::Instance().FindItemCount(static_cast<int>(FreeADItemType::Strategy), true);
    txt_freeAdCount.Set(fmt::format("免广告次数：{}", coupons));
    txt_freeAdCount.SetActive(coupons > 0);
}

// Say the fixed effect is 4, the random list 1, 2, 3 and the last offer 4, 1, 2. The offer starts
// as {4}, and 3 is the only fresh id, giving {4, 3}. The second FillOffer has one place left and
// draws 1 or 2 from the last offer.
std::vector<int> CCC::DrawOffer(const StrategySetting& strategy, const std::vector<int>& lastOffer) {
    std::vector<int> offer;
    if (const int fixed = ToInt32(strategy.function); fixed != 0) offer.push_back(fixed);
    std::vector<int> fresh = CommonUtil::SplitCfgOneDepth(strategy.rdmFunction);
    // An id of 0 means no effect here, just as it does for the fixed one above.
    std::erase_if(fresh, [&](int id) { return id == 0 || std::ranges::count(lastOffer, id) > 0; });
    FillOffer(offer, fresh);
    FillOffer(offer, lastOffer);
    return offer;
}

void CCC::GenerateFunction() {
    btn_AD.SetActive(true);
    // appearedStrategyList still holds the previous offer while DrawOffer reads it; ShowOffer
    // replaces it afterwards. On the first draw it is empty, so every listed effect is fresh.
    ShowOffer(DrawOffer(*strategySetting, appearedStrategyList));
    // Must precede the subtraction below, which would wrap round for an empty list. Three rows
    // give min(1, 2) = 1, a single row min(1, 0) = 0. Choosing at once means a strategy is stored
    // before the player presses any row.
    if (viewList.empty()) return;
    ChoosedFunction(*viewList[std::min<std::size_t>(kPreChosenOption, viewList.size() - 1)]->functionSetting);
}

// Counts 1 to 13, which relies on the enum's values running without a gap up to QiuYuePiao. The
// passive effects from 101 on stay out.
void CCC::GenerateAllFunctions() {
    std::vector<int> ids(static_cast<int>(StrategyFunctionType::QiuYuePiao));
    std::iota(ids.begin(), ids.end(), 1);
    ShowOffer(std::move(ids));
}

void CCC::ShowOffer(std::vector<int> functionIds) {
    ClearFunction();
    appearedStrategyList = std::move(functionIds);
    for (const StrategyFunctionSetting* function : DataTable::FindStrategyFunctionSetting(appearedStrategyList)) {
        auto* view = PanelMgr::Instance().OpenSingle<StrategyFunctionSingleView>(trans_grid, *function);
        // The row is not in viewList yet, so the names start at option0.
        view->node.SetName(fmt::format("option{}", viewList.size()));
        viewList.emplace_back(view);
    }
}

// Rows and references go together, so viewList holds no closed row. The ids of the last offer
// stay, because the next draw needs them.
void CCC::ClearFunction() {
    PanelMgr::Instance().CloseAllSingle(trans_grid);
    viewList.clear();
}

void CCC::OpenUnlock() {
    PanelMgr::Instance().OpenPanel<UnlockCeluePanel>(PanelParentType::ForceHint);
}

void CCC::ChoosedFunction(const StrategyFunctionSetting& function) {
    // The choice is frozen while the editor speaks, as Finish saves whatever choosedFunctionList
    // holds by then.
    if (confirmed) return;
    choosedFunctionList = {&function};
    for (const auto& view : viewList) view->OnChoose(view->functionSetting == &function);
    SaveFunction();
}

// Replaces the stored choice instead of adding to it, so it can run after every press. A length
// stepped after the last choice is not saved by the stepper; the call from Finish picks it up.
void CCC::SaveFunction() {
    if (!strategySetting) return;
    TheUpdatingBook::S->TypeList.clear();
    Books().clear_strategyidlist();
    for (const StrategyFunctionSetting* function : choosedFunctionList) {
        TheUpdatingBook::S->TypeList.push_back(static_cast<StrategyFunctionType>(ToInt32(function->id)));
        Books().add_strategyidlist(ToInt32(function->id));
    }
    Books().set_strategyid(ToInt32(strategySetting->id));
    RoleManager::Instance().RefreshCelveChapter(run->Chapters());
    ArchiveMgr::S->AutoSave("选择策略后");
}

// Leaves the window as it is; the effects are taken when the reward calls ChoosedAllFunction.
void CCC::OnRandomFunctionBtnClick() {
    ADController::S->UserOptToWatchAd(ADRewardType::ChapterFunction, "重随", "_策略重新随机", FreeADItemType::Strategy);
}

// Swaps the single choice for the whole offer. The list must be set before Confirm, which refuses
// an empty one, and the confirmed check stops a reward that comes after the player has already
// confirmed.
void CCC::ChoosedAllFunction() {
    if (confirmed || viewList.empty()) return;
    EventCenter::Call<EventDef::AccomplishNewGuide>(NewGuideIdType::ChooseStrategy);
    btn_AD.SetActive(false);
    txt_freeAdCount.SetActive(false);
    choosedFunctionList = DataTable::FindStrategyFunctionSetting(appearedStrategyList);
    for (const auto& view : viewList) view->ShowTaken();
    Confirm();
}

void CCC::Confirm() {
    if (confirmed || choosedFunctionList.empty()) return;
    // Set before the editor speaks, so a second press during the talk neither counts for the task
    // again nor starts another talk.
    confirmed = true;
    const std::string names = Joined(choosedFunctionList, &StrategyFunctionSetting::chineseName);
    const std::string effects = Joined(choosedFunctionList, &StrategyFunctionSetting::des);
    AchievementManager::Instance().ChangeProcess(TaskType::ChooseStrategy);
    // A stored chapter is shown as two, so a run of 5 reads as 10. The callback holds its own copy
    // of the names, since the local is gone when it runs.
    WritingDesk::EditorSays(
        {fmt::format("后面{}章将采用“{}”的策略。", UIUtil::ChangeArabicToChinese(2 * run->Chapters()), names),
         fmt::format("“{}”的效果是:\n{}", names, effects)},
        Lifetime(this).Guard([this, names] { Finish(names); }));
}

// Saving needs the stepper and the chosen list, so it comes before the window is destroyed. What
// follows Destroy uses no member of the window.
void CCC::Finish(const std::string& names) {
    SaveFunction();
    UploadingShow::S->InitCelveShow();
    MessageText::S->CreatMessage(
        fmt::format("后续{}章的更新策略为：“{}”！", UIUtil::ChangeArabicToChinese(2 * run->Chapters()), names));
    ClearFunction();
    node.Destroy();
    ArchiveMgr::S->AutoSave("保存策略后");
    LightSlider::S->ChooseOrRepeat();
}
