/*
 * Checks the role and account records kept by RoleDataModel by calling its methods and comparing
 * the answers with the stored protobuf fields. The fixture takes the shared instance and gives it
 * new default records before a test body runs. Tests that depend on configuration first write
 * small JSON tables, which UseTable loads into DataTable. Several stored lists hold texts of the
 * form id|value, so the expected values show the exact saved form, and reports of bad data are
 * looked up in the captured log.
 */
#include "records/RoleDataModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/DataTable.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds one table to those the test has given so far.
void UseTable(const std::string& name, std::string_view rows) {
    const std::string& folder = engine::Files::DataDir();
    // A failed ASSERT returns from this function and not from the calling test, which then goes on
    // without the table.
    ASSERT_TRUE(engine::Files::Write(folder + "/" + name + ".json", rows, /*flush=*/false));
    DataTable::LoadTableDataFrom(folder);
}

class RoleDataModelTest : public testing::Test {
protected:
    RoleDataModelTest() {
        model.RoleInfo.emplace();
        model.publicData.emplace();
    }

    // Returns a reference into the model's own list, so a test can watch what the model does to
    // the director. Protobuf keeps message elements at a fixed address when more are added, so
    // later calls leave it valid.
    RoleData::DirectorData& AddDirector(int id, int star) {
        RoleData::DirectorData& director = *model.GetRecordData().add_directordata();
        director.set_directorid(id);
        director.set_star(star);
        return director;
    }

    RoleDataModel& model = RoleDataModel::Instance();
    engine::Log::Capture log;
};

TEST_F(RoleDataModelTest, ClearStartsAfreshAndLeavesHeldReferencesValid) {
    model.InitOk = true;
    model.GetRoleInfo().mutable_propertydata()->set_gendertype(1);

    RoleDataModel::Clear();

    const RoleDataModel& fresh = RoleDataModel::Instance();
    EXPECT_FALSE(fresh.InitOk || fresh.RoleInfo || fresh.publicData);
    EXPECT_EQ(fresh.GetGenderType(), 0);
    // The old object behind the fixture's reference has its flag turned off but keeps its records,
    // so the gender set above still reads 1.
    EXPECT_FALSE(model.InitOk);
    EXPECT_EQ(model.GetGenderType(), 1);
}

TEST_F(RoleDataModelTest, IdsPackTheTimeAndACounter) {
    const std::uint64_t base = engine::WallClock::virtualStart * 100'000;
    // Dividing by 1000 drops three digits that the test leaves open. The rest is the time times
    // 100,000 plus a counter: for a time of 1,000 the first two ids would begin 100000001 and
    // 100000002.
    EXPECT_EQ(model.SetId() / 1000, base + 1);
    const std::uint64_t second = model.SetId();
    EXPECT_EQ(second / 1000, base + 2);
    EXPECT_EQ(model.SetRedPointId() / 1000, base + 1);
    EXPECT_EQ(model.GetOnlyId(), second);
}

TEST_F(RoleDataModelTest, TaskStatusesBelongToTheRoleOrTheAccount) {
    for (const int id : {7, 8, 7}) {
        model.GetAllTaskIdList(true).Add(id);
        model.GetTaskStatusList(true).Add(1);
    }
    model.GetAllTaskIdList(true).Add(9);  // A damaged save: this id has no status.

    model.ChangeTaskStatus(7, TaskStatusType::GotAward, true);
    model.ChangeTaskStatus(8, TaskStatusType::GotAward, false);
    model.ChangeTaskStatus(9, TaskStatusType::GotAward, true);

    // Ids and statuses are matched by position. Both entries for 7 become 3, the value of
    // GotAward, while 9, whose position has no status, does not make the list grow.
    EXPECT_THAT(model.publicData->allpublictaskdata().taskstatuslist(), ElementsAre(3, 1, 3));
    EXPECT_EQ(model.FindTaskStatusById(7, true), TaskStatusType::GotAward);
    EXPECT_EQ(model.FindTaskStatusById(9, true), TaskStatusType::None);
    EXPECT_EQ(model.FindTaskStatusById(7, false), TaskStatusType::None);
    EXPECT_TRUE(log.Contains("试图寻找一个不存在任务id7"));
}

