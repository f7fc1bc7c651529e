/*
 * Keeps the writer's energy, inspiration, skills and typing speed, and moves the energy as the
 * game clock advances. Update compares the hour with the one seen in the last frame; when it has
 * risen, EnegyChange applies the flow of the current mode, then the furniture's recovery, and
 * stops the writing at 0. Once a role is loaded, SetEnegy and SetLight clamp each new value and
 * copy it to the role record, so the record and the static fields agree. Init must run after the
 * record is loaded, since it reads both values from there.
 */
#include "rules/role/Role.h"

#include <algorithm>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "home/state/HouseManage.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/ThinkandCom.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "writing/drafting/TheCreating.h"
#include "writing/popups/WriteEff.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(Role);

namespace {

// Below these the writer types more slowly, and tires more slowly too.
constexpr int tiredEnergy = 30;
constexpr int exhaustedEnergy = 20;

constexpr int firstTvLevel = 4;
constexpr int newRoleSlot = -1;

bool RoleIsReady() {
    return RoleDataModel::Instance().InitOk;
}

RoleData::PropertyData& Properties() {
    return *RoleDataModel::Instance().GetRoleInfo().mutable_propertydata();
}

int FurnitureBuff(JiajuType type, int index) {
    return CommonUtil::ToInt32(HouseManage::S->GetJiajuBuff(type, index));
}

// What the bed adds to an hour of sleep, and the television to an hour of rest.
int RecoveryFromFurniture(RoleType mode) {
    const HouseManage& house = *HouseManage::S;
    if (mode == RoleType::Sleep) return FurnitureBuff(JiajuType::Bed, house.BedLevel);
    // The television helps from level 4 on, which reads buff entry 0; level 5 reads entry 1.
    if (mode == RoleType::Rest && house.TVlevel >= firstTvLevel) {
        return FurnitureBuff(JiajuType::TV, house.TVlevel - firstTvLevel);
    }
    return 0;
}

// Per cent that the chapter strategy adds to the typing speed.
double StrategySpeedBonus() {
    const StrategySetting* strategy = RoleManager::Instance().CurStrategySetting();
    if (!strategy) return 0;
    const auto passive = static_cast<StrategyFunctionType>(CommonUtil::ToInt32(strategy->passiveFunction));
    // The strategy's param counts as a percentage only if its passive function is one that
    // PairPushes accepts; for others the bonus is 0.
    return PairPushes(passive) ? CommonUtil::ToFloat(strategy->param) : 0;
}

int WordsPerChapter() {
    const auto& words = TheUpdatingBook::S->Zishu;
    const auto found = words.find(RoleManager::Instance().CurNetSettingId());
    return found == words.end() ? 0 : found->second;
}

}  // namespace

void Role::Awake() {
    S = this;
    Speed = startingSpeed;
    Skills talents;
    for (int& talent : talents) talent = Random::Range(10, 20);
    SetSkill(talents);
    Name.clear();
    Fans = 0;
}

void Role::Start() {
    if (Main::S) NowMod = Main::S->Getmod(RoleType::Rest);
    Tim2 = Main::TimeShow();
    FindTexts();
    UpdateSkill();
}

void Role::Init() {
    // The cap first, with the furniture and the treasures counted in: the saved energy may stand above 100.
    RoleManager::Instance().GetMaxEnergyLimit();
    SetEnegy(Properties().curenergy());
    SetLight(Properties().curlight());
    // The clock has just been set to the saved hour, which is no hour gone by.
    Tim2 = Main::TimeShow();
    FindTexts();
}

void Role::CreatRole() {
    // Read first, while the creation screen is still there.
    Name = Input(Scene::Find("Pname")).Get();
    HouseManage::S->CreatHouse();
    Scene::Find("MainMenu").Destroy();
    Scene::Find("RoleCreat(Clone)").Destroy();
    Main::TimeFlow = true;
    // Raised last, so that listeners find the name set and the house built.
    EventCenter::Call<EventDef::InitRole>(newRoleSlot);
}

void Role::Update() {
    if (!RoleIsReady()) return;
    UpdateSkill();
    // The step from 23 to 0 is free.
    if (Main::TimeShow() > Tim2) EnegyChange();
    // Stored in every frame, also when the hour falls. After the step from 23 to 0 the next
    // comparison starts from 0, and the step to 1 is charged again.
    Tim2 = Main::TimeShow();
    // Set after the charge above, so an hour is charged with the flow noted in the frame before. A
    // change of mode affects the flow from the next charge on.
    Enegyflow = NowMod.enegy;
    ChangeEnergy();
}

void Role::SetEnegy(int value) {
    if (!RoleIsReady()) return;
    // With a cap of 120, 130 becomes 120 and -5 becomes 0. The cap comes from the record, so
    // GetMaxEnergyLimit has to store it before a saved value is restored.
    enegy = std::max(0, std::min(value, Properties().maxenergy()));
    Properties().set_curenergy(enegy);
    if (S) S->ChangeEnergy();
}

void Role::SetLight(int value) {
    if (!RoleIsReady()) {
        // Before a role is loaded, a negative value still resets the inspiration to 0; other
        // values are ignored.
        if (value < 0) light = 0;
        return;
    }
    light = std::max(0, std::min(value, HouseManage::S->GetMaxLight()));
    Properties().set_curlight(light);
}

void Role::SetSkill(const Skills& skills) {
    skill = skills;
    AchievementManager::Instance().ChangeProcess(TaskType::fourDNum, skill);
}

