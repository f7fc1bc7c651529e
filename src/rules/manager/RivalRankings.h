#pragma once

namespace RoleData {
class MoonCardBookRankData;
class NewBookRankData;
}  // namespace RoleData

// The computer writers' side of each site's two rankings. They are drawn when first asked for, kept in the role's
// record, and moved on by one step at the first request of another month. A reference lasts until the next request.
namespace RivalRankings {

// Twenty made-up books, all new each month.
const RoleData::NewBookRankData& NewBooks(int netId, bool thisMonth);
// The same 22 writers for the whole game, each a few places up or down from the month before.
const RoleData::MoonCardBookRankData& MoonCards(int netId, bool thisMonth);

// The tickets that the rival at a place, from 1, has gathered in the first days of the month.
int GetSingleEnemyNum(int range, const RoleData::MoonCardBookRankData& data, int day);

}  // namespace RivalRankings
