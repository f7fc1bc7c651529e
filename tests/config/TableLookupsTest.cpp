/*
 * Feeds small hand-written tables to the lookup functions and checks what comes back on a hit, on
 * a miss and at the edge of a range. The lookups take no table argument: they read what Load put
 * into shared state, so a test loads its rows before it asks. Row order in the JSON matters, since
 * several answers follow it. A log capture shows which misses also write an error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "config/TableFixture.h"
#include "records/RoleDataModel.h"

using namespace DataTable;
using namespace TableFixture;

// Seven lookups miss here, but three write an error: the other four keys may be absent without a
// word. The || runs the next lookup after a miss, so an unexpected hit would skip the rest. The
// key "{}" looks like a format placeholder and must still reach the message unchanged.
TEST(TableLookups, OnlyRowsThatOughtToExistLogAMiss) {
    engine::Log::Capture log;
    EXPECT_FALSE(FindBookNet(4) || FindCareerSetting(4) || GetThemeNovelBySettingId(4) || FindGiftCodeByCode(""));
    EXPECT_FALSE(FindNetSetting(4) || FindTaskSetting(5) || FindGameConfigSetting("{}"));
    EXPECT_EQ(log.errors,
              (Texts{"没有这个id的bookNet表，id为4", "没有这个id的task表，id为5", "找不到该id的gameconfig表，id为{}"}));
}

TEST(TableLookups, KeysFromAStaleSaveAreLoggedAndAnsweredWithNothing) {
    Load({{"characterCust", R"([{"id":"1","type":"2"}])"}, {"goldFinger", R"([{"id":"1","upgradeCost":"2|4"}])"}});
    const RdmBookNameSetting wordless;
    // Each entry is true when its lookup gives its own kind of "nothing": null, an empty text or
    // list, -1, or 999 for a cost.
    const std::function<bool()> misses[] = {
        [] { return !FindTreasureSetting(9); },
        [] { return !GetCharacterCustSettingById(9); },
        [] { return GetThemeNovelCharacterCustsByNovelId(9).empty(); },
        [] { return GetCharacterCustSettingsByTypeAndGender(CharacterCustType::Eye, 1).empty(); },
        [] { return !GetCharacterCustSettingByTypeAndIndex(CharacterCustType::Eye, 1, 0); },
        [] { return !GetCharacterCustSettingByTypeAndIndex(CharacterCustType::Eye, -1, 0); },
        [] { return GetTheIndexOfCharacterCustSettingByTypeAndSetting(CharacterCustType::Tail, {}) == -1; },
        [] { return GetClassifiedFirstNameByGenderAndNationality(1, Nationality::ENG).empty(); },
        [] { return GetClassifiedLastNameByNationality(Nationality::None).empty(); },
        [&] { return rdmRdmComposite3({&wordless}).empty(); },
        [] { return GetGoldFingerUpgradeCostByIdAndCurLevel(9, 0) == 999; },
        [] { return GetGoldFingerUpgradeCostByIdAndCurLevel(1, 2) == 999; },
        [] { return GetGoldFingerUpgradeCostByIdAndCurLevel(1, -1) == 999; },
    };
    for (const auto& miss : misses) {
        // The distance from the start of the array is the case's index, which tells a failing
        // lambda from the others. It needs the loop to bind by reference, as a copy would lie
        // outside the array.
        SCOPED_TRACE(&miss - misses);
        engine::Log::Capture log;
        EXPECT_TRUE(miss());
        EXPECT_EQ(log.errors.size(), 1u);
    }
    // The current level, counted from 0, picks the entry: in "2|4" level 1 costs 4, while -1 and 2
    // above fall outside the list.
    EXPECT_EQ(GetGoldFingerUpgradeCostByIdAndCurLevel(1, 1), 4);
}

TEST(TableLookups, Sites) {
    // Must run before Load, which raises the answer to 3.
    EXPECT_EQ(GetMaxNetLevel(), INT32_MIN);
    Load({{"bookNet", R"([{"id":"30","level":"1","name":"甲","recommendCapacity":"0|5"},
                          {"id":"10","level":"3","name":"乙","recommendCapacity":"2"},
                          {"id":"20","level":"2","name":"丙","recommendCapacity":"5|10"},
                          {"id":"40","level":"1","name":"丁"}])"}});
    // The answer is the row's position counted from 1, not its level: id 20 stands third and has
    // level 2.
    EXPECT_EQ(GetNetIdBySettingId(20), 3);
    EXPECT_EQ(GetNetIdBySettingId(3), -1);
    // A range includes its low end and excludes its high end. 5 stars therefore pass over "0|5"
    // and match "5|10" at level 2, while 10 stars match nothing and give 0.
    EXPECT_EQ(FindRecommendNetLevelByStarCount(5), 2);
    EXPECT_EQ(FindRecommendNetLevelByStarCount(10), 0);
    EXPECT_EQ(FindNetNameByLevel(1), "甲、丁");
    EXPECT_EQ(FindNetNameByLevel(9), "");
    EXPECT_EQ(GetMaxNetLevel(), 3);
}

TEST(TableLookups, FurnitureLevelsAndPrices) {
    Load({{"furniture", R"([{"id":"3","name":"Bed","level":"3","houseLevel":"5"},
                            {"id":"2","name":"Bed","level":"2","houseLevel":"3","sales":"199"},
                            {"id":"1","name":"Bed","level":"1","houseLevel":"1","sales":"100"}])"}});
    // House level 4 admits the beds that ask for 1 and 3, and the better of them has level 2.
    // House level 0 admits none and falls back to 1, whereas an unknown name gives 999, and names
    // are case-sensitive.
    EXPECT_EQ(GetCurMaxFurnitureLevelByFurnitureNameAndCurHouseLevel("Bed", 4), 2);
    EXPECT_EQ(GetCurMaxFurnitureLevelByFurnitureNameAndCurHouseLevel("Bed", 0), 1);
    EXPECT_EQ(GetCurMaxFurnitureLevelByFurnitureNameAndCurHouseLevel("bed", 4), 999);
    // Prices round up: 199 × 0.9 is 179.1, which becomes 180.
    EXPECT_EQ(FindFurnitureByNameAndLevel("Bed", 2)->GetPrice(0.9f, 1), 180);
    EXPECT_EQ(FindFurnitureSetting(1)->GetPrice(0.8f, 1.5f), 120);  // 121 if worked out in double precision
}

TEST(TableLookups, StrategiesByTheirKinds) {
    Load({{"strategy", R"([{"id":"1"}, {"id":"2","composite":"5|3|7"}, {"id":"3","composite":"3"}])"}});
    // A single kind, in either argument, needs a row with that kind alone, so row 2 is passed over
    // although it contains 3. Two kinds match a longer list in any order, and two equal kinds
    // still find row 2, not row 3.
    EXPECT_EQ(FindStrategySettingByComposite(3, 0)->id, "3");
    EXPECT_EQ(FindStrategySettingByComposite(0, 3)->id, "3");
    EXPECT_EQ(FindStrategySettingByComposite(3, 5)->id, "2");
    EXPECT_EQ(FindStrategySettingByComposite(3, 3)->id, "2");
    EXPECT_FALSE(FindStrategySettingByComposite(5, 0) || FindStrategySettingByComposite(0, 0));
}

TEST(TableLookups, FilteredLists) {
    Load({{"fit",
           R"([{"id":"3","rarity":"2"}, {"id":"1","rarity":"1"}, {"id":"2","rarity":"2"}, {"id":"4","rarity":"2"}])"},
          {"strategyFunction", R"([{"id":"1"}, {"id":"2"}])"}});
    // The second argument holds ids to leave out, not rarities: rows 3, 2 and 4 have rarity 2, and
    // row 2 is dropped.
    EXPECT_EQ(Ids(FindRarityFitListWithFilterList(2, {2})), (Texts{"3", "4"}));
    // The result follows the order of the request, not of the table, and the unknown id 9 is
    // skipped.
    EXPECT_EQ(Ids(FindStrategyFunctionSetting({2, 9, 1})), (Texts{"2", "1"}));
}

TEST(TableLookups, RandomPicksReachEveryCandidateAndNoOther) {
    Load({{"readerRank", R"([{"id":"1"}, {"id":"2"}, {"id":"3"}])"},
          {"rdmBookName", R"([{"id":"1","bookType":"1","composite2":"剑"}, {"id":"2","bookType":"1"},
                              {"id":"3","bookType":"1","composite2":"琴"}, {"id":"4","bookType":"2","composite2":"星"}])"}});
    std::set<std::string> pairs;
    std::set<std::string> words;
    for (int i = 0; i < 100; ++i) {
        const Texts readers = Ids(FindDifferentReadersByNum(2));
        // Putting the smaller id first makes "21" and "12" the same pair, and a reader drawn twice
        // would show up as "11". With even odds, 100 rounds miss a given pair about once in 10^17
        // runs.
        pairs.insert(std::ranges::min(readers) + std::ranges::max(readers));
        words.insert(rdmRdmComposite2(GetRdmBookNameSettingListByType(1)));
    }
    EXPECT_EQ(pairs, (std::set<std::string>{"12", "13", "23"}));
    EXPECT_EQ(words, (std::set<std::string>{"剑", "琴"}));
    // Asking for more readers than there are gives the three that exist, and a negative number
    // gives none.
    EXPECT_EQ(FindDifferentReadersByNum(5).size(), 3u);
    EXPECT_TRUE(FindDifferentReadersByNum(-1).empty());
}

TEST(TableLookups, EncountersSuitTheRoleAndStartOverOnceAllHaveHappened) {
    Load({{"rdmEncounter", R"([{"id":"1","encounterType":"5"}, {"id":"2","encounterType":"5","genderRestriction":"0"},
                               {"id":"3","genderRestriction":"1"}])"}});
    RoleDataModel& model = RoleDataModel::Instance();
    model.RoleInfo.emplace().mutable_propertydata()->set_gendertype(1);
    // A reference into the live data, so the checks below see it when the lookup clears the list.
    auto& happened = *model.GetActivityData().mutable_rdmencountershappend();
    EXPECT_EQ(Ids(FindRdmEncounterListByType(EncounterType::Park)), Texts{"1"});

    happened.Add(1);
    EXPECT_EQ(Ids(FindTheRestRdmEncounterList()), Texts{"3"});
    EXPECT_EQ(happened.size(), 1);

    // Encounters 1 and 3 are the ones open to gender 1, so the list is now used up and starts
    // over. Encounter 2 has not happened, but it does not suit the role and must not hold the
    // restart back.
    happened.Add(3);
    EXPECT_EQ(Ids(FindTheRestRdmEncounterList()), (Texts{"1", "3"}));
    EXPECT_TRUE(happened.empty());
}
