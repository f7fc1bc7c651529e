/*
 * Feeds a three-line thought bubble from the clock, the writer's energy and a timer that draws
 * random lines while the writer drafts or uploads. These sources all go through Addthink. Nothing
 * runs until the role data is ready, and the timer and the display also wait for game time to
 * flow.
 */
#include "shell/notices/ThinkandCom.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "flow/clock/Main.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/guides/Guide.h"
#include "shell/pools/ResourceManager.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(ThinkandCom);

namespace {

constexpr int bedtime = 22;
constexpr const char* bedtimeLine = "Lay了！";
constexpr int lowEnergy = 30;
constexpr float gatherRate = 3;

}  // namespace

void ThinkandCom::Awake() {
    S = this;
    const auto thoughts = nlohmann::json::parse(ResourceManager::GetText("Think.json").value_or(""));
    thoughts.at("drafting").get_to(drafting);
    thoughts.at("uploading").get_to(uploading);
}

void ThinkandCom::Addthink(const std::string& think) {
    std::shift_left(Tstring.begin(), Tstring.end(), 1);
    Tstring.back() = think;
}

void ThinkandCom::Update() {
    if (!RoleDataModel::Instance().InitOk) return;
    // The first pass takes over the current energy state silently, so a role loaded at 20 gets no
    // warning for an earlier drop.
    if (!std::exchange(started, true)) Lay = Role::Enegy() < lowEnergy;

    // Checking the newest line keeps this from adding the same line again on the next frame.
    if (Main::TimeShow() == bedtime && Tstring.back() != bedtimeLine) Addthink(bedtimeLine);
    WatchEnergy();
    if (!Main::TimeFlow) return;

    gathered += Frame::Delta() * gatherRate;
    if (gathered >= Speed) {
        Think();
        gathered = 0;
    }
    ShowLines();
}

void ThinkandCom::WatchEnergy() {
    // At exactly 30 neither branch runs, so the warning neither starts nor ends there.
    if (Role::Enegy() < lowEnergy && !Lay) {
        Lay = true;
        Addthink("效率下降！");
        if (Guide::S) Guide::S->GuideCharge(GuideId::EnergyWarning);
    } else if (Role::Enegy() > lowEnergy && Lay) {
        Lay = false;
        Addthink("效率回升");
    }
}

void ThinkandCom::Think() {
    // Blank lines push old thoughts out, so three in a row empty the bubble and hide it.
    if (!Role::S || Role::S->NowMod.type != RoleType::Working) return Addthink("");
    if (!TheCreating::Drafting && !TheUpdatingBook::Uploading) return;
    const std::vector<std::string>& pool = TheCreating::Drafting ? drafting : uploading;
    if (!pool.empty()) Addthink(pool[Random::Range(0, static_cast<int>(pool.size()))]);
}

void ThinkandCom::ShowLines() {
    for (std::size_t i = 0; i < Ttexts.size(); ++i) {
        Ttexts[i].Set(Tstring[i]);
        Ttexts[i].SetActive(!Tstring[i].empty());
    }
    obj_bubble.SetActive(!std::ranges::all_of(Tstring, &std::string::empty));
}
