// Building the house and its furniture.

#include <map>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "home/state/HouseManage.h"
#include "home/view/DeskLayout.h"
#include "records/PairList.h"
#include "records/RoleDataModel.h"
#include "shell/display/UIUtil.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"

namespace {

// The templates are drawn at double size.
constexpr float houseScale = 0.5F;
// CreatHouse gives the house at the villa level an offset of its own; all other levels share this
// one.
constexpr Vec2 housePosition{0, -119};
constexpr Vec2 villaPosition{0, -253};

// Builds a piece from the furniture folder under the given anchor. The name may hold a subfolder,
// as in "Bed/Bed_2". The position is written even when the caller passes none, so an offset stored
// in the template is not kept.
Node Place(const std::string& name, Node anchor, Vec2 position = {}) {
    const Node piece = Node::Instantiate(PathConstant::furniturePrefabPath + name, anchor);
    piece.SetPosition(position);
    return piece;
}

// The native size is taken last because it follows from the sprite; in the other order the image
// would be sized by the picture it held before.
void ShowPicture(Image image, const std::string& picture) {
    image.SetActive(true);
    image.SetSprite(picture);
    image.SetNativeSize();
}

// The highest owned level of each kind.
std::map<std::string, const FurnitureSetting*> BestOwnedPieces() {
    std::map<std::string, const FurnitureSetting*> best;
    for (const std::string& owned : RoleDataModel::Instance().GetRoleInfo().jiajudata().curjiajulist()) {
        // An owned entry is a pair whose key is the furniture id. An id without a row in the table
        // is skipped.
        const FurnitureSetting* piece = DataTable::FindFurnitureSetting(PairList::Parse(owned).key);
        if (!piece) continue;
        // Indexing inserts a null for a type met for the first time, and the reference lets the
        // assignment below write straight into the map.
        const FurnitureSetting*& kept = best[piece->type];
        // Levels are compared as numbers. Of owned levels 2, 10 and 9 of one type, 2 is kept
        // first, 10 replaces it and 9 does not; an equal level leaves the earlier piece in place.
        if (!kept || CommonUtil::ToInt32(piece->level) > CommonUtil::ToInt32(kept->level)) kept = piece;
    }
    return best;
}

}  // namespace

// Replaces the current house by the one for HouseLevel and fills it. The old house goes first,
// since Shengji works on HouseIns, which the next step overwrites. The Place and Init steps look
// for their anchors inside HouseIns, so they run only after it is set. If no house could be made
// they are skipped, yet houseIsCreating is still lowered.
void HouseManage::CreatHouse() {
    Shengji();
    houseIsCreating = true;
    HouseIns = Place(fmt::format("House_{}", HouseLevel), Scene::Find("HouseLive"),
                     HouseLevel == villaLevel ? villaPosition : housePosition);
    if (HouseIns) {
        HouseIns.SetScale(houseScale);
        // Index 0 makes the house the first child of HouseLive, ahead of its siblings there.
        HouseIns.SetSiblingIndex(0);
        PlacePet();
        PlaceOrnaments();
        PlaceDeskAndWriter();
        PlaceBed();
        OnHouseGenderInit();
        PlaceAppliances();
        PlacePosters();
        InitOutSideBg();
    }
    houseIsCreating = false;
}

// Does nothing when there is no house. The two pet nodes are emptied under their pool names before
// the house is destroyed, as their children would otherwise go with it. The skeleton handles are
// reset because they would point into the old house.
void HouseManage::Shengji() {
    if (!HouseIns) return;
    UIUtil::ClearChildren(HouseIns.Find("Pet"), ObjectPoolSingle::Obj_Pet);
    UIUtil::ClearChildren(HouseIns.Find("pet_home"), ObjectPoolSingle::Obj_PetHome);
    ske_pet = {};
    ske_petHome = {};
    HouseIns.Destroy();
}

// A house without this shelf node gets none of the new furniture, for the method returns before
// placing anything.
void HouseManage::InitFurniture() {
    const Node shelf = HouseIns.Find("trans_cellPhoneParent");
    if (!shelf) return;
    shelf.DestroyChildren();
    for (const auto& [type, piece] : BestOwnedPieces()) {
        // The test comes after the best level of a type is chosen: if that piece is not marked
        // new, nothing of its type is shown, even when a lower owned level is.
        if (piece->isNew != "1") continue;
        ShowPicture(Place(piece->prefabName, HouseIns.Require(piece->parentName)),
                    PathConstant::IconItemPath + piece->inHouseImgName);
    }
}

