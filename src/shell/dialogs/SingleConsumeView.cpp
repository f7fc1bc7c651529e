/*
 * Shows one cost as an icon and a negative count, such as "-5".
 */
#include "shell/dialogs/SingleConsumeView.h"

#include "rewards/awards/AwardData.h"
#include "shell/display/UIUtil.h"
#include "shell/pools/OpenUIManager.h"

REGISTER_COMPONENT(SingleConsumeView);

void SingleConsumeView::InitView(const AwardData& award) {
    OpenUIManager::SetIconImage(img_icon, award.awardType, award.awardId);
    txt_count.Set("-" + UIUtil::ShowBigCount(award.awardCount));
    // Set both ways, so a view that was hidden by a zero cost reappears for the next one.
    img_icon.SetActive(award.awardCount != 0);
    txt_count.SetActive(award.awardCount != 0);
}
