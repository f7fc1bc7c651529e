#pragma once

#include <vector>

#include "rewards/awards/AwardData.h"
#include "shell/panels/PanelBase.h"

namespace RoleData {
class FiveYearSummaryData;
}

// The verdict on five years of writing: the title, the books and the film, the home, and the stars they earn. The
// first opening works it out into the role's record, unlocks the next difficulty, rewards it and saves; later openings
// only show the record.
class GameSummaryPanel : public PanelBase {
public:
    void Init();
    void OnOpenIng() override;
    void Clear() override;

private:
    RoleData::FiveYearSummaryData& Record() const;
    void ShowRole();
    void ShowBook();
    void ShowHouse();
    void ShowFinal();
    void ConfirmAndClose();

    std::vector<AwardData> _awards;
    Action showReward;  // Set only by the first evaluation.

    Image img_headIcon = Bind("img_headIcon");
    Image img_roleTitleFrame = Bind("img_roleTitleFrame");
    Text txt_roleName = Bind("txt_roleName");
    Text txt_roleTitleName = Bind("txt_roleTitleName");
    Text txt_roleFansNum = Bind("txt_roleFansNum");
    Node trans_grid_starOfRoleTitle = Bind("trans_grid_starOfRoleTitle");
    Text txt_totalUploadBookNum = Bind("txt_totalUploadBookNum");
    Text txt_bestFufeiBookNetName = Bind("txt_bestFufeiBookNetName");
    Node trans_bestBookSingle = Bind("trans_bestBookSingle");
    Text txt_bestMovieDirectorName = Bind("txt_bestMovieDirectorName");
    Text txt_bestMovieName = Bind("txt_bestMovieName");
    Text txt_bestMovieHighestPiaof = Bind("txt_bestMovieHighestPiaof");
    Image img_directorIcon = Bind("img_directorIcon");
    Text txt_directorFeedBack = Bind("txt_directorFeedBack");
    Node trans_grid_starOfBookBestFirstPrizeNet = Bind("trans_grid_starOfBookBestFirstPrizeNet");
    Image img_house = Bind("img_house");
    Text txt_totalEarnMoney = Bind("txt_totalEarnMoney");
    Text txt_curHouse = Bind("txt_curHouse");
    Text txt_holdHouseNum = Bind("txt_holdHouseNum");
    Node trans_grid_starOfHouseHoldSituation = Bind("trans_grid_starOfHouseHoldSituation");
    Node trans_grid_starOfTotal = Bind("trans_grid_starOfTotal");
    Text txt_starCount = Bind("txt_starCount");
    Node obj_succeedToUnlockedDff2 = Bind("obj_succeedToUnlockedDff2");
    Node obj_failedToUnlockDff2 = Bind("obj_failedToUnlockDff2");
    Text txt_rewardNum = Bind("txt_rewardNum");
    Button btn_confirmAndClose = Bind("btn_confirmAndClose");
};