// Each control is both a switch and a picture number: at 0 the ornament is left alone, and at 2
// the letter box shows "jiajuImg/Letter/2".
void HouseManage::PlaceOrnaments() const {
    if (FansLetterBoxControl > 0) {
        ShowPicture(HouseIns.Require("FansLatter"), fmt::format("jiajuImg/Letter/{}", FansLetterBoxControl));
    }
    if (RewardShowBoxControl > 0) {
        ShowPicture(HouseIns.Require("RewardShowBox"), fmt::format("jiajuImg/RewardShowBox/{}", RewardShowBoxControl));
    }
    // The wind-up clock is left behind in the basement.
    if (WorkTimeNoticeControl > (HouseLevel == basementLevel ? 0 : 1)) {
        // Level 1 shows alarm_1 in the basement and nothing in other houses, while level 2 shows
        // alarm_2 in both.
        ShowPicture(HouseIns.Require("alarm"), fmt::format("alarm_{}", WorkTimeNoticeControl));
    }
}

// The writer sits inside the desk's own template, so the desk is placed first, then its
// trans_beforeTable is found and moved, and the writer is put under it. Both offsets depend on the
// desk and the house level together.
void HouseManage::PlaceDeskAndWriter() {
    const Node desk = Place(fmt::format("Desk/Desk_{}", DeskLevel), HouseIns.Require("Desk/trans_padParent"),
                            DeskLayout::GetPadLocalPos(DeskLevel, HouseLevel));
    trans_roleParent = desk.Find("trans_beforeTable");
    trans_roleParent.SetPosition(DeskLayout::GetPadRoleParentPos(DeskLevel, HouseLevel));
    trans_afterTable = HouseIns.Require("Desk/trans_afterTable");
    obj_sitRoleBody = HouseIns.Require("Desk/img_roleBody");
    obj_sitMan = Place("Writer", trans_roleParent);
    ske_sitRole = obj_sitMan.Find("Ske");
    // Called last, once the nodes of desk and writer have been stored.
    SeatWriter(false);
}

// The quilt and the sleeper belong to the bed's template, so both are looked up again for each bed
// placed.
void HouseManage::PlaceBed() {
    const Node bed = Place(fmt::format("Bed/Bed_{}", BedLevel), HouseIns.Require("Bed"));
    obj_quilt = bed.Find("bed_quilt");
    obj_sleepMan = bed.Find("bed_sleep");
}

// The bookcase is placed at whatever level it has; the air conditioner and the television need a
// level above 0.
void HouseManage::PlaceAppliances() const {
    Place(fmt::format("Bookcase/Bookcase_{}", BookCase), HouseIns.Require("Bookcase"));
    if (GetCurAirControlLevel() > 0) Place(fmt::format("Air/Air_{}", AirControl), HouseIns.Require("AirControl"));
    if (GetCurTVLevel() > 0) {
        const Node television = Place(fmt::format("Tv/Tv_{}", TVlevel), HouseIns.Require("Tv"));
        // A horizontal scale of -1 mirrors the television in the villa.
        if (HouseLevel == villaLevel) television.SetScale(Vec2{-1, 1});
    }
}

// Each house's template carries the pictures of its own layers; the clock fades them by the hour.
void HouseManage::InitOutSideBg() {
    // These handles are taken anew for each house, since those of the last one pointed into a node
    // that Shengji destroyed.
    rimg_di = HouseIns.Find("rimg_di");
    rimg_diLight = HouseIns.Find("rimg_diLight");
    rimg_floor_night = HouseIns.Find("trans_floor/rimg_floor_night");
    rimg_floor_day = HouseIns.Find("trans_floor/rimg_floor_day");
    rimg_ladder_night = HouseIns.Find("trans_ladder/rimg_ladder_night");
    rimg_ladder_day = HouseIns.Find("trans_ladder/rimg_ladder_day");
    rimg_pool_night = HouseIns.Find("trans_pool/rimg_pool_night");
    rimg_pool_dawn = HouseIns.Find("trans_pool/rimg_pool_dawn");
    rimg_pool_day = HouseIns.Find("trans_pool/rimg_pool_day");
    rimg_pool_dusk = HouseIns.Find("trans_pool/rimg_pool_dusk");
    rimg_back_night = HouseIns.Find("trans_back/rimg_back_night");
    rimg_back_dawn = HouseIns.Find("trans_back/rimg_back_dawn");
    rimg_back_day = HouseIns.Find("trans_back/rimg_back_day");
    rimg_back_dusk = HouseIns.Find("trans_back/rimg_back_dusk");

    // The two town backdrops belong to Main, not to the house, so they must be switched back on
    // when the player leaves the villa.
    const bool inTown = HouseLevel != villaLevel;
    Main::S->trans_building_back.SetActive(inTown);
    Main::S->trans_forebuilding_back.SetActive(inTown);
    // Comes after the layers are stored, so that the time effect starts on those of the new house.
    Main::S->InitTimeEffect(Main::TimeShow(), HouseLevel);
}
