/*
 * Settles how much inspiration the next chapter gets, then takes it and starts the chapter.
 * ChooseOrRepeat either opens the window or repeats the stored choice, and both ways end in
 * OnConfirm. The window's choice travels through lastChoice, and ConfirmWindow stores it in the
 * book data for the chapters that follow. The field need must be worked out before any level is
 * priced, which CreatSlider and LightAutoCost each do first.
 */
#include "writing/inspiration/LightSlider.h"

#include <numeric>

#include "flow/phone/CellPhonePanel.h"
#include "home/activities/LightandStudy.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/effects/GetItemParticle.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/Arithmetic.h"
#include "writing/card/UploadingShow.h"
#include "writing/chooser/Book.h"
#include "writing/inspiration/LightChooseView.h"
#include "writing/inspiration/LightLevel.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"
#include "writing/strategy/ChapterRun.h"

REGISTER_COMPONENT(LightSlider);

using enum LightChooseType;
using WritingDesk::Books;

namespace {

constexpr int kInspirationTab = 2;  // Of the activity window.

RoleData::PlayerPreferenceData& Preference() {
    return *RoleDataModel::Instance().GetRecordData().mutable_playerpreference();
}

void SayShort() {
    PanelMgr::Instance().OpenFloatWindow("灵感不足！");
}

// Weighs the cost against the average of the four skills. With an average of 100, a cost of 49
// gives the first hint, 50 to 99 the second, 100 to 149 the third, and 150 or more the last.
const char* PlotHoleHint(int cost) {
    // Dividing by 4.0 keeps the fraction: a sum of 10 averages 2.5.
    const double skill = std::reduce(Role::skill.begin(), Role::skill.end()) / 4.0;
    if (cost < skill / 2) return "填坑几率大！";
    if (cost < skill) return "填坑几率小！";
    return cost < skill * 1.5 ? "挖坑几率小！" : "挖坑几率大！";
}

void FlyInspirationToBook(int particles) {
    const Node from = Scene::Find("btn_AddlightIcon");
    const Node to = UploadingShow::S->TypeImage;
    // Without either end of the flight only the effect is dropped; the chapter starts all the
    // same.
    if (!from || !to) return;
    const Node burst = ObjectPoolManager::Instance().GetObjcectFromPool(ObjectPoolSingle::Particle_GetLight,
                                                                        "Effects/Particle_GetLight", true);
    burst.GetOrAdd<GetItemParticle>()->Init(to, from, to, particles);
}

// Tells the novel reader how long the chapter will take.
void PaceNovelText(const TheUpdateingBookItem& book, int thinkingHours) {
    const int speed = Role::CurSpeed();
    // A speed of zero would divide by zero, so it counts as no writing time. Otherwise 4000 words
    // at a speed of 300 take 13 whole hours, to which the thinking hours are added.
    const int writingHours =
        speed > 0 ? Arithmetic::Truncate(static_cast<float>(book.Zishu) / static_cast<float>(speed)) : 0;
    EventCenter::Call<EventDef::OnNovelPanelInitContent>({.totalHours = thinkingHours + writingHours, .speed = speed});
}

}  // namespace

void LightSlider::Awake() {
    S = this;
}

// The player may gather more inspiration with the window open.
void LightSlider::Update() {
    // Ending the lifetime here too lets game time go on even when Close never ran.
    if (!obj_lightPanel) return opening.EndLifetime();  // Closed, or destroyed from outside.
    txt_light.Set(std::to_string(Role::Light()));
}

void LightSlider::ChooseOrRepeat() {
    Books().lightcostblockchapterleft() > 0 ? LightAutoCost() : CreatSlider();
}

void LightSlider::CreatSlider() {
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    if (obj_lightPanel || !book) return;
    Guide::S->GuideCharge(GuideId::FirstUseLight);
    if (!window) Build();
    obj_lightPanel = window;
    window.SetActive(true);
    window.MoveToFront();
    // The owner was ended by the last closing, so it is renewed before the time block is tied to
    // it.
    opening.RenewLifetime();
    PanelMgr::Instance().BlockTimeFlowWhile(&opening);
    const Node dialog = window.Require("Image");
    // Stops a tween still running on the kept dialog before the opening one starts.
    Tween::KillAll(dialog);
    UIUtil::PanelScale(dialog);

    Text(window.Require("Bname")).Set(book->Name);
    // One step of the record covers two chapters: a Chapter of 3 announces chapters 7 to 8.
    Text(window.Require("Chapters")).Set(fmt::format("第{}~{}章", 2 * book->Chapter + 1, 2 * book->Chapter + 2));
    Image(window.Require("img_theme")).SetSprite(Book::FitSprite(book->ThemeId));
    // Fills in the inspiration figure now instead of waiting for the next frame.
    Update();

    run->Init(kInspirationRuns, Preference().preferlightcostcontinuschapternum());
    // Stores the number that the control holds after Init, which need not be the one passed in.
    Preference().set_preferlightcostcontinuschapternum(run->Chapters());

    // The rows and the first selection below both price levels with this figure.
    need = LightLevel::ChapterNeed();
    CreateRows();
    // An earlier choice may have become too dear; the click handler then falls back to the lowest
    // level.
    OnSingleLightClick(lastChoice == None ? TryChooseJiJi() : lastChoice);
}

// Once a scene; closing only hides the window.
void LightSlider::Build() {
    window = Node::Instantiate(kTemplate, PanelMgr::Instance().GetPanelParent(PanelParentType::None));
    txt_light = window.Require("txt_light");
    trans_lightGrid = window.Require("levels");
    run = window.GetInChildren<ChapterRun>();
    BindButtons();
}

