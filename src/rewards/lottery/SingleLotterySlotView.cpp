/*
 * Fills one slot with either a prize's icon or a multiplier text such as X3. Each Init blanks what
 * the other one fills, so a slot used again shows nothing left over.
 */
#include "rewards/lottery/SingleLotterySlotView.h"

#include "config/DataTable.h"
#include "shell/pools/OpenUIManager.h"
#include "shell/util/CommonUtil.h"

REGISTER_COMPONENT(SingleLotterySlotView);

void SingleLotterySlotView::Init(const GFLotterySetting& prize) {
    txt_multi.Set("");
    img_awardIcon.SetSprite("");
    OpenUIManager::SetIconImage(img_awardIcon, static_cast<AwardType>(CommonUtil::ToInt32(prize.awardType)),
                                CommonUtil::ToInt32(prize.awardId));
}

void SingleLotterySlotView::Init(int multiTimes) {
    img_awardIcon.SetSprite("");
    txt_multi.Set(fmt::format("X{}", multiTimes));
}
