/*
 * Keeps the role's tips, newest first and at most maxCommentCount long, and pairs them with
 * rewards. WithRewards works on a copy, so nothing it attaches or makes up lasts until the caller
 * hands the list to Store. DrawReply only builds text and leaves the tip as it is.
 */
#include "career/tips/TipRecords.h"

#include "career/comments/FansComment.h"
#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "rewards/awards/AwardData.h"
#include "rules/role/Role.h"
#include "shell/helpers/TextFillers.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

namespace TipRecords {
namespace {

using Tip = RoleData::ReplyCommentData;

// Refers to the list inside the role's record, so assigning to it changes the record directly.
auto& Stored() {
    return *RoleDataModel::Instance().GetRecordData().mutable_replycommentdata();
}

template <class Row>
const Row* AnyOf(const std::vector<const Row*>& rows) {
    return rows.empty() ? nullptr : rows[Random::Range(0, static_cast<int>(rows.size()))];
}

// Clears the old reply too, so a tip that gets a new reward can be answered again.
void Attach(Tip& tip, const AwardData& reward) {
    tip.set_awardtype(static_cast<int>(reward.awardType));
    tip.set_awardid(reward.awardId);
    tip.set_awardcount(reward.awardCount);
    tip.clear_replycomment();
}

// Tips for rewards that no recorded comment brought, the last reward first.
void MakeUp(std::vector<Tip>& tips, std::span<const AwardData> rewards) {
    const auto readers = DataTable::FindDifferentReadersByNum(
        static_cast<int>(std::min(rewards.size(), DataTable::ReaderRankList().size())));
    for (size_t k = rewards.size(); k-- > 0;) {
        Tip& tip = tips.emplace_back();
        // Readers repeat when there are fewer of them than rewards: for 3 rewards and 2 readers,
        // rewards 2, 1 and 0 get readers 0, 1 and 0.
        if (!readers.empty()) SetReader(tip, *readers[k % readers.size()]);
        if (const CommentSetting* comment = AnyOf(FansComment::s->pools[CommentPool::RedBagGood])) {
            tip.set_fanscomment(UIUtil::FansCommentFilter(comment->des));
        }
        Attach(tip, rewards[k]);
    }
}

}  // namespace

// Builds the longer list apart from the record before storing it. With 20 tips already there, the
// oldest drops out.
void AddNewest(Tip tip) {
    std::vector<Tip> tips{std::move(tip)};
    tips.insert(tips.end(), Stored().begin(), Stored().end());
    Store(tips);
}

void SetReader(Tip& tip, const ReaderRankSetting& reader) {
    tip.set_readername(reader.name);
    tip.set_viplevel(CommonUtil::ToInt32(reader.vipLevel));
}

std::vector<Tip> WithRewards(const std::vector<AwardData>& rewards) {
    std::vector<Tip> tips(Stored().begin(), Stored().begin() + std::min(Stored().size(), maxCommentCount));
    const size_t attached = std::min(tips.size(), rewards.size());
    // With 1 stored tip and 3 rewards, the tip takes reward 0 and two tips are made up for rewards
    // 2 and 1. With 5 tips and 2 rewards, the other three keep what they had.
    for (size_t i = 0; i < attached; ++i) Attach(tips[i], rewards[i]);
    MakeUp(tips, std::span(rewards).subspan(attached));

    // Must follow the attaching, since a stored tip may have held no reward until now.
    std::erase_if(tips, [](const Tip& tip) { return tip.awardcount() == 0; });
    for (Tip& tip : tips) {
        if (tip.fanscomment().empty()) tip.set_fanscomment("消息已过期。");
        if (tip.timestr().empty()) tip.set_timestr("-");
    }
    return tips;
}

void Store(const std::vector<Tip>& tips) {
    // Cuts from the end, so callers must pass the newest tips first.
    Stored().Assign(tips.begin(), tips.begin() + std::min<std::ptrdiff_t>(std::ssize(tips), maxCommentCount));
}

std::string DrawReply(const Tip& tip) {
    const ReplyCommentSetting* reply =
        AnyOf(DataTable::FindReplyCommentsSettingByType(tip.replytype() == 0 ? praise : tip.replytype()));
    // Names go into rich text, so they are escaped to keep their characters from being read as
    // markup.
    const std::string writer = Text::Escape(Role::Name);
    const std::pair<const char*, std::string> fillings[] = {
        {"[读者]", "<color=#4C7CAF>@" + Text::Escape(tip.readername()) + "</color>"},
        {"[金币数量]", std::to_string(tip.awardcount())},
        {"[作者名字]", writer},
        {"[作品名]",
         tip.bookname().empty() ? "我的作品" : "<color=#4C7CAF>#" + Text::Escape(tip.bookname()) + "</color>#"},
    };
    std::string text = reply ? reply->content : "";
    for (const auto& [placeholder, filling] : fillings) text = Utf8::ReplaceAll(text, placeholder, filling);
    // The writer's name in front keeps the reply from being empty even when the table offers no
    // text, so the tip still counts as answered.
    return writer + "：" + text;
}

}  // namespace TipRecords
