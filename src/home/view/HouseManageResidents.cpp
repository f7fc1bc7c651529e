// Who lives in the house: the writer, at the desk or in bed, and the pet.

#include "flow/clock/Main.h"
#include "home/state/HouseManage.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/helpers/GenderedPaths.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/PathConstant.h"

namespace {

constexpr const char* restingClip = "geyoutang";
constexpr float fadeInSeconds = 1;

// A part fades in, but goes at once.
void ShowPart(Node part, bool visible) {
    // CheckMod runs every frame through Update. Without this return the part would be set
    // transparent again each time and its fade could not finish.
    if (part.IsActive() == visible) return;
    // A fade still running would go on changing the alpha that is set next.
    Tween::KillAll(part);
    part.SetAlpha(0);
    part.SetActive(visible);
    if (visible) Tween::Fade(part, 1, fadeInSeconds);
}

bool IsOutlineFinished() {
    const auto& role = RoleDataModel::Instance().RoleInfo;
    // While no role is loaded the answer is false, so the writing clip does not start.
    return role && role->bookdata().finishedgousi();
}

Node TakeFromPool(ObjectPoolSingle kind, const std::string& path, Node anchor) {
    const Node taken = ObjectPoolManager::Instance().GetObjcectFromPool(kind, path, false, anchor);
    taken.SetPosition({});
    return taken;
}

}  // namespace

void HouseManage::Start() {
    EventCenter::AddListener<EventDef::OnHouseGenderInit>(this, [this] { OnHouseGenderInit(); });
}

void HouseManage::Update() {
    // Without a built house there is nothing to animate, for instance while a completion popup is
    // open.
    if (!HouseIns) return;
    AnimateWriter();
    CheckMod();
}

void HouseManage::OnHouseGenderInit() const {
    ske_sitRole.Load(PathConstant::GetGenderedSpineFolderPath() + "working/working_SkeletonData");
    ske_sitRole.Play(restingClip, true);
    // The stored bed value starts at 0 and the pictures at 1, so BedLevel 0 loads "bed_1_sleep".
    obj_sleepMan.SetSprite(fmt::format("{}bed_{}_sleep", PathConstant::GetGenderedHouseFolderPath(), BedLevel + 1));
}

void HouseManage::AnimateWriter() const {
    ske_sitRole.SetSpeed(Main::normalSpeed / Main::sleepTime);
    const RoleType mode = Role::S->NowMod.type;
    // If time stands still or the outline is unfinished, a working writer matches neither branch
    // and keeps the current clip and seat.
    if (mode == RoleType::Working && Main::TimeFlow && IsOutlineFinished()) {
        const char* writingClip = DeskLevel == 0 ? "hands_working_pen" : "hands_working";
        // Playing the clip anew every frame would hold it at its start. The seat and the sound
        // thus change only when the clip does.
        if (ske_sitRole.Clip() == writingClip) return;
        ske_sitRole.Play(writingClip, true);
        SeatWriter(true);
        AuditionManage::Instance().SetMuteByGouse(false);
    } else if (mode == RoleType::Rest && ske_sitRole.Clip() != restingClip) {
        ske_sitRole.Play(restingClip, true);
        SeatWriter(false);
    }
}

void HouseManage::SeatWriter(bool overDesk) const {
    // Taken before the parent changes, because the same local position under another parent can be
    // a different place on the screen.
    const Vec2 place = obj_sitMan.WorldPosition();
    obj_sitMan.SetParent(overDesk ? trans_roleParent : trans_afterTable);
    obj_sitMan.SetWorldPosition(place);
}

void HouseManage::CheckMod() {
    ShowSleepRole(Role::S->NowMod.type == RoleType::Sleep);
}

void HouseManage::ShowSleepRole(bool sleep) {
    // The seated parts and the sleeping picture switch in opposite directions, so the writer is
    // not left in both places.
    for (const Node part : {obj_sitRoleBody, obj_sitMan, obj_quilt}) ShowPart(part, !sleep);
    ShowPart(obj_sleepMan, sleep);
}

void HouseManage::PlacePet() {
    // A count of 0 means no pet has been delivered, so nothing is taken from the pool.
    if (PatControl <= 0) return;
    ske_pet = TakeFromPool(ObjectPoolSingle::Obj_Pet, PathConstant::obj_pet, HouseIns.Require("Pet"));
    ske_petHome = TakeFromPool(ObjectPoolSingle::Obj_PetHome, PathConstant::obj_petHome, HouseIns.Require("pet_home"));

    const int hour = Main::TimeShow();
    // If the writer wakes at 7 and sleeps at 23, the pet is in its house at 23 and from 0 to 6.
    // The test relies on a sleep time later in the day than the wake time.
    PetSleepShow(hour < Main::S->RoleWakeTime || hour >= Main::S->RoleSleepTime);
    // Sets the clip by the hour, for a house built in the middle of the day: 12 to 17 naps, 18 is
    // idle again.
    if (hour >= petRestHour && hour < petIdleHour) {
        ske_pet.Play("dog_sleep", true);
    } else {
        PetIdle();
    }
}

void HouseManage::PetIdle() {
    ske_pet.Play("dog_wink", true);
}

void HouseManage::PetStartRest() {
    // Lying down plays once; the sleeping loop is queued behind it so that it does not cut the
    // movement short.
    ske_pet.Play("dog_paxia", false);
    ske_pet.Queue("dog_sleep", true);
}

void HouseManage::PetSleepShow(bool sleep) {
    Guide::S->GuideCharge(GuideId::BuyPet);
    ske_pet.SetActive(!sleep);
    // The pet itself is hidden at night and its house shows it asleep. With PatControl 2 the clip
    // is "dog_house2_sleep", and "dog_house2" by day.
    ske_petHome.Play(fmt::format("dog_house{}{}", PatControl, sleep ? "_sleep" : ""), true);
}
