#pragma once

#include "home/activities/Jobtoggle.h"

// A money job's row: an entry with a luck gauge, and a lock that fades away the first time the job is open.
class MoneyJobView : public Jobtoggle {
public:
    void InitRow() override;
    void Show() override;
    void OnCloseIng() override;

private:
    void ShowLucky();
    void SetUnlock();
    void PlayUnlockAnim();
    void ClearLock();

    Node obj_luck = Bind("obj_luck");
    Text txt_lucky = Bind("txt_lucky");
    Node img_luckyProcess = Bind("img_luckyProcess");
    Node trans_lock = Bind("trans_lock");
    Node img_lockBg = Bind("trans_lock/img_lockBg");
    Node img_lock = Bind("trans_lock/img_lock");
    Text txt_lockName = Bind("trans_lock/txt_lockName");
    Text txt_unlockCondition = Bind("trans_lock/txt_unlockCondition");
};
