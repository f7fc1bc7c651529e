/*
 * Shows one treasure and carries out its upgrade. Opening looks up the role's record for the
 * treasure, fills the fixed part from the setting, then the part that depends on the level. An
 * upgrade checks and takes the cost, raises the level through RoleManager, redraws the level part,
 * and tells the rest of the screen through events. Stars are drawn in full on opening and
 * afterwards added one at a time.
 */
#include "rewards/treasures/TreasureDetailPanel.h"

#include "config/DataTable.h"
#include "records/PublicData.pb.h"
#include "rewards/awards/RequiredItemView.h"
#include "rewards/items/ItemManager.h"
#include "rewards/treasures/TreasureRules.h"
#include "rules/manager/RoleManager.h"
#include "shell/effects/CommonParticleController.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"
#include "shell/util/SettingIdConstant.h"

REGISTER_COMPONENT(TreasureDetailPanel);

using CommonUtil::ToInt32;
using TreasureRules::topLevel;

namespace {

// Gives one line per effect, in the record's order; no effects give an empty text.
std::string EffectLines(const google::protobuf::RepeatedPtrField<RoleData::TreasureEffectData>& effects, int level) {
    std::vector<std::string> lines;
    for (const auto& effect : effects) lines.push_back(TreasureRules::EffectLine(effect, level));
    return fmt::to_string(fmt::join(lines, "\n"));
}

// Takes the whole cost from the account, or nothing.
bool Pay(const TreasureRules::Cost& cost, int shardId) {
    // Both balances are checked before either is touched, so a shortage of points cannot cost
    // shards. A part that is 0 passes its check, as the points do when composing.
    ItemManager& items = ItemManager::Instance();
    if (items.FindItemCount(shardId, true) < cost.shards || TreasureRules::PointsHeld() < cost.points) return false;
    items.LoseItem(shardId, cost.shards, true);
    items.LoseItem(SettingIdConstant::item_goldFinger, cost.points, true);
    return true;
}

}  // namespace

void TreasureDetailPanel::OnOpenIng() {
    const RoleData::TreasureData* treasure = Treasure();
    // Without a record the base opening and the block on game time are both skipped.
    if (!treasure) return Closed();
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_upgrade, [this] { UpgradeTheTreasure(); });
    OnShowBySetting();
    OnShowByData(*treasure);
    PanelMgr::Instance().CreateStars(std::min(treasure->curlevel(), topLevel), trans_grid_star,
                                     TreasureRules::starsInARow);
}

// Empties the two grids that are filled at run time, so that the next treasure does not start with
// this one's stars and requirements.
void TreasureDetailPanel::Clear() {
    PanelMgr::Instance().ClearStars(trans_grid_star);
    PanelMgr::Instance().CloseAllSingle(trans_grid_requires);
}

// Looks the record up by the setting's id at each call, so no pointer to it is kept between
// clicks. Null when the role has no such treasure.
RoleData::TreasureData* TreasureDetailPanel::Treasure() const {
    return RoleManager::Instance().FindExistedTreasureById(ToInt32(curSetting->id));
}

void TreasureDetailPanel::OnShowBySetting() {
    const ItemSetting* item = DataTable::FindItemSetting(ToInt32(curSetting->id));
    tmp_name.Set(curSetting->name);
    txt_des.Set(item ? item->des : "");
    img_icon.SetSprite(PathConstant::IconItemPath + curSetting->iconName);
    node.SetNumber("rarity", ToInt32(curSetting->rarity));
}

// Redraws what a level changes. At -1 the button offers composing, from 0 to 4 it offers a star,
// and at 5 it gives way to obj_topLevel.
void TreasureDetailPanel::OnShowByData(const RoleData::TreasureData& treasure) {
    const int level = treasure.curlevel();
    btn_upgrade.SetText(level < 0 ? "合成" : "升星");
    btn_upgrade.SetActive(level < topLevel);
    obj_topLevel.SetActive(level >= topLevel);
    ShowRequirements(level);
    txt_baseEffects.Set(EffectLines(treasure.baseeffects(), level));
    txt_extraEffects.Set(EffectLines(treasure.extraeffects(), level));
}

void TreasureDetailPanel::ShowRequirements(int level) {
    const auto require = [this](int itemId, std::uint64_t needed) {
        // A part that costs nothing gets no cell: composing lists only shards, and the top level
        // lists nothing.
        if (needed == 0) return;
        const std::uint64_t held = ItemManager::Instance().FindItemCount(itemId, true);
        PanelMgr::Instance().OpenSingle<RequiredItemView>(trans_grid_requires, itemId, needed, held);
    };
    const TreasureRules::Cost cost = TreasureRules::NextStepCost(*curSetting, level);
    // This runs again after each upgrade, so the old cells must go first or they would pile up.
    PanelMgr::Instance().CloseAllSingle(trans_grid_requires);
    require(SettingIdConstant::item_goldFinger, cost.points);
    require(ToInt32(curSetting->shardItemId), cost.shards);
}

void TreasureDetailPanel::UpgradeTheTreasure() {
    RoleData::TreasureData* treasure = Treasure();
    if (!treasure) return;
    if (treasure->curlevel() >= topLevel) return PanelMgr::Instance().OpenFloatWindow("圣遗物已达到最高等级。");

    // The cost is worked out from the level before the upgrade; it has to be paid before
    // UpgradeTreasure changes that level.
    if (Pay(TreasureRules::NextStepCost(*curSetting, treasure->curlevel()), ToInt32(curSetting->shardItemId))) {
        RoleManager::Instance().UpgradeTreasure(*treasure);
        OnShowByData(*treasure);
        // Composing goes from -1 to 0 and earns no star; the step from 0 to 1 brings the first.
        if (treasure->curlevel() > 0) AddStar();
        EventCenter::Call<EventDef::GoldFingerPanel_OnTreasureRefreshed>(*treasure);
    } else {
        PanelMgr::Instance().OpenFloatWindow("材料不足。");
    }
    // Sent after a refused payment as well as a successful one.
    EventCenter::Call<EventDef::GoldFingerPanel_ShowGoldFingerNum>();
}

void TreasureDetailPanel::AddStar() {
    PanelMgr::Instance().CreateStars(1, trans_grid_star, TreasureRules::starsInARow);
    // The new star's position is read just below, so the layout must place it first; otherwise the
    // burst could appear in the wrong spot.
    trans_grid_star.SettleLayout();
    const Node burst = ObjectPoolManager::Instance().GetObjcectFromPool(ObjectPoolSingle::Particle_ShowStar,
                                                                        PathConstant::particle_showStar, true, node);
    burst.SetWorldPosition(trans_grid_star.Child(trans_grid_star.ChildCount() - 1).WorldPosition());
    if (auto* particle = burst.Get<CommonParticleController>()) particle->Init(CommonParticleType::ShowStar, false);
}
