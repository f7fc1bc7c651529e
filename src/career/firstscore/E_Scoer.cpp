/*
 * Plays the reveal of a first score as a chain of timed steps. Start fills in the texts and the
 * site's stars, Update runs the waiting captions, and after the fourth the writer's icons are
 * scheduled one by one. Each icon brings a sparkle, and ParticleStar events count allEffectCount
 * down; at zero the score appears and closing is allowed. Closing clears the icons, lets time flow
 * again and hands the serial back to the game.
 */
#include "career/firstscore/E_Scoer.h"

#include "career/firstscore/ScoreVerdict.h"
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "platform/ads/ADController.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/effects/CommonParticleController.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/PathConstant.h"
#include "writing/card/UploadingShow.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/sites/BookNet.h"

REGISTER_COMPONENT(E_Scoer);

namespace {

// Also the number of points a grid takes before ScheduleIcons moves on to the next kind.
constexpr int kIconsInLine = 9;
constexpr float kCaptionSeconds = 0.5F;
constexpr int kMostDots = 3;
constexpr int kReadingCaptions = 3;

struct IconKind {
    ObjectPoolSingle pool;
    const char* name;
    const char* path;
};
// In the same order as the nodes of a Grids array, since PopIcon's kind comes from the grid's
// index.
constexpr std::array<IconKind, 3> kIconKinds{{{ObjectPoolSingle::FitStar, "FitStar", PathConstant::FitStarPath},
                                              {ObjectPoolSingle::FitMoon, "FitMoon", PathConstant::FitMoonPath},
                                              {ObjectPoolSingle::FitSun, "FitSun", PathConstant::FitSunPath}}};

// Indexes 0 to 2 are reading with one to three dots, and from 3 on rating; index 4 gives "正在评分..".
std::string Caption(int index) {
    return (index < kReadingCaptions ? "正在阅读" : "正在评分") + std::string(index % kMostDots + 1, '.');
}

std::string ScoreText(double score) {
    return Arithmetic::Format(score, "#0.0");
}

// The gauge runs from 0 on the left to 10 on the right.
float NeedleAngle(double score) {
    // Score 0 is 90 degrees, 5 is upright at 0, and 10 is -90; a 7.5 stands at -45.
    return static_cast<float>(90 - 18 * score);
}

}  // namespace

void E_Scoer::Start() {
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    const int siteId = RoleManager::Instance().CurNetSettingId();
    const BookNetSetting* site = DataTable::FindNetSetting(siteId);
    // Without a running serial the window still works, with a score of 0 and an empty title.
    score = serial ? serial->GoalScoer : 0;

    PanelMgr::Instance().CreateStars(BookNet::GetNetFitStarCount(siteId), trans_net_fitStarGrid, kIconsInLine);
    PanelMgr::Instance().CreateStars(BookNet::GetNetSkillStarCount(siteId), trans_net_skillStarGrid, kIconsInLine);
    txt_netName.Set((site ? site->name : "") + "平均：");
    txt_bookName.Set("《" + (serial ? serial->Name : "") + "》评分：");
    txt_Awaiting.Set(Caption(0));
    txt_finaScore.Set("评分：" + ScoreText(score));
    needle.SetRotation(NeedleAngle(0));

    btn_close.OnClick(this, [this] { CloseEvent(); });
    EventCenter::AddListener<EventDef::ParticleStar>(this, [this](int count) { EffecCountSub(count); });
}

void E_Scoer::Update() {
    esTimer += Frame::Delta();
    if (starShowingFinished || esTimer < kCaptionSeconds) return;
    esTimer = 0;
    txt_Awaiting.Set(Caption(captionsShown));
    // The test sees the value before the increment, so it is true once, at the fourth caption,
    // about two seconds in. The captions go on changing until the score is out.
    if (captionsShown++ == kReadingCaptions) ShowWriterStars();
}

void E_Scoer::ShowWriterStars() {
    // Swings over the whole gauge until RevealScore kills the tween.
    Tween::Rotate(needle, NeedleAngle(10), kCaptionSeconds).SetEase(Ease::InOutSine).SetLoops(-1, true);
    if (const TheUpdateingBookItem* serial = TheUpdatingBook::Running()) {
        ScheduleIcons(ItemManager::Instance().GetFitStar(serial->ThemeId, serial->TypeId), fitGrids);
    }
    ScheduleIcons(RoleManager::Instance().GetSkillStarCount(), skillGrids);
    // With no icons there is no sparkle to count down, so the score has to be revealed from here.
    if (allEffectCount == 0) RevealScore();
}

