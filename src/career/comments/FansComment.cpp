/*
 * Runs the strip of reader comments and the red packets that some of them bring. Every two seconds
 * of flowing time MakeThink picks a pool, TryChooseComment pushes a row from it onto
 * rollCommentQue, and Move slides the strip up. The queue has one entry for each slot, the oldest
 * at index 0 and null where a slot is empty. A packet in the paying slot is recorded as a tip and
 * flown to the receiver, where it becomes an item for ReceiveAllRedBag to open. Awake has to size
 * the queue before Init or ResetAllCom fills the strip.
 */
#include "career/comments/FansComment.h"

#include "career/tips/DashangCommentPanel.h"
#include "career/tips/TipRecords.h"
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/helpers/TextFillers.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"
#include "shell/util/SettingIdConstant.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(FansComment);

namespace {

constexpr float secondsBetweenComments = 2;
constexpr float moveTime = 0.2F;
constexpr float scaleShowTime = 0.2F;
constexpr float flightSeconds = 0.5F;
// A packet flies off from this slot as its comment moves up to the top.
constexpr size_t payingSlot = 1;

bool HasRedBag(const CommentSetting* comment) {
    return comment && comment->isRedBag == "1";
}

// The grander the writer's title, the fatter the packet.
void GiveRedBag() {
    const auto& titles = DataTable::RoleTitleList();
    const size_t index = RoleManager::Instance().GetRoleTitleSettingIndex(Arithmetic::Truncate64(Role::Fans));
    // A title index outside the table brings no packet.
    if (index >= titles.size()) return;
    const std::vector<int> packets = CommonUtil::SplitCfgOneDepth(titles[index].redBagId);
    // The ids and weights run side by side: with weights 70 and 30, the first id comes up 70 times
    // in 100.
    const size_t drawn = CommonUtil::GetIndexByWeight(CommonUtil::SplitCfgOneDepth(titles[index].redBagWeight));
    if (drawn < packets.size()) ItemManager::Instance().GetItem(packets[drawn], 1, false);
}

}  // namespace

void FansComment::Awake() {
    s = this;
    rollCommentQue.resize(slots.size());
    btn_receiveAllRedBag.OnClick(this, [this] { ReceiveAllRedBag(); });
}

void FansComment::Init() {
    // The pools pick strategy comments by this shared list, so it is filled before ResetAllCom
    // builds them. It is cleared first, or a second Init would enter each strategy twice.
    auto& inForce = TheUpdatingBook::S->TypeList;
    inForce.clear();
    for (const int effect : RoleDataModel::Instance().GetBookData().strategyidlist()) {
        inForce.push_back(static_cast<StrategyFunctionType>(effect));
    }
    ShowTotalRedBag();
    ResetAllCom();
}

void FansComment::ResetAllCom() {
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    initOk = book != nullptr;
    if (book) pools = CommentPools(*book);
    // The entries were chosen for the former book, so the strip starts empty.
    std::ranges::fill(rollCommentQue, nullptr);
    SettleSlots();
}

void FansComment::Update() {
    const bool running = initOk && TheUpdatingBook::Running();
    trans_strip.SetActive(running);
    // The timer stands still while game time is stopped, so a long pause doesn't count towards the
    // next comment.
    if (!running || !Main::TimeFlow) return;
    addPingLunTimer += Frame::Delta();
    if (addPingLunTimer < secondsBetweenComments) return;
    addPingLunTimer = 0;
    MakeThink(*TheUpdatingBook::Running());
    Move();
}

void FansComment::MakeThink(const TheUpdateingBookItem& book) {
    // One source is tried at a time, in this order: pools waiting in the queue, a red packet that
    // is due, then the book's own choice. While too many packets wait to be collected the flag
    // stays set, so the due packet is put off, not lost.
    if (!commentReadyToChooseQueue.empty()) {
        TryChooseComment(commentReadyToChooseQueue.front());
        commentReadyToChooseQueue.pop_front();
    } else if (nextCommentHaveRedBag && RoleManager::Instance().GetTotalToReceiveRedBagCount() < mostRedBagsWaiting) {
        AddRedBag();
        nextCommentHaveRedBag = false;
    } else {
        TryChooseComment(pools.Choose(book));
    }
}

void FansComment::AddRedBag() {
    if (const TheUpdateingBookItem* book = TheUpdatingBook::Running())
        TryChooseComment(CommentPools::RedBagPool(*book));
}

void FansComment::TryChooseComment(CommentPool pool) {
    const CommentPools::Rows& rows = pools[pool];
    if (rows.empty()) return Log::Info("为0？{}", static_cast<int>(pool));

    auto chosen = rows.begin() + Random::Range(0, static_cast<int>(rows.size()));
    // A row already on the strip is swapped for the first one in its pool whose text is not on
    // show. Texts are compared here because two rows can carry the same words. If none is left,
    // the queue stays as it is.
    if (std::ranges::count(rollCommentQue, *chosen) > 0) {
        chosen = std::ranges::find_if(rows, [this](const CommentSetting* row) {
            return std::ranges::none_of(rollCommentQue,
                                        [row](const auto* shown) { return shown && shown->des == row->des; });
        });
    }
    if (chosen == rows.end()) return;

    // This must come before the push. With A, B, C, D on the strip and a packet on B, adding E
    // gives B, C, D, E, and index 1 would then be C.
    if (HasRedBag(rollCommentQue[payingSlot])) {
        FlyRedBag();
        RecordTip(*rollCommentQue[payingSlot]);
    }
    rollCommentQue.push_back(*chosen);
    rollCommentQue.pop_front();
}