TEST_F(RoleDataModelTest, FurnitureIsStoredOneLevelUp) {
    UseTable("furnitureSetting", R"([{"id":"1","type":"2"}, {"id":"2","type":"2"}, {"id":"3","type":"10"}])");
    model.AddAJiaJu(404, 9);  // No longer in the table.
    model.AddAJiaJu(2, 2);
    model.AddAJiaJu(1, 1);
    // A level of -1 is stored as 0, which is also the answer for a type that is absent. Ownership
    // therefore has to be asked through the FindIfHave methods and not read from the level.
    model.AddAJiaJu(3, -1);

    EXPECT_THAT(model.RoleInfo->jiajudata().curjiajulist(), ElementsAre("404|10", "2|3", "1|2", "3|0"));
    EXPECT_EQ(model.FindCurFurnitureLevelById(1), 2);
    EXPECT_EQ(model.FindCurFurnitureLevelByType(FurnitureType::Bed), 3);
    EXPECT_EQ(model.FindCurFurnitureLevelByType(FurnitureType::TV), 0);
    EXPECT_TRUE(model.FindIfHaveFurniture(3));
    EXPECT_FALSE(model.FindIfHaveFurniture(4));
    EXPECT_TRUE(model.FindIfHaveTypeFurniture(FurnitureType::MobilePhone));
    EXPECT_FALSE(model.FindIfHaveTypeFurniture(FurnitureType::TV));
}

TEST_F(RoleDataModelTest, DeliveryQueueFallsBackToTheTableWhenItsListsDisagree) {
    UseTable("furnitureSetting", R"([{"id":"1","requiredTime":"48"}])");
    const RoleData::JiaJuData& furniture = *model.RoleInfo->mutable_jiajudata();

    model.SaveJiaJuData({1}, {8});
    EXPECT_THAT(furniture.curupdatingjiajumaxprogresslist(), ElementsAre(8));

    // Two ids cannot be paired with one maximum, so the ids are kept, the given 8 is dropped and
    // the maxima come from requiredTime: 48 for id 1, and 0 for 404, which has no row.
    model.SaveJiaJuData({1, 404}, {8});
    EXPECT_THAT(furniture.curupdatingjiajulist(), ElementsAre("1", "404"));
    EXPECT_THAT(furniture.curupdatingjiajumaxprogresslist(), ElementsAre(48, 0));
    EXPECT_TRUE(log.Contains("数量不一致"));
}

TEST_F(RoleDataModelTest, OwedEncountersComeInOrderAndSuitTheGender) {
    UseTable("rdmEncounterSetting",
             R"([{"id":"1"}, {"id":"2","genderRestriction":"0"}, {"id":"3","genderRestriction":"1"}, {"id":"4"}])");
    model.RoleInfo->mutable_propertydata()->set_gendertype(1);
    // Of these, 404 has no row, 1 is of another type and 2 is restricted to gender 0 while the
    // role's is 1. That leaves 3 and 4, and marking 3 is what lets the next search reach 4.
    for (const int id : {404, 1, 2, 3, 4}) {
        RoleData::RdmEncounterData& encounter = *model.GetActivityData().add_guaranteedrdmencounters();
        encounter.set_id(id);
        encounter.set_type(static_cast<int>(id == 1 ? EncounterType::KTV : EncounterType::Park));
    }

    for (const int expected : {3, 4}) {
        const auto* encounter = model.FindGuaranteedRdmEncounterDataByType(EncounterType::Park);
        ASSERT_TRUE(encounter);
        EXPECT_EQ(encounter->id(), expected);
        model.SetRdmEncounterDataStatusById(expected);
        EXPECT_EQ(model.GetRdmEncounterDataStausById(expected), 1);
    }
    EXPECT_FALSE(model.FindGuaranteedRdmEncounterDataByType(EncounterType::Park));
}

TEST_F(RoleDataModelTest, AnUnlockIsCelebratedOnce) {
    UseTable("activitySetting", R"([{"id":"10001","ActivityClassifyType":"1","PushThreshold":"999","UnlockDes":"新"},
                                    {"id":"10003","ActivityClassifyType":"2","UnlockDes":"新"}])");
    // The record 10001|1 tells the second call that the unlock was already shown. The activities
    // that answer 0, one with a row and one without, leave no record.
    EXPECT_THAT(model.CheckIfPlayUnlockActivity(10001), testing::FieldsAre(true, 1));
    EXPECT_THAT(model.CheckIfPlayUnlockActivity(10001), testing::FieldsAre(false, 1));
    EXPECT_THAT(model.CheckIfPlayUnlockActivity(10003), testing::FieldsAre(false, 0));
    EXPECT_THAT(model.CheckIfPlayUnlockActivity(404), testing::FieldsAre(false, 0));
    EXPECT_THAT(model.GetActivityData().ifshowactivityunlockanimlist(), ElementsAre("10001|1"));
}