// The rows are made anew at each opening, because their costs follow the coming chapter's need.
void LightSlider::CreateRows() {
    curLightChooseList.clear();
    for (const LightChooseType type : {Little, Cautious, Middle, Positive, Much}) {
        // Each of the five types has an entry in the level table, so there is no null to handle.
        const LightLevel& level = *LightLevel::Of(type);
        auto* row = PanelMgr::Instance().OpenSingle<LightChooseView>(trans_lightGrid, level, level.Cost(need),
                                                                     [this, type] { OnSingleLightClick(type); });
        row->node.SetName(fmt::format("level{}", static_cast<int>(type)));
        curLightChooseList.emplace_back(row);
    }
}

void LightSlider::BindButtons() {
    // Gives each button the same click sound ahead of its own action.
    const auto bind = [this](const char* name, Action action) {
        Button(window.Require(name)).OnClick(window, [action = std::move(action)] {
            AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
            action();
        });
    };
    bind("btn_confirm", [this] { ConfirmWindow(); });
    bind("btn_close", [this] { Close(); });
    bind("EmptyC", [this] { Close(); });
    // The activity window lies in a layer beneath this one, so this one makes way for it.
    bind("btn_tiaozhuan_linggan_act", [this] {
        Close();
        LightandStudy::S->CreatLAS(kInspirationTab);
    });
    bind("btn_tiaozhuan_linggan_phone",
         [] { PanelMgr::Instance().OpenPanel<CellPhonePanel>(PanelParentType::None, CellPhoneOpenType::TapTap); });
}

LightChooseType LightSlider::TryChooseJiJi() const {
    // Goes from dear to cheap and stops at the first that can be paid. The share is compared with
    // its fraction, so 24 inspiration does not cover 24.75.
    for (const LightChooseType type : {Positive, Middle, Cautious}) {
        if (LightLevel::Of(type)->RealNeed(need) <= Role::Light()) return type;
    }
    // This level's factor is 0, so it costs nothing and can be chosen with no inspiration at all.
    return Little;
}

// Needs the window open and the rows made, since it writes the hints and marks the row.
void LightSlider::OnSingleLightClick(LightChooseType type) {
    if (Role::Light() < LightLevel::Of(type)->Cost(need)) {
        SayShort();
        // The click is not refused but turned into the free level, so a payable choice is always
        // selected.
        type = Little;
    }
    lastChoice = type;
    const LightLevel& level = *LightLevel::Of(type);
    Text(obj_lightPanel.Require("Lcom")).Set(level.scoreHint);
    Text(obj_lightPanel.Require("Lcom2")).Set(level.timeHint);
    Text(obj_lightPanel.Require("Lcom1")).Set(PlotHoleHint(level.Cost(need)));
    // Comparing addresses is enough, as both pointers lead into the same table.
    for (const auto& row : curLightChooseList) row->OnChoose(row->lightLevel == &level);
}

void LightSlider::ConfirmWindow() {
    Preference().set_preferlightcostcontinuschapternum(run->Chapters());
    // The chapter being started is taken off at once: a run of 3 leaves 2 to repeat.
    Books().set_lightcostblockchapterleft(run->Chapters() - 1);
    Books().set_lightcostchoosetype(static_cast<int>(lastChoice));
    OnConfirm(lastChoice);
    Close();
}

void LightSlider::LightAutoCost() {
    // Worked out again for each repeated chapter, so the same level may cost more or less than
    // last time.
    need = LightLevel::ChapterNeed();
    Books().set_lightcostblockchapterleft(Books().lightcostblockchapterleft() - 1);
    const LightLevel* level = LightLevel::Of(static_cast<LightChooseType>(Books().lightcostchoosetype()));
    // The choice is repeated only if the stored number is a real level and the role can still pay
    // for it.
    if (level && Role::Light() >= level->Cost(need)) return OnConfirm(level->type);

    level ? SayShort() : Log::Error("不应该为0！");
    // Ends the run, so the next chapter asks again instead of repeating a choice that could not be
    // carried out.
    Books().set_lightcostblockchapterleft(0);
    Books().set_lightcostchoosetype(static_cast<int>(None));
    CreatSlider();
}

void LightSlider::OnConfirm(LightChooseType type) {
    TheUpdateingBookItem* book = TheUpdatingBook::Running();
    if (!book) return;
    const LightLevel& level = *LightLevel::Of(type);
    // Priced once, so the amount taken and the amount recorded for the chapter are the same.
    const int LightCut = level.Cost(need);

    FlyInspirationToBook(level.particles);
    TheUpdatingBook::S->CreatConfirm();
    book->NowZiShu = 0;
    TheUpdatingBook::S->ChnageLight(LightCut);
    RoleManager::Instance().SetLightPerChapter(LightCut);
    RoleManager::Instance().SetCurGouSiTime(level.thinkingHours);
    AchievementManager::Instance().ChangeProcess(TaskType::StartUpdateTime);
    AchievementManager::Instance().ChangeProcess(TaskType::ChooseLight);
    // A level without thinking hours skips this step.
    if (level.thinkingHours > 0) TheUpdatingBook::S->SetGousiState(false);
    Guide::S->GuideCharge(GuideId::FirstUpdate);
    PaceNovelText(*book, level.thinkingHours);
}

void LightSlider::Close() {
    PanelMgr::Instance().CloseAllSingle(trans_lightGrid);
    curLightChooseList.clear();
    window.SetActive(false);
    // Clearing this handle is what allows the next opening; the hidden window itself stays in the
    // other one.
    obj_lightPanel = {};
    opening.EndLifetime();
}
