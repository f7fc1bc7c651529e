/*
 * Runs the card from Show to Finish. Update adds up frame time, and the callback learns whether
 * the full time passed or the skip button ended it.
 */
#include "platform/ads/VideoCard.h"

#include "platform/ads/ADController.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"

REGISTER_COMPONENT(VideoCard);

Node VideoCard::Show(OnClosed onClosed) {
    const Node card = Node::Instantiate("Platform/VideoCard");
    card.SetName("VideoCard");
    if (auto* player = card.Get<VideoCard>()) player->closed = std::move(onClosed);
    return card;
}

void VideoCard::Awake() {
    node.Lift(Layer::Cover);
    PanelMgr::Instance().BlockTimeFlowWhile(this);
    btn_skipVideo.OnClick(this, [this] { Finish(false); });

    // The spots take turns.
    const int watched = std::max(Prefs::GetInt(ADController::totalWatchedKey), 0);
    // With 7 videos watched and 3 spots, child 1 is shown. The floor at 0 above keeps the index
    // from being negative.
    trans_spots.Child(watched % trans_spots.ChildCount()).SetActive(true);
    ShowProgress();
}

void VideoCard::Update() {
    played += Frame::Delta();
    if (played >= seconds) return Finish(true);
    ShowProgress();
}

void VideoCard::ShowProgress() {
    img_progress.SetFill(played / seconds);
    // Rounded up, so 1.2 seconds left reads as 2.
    txt_countdown.Set(fmt::format("{}秒后获得奖励", Arithmetic::Ceil(seconds - played)));
}

void VideoCard::Finish(bool watchedToEnd) {
    node.Destroy();
    if (closed) closed(watchedToEnd);
}