TEST_F(RoleDataModelTest, LuckRisesToItsCapAndStartsOver) {
    UseTable("activitySetting", R"([{"id":"1","LuckNum":"5"}, {"id":"2"}])");
    EXPECT_FALSE(model.ChangeActivityLuckyNum(2, 1));
    model.ClearActivityLuckyNum(1);
    EXPECT_THAT(model.GetActivityData().curactivityluckynumlist(), IsEmpty());

    // Each round builds on the last under a cap of 5: 0+1 is 1, 1+3 is 4, 4+3 is cut to 5, a
    // change made at the cap gives 0 instead of adding, and 0+2 is 2.
    for (const auto& [add, expected] : {std::pair{1, 1}, {3, 4}, {3, 5}, {1, 0}, {2, 2}}) {
        EXPECT_TRUE(model.ChangeActivityLuckyNum(1, add));
        EXPECT_EQ(model.GetActivityLuckyNum(1), expected);
    }
    model.ClearActivityLuckyNum(1);
    EXPECT_THAT(model.GetActivityData().curactivityluckynumlist(), ElementsAre("1|0"));
}

TEST_F(RoleDataModelTest, AMovieChangesItsDirector) {
    UseTable("directorSetting", R"([{"directorId":"1","starLimit":"3"}])");
    UseTable("directorRankSetting", R"([{"id":"1","level":"1","levelUpPiaofLine":"5000000000"}])");
    RoleData::DirectorData& director = AddDirector(1, 1);
    director.set_friendline(2);
    director.set_lowestpiaof(100);
    director.set_highestpiaof(200);
    director.set_speciality("1|2|3|4");
    const RoleData::DirectorData before = director;
    *model.GetBookData().mutable_moviedata()->mutable_curdirectordata() = before;

    struct Case {
        std::int64_t piaof, income;
        int type, hearts, star;
        std::string speciality;
    };
    // Each case starts from 2 hearts, a low of 100 and a high of 200. A new high adds a heart and
    // so does an income of 0 or more, while a new low ends at 1 even with a profit. Takings equal
    // to the old high or low set no record.
    for (const Case& c :
         {Case{5'000'000'001, 1, 5, 4, 2, "2|3|4|5"}, Case{5'000'000'000, -1, 3, 3, 1, "1|2|3|4"},
          Case{200, 0, 5, 3, 1, "1|2|3|4"}, Case{100, -1, 5, 2, 1, "1|2|3|4"}, Case{99, 1, 5, 1, 1, "1|2|3|4"}}) {
        SCOPED_TRACE(c.piaof);
        director = before;
        model.ResetDirecorHistoryPiaof(1, c.piaof, c.income, "长夜", c.type);
        EXPECT_EQ(director.friendline(), c.hearts);
        EXPECT_EQ(director.star(), c.star);
        EXPECT_EQ(director.speciality(), c.speciality);
        EXPECT_EQ(director.rname(), c.piaof > 200 ? "长夜" : "");
        EXPECT_EQ(director.highestpiaof(), std::max<std::int64_t>(c.piaof, 200));
        EXPECT_EQ(director.lowestpiaof(), std::min<std::int64_t>(c.piaof, 100));
        // Unlike director, this copy is not restored between cases: it holds 4 after the first,
        // yet 3 is expected after the second. The model has to write the new value here, not add
        // the change.
        EXPECT_EQ(model.GetBookData().moviedata().curdirectordata().friendline(), c.hearts);
    }
}

TEST_F(RoleDataModelTest, StarsAndHeartsStayWithinTheirLimits) {
    UseTable("directorSetting", R"([{"directorId":"1","starLimit":"3"}])");
    const RoleData::DirectorData& director = AddDirector(1, 2);
    for (const auto& [change, star, hearts] : {std::tuple{9, 3, 5}, {-9, 1, 0}}) {
        model.ResetDirectorStar(1, change);
        model.ResetDirectorFriendLine(1, change);
        EXPECT_EQ(director.star(), star);
        EXPECT_EQ(director.friendline(), hearts);
    }
    model.ResetDirectorStar(404, 1);
    EXPECT_TRUE(log.Contains("并没有id为404的导演！"));
}

