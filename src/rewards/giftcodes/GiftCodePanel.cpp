/*
 * Checks a typed code against the gift code table, notes it in the account, gives the items and
 * shows those received. CheckTheCode keeps that order, so a code is already noted when its items
 * are handed out, and a refusal ends in a floating message.
 */
#include "rewards/giftcodes/GiftCodePanel.h"

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "rewards/awards/AwardData.h"
#include "rewards/items/ItemManager.h"
#include "shell/dialogs/GetAwardPanel.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(GiftCodePanel);

namespace {

// Notes the code as redeemed, unless the account may not have it.
bool Redeem(const GiftCodeSetting& gift) {
    if (gift.isPublic != "1") {
        Log::Error("目前还没有单个存档重复使用的兑换码，查看表格！");
        return false;
    }
    RoleData::PublicData& account = RoleDataModel::Instance().GetPublicData();
    // A debug pack lets a used code through again, and the list then gains another entry for it.
    if (std::ranges::count(account.veryfiedgiftcodes(), gift.code) > 0 && !Game::Instance().isDebugPack) return false;
    account.add_veryfiedgiftcodes(gift.code);
    return true;
}

// "id:count|id:count"
std::vector<AwardData> Give(const std::string& rewards) {
    std::vector<AwardData> given;
    for (const std::string& entry : Utf8::Split(rewards, '|')) {
        const std::vector<std::string> fields = Utf8::Split(entry, ':');
        // "10001:5|7" gives five of item 10001 and passes over the 7, which has no count. Fields
        // after the second are ignored.
        if (fields.size() < 2) continue;
        const AwardData award(AwardType::Item, CommonUtil::ToInt32(fields[0]), CommonUtil::ToUInt64(fields[1]));
        // An item that GetItem turns down is left out, so the list can be shorter than the text,
        // or empty.
        if (ItemManager::Instance().GetItem(award.awardId, award.awardCount, false)) given.push_back(award);
    }
    return given;
}

}  // namespace

void GiftCodePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    input_code.Set("");
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(btn_cancel, [this] { Close(); });
    AddBtnListener(btn_confirm, [this] { CheckTheCode(); });
}

void GiftCodePanel::CheckTheCode() {
    PanelMgr& panels = PanelMgr::Instance();
    const GiftCodeSetting* gift = DataTable::FindGiftCodeByCode(input_code.Get());
    if (!gift) return panels.OpenFloatWindow("验证码错误!");
    if (!Redeem(*gift) || gift->rewards.empty()) return panels.OpenFloatWindow("已使用过该兑换码！");
    panels.OpenPanel<GetAwardPanel>(PanelParentType::TopPanel, AwardType::Item, Give(gift->rewards));
}
