#pragma once

#include <string>
#include <vector>

struct AwardData;
struct ReaderRankSetting;
namespace RoleData {
class ReplyCommentData;
}

// The role's list of readers' tips, newest first.
namespace TipRecords {

inline constexpr int maxCommentCount = 20;

// A tip's `replyType`.
inline constexpr int praise = 1;
inline constexpr int complaint = 2;

void AddNewest(RoleData::ReplyCommentData tip);
void SetReader(RoleData::ReplyCommentData& tip, const ReaderRankSetting& reader);

// The tips to list once packets have been opened: the newest take the rewards, one each, and tips are made up for
// rewards left over. Older tips follow if they hold a reward from before.
std::vector<RoleData::ReplyCommentData> WithRewards(const std::vector<AwardData>& rewards);
// Stores a list in place of the role's, as far as it fits.
void Store(const std::vector<RoleData::ReplyCommentData>& tips);

// The writer's thanks, drawn from the reply table, as rich text.
std::string DrawReply(const RoleData::ReplyCommentData& tip);

}  // namespace TipRecords
