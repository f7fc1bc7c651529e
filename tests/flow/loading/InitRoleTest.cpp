/*
 * Checks how a game is set up from a new role, from a missing record and from a record with
 * damaged lists. The last two go through the title screen: the game is saved and left, its files
 * are changed on disk, and the player continues from them. What the game then holds is compared
 * with the tables or with a copy of the sound record.
 */
#include "../FlowTest.h"
#include "config/DataTable.h"
#include "records/RecordFile.h"
#include "rewards/items/ItemManager.h"
#include "rules/creation/RoleCreat.h"
#include "shell/util/CommonUtil.h"
#include "writing/serial/TheUpdatingBook.h"

using namespace FlowTest;
using namespace testing;

namespace {

size_t ThemeCount() {
    return ItemManager::Instance().FindMyTypeItemList(ItemType::Theme).size();
}

bool HoldsCardOfCareer(int career) {
    // Takes the first of the items listed for the career, which is given by its place in the
    // table; at() throws if there is no such place.
    const int card = CommonUtil::SplitCfgOneDepth(DataTable::CareerNameList().at(career).fitItemId).front();
    return ItemManager::Instance().FindItemCount(card, false) > 0;
}

void ContinueWith(const RoleData::RoleInfo& record) {
    // Leaving comes before writing, because the save made on the way out would replace the changed
    // record.
    SaveAndQuit();
    // If this fails, only the helper returns; the calling test is marked as failed but runs on.
    ASSERT_TRUE(RecordFile::Write(SlotFile(0, SlotFolder::recordFile), record));
    Player::Tap("继续游戏");
    // A record that the save did not write is the player's to go on with.
    Player::Until("第1个存档的RoleDataModel在游戏之外被改动过");
    Player::Tap("btn_ok");
}

}  // namespace

TEST(InitRole, ANewRoleInheritsNothingAndEarnsItsStartingMoneyOnce) {
    Setups::StartSerial();
    Setups::WriteChapters(5);
    Main::Day = 9;
    SaveAndQuit();
    // The serial, its chapters and day 9 stay behind in the first slot, and the new role in slot 1
    // must show none of them.
    Setups::StartRole({.gender = 1, .career = 1, .slot = 1});
    EXPECT_EQ(Main::Money(), 600);
    // The highest sum ever held equals the starting money; had the 600 been paid in twice, it
    // would be higher.
    EXPECT_EQ(Record().achievementdata().highestmoneynum(), 600U);
    EXPECT_EQ(Main::Day, 1);
    EXPECT_EQ(Role::Fans, 0);
    EXPECT_FALSE(TheUpdatingBook::Running());
    EXPECT_THAT(Record().propertydata().fakeskill(), AllOf(SizeIs(4), Each(AllOf(Ge(40), Le(49)))));
    EXPECT_EQ(Record().propertydata().gendertype(), 1);
    EXPECT_EQ(Record().rentdata().freerentremainday(), 4);
    EXPECT_TRUE(HoldsCardOfCareer(1));
    EXPECT_TRUE(Main::TimeFlow);
}

TEST(InitRole, ABlankRecordAndABlankAccountAreCompleted) {
    if (!Scene::HasTemplate("UIPanel/RentPayAskPanel")) GTEST_SKIP();
    Setups::StartRole();
    SaveAndQuit();
    // As a slot moved from the first-generation layout stands, with no record and no other game to need the account.
    Files::Write(PathConstant::GetPublicDataPath(), "");
    // The files are changed only after leaving the game, so that its save does not bring them
    // back.
    Files::Remove(SlotFile(0, SlotFolder::recordFile));
    Files::Write(SlotFile(0, SlotFolder::movedMark), "");
    // Makes the title screen look at the changed files before the tap.
    ArchiveMgr::S->RefreshTitle();
    Player::Tap("继续游戏");
    EXPECT_EQ(RoleDataModel::Instance().GetPublicData().goldfingerdata().lotterytimesremain(), 20);
    EXPECT_THAT(Record().propertydata().fakeskill(), ElementsAreArray(Role::skill));
    EXPECT_THAT(Record().newguidedata().accomplishstatus(), Each(2));
    EXPECT_EQ(Record().timedata().gametimescale(), 2);
    EXPECT_EQ(ThemeCount(), 0U) << "it has no career, and must not take the creation screen's";
    EXPECT_TRUE(Scene::Find("RentPayAskPanel"));
}

TEST(InitRole, ListsFollowTheTablesAndUnknownIdsAreSkipped) {
    Setups::StartRole({.career = 1});
    // A copy, not a reference, since the game's own record is replaced when play continues.
    const RoleData::RoleInfo sound = Record();
    RoleData::RoleInfo record = sound;
    // Without any items in the record, the career's card and the owned house's paper have to be
    // handed out again, as checked below.
    record.clear_itemmodel();
    // Overwrites a real task, so the unknown id must be dropped and the lost task put back. It may
    // return at another place, which is why the lists are compared without regard to order.
    record.mutable_alltaskdata()->set_taskidlist(0, 999);
    record.mutable_alltaskdata()->clear_showlist();
    record.mutable_newguidedata()->add_idlist(999);
    record.mutable_housedata()->add_holdhousedata()->set_holdhouseid(999);
    const HouseSetting& house = DataTable::HouseList().back();
    record.mutable_housedata()->add_holdhousedata()->set_holdhouseid(CommonUtil::ToInt32(house.id));
    record.mutable_bookdata()->mutable_moviedata()->set_isshowing(true);
    record.mutable_bookdata()->mutable_moviedata()->set_netsettingid(999);
    record.mutable_timedata()->set_gametimescale(-1);
    // Leaves a different choice standing on the creation screen; the career must come from the
    // record and not from here.
    RoleCreat::curCareer = &DataTable::CareerNameList().front();
    ContinueWith(record);

    EXPECT_THAT(Record().alltaskdata().taskidlist(), UnorderedElementsAreArray(sound.alltaskdata().taskidlist()));
    EXPECT_EQ(Record().alltaskdata().showlist_size(), sound.alltaskdata().taskidlist_size());
    EXPECT_THAT(Record().newguidedata().idlist(), ElementsAreArray(sound.newguidedata().idlist()));
    EXPECT_EQ(Record().propertydata().careerid(), sound.propertydata().careerid());
    EXPECT_TRUE(HoldsCardOfCareer(1));
    EXPECT_EQ(ItemManager::Instance().FindItemCount(CommonUtil::ToInt32(house.housePaperItemId), false), 1U);
    EXPECT_EQ(Record().bookdata().moviedata().name(), "电影默认名");
    // A speed of -1 is not a valid choice, and the clock falls back to 2.
    EXPECT_EQ(Main::sleepTime, 2);
}
