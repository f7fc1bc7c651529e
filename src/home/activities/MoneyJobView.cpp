/*
 * Fills a money job's row from its activitySetting and the player's records: detail text, luck
 * gauge and lock. InitRow runs the base class first, then draws the gauge and decides whether the
 * lock stays, goes or fades. Closing the row undoes the fade, so the next opening starts from a
 * fully visible lock.
 */
#include "home/activities/MoneyJobView.h"

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "shell/display/UIUtil.h"
#include "shell/util/CommonUtil.h"

REGISTER_COMPONENT(MoneyJobView);

namespace {

constexpr float unlockFadeSeconds = 1;

}  // namespace

void MoneyJobView::InitRow() {
    Jobtoggle::InitRow();
    ShowLucky();
    SetUnlock();
}

void MoneyJobView::Show() {
    txt_detail.Set(activitySetting ? activitySetting->GetDes : "");
}

void MoneyJobView::OnCloseIng() {
    Jobtoggle::OnCloseIng();
    ClearLock();
}

void MoneyJobView::ShowLucky() {
    const int luckNum = activitySetting ? CommonUtil::ToInt32(activitySetting->LuckNum) : 0;
    for (const Node part : {obj_luck, Node(txt_lucky), img_luckyProcess}) part.SetActive(luckNum != 0);
    // Jobs with a LuckNum of 0 have no gauge, and returning here also avoids dividing by zero
    // below.
    if (luckNum == 0) return;
    const int luck = RoleDataModel::Instance().GetActivityLuckyNum(CommonUtil::ToInt32(activitySetting->id));
    txt_lucky.Set(std::to_string(luck) + "/" + std::to_string(luckNum));
    img_luckyProcess.SetNumber("fill", static_cast<double>(luck) / luckNum);
}

void MoneyJobView::SetUnlock() {
    trans_lock.SetActive(true);
    // The lock is shown first and taken away only for an unlocked job, so a row without a setting
    // stays locked.
    if (!activitySetting) return;
    txt_lockName.Set(activitySetting->name + "：" + activitySetting->GetDes);
    txt_unlockCondition.Set(UIUtil::ObjectFieldNameFilter(activitySetting->UnlockDes, *activitySetting));
    const ActivityUnlockData unlock =
        RoleDataModel::Instance().CheckIfPlayUnlockActivity(CommonUtil::ToInt32(activitySetting->id));
    if (unlock.ifUnlock != 1) return;
    if (unlock.ifPlay) {
        PlayUnlockAnim();
    } else {
        trans_lock.SetActive(false);
    }
}

void MoneyJobView::PlayUnlockAnim() {
    for (const Node part : {img_lockBg, img_lock, Node(txt_lockName)}) Tween::Fade(part, 0, unlockFadeSeconds);
    // All four fades last equally long, so one handler on the last is enough to switch the lock
    // off.
    Tween::Fade(txt_unlockCondition, 0, unlockFadeSeconds).OnComplete(WhileOpen(), [this] {
        trans_lock.SetActive(false);
    });
}

void MoneyJobView::ClearLock() {
    for (const Node part : {img_lockBg, img_lock, Node(txt_lockName), Node(txt_unlockCondition)}) {
        // A fade still running would lower the alpha again after the reset, so it is stopped
        // first.
        Tween::KillAll(part);
        part.SetAlpha(1);
    }
}
