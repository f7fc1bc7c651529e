#pragma once

#include "records/RoleInfo.pb.h"
#include "shell/panels/SingleViewBase.h"

// One reader's tip: who, how much, what they said, and the writer's reply once it is given.
class SingleDashangCommentView : public SingleViewBase {
public:
    // `onReplied` hears when the row's copy of the tip has changed.
    void Init(const RoleData::ReplyCommentData& tip, bool isNew, Action onReplied);
    void OnOpenIng() override;
    void Clear() override;

    RoleData::ReplyCommentData replyCommentData;

private:
    void Reply();
    void RefreshReply();

    Node img_new = Bind("img_new");
    Node trans_award = Bind("trans_award");
    Text txt_readerName = Bind("txt_readerName");
    Image img_vipLevel = Bind("img_vipLevel");
    Text txt_readerComment = Bind("txt_readerComment");
    Text txt_time = Bind("txt_time");
    Node trans_reply = Bind("trans_reply");
    Text txt_reply = Bind("txt_reply");
    Button btn_reply = Bind("btn_reply");
    Action replied;
};
