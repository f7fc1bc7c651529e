/*
 * Keeps every table store made so far and answers the plain lookups from the newest one. A load
 * calls BeginNewStore and fills the store it returns, and from that call on each accessor here
 * reads the new store, even while it is still empty. The accessors return references into the
 * store that was current when they were called, so a reference taken earlier goes on showing the
 * old rows.
 */
#include "config/TableStore.h"

#include <list>

namespace DataTable {
namespace {

// A std::list never moves its elements when it grows, so references to earlier stores and row
// pointers into them stay valid. A vector would have to relocate stores, which TableStore forbids
// by deleting its copy operations.
std::list<TableStore>& Stores() {
    // Starts with one default store, so that back() is valid before any load.
    static std::list<TableStore> stores(1);
    return stores;
}

}  // namespace

const TableStore& Store() {
    return Stores().back();
}
// Nothing is carried over from the previous store, so a table that the caller doesn't fill reads
// as empty.
TableStore& BeginNewStore() {
    return Stores().emplace_back();
}

const std::vector<ActivitySetting>& ActivityList() {
    return Store().activity.list;
}
const std::vector<BookNetSetting>& BookNetList() {
    return Store().bookNet.list;
}
const std::vector<BookRankSetting>& BookRankList() {
    return Store().bookRank.list;
}
const std::vector<BulletScreenSetting>& BulletScreenList() {
    return Store().bulletScreen.list;
}
const std::vector<CareerSetting>& CareerNameList() {
    return Store().career.list;
}
const std::vector<CommentSetting>& CommentList() {
    return Store().comment.list;
}
const std::vector<DifficultySetting>& DifficultyList() {
    return Store().difficulty.list;
}
const std::vector<DirectorSetting>& DirectorList() {
    return Store().director.list;
}
const std::vector<FitSetting>& FitList() {
    return Store().fit.list;
}
const std::vector<FurnitureSetting>& FurnitureList() {
    return Store().furniture.list;
}
const std::vector<GameSetting>& GameList() {
    return Store().game.list;
}
const std::vector<GFLotterySetting>& GFLotteryList() {
    return Store().gfLottery.list;
}
const std::vector<GoldFingerSetting>& GoldFingerList() {
    return Store().goldFinger.list;
}
const std::vector<GuideSetting>& GuideNameList() {
    return Store().guide.list;
}
const std::vector<HouseSetting>& HouseList() {
    return Store().house.list;
}
const std::vector<ItemSetting>& ItemList() {
    return Store().item.list;
}
const std::vector<LanmereMoonCardRankSetting>& LanmereMoonCardRankList() {
    return Store().lanmereMoonCardRank.list;
}
const std::vector<NewGuideSetting>& NewGuideList() {
    return Store().newGuide.list;
}
const std::vector<RdmEncounterSetting>& RdmEncounterNameList() {
    return Store().rdmEncounter.list;
}
const std::vector<RdmnameSetting>& RdmnameList() {
    return Store().rdmname.list;
}
const std::vector<ReaderRankSetting>& ReaderRankList() {
    return Store().readerRank.list;
}
const std::vector<RoleTitleSetting>& RoleTitleList() {
    return Store().roleTitle.list;
}
const std::vector<SmallTipsSetting>& SmallTipsList() {
    return Store().smallTips.list;
}
const std::vector<StudySetting>& StudyList() {
    return Store().study.list;
}
const std::vector<TaskSetting>& TaskList() {
    return Store().task.list;
}
const std::vector<WhisperSetting>& WhisperNameList() {
    return Store().whisper.list;
}
const std::vector<WriteTypeSetting>& WriteTypeList() {
    return Store().writeType.list;
}

// The maps hold pointers to rows, not copies. A pointer found here belongs to the list of the same
// store, so it must not be compared by position with a list fetched after a later BeginNewStore.
const RowsById<BookNetSetting>& BookNetDic() {
    return Store().bookNet.byId;
}
const RowsById<NewGuideSetting>& NewGuideDic() {
    return Store().newGuide.byId;
}
const RowsById<RoleTitleSetting>& RoleTitleDic() {
    return Store().roleTitle.byId;
}
const RowsById<ThemeNovelSetting>& ThemeNovelDic() {
    return Store().themeNovel.byId;
}
// These two maps are members of the store itself, separate from task.byId, and have to be filled
// in their own right.
const RowsById<TaskSetting>& PublicTask() {
    return Store().publicTask;
}
const RowsById<TaskSetting>& NonPublicTask() {
    return Store().nonPublicTask;
}

}  // namespace DataTable
