/*
 * Runs the game's clock and what hangs on it. Awake sets starting values and finds the displays,
 * Init shows the state and sets initOk, and from then on Update can let time pass. TimeTick
 * gathers frame time until an hour is full; PassHour then advances the hour and calls the
 * dependent systems in a fixed order. `sleepTime` is the length of an hour in seconds, which
 * ApplyNightRule switches at dusk and dawn.
 */
#include "flow/clock/Main.h"

#include "engine/device/Desktop.h"
#include "flow/clock/Drifts.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/scenery/Scenery.h"
#include "flow/tutorial/NewGuideManager.h"
#include "home/activities/LightandStudy.h"
#include "home/state/HouseManage.h"
#include "home/state/LevelUp.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/ThinkandCom.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(Main);

namespace {

constexpr std::int64_t sceneMoney = 600;
// An Age of 20 is year 1.
constexpr int ageBeforeFirstYear = 19;
constexpr int morningHour = 8;
constexpr int lastDayWithoutCountdown = 15;

// By RoleType.
constexpr std::array<RoleMod, 3> roleMods{{
    {.type = RoleType::Working, .enegy = -3},
    {.type = RoleType::Rest, .enegy = 2},
    {.type = RoleType::Sleep, .enegy = 5},
}};

}  // namespace

// Sets `time` directly, because SetTime writes to displays that are found only in the last step.
void Main::Awake() {
    S = this;
    TimeFlow = true;
    Day = 1;
    Moon = 1;
    time = morningHour;
    sleepTime = normalSpeed;
    SetMoney(sceneMoney);
    FindDisplays();
}

void Main::FindDisplays() {
    const Node canvas = Scene::Find("Canvas");
    ShowTime = canvas.Search("tmp_TimeShow");
    trans_oclockArrow = canvas.Search("OclockArrow");
    ShowDay = canvas.Search("ShowDay");
    dayTxt = canvas.Search("txt_dayShow");
    Jiang = canvas.Search("Pinjiang");
    Jiangcount = Jiang.Search("Jiangcount");
    moneyPopup.Attach(canvas.Search("GetMoney"));

    scenery = canvas.GetInChildren<Scenery>();
    rimg_darkNight = canvas.Search("rimg_darkNight");
    trans_building_back = canvas.Search("trans_building_back");
    trans_forebuilding_back = canvas.Search("trans_forebuilding_back");
}

void Main::Start() {
    Role::S->NowMod = Getmod(RoleType::Rest);
    // Stores the default volume when none has been saved, before ADOpenVolume reads it.
    if (!Prefs::Has(AuditionManage::musicVolumeKey)) {
        Prefs::SetFloat(AuditionManage::musicVolumeKey, AuditionManage::defaultVolume);
    }
    ADOpenVolume();
    Timer::NextFrame(this, [] { LightandStudy::S->Init(); });
}

// Works from the hour, day and speed already in the fields, so a loaded game must have filled them
// in. initOk comes last because it opens Update.
void Main::Init() {
    ApplyNightRule();
    SetTime(time);
    UpdateDay();
    InitTimeEffect(time, HouseManage::S->HouseLevel);
    scenery->SetCloudShow();
    timer = 0;
    initOk = true;
}

void Main::Update() {
    // The records are dropped a little before the scene when the player leaves.
    if (!initOk || !RoleDataModel::Instance().InitOk) return;
    NewGuideManager::Instance().Updating();
    TimeTick(Frame::Delta());
    moneyPopup.Update(money, TimeFlow, Frame::Delta());
    SetMoney(money);
    ShowAwardCountdown();
}

// Shown from day 16 on. The count includes today, so the last day of the month reads 1.
void Main::ShowAwardCountdown() {
    Jiang.SetActive(Day > lastDayWithoutCountdown);
    if (Jiang.IsActive()) Jiangcount.Set(fmt::format("还剩{}天", daysPerMonth + 1 - Day));
}

int Main::Year() {
    return Role::S->Age - ageBeforeFirstYear;
}

// Changes the hour and its displays only; the effects of a passing hour belong to PassHour. The
// hand makes one turn in hoursPerDay.
void Main::SetTime(int hour) {
    time = hour;
    ShowTime.Set(fmt::format("{:02}:00", hour));
    trans_oclockArrow.SetRotation(static_cast<float>(hour) * -360 / hoursPerDay);
}

void Main::UpdateDay() {
    ShowDay.Set(fmt::format("{}年{}月", Year(), Moon));
    dayTxt.Set(fmt::format("{}<size=20>日</size>", Day));
}

// Stopping leaves `timer` alone, so the hour later goes on from where it stood.
void Main::ChangeTimeFlowStatus(GameTimeFlow flow) {
    curTimeFlow = flow;
    TimeFlow = flow != GameTimeFlow::Stop;
}

// Also keeps the speed in the role's record. Clearing atNightSpeed makes ApplyNightRule act again
// if it is night, so a speed chosen at night lasts until that rule next runs.
void Main::ChangeTimeFlow(float flow) {
    RoleDataModel::Instance().GetRoleInfo().mutable_timedata()->set_gametimescale(flow);
    timeFlowBeforeNight = flow;
    sleepTime = flow;
    atNightSpeed = false;
}

