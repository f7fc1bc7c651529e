/*
 * Shows one tip from its own copy and lets the writer answer it once. A reply is written into that
 * copy first, then drawn, and only then reported through the callback, because the owner reads the
 * copy back to store it.
 */
#include "career/tips/SingleDashangCommentView.h"

#include "career/tips/TipRecords.h"
#include "rewards/awards/AwardData.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(SingleDashangCommentView);

void SingleDashangCommentView::Init(const RoleData::ReplyCommentData& tip, bool isNew, Action onReplied) {
    replyCommentData = tip;
    replied = std::move(onReplied);
    img_new.SetActive(isNew);
}

void SingleDashangCommentView::OnOpenIng() {
    const RoleData::ReplyCommentData& tip = replyCommentData;
    AwardData::ShowAwardView({{static_cast<AwardType>(tip.awardtype()), tip.awardid(), tip.awardcount()}}, trans_award);

    const std::string badge = fmt::format("{}img_vip{}", PathConstant::iconOthersPath, tip.viplevel());
    // The badge picture decides who counts as a VIP: a level without a picture gets no badge and
    // the plain name colour.
    const bool isVip = Image::Exists(badge);
    img_vipLevel.SetSprite(isVip ? badge : "");
    txt_readerName.SetColor(Color::Rgb(isVip ? 0xFE6601 : 0x5B5B5B));
    txt_readerName.Set(tip.readername());
    txt_readerComment.Set(tip.fanscomment());
    txt_time.Set(tip.timestr());
    RefreshReply();
    AddBtnListener(
        btn_reply, [this] { Reply(); }, false);
}

void SingleDashangCommentView::Clear() {
    AwardData::ClearAwardView(trans_award);
}

void SingleDashangCommentView::Reply() {
    // Pressing the button clears the new mark even if the tip has been answered already.
    img_new.SetActive(false);
    // A non-empty reply is the only sign that a tip is answered, so a second press cannot draw
    // another text.
    if (!replyCommentData.replycomment().empty()) return;
    replyCommentData.set_replycomment(TipRecords::DrawReply(replyCommentData));
    RefreshReply();
    replied();
}

void SingleDashangCommentView::RefreshReply() {
    const bool hasReply = !replyCommentData.replycomment().empty();
    txt_reply.Set(replyCommentData.replycomment());
    trans_reply.SetActive(hasReply);
    btn_reply.SetText(hasReply ? "已回复" : "回复");
    btn_reply.SetFlag("grey", hasReply);
}
