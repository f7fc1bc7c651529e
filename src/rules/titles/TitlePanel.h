#pragma once

#include "shell/panels/PanelBase.h"

struct RoleTitleSetting;
struct TaskSetting;
struct TitlePanelMessage;

// The ladder of author titles, a page a title, with its red packets, its reward and the fans the next one needs.
class TitlePanel : public PanelBase {
public:
    void Init();
    void OnOpenIng() override;
    void OnHandle(const TitlePanelMessage& message);

private:
    void ShowSpecialLevelTitle(int index);
    void ShowRedBags(const RoleTitleSetting& title);
    void ShowNextTitle();
    void RefreshAwardShow();
    void OnGetAwardBtnClick();
    // Null for a title without a reward.
    const TaskSetting* ShownTask() const;

    Node showcase = Bind("showcase");
    Image img_head = Bind("img_head");
    Image img_frame = Bind("img_frame");
    Text txt_label = Bind("txt_label");
    Node redBags = Bind("redBags");
    Text txt_nextDes = Bind("txt_nextDes");
    Text txt_fansNeed = Bind("txt_fansNeed");
    Image img_bar = Bind("img_bar");
    Node trans_award = Bind("trans_award");
    Node obj_noAward = Bind("obj_noAward");
    Image img_award = Bind("img_award");
    Text tmp_awardNumTxt = Bind("tmp_awardNumTxt");
    Text tmp_taskStatus = Bind("tmp_taskStatus");
    Node obj_redPoint = Bind("obj_redPoint");
    Button btn_left = Bind("btn_left");
    Button btn_right = Bind("btn_right");
    Button btn_getTaskAward = Bind("btn_getTaskAward");
    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    int curShowIndex = 0;
};