// A shorter hour is a faster game, so half of normalSpeed reads X2. Other lengths have no label.
std::string Main::ChangeTimeSpeedToTimeSpeedShow(float flow) {
    if (flow == normalSpeed) return "X1";
    if (flow == normalSpeed / 2) return "X2";
    if (flow == normalSpeed / 4) return "X4";
    return "";
}

// These hours steer the role and the pet, while IsDayTime has its own for the clock's speed. They
// differ: with Common, the role wakes at 7 but day begins at 8.
void Main::SetWorkType(WorkType workType) {
    curWorkType = workType;
    const bool common = workType == WorkType::Common;
    RoleSleepTime = common ? 22 : 24;
    RoleWakeTime = common ? 7 : 6;
}

bool Main::IsDayTime(float hour) const {
    return curWorkType == WorkType::Common ? hour >= 8 && hour < 22 : hour >= 7 && hour < 24;
}

// The table must follow the order of RoleType; a type beyond its end makes at() throw.
RoleMod Main::Getmod(RoleType type) const {
    return roleMods.at(static_cast<size_t>(type));
}

void Main::TimeTick(float deltaTime) {
    // The close button or the system asked to end: nothing of this hour may pass before the game has answered.
    if (!TimeFlow || engine::Desktop::EndPending()) return;
    timer += deltaTime;
    if (timer < sleepTime) return;
    // Time beyond the full hour is not carried over, and one frame passes at most one hour,
    // however long it was.
    timer = 0;
    PassHour();
}

// The new hour is set first because the later steps read `time`. The role's mode is updated last,
// so the steps before it still see the mode of the hour that has ended.
void Main::PassHour() {
    const int oldHour = time;
    SetTime((oldHour + 1) % hoursPerDay);
    RoleManager::Instance().SetTimeFromUpdate();
    if (time == 0) {
        // The day changes before its label is written.
        DayPlaus();
        UpdateDay();
    }
    TheUpdatingBook::S->Updating(time, oldHour);
    if (time == morningHour) {
        ArchiveMgr::S->AutoSave("游戏早上8点后");
        ThinkandCom::S->Addthink("早上好！");
    }
    Role::S->CreaseLight();
    if (LevelUp::S->HouseLevel) LevelUp::S->HouseUp();
    if (LevelUp::S->JiajuUp) LevelUp::S->JiaUp();
    EventCenter::Call<EventDef::MainPanel>({.type = TheMessageType::ChangeRoleStatus});
    ApplyNightRule();
    if (Role::S->NowMod.type == RoleType::Working) Drifts::Skill(time);
    Drifts::Serial(time);
    scenery->ChangeTimeEffect(time);
    UpdatePet();
    TimeSpeedChange();
}

// Acts only when day and night change over, so a chosen speed is not overwritten every hour. At
// dawn the speed from before the night returns.
void Main::ApplyNightRule() {
    const bool night = !IsDayTime(static_cast<float>(time));
    if (night == atNightSpeed) return;
    atNightSpeed = night;
    sleepTime = night ? nightSpeed : timeFlowBeforeNight;
    EventCenter::Call<EventDef::MainPanel>({.type = TheMessageType::EnterDayLight,
                                            .theStr = ChangeTimeSpeedToTimeSpeedShow(sleepTime),
                                            .isEnterDayLight = !night});
}

// One action at most per hour, the first match winning. The modulo is for a bedtime of 24, which
// `time` shows as 0.
void Main::UpdatePet() const {
    HouseManage& house = *HouseManage::S;
    if (house.PatControl == 0) return;
    if (time == HouseManage::petIdleHour) {
        house.PetIdle();
    } else if (time == HouseManage::petRestHour) {
        house.PetStartRest();
    } else if (time == RoleSleepTime % hoursPerDay) {
        house.PetSleepShow(true);
    } else if (time == RoleWakeTime % hoursPerDay) {
        house.PetSleepShow(false);
    }
}

// Puts the writer to bed, or to rest unless there is work in hand.
void Main::TimeSpeedChange() {
    // Night spans midnight, hence the `or`: with 7 and 22 the role sleeps at 22, 23 and 0 to 6. By
    // day, work in hand leaves the mode as it is.
    if (time < RoleWakeTime || time >= RoleSleepTime) {
        Role::S->NowMod = Getmod(RoleType::Sleep);
    } else if (!TheCreating::Working && !TheUpdatingBook::UpWriting) {
        Role::S->NowMod = Getmod(RoleType::Rest);
    }
}

void Main::InitTimeEffect(int theTime, int houseLevel) {
    scenery->InitTimeEffect(theTime, houseLevel);
}

// Mutes the sources but not the saved volume, from which ADOpenVolume restores the music.
void Main::ADBlockVolume() {
    AuditionManage::Instance().audioSource_bgm.SetVolume(0);
    AuditionManage::Instance().audioSource_this.SetVolume(0);
}

void Main::ADOpenVolume() {
    AuditionManage& audio = AuditionManage::Instance();
    audio.audioSource_bgm.SetVolume(Prefs::GetFloat(AuditionManage::musicVolumeKey, AuditionManage::defaultVolume));
    audio.SetSavedVoice();
}
