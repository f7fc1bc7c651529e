#pragma once

#include <deque>

#include "career/comments/CommentPools.h"
#include "engine/Engine.h"

// The strip of readers' comments on the main screen, and the red packets that come with them. While a serial runs and
// time flows, a comment scrolls in every two seconds; one with a packet drops it into the receiver as it reaches the
// top.
class FansComment : public Component {
public:
    static inline Ref<FansComment> s;
    static constexpr int mostRedBagsWaiting = 20;

    void Awake() override;
    void Update() override;

    // Sets the strip up when a role is loaded, and restores the strategy effects in force.
    void Init();
    // Builds every pool anew for the running serial, and starts the strip.
    void ResetAllCom();

    // Puts a comment with a red packet on the strip now.
    void AddRedBag();
    // Shows how many packets are waiting, and opens them all.
    void ShowTotalRedBag();
    void ReceiveAllRedBag();

    CommentPools pools;
    std::deque<CommentPool> commentReadyToChooseQueue;  // Drawn from, front first, before any other choice.
    bool initOk = false;                                // The pools are built.
    bool nextCommentHaveRedBag = false;

private:
    void MakeThink(const TheUpdateingBookItem& book);
    void TryChooseComment(CommentPool pool);
    void RecordTip(const CommentSetting& comment) const;
    void FlyRedBag();

    void Move();
    void SettleSlots();
    void SetCommentShow(size_t slot, const CommentSetting* comment) const;

    Node trans_strip = Bind("trans_strip");
    std::vector<Node> slots = trans_strip.Children();  // From the top.
    Node trans_redBagReceiver = Bind("trans_redBagReceiver");
    Text txt_redBagNum = Bind("txt_redBagNum");
    Button btn_receiveAllRedBag = Bind("btn_receiveAllRedBag");

    std::deque<const CommentSetting*> rollCommentQue;  // One for each slot, oldest first; null is a blank.
    float addPingLunTimer = 0;
};