void FansComment::RecordTip(const CommentSetting& comment) const {
    RoleData::ReplyCommentData tip;
    tip.set_bookname(TheUpdatingBook::Running()->Name);
    tip.set_fanscomment(UIUtil::FansCommentFilter(comment.des));
    // The last figure is a random minute from 0 to 59.
    tip.set_timestr(fmt::format("{}-{}-{}:{}", Main::Moon, Main::Day, Main::TimeShow(), Random::Range(0, 60)));
    tip.set_replytype(comment.comtype == "redBagBad" ? TipRecords::complaint : TipRecords::praise);
    if (const auto& readers = DataTable::ReaderRankList(); !readers.empty()) {
        TipRecords::SetReader(tip, readers[Random::Range(0, static_cast<int>(readers.size()))]);
    }
    TipRecords::AddNewest(std::move(tip));
}

void FansComment::FlyRedBag() {
    const Node packet = ObjectPoolManager::Instance().GetObjcectFromPool(ObjectPoolSingle::FlyRedBagAnim,
                                                                         PathConstant::prefab_flyAnim, true, node);
    packet.SetWorldPosition(slots[payingSlot].Require("obj_redBag").WorldPosition());
    // The item is granted on landing, not at take-off. The player's records may no longer be
    // loaded by then, so InitOk is asked first; the packet goes back to its pool in either case.
    Tween::MoveWorld(packet, trans_redBagReceiver.WorldPosition(), flightSeconds).OnComplete(this, [this, packet] {
        ObjectPoolManager::Instance().DisappearObjectToPool(ObjectPoolSingle::FlyRedBagAnim, packet, true);
        if (!RoleDataModel::Instance().InitOk) return;
        GiveRedBag();
        ShowTotalRedBag();
    });
}

void FansComment::ShowTotalRedBag() {
    const int waiting = RoleManager::Instance().GetTotalToReceiveRedBagCount();
    trans_redBagReceiver.SetActive(waiting > 0);
    txt_redBagNum.Set(std::to_string(waiting));
}

void FansComment::ReceiveAllRedBag() {
    ItemManager& items = ItemManager::Instance();
    // Copies, because UseItem works on the same items while the loop still needs each stack's
    // count, time and message.
    std::vector<RoleData::ItemData> stacks;
    for (const RoleData::ItemData* stack : items.FindMyTypeItemList(ItemType::RedBag)) stacks.push_back(*stack);

    std::vector<AwardData> rewards;
    for (const RoleData::ItemData& stack : stacks) {
        // Opens at most maxSingleItem packets of one stack, one by one.
        for (std::uint64_t left = std::min<std::uint64_t>(stack.count(), SettingIdConstant::maxSingleItem); left > 0;
             --left) {
            for (AwardData& reward : items.UseItem(stack.settingid(), false).awards) {
                reward.timeStr = stack.time();
                reward.awardMessage = stack.itemmessage();
                rewards.push_back(reward);
            }
        }
    }
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    PanelMgr::Instance().OpenPanel<DashangCommentPanel>(PanelParentType::None, rewards);
    ShowTotalRedBag();
}

// Each comment is shown where it stood a moment ago, and slides up to its new slot.
void FansComment::Move() {
    // The queue has already rolled. With B, C, D, E in it, slots 1 to 3 show B, C and D, where
    // they stood before, and the former top comment A vanishes at once. E is not seen until
    // SettleSlots fills the last slot.
    SetCommentShow(0, nullptr);
    for (size_t slot = 1; slot < slots.size(); ++slot) {
        SetCommentShow(slot, rollCommentQue[slot - 1]);
        Tween::MoveY(slots[slot].Child(0), slots[slot].Size().y, moveTime);
    }
    Timer::After(this, moveTime, [this] {
        // The slide has just ended, so moving each text up one slot while its bubble drops back to
        // the start changes nothing on screen. Only the newest comment is new, and it grows from
        // nothing.
        SettleSlots();
        const Node newest = slots.back().Child(0);
        newest.SetScale(0);
        Tween::Scale(newest, 1, scaleShowTime);
    });
}

void FansComment::SettleSlots() {
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const Node bubble = slots[slot].Child(0);
        // A tween still running would pull the bubble away again after the reset.
        Tween::KillAll(bubble);
        bubble.SetPosition({});
        bubble.SetScale(1);
        SetCommentShow(slot, rollCommentQue[slot]);
    }
}

void FansComment::SetCommentShow(size_t slot, const CommentSetting* comment) const {
    const Node bubble = slots[slot].Child(0);
    // If the filter leaves nothing of a text, its bubble is hidden like that of an empty slot.
    const std::string text = comment ? UIUtil::FansCommentFilter(comment->des) : "";
    bubble.SetActive(!text.empty());
    bubble.SetFlag("redBag", HasRedBag(comment));
    Text(bubble).Set(text);
}