TEST_F(RoleDataModelTest, ASiteGetsADirectorOneStarAboveIt) {
    EXPECT_EQ(model.FindDirectorDataByNetLevel(2).directorid(), 0);
    AddDirector(10001, 1);
    AddDirector(10002, 3);
    EXPECT_EQ(model.FindDirectorDataByNetLevel(2).directorid(), 10002);
    // Level 5 asks for six stars, which neither director has, so 10001 is given instead of no one.
    EXPECT_EQ(model.FindDirectorDataByNetLevel(5).directorid(), 10001);
}

TEST_F(RoleDataModelTest, FillingCompletesAnAvatarAndKeepsWhatWasChosen) {
    UseTable("characterCustSetting",
             engine::Files::Read(engine::Files::AssetDir() + "/res/DataTable/characterCustSetting.json").value());
    RoleData::CharacterCustData avatar;
    avatar.set_gender(1);
    for (const CharacterCustType type : {CharacterCustType::Plait, CharacterCustType::Pupil}) {
        RoleData::CharacterCustPartData& part = *avatar.add_custparts();
        part.set_type(static_cast<int>(type));
        part.set_iconname("chosen");
        part.set_colorhex("#123456");
    }
    RoleData::CharacterCustData man = avatar;
    man.set_gender(0);

    RoleDataModel::FillAllAvailableCharacterCustData(avatar);
    RoleDataModel::FillAllAvailableCharacterCustData(man);

    ASSERT_EQ(avatar.custparts_size(), 15);
    for (const auto& part : avatar.custparts()) {
        // The chosen parts were given a name but no settingid, so either one marks a part as
        // complete.
        EXPECT_TRUE((part.settingid() != 0 || part.iconname() == "chosen") && !part.colorhex().empty()) << part.type();
    }
    EXPECT_EQ(avatar.custparts(0).iconname(), "chosen");
    EXPECT_EQ(avatar.custparts(0).colorhex(), "#123456");
    EXPECT_EQ(RoleDataModel::FindPartDataByType(avatar, CharacterCustType::Eye)->colorhex(), "#FFFFFF");
    // Pupils follow the eyes, and a man's back hair follows his fringe.
    EXPECT_EQ(avatar.custparts(1).colorhex(), "#85FAF2");
    EXPECT_NE(man.custparts(0).iconname(), "chosen");
}

TEST_F(RoleDataModelTest, TheShopRotatesEachDayAndRebuildsAnotherLayout) {
    UseTable("gFShopSetting", R"([{"id":"10001","itemIds":"1","buyableTimesLimit":"3"},
        {"id":"10002","itemIds":"21|22"}, {"id":"10003","itemIds":"31|32|33"}, {"id":"10004","itemIds":"41|42|43|44"},
        {"id":"10005","itemIds":"5"}, {"id":"10006","itemIds":"6"}])");
    auto& cells = *model.publicData->mutable_goldfingerdata()->mutable_shopitems();
    const auto nextDay = [&] {
        model.RefreshGoldFingerShopItems();
        std::vector<int> offers;
        for (const auto& cell : cells) offers.push_back(cell.itemsettingid());
        return offers;
    };

    const std::vector<int> firstDay = nextDay();
    EXPECT_THAT(firstDay, ElementsAre(1, 21, 31, 32, 41, 42, 5, 6, 0));
    cells[0].set_timesleft(0);
    // A row goes on where the day before ended and wraps round its goods: 31 and 32, then 33 and
    // 31, then 32 and 33.
    EXPECT_THAT(nextDay(), ElementsAre(1, 22, 33, 31, 43, 44, 5, 6, 0));
    EXPECT_EQ(cells[0].timesleft(), 3);
    EXPECT_THAT(nextDay(), ElementsAre(1, 21, 32, 33, 41, 42, 5, 6, 0));

    // Eight cells no longer fit the layout of nine, so the list is built anew and the rotation
    // starts over with the first day's goods.
    cells.RemoveLast();
    EXPECT_EQ(nextDay(), firstDay);
}

}  // namespace
