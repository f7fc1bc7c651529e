/*
 * Fills one row of the slot list from what ArchiveMgr holds for that index. Init picks which of
 * the row's state nodes show and hands a summary, where there is one, to ShowSummary for the texts
 * and the portrait frame. Nothing is read from disk here, so the row is only as fresh as
 * ArchiveMgr's entries.
 */
#include "flow/saves/SaveSlotView.h"

#include <algorithm>

#include "config/DataTable.h"
#include "flow/saves/ArchiveMgr.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(SaveSlotView);

namespace {

// Empty for a title that the table does not know.
std::string HeadFrameOf(const std::string& title) {
    const auto& titles = DataTable::RoleTitleList();
    const auto row = std::ranges::find(titles, title, &RoleTitleSetting::title);
    return row == titles.end() ? "" : PathConstant::iconOthersPath + row->headFrameImgName;
}

}  // namespace

void SaveSlotView::Init(int index, bool inGame) {
    const ArchiveMgr& slots = *ArchiveMgr::S;
    // `at` throws for an index outside the list, before the row has been touched.
    const std::optional<ArchiveMsg>& summary = slots.archiveMsgs.at(index);
    const bool inPlay = inGame && index == slots.OpenArchiveNum;
    node.SetName(std::to_string(index));
    node.SetFlag("selected", inPlay);
    // Players count from 1: index 5 shows as "6", while the node keeps the name "5".
    txt_number.Set(std::to_string(index + 1));
    obj_filled.SetActive(summary.has_value());
    const bool unreadable = !slots.unreadable.at(index).empty();
    obj_damaged.SetActive(slots.damaged.at(index));
    obj_unreadable.SetActive(unreadable);
    // Damage does not exclude a summary, so a row can show as filled and damaged at once; empty
    // needs all three signs absent.
    obj_empty.SetActive(!summary && !slots.damaged.at(index) && !unreadable);
    txt_emptyHint.Set(inPlay ? "当前游戏将保存在这里" : inGame ? "还没有故事" : "点击开始一段新的写作生涯");
    recentSave.SetActive(slots.NewestSlot() == index);
    if (summary) ShowSummary(*summary);
}

void SaveSlotView::ShowSummary(const ArchiveMsg& summary) {
    img_frame.SetSprite(HeadFrameOf(summary.title));
    RoleName.Set("角色名:" + summary.roleName);
    RoleTitle.Set("称号：" + summary.title);
    // The amount is whole, and ".00" is fixed text: 1234567 reads "1,234,567.00".
    RoleMoney.Set(fmt::format("资产:{}.00", fmt::group_digits(summary.roleMoney)));
    playTime.Set("游戏时间" + summary.playTime);
    SaveTime.Set("存档时间:" + summary.SaveTimeText());
}
