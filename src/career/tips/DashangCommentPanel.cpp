/*
 * Lists the tips that TipRecords has matched with the new rewards, one row each, and writes the
 * rows back to the role's record on opening and after each reply. The three close buttons all lead
 * through the reward window, if there is anything to show.
 */
#include "career/tips/DashangCommentPanel.h"

#include "career/tips/SingleDashangCommentView.h"
#include "career/tips/TipRecords.h"
#include "shell/dialogs/GetAwardPanel.h"
#include "shell/panels/PanelMgr.h"

REGISTER_COMPONENT(DashangCommentPanel);

void DashangCommentPanel::OnOpenIng() {
    BlockTimeFlow();
    PanelBase::OnOpenIng();
    AddBtnListener(btn_close, [this] { ShowRewardsAndClose(); });
    AddBtnListener(btn_ok, [this] { ShowRewardsAndClose(); });
    AddBtnListener(
        btn_emptyClose, [this] { ShowRewardsAndClose(); }, false);

    // Rewards with a count of 0 leave no tip behind, and rewarded tips come first in the list.
    // With three rewards, one of them 0, the first two rows are therefore marked new.
    const auto newTips =
        std::ranges::count_if(awardList, [](const AwardData& reward) { return reward.awardCount > 0; });
    for (const RoleData::ReplyCommentData& tip : TipRecords::WithRewards(awardList)) {
        // The child count before the row is added is that row's index.
        const bool isNew = trans_gridComment.ChildCount() < newTips;
        PanelMgr::Instance().OpenSingle<SingleDashangCommentView>(trans_gridComment, tip, isNew,
                                                                  [this] { StoreRows(); });
    }
    // Saves the rewards now attached and the tips made up, even if the player never replies.
    StoreRows();
    scroll_comments.SetProgress(0);
}

void DashangCommentPanel::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_gridComment);
}

// The role's list is always the rows on show, so the window may close in any way.
void DashangCommentPanel::StoreRows() const {
    std::vector<RoleData::ReplyCommentData> tips;
    for (const Node& row : trans_gridComment.Children())
        tips.push_back(row.Get<SingleDashangCommentView>()->replyCommentData);
    TipRecords::Store(tips);
}

void DashangCommentPanel::ShowRewardsAndClose() {
    if (!awardList.empty())
        PanelMgr::Instance().OpenPanel<GetAwardPanel>(PanelParentType::TopPanel, AwardType::Item, awardList);
    Close();
}
