#include <algorithm>
#include <array>
#include <map>

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "shell/util/CommonUtil.h"

using RoleData::GoldFingerShopData;

namespace {

using Cells = google::protobuf::RepeatedPtrField<GoldFingerShopData>;

// For each shop row, the position in its item list that its next cell offers. It is wrapped only when used.
using Positions = std::map<int, size_t>;

// The shop row of each cell. A row that fills two cells offers two different items.
constexpr std::array shopLayout{10001, 10002, 10003, 10003, 10004, 10004, 10005, 10006, 10007};

// Each row carries on after the items it offered last. A shop with another layout starts over.
Positions PositionsAfter(const Cells& cells) {
    Positions next;
    if (!std::ranges::equal(cells, shopLayout, {}, &GoldFingerShopData::settingid)) return next;
    for (const GoldFingerShopData& cell : cells) {
        const auto row = next.try_emplace(cell.settingid(), std::max(cell.idindex(), 0)).first;
        ++row->second;
    }
    return next;
}

// A cell whose row is gone from the table keeps its place, with nothing to sell.
GoldFingerShopData MakeCell(int settingId, size_t position) {
    GoldFingerShopData cell;
    cell.set_settingid(settingId);
    if (const auto* row = DataTable::FindGFShopSetting(settingId)) {
        const std::vector<int> items = CommonUtil::SplitCfgOneDepth(row->itemIds);
        const size_t index = position % items.size();
        cell.set_idindex(static_cast<int>(index));
        cell.set_itemsettingid(items[index]);
        cell.set_timesleft(CommonUtil::ToInt32(row->buyableTimesLimit));
    }
    return cell;
}

}  // namespace

void RoleDataModel::RefreshGoldFingerShopItems() {
    Cells& cells = *GetPublicData().mutable_goldfingerdata()->mutable_shopitems();
    Positions next = PositionsAfter(cells);
    cells.Clear();
    for (const int settingId : shopLayout) cells.Add(MakeCell(settingId, next[settingId]++));
}