void Role::AddSkill(int index, int val) {
    // A treasure bonus of 20 makes the cap 570, so a skill of 565 that gains 10 stops at 570.
    const int cap = Arithmetic::Add(skillCap, RoleManager::Instance().GetSkillEffectVal(index));
    skill.at(index) = std::min(skill.at(index) + val, cap);
    EventCenter::Call<EventDef::PushTipOnOpenActivtyBtn>(ActivityClassifyType::Work);
}

void Role::SubSkill(int index, int val) {
    // The floor is 1: a skill of 3 that loses 5 ends at 1.
    skill.at(index) = std::max(skill.at(index) - val, 1);
}

bool Role::AllSkillIsGreaterThanVal(int val) {
    RoleManager& rules = RoleManager::Instance();
    for (int i = 0; i < rules.GetFakeSkillCount(); ++i) {
        if (rules.GetFakeSkillVal(i) < val) return false;
    }
    return true;
}

int Role::JiangCount() {
    int count = 0;
    for (const auto& book : RoleDataModel::Instance().GetBookData().finishbookdatalist()) count += book.awardcount();
    if (TheUpdatingBook::S && TheUpdatingBook::S->UpdatingBook) count += TheUpdatingBook::S->UpdatingBook->Jiang;
    return count;
}

// Tiredness cuts the base speed and leaves out every bonus: at 700, energy 25 gives 490 and energy
// 15 gives 280. From 30 up, a desk bonus of 100 and a treasure bonus of 50 make 850, and a
// strategy of 10 per cent raises that to 935.
int Role::CurSpeed() {
    if (enegy < exhaustedEnergy) return Speed * 4 / 10;
    if (enegy < tiredEnergy) return Speed * 7 / 10;
    // The treasures' bonus is summed from the account file, so it may be anything.
    const int base = Arithmetic::Add(Speed + FurnitureBuff(JiajuType::Pad, HouseManage::S->DeskLevel),
                                     RoleManager::Instance().TypingSpeedInc());
    return Arithmetic::Add(base, Arithmetic::Truncate(base * StrategySpeedBonus() / 100));
}

void Role::EnegyChange() {
    // Tired work costs a fixed amount in place of the mode's own flow: 2 from 20 to 29 energy, 1
    // below 20.
    if (NowMod.type == RoleType::Working && enegy < tiredEnergy) Enegyflow = enegy < exhaustedEnergy ? -1 : -2;
    // Two calls, so that the clamp applies between them. Energy 1 with a flow of -2 drops to 0,
    // and a recovery of 3 then gives 3; a single sum would give 2.
    SetEnegy(enegy + Enegyflow);
    SetEnegy(enegy + RecoveryFromFurniture(NowMod.type));
    // Tested after the recovery, which can therefore still prevent the stop.
    if (enegy == 0) OnEnergyExhausted();
}

// Switches off the serial and the draft before telling the panels. Without a running serial the
// message reports 0 words written.
void Role::OnEnergyExhausted() {
    TheUpdatingBook::UpWriting = false;
    EventCenter::Call<EventDef::OnNovelPanelPauseWorking>();
    TheCreating::Working = false;
    TheCreating::S->selfWriteOn = false;

    const auto& book = TheUpdatingBook::S->UpdatingBook;
    EventCenter::Call<EventDef::MainPanel>({.type = TheMessageType::StopPreGouSi});
    EventCenter::Call<EventDef::MainPanel>(
        {.type = TheMessageType::StopPreWrite, .totalZiShu = WordsPerChapter(), .nowZiShu = book ? book->NowZiShu : 0});
    ThinkandCom::S->Addthink("没体力了！");
}

void Role::CreaseLight() {
    if (NowMod.type != RoleType::Rest || Scene::Find("HouseLive").ChildCount() == 0) return;
    // An idea takes roughly 5 to 20 calls. Progress beyond 1 is not carried over, because the
    // counter restarts at 0.
    LightCrease += Random::Range(0.05F, 0.2F);
    if (LightCrease < 1) return;
    JiaLight();
    LightCrease = 0;
}

void Role::JiaLight() {
    const int letterBox = HouseManage::S->FansLetterBoxControl;
    // Letter box level 1 reads buff entry 0. Level 0 adds nothing, which leaves the basic 1 point
    // of inspiration.
    const int fromLetters = letterBox >= 1 ? FurnitureBuff(JiajuType::FansLetterBox, letterBox - 1) : 0;
    RoleManager::Instance().OnlineAddLight(1 + fromLetters);
    WriteEff::S->CreatLight();
    ThinkandCom::S->Addthink("获得了灵感！");
}

void Role::FindTexts() {
    LightShow = Scene::Find("LightTmp");
    FansShow = Scene::Find("Canvas/UI").Find("rolePage/Fans/Fansnumber");  // Its page may be hidden.
    PS = Scene::Find("PS");
}

void Role::ChangeLight() {
    // This is static and can be called without a scene, so it checks the script, its text and the
    // house first.
    if (!S || !S->LightShow || !HouseManage::S) return;
    S->LightShow.Set(fmt::format("{}/{}", light, HouseManage::S->GetMaxLight()));
}

// Update calls this in each frame once a role is ready, which is how a value stored by SetLight
// reaches the screen.
void Role::UpdateSkill() {
    ChangeLight();
    if (FansShow) FansShow.Set(UIUtil::ShowBigCount(Arithmetic::Truncate64(Fans)));
}

// Runs in each frame as well as after SetEnegy, so listeners get this message even when the energy
// has not changed.
void Role::ChangeEnergy() {
    if (PS) PS.Set(fmt::format("{}%", enegy));
    EventCenter::Call<EventDef::MainPanel>({.type = TheMessageType::ChangeEnergy, .energyNum = enegy});
}
