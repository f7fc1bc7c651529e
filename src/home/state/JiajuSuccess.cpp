/*
 * Runs the completion popup from setup to closing. Init has to come first, since it sets the
 * finish type and wires the button; Finish then removes the popup and rebuilds the house, which
 * was taken down when the popup appeared. After a move, the guides and the deposit notice follow.
 */
#include "home/state/JiajuSuccess.h"

#include "home/state/HouseManage.h"
#include "rules/manager/RoleManager.h"
#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/guides/Guide.h"
#include "shell/helpers/GenderedPaths.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(JiajuSuccess);

void JiajuSuccess::Init(LevelUpFinishType type) {
    finishType = type;
    PanelMgr::Instance().BlockTimeFlowWhile(this);
    node.SetFlag("moved", type == LevelUpFinishType::HouseFinish);
    ske_finish.Load(PathConstant::GetGenderedSpineFolderPath() + "levelupfinish/levelupfinish_SkeletonData");
    btn_Finish.OnClick(this, [this] { Finish(); });
    UIUtil::PanelScale(Bind("trans_content"));
}

void JiajuSuccess::Show(const std::string& name, const std::string& uiName) const {
    txt_name.Set(name);
    img_icon.SetSprite(PathConstant::IconItemPath + uiName);
}

void JiajuSuccess::Finish() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    // With type None a click plays the sound but leaves the popup open.
    if (finishType == LevelUpFinishType::None) return;
    node.Destroy();
    HouseManage::S->CreatHouse();
    HouseManage::S->InitFurniture();
    if (finishType == LevelUpFinishType::HouseFinish) WelcomeHome();
}

void JiajuSuccess::WelcomeHome() const {
    RoleManager& rules = RoleManager::Instance();
    // LevelUp has raised the level before the popup can be closed, so this is the new house.
    const int level = HouseManage::S->HouseLevel;
    Guide::S->GuideCharge(GuideId::FirstChangeHouse);
    if (rules.JudgeIfHoldingTheHouseByLevel(level)) {
        Guide::S->GetHouseBuyGuideByHouseLevel(level);
    } else {
        Guide::S->GetHouseRentGuideByHouseLevel(level);
    }
    // Empty when the house left behind was owned or not in the table, and then nothing is
    // announced.
    if (refundedDeposit) rules.AnnounceDepositRefund(*refundedDeposit);
}
