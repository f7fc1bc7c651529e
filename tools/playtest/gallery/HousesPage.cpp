#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "home/state/HouseManage.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/util/CommonUtil.h"

namespace {

// Gives the role every piece that the house has room for.
void Furnish() {
    HouseManage& home = *HouseManage::S;
    for (const FurnitureSetting& piece : DataTable::FurnitureList()) {
        const int level = CommonUtil::ToInt32(piece.level);
        if (level < 0 || CommonUtil::ToInt32(piece.houseLevel) > home.HouseLevel) continue;
        if (int* stored = home.FindStoredValue(FurnitureTypeOf(piece.name))) ++*stored;
        RoleDataModel::Instance().AddAJiaJu(CommonUtil::ToInt32(piece.id), level);
    }
}

void Shoot(const std::string& name, int hour, RoleType mode) {
    Main::S->SetTime(hour);
    Role::S->NowMod = Main::S->Getmod(mode);
    HouseManage::S->CreatHouse();
    HouseManage::S->InitFurniture();
    Player::Wait(1.2F);
    // An hour may have passed meanwhile, and the clock sends a writer without work in hand to rest.
    Role::S->NowMod = Main::S->Getmod(mode);
    Player::Wait(0.2F);
    Gallery::Shot(name);
}

void ShowHouse(int level, int gender) {
    Setups::StartRole({.gender = gender});
    Main::S->ChangeTimeFlowStatus(GameTimeFlow::Stop);
    HouseManage::S->HouseLevel = level;
    // As a finished move leaves the top bar: the inspiration tile sized for the house, and full with extremes.
    EventCenter::Call<EventDef::OnLightPropertyBgChanged>();
    if (Setups::UsingExtremes()) Role::SetLight(HouseManage::S->GetMaxLight());
    Role::ChangeLight();
    Shoot("bare-day", 10, RoleType::Rest);
    Shoot("bare-night", 21, RoleType::Rest);
    Furnish();
    Shoot("furnished-day", 10, RoleType::Rest);
    Shoot("furnished-night", 23, RoleType::Sleep);
}

}  // namespace

GALLERY_PAGE(house_basement) {
    ShowHouse(1, 0);
}

GALLERY_PAGE(house_studio) {
    ShowHouse(3, 1);
}

GALLERY_PAGE(house_apartment) {
    ShowHouse(5, 0);
}

GALLERY_PAGE(house_suite) {
    ShowHouse(7, 1);
}

GALLERY_PAGE(house_villa) {
    ShowHouse(9, 0);
}

GALLERY_PAGE(house_at_work) {
    Setups::StartDraft();
    RoleDataModel::Instance().GetBookData().set_finishedgousi(true);
    Shoot("pen", 10, RoleType::Working);
    HouseManage::S->HouseLevel = 5;
    Furnish();
    Shoot("keyboard", 10, RoleType::Working);
}