void E_Scoer::ScheduleIcons(int count, const Grids& grids) {
    for (int i = 0; i < count; ++i) {
        // Twenty points make nine stars, nine moons and two suns; from 27 on the cap keeps the
        // rest in the last grid.
        const size_t kind = std::min<size_t>(i / kIconsInLine, grids.size() - 1);
        // Counted when scheduled, not when shown. Otherwise the first sparkles could bring the
        // count to zero while later icons were still due.
        ++allEffectCount;
        // Both ratings start from a delay of 0, so their icons pop side by side.
        Timer::After(this, static_cast<float>(i) * ShowSingleStarTimeOffset,
                     [this, kind, grid = grids[kind]] { PopIcon(kind, grid); });
    }
}

void E_Scoer::PopIcon(size_t kind, Node grid) {
    ObjectPoolManager& pools = ObjectPoolManager::Instance();
    const Node icon = pools.GetObjcectFromPool(kIconKinds[kind].pool, kIconKinds[kind].path, true, grid);
    icon.SetName(kIconKinds[kind].name);
    Tween::Scale(icon, starScale, starScaleTime).SetLoops(2, true);
    AuditionManage::Instance().PlayEffect(AudioEffectType::starAppear);

    // The layout must place the new icon first, because the sparkle copies its world position just
    // below. The sparkle hangs on the window node, outside the grid.
    grid.SettleLayout();
    const Node sparkle =
        pools.GetObjcectFromPool(ObjectPoolSingle::Particle_ShowStar, PathConstant::particle_showStar, true, node);
    sparkle.SetWorldPosition(icon.WorldPosition());
    sparkle.GetOrAdd<CommonParticleController>()->Init(CommonParticleType::ShowStar, true);
}

void E_Scoer::EffecCountSub(int count) {
    allEffectCount -= count;
    if (allEffectCount <= 0) RevealScore();
}

void E_Scoer::RevealScore() {
    // Stops the captions in Update and opens the way through CloseEvent.
    starShowingFinished = true;
    txt_Awaiting.SetActive(false);
    txt_finaScore.SetActive(true);
    txt_finaScore.SetScale(2.2F);
    Tween::Scale(txt_finaScore, 1, 0.35F).SetEase(Ease::OutBack);
    // The endless swing has to end before the needle turns to the score, or two tweens would drive
    // it at once.
    Tween::KillAll(needle);
    Tween::Rotate(needle, NeedleAngle(score), 1).SetEase(Ease::OutElastic);
    sparkles.Play();
    btn_close.SetFlag("grey", false);
}

void E_Scoer::CloseEvent() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    if (!starShowingFinished) return;
    // Clears the grids while they still exist; they go with the window node on the next line.
    ReturnIcons();
    node.Destroy();
    Main::TimeFlow = true;
    ADController::S->HideBannerAD();
    ADController::S->DestroyBannerAD();
    if (TheUpdateingBookItem* serial = TheUpdatingBook::Running()) {
        // Cleared only here, on closing, so a score that is out but not yet dismissed still counts
        // as unseen.
        serial->firstScoreUnseen = false;
        ResumeSerial(*serial);
    }
    E_Base::CloseEvent();
}

void E_Scoer::ReturnIcons() const {
    PanelMgr& panels = PanelMgr::Instance();
    panels.ClearStars(trans_net_fitStarGrid);
    panels.ClearStars(trans_net_skillStarGrid);
    for (const Node grid : fitGrids) panels.ClearStars(grid);
    for (const Node grid : skillGrids) panels.ClearStars(grid);
}

void E_Scoer::ResumeSerial(const TheUpdateingBookItem& serial) const {
    UploadingShow::S->BookScore.Set(ScoreText(serial.GoalScoer));
    const std::string news = "《" + serial.Name + "》的首个评分终于出来了！";
    EventMake::S->CreatTongzhi(EventMake::Pages{news, ScoreVerdict(serial.GoalScoer, false)},
                               EventMake::Pages{news, ScoreVerdict(serial.GoalScoer, true)}, {}, EventIndex::none, true,
                               {}, NPCType::bianji);
    // The update button is pressed on the player's behalf only if the role is at rest; another
    // activity is left to go on.
    if (Role::S->NowMod.type == RoleType::Rest) TheUpdatingBook::S->Button_UpDate();
}
