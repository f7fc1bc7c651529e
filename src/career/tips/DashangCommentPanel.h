#pragma once

#include "rewards/awards/AwardData.h"
#include "shell/panels/PanelBase.h"

// The readers who sent red packets, with what they gave and a chance to reply. Game time stands still while it is open.
class DashangCommentPanel : public PanelBase {
public:
    // With the rewards of the packets just opened, which are already paid; without, only the earlier tips show.
    void Init(const std::vector<AwardData>& rewards = {}) { awardList = rewards; }
    void OnOpenIng() override;
    void Clear() override;

private:
    void StoreRows() const;
    void ShowRewardsAndClose();

    Button btn_close = Bind("btn_close");
    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_ok = Bind("btn_ok");
    Scroll scroll_comments = Bind("scroll_comments");
    Node trans_gridComment = Bind("trans_gridComment");
    std::vector<AwardData> awardList;
};
