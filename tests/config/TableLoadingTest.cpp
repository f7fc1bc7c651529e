/*
 * Checks how config tables are read from JSON: their ids, comment rows, damaged input, reloading,
 * and the groups built from the rows. Every Load replaces the whole folder, so a call starts from
 * just the tables it names. Lists and lookups by id are checked separately, because a row can
 * stand in its list without being found by id.
 */
#include <gtest/gtest.h>

#include "config/TableFixture.h"
#include "engine/core/Prefs.h"

using namespace DataTable;
using namespace TableFixture;

TEST(TableLoading, CommentRowsAndRepeatedIds) {
    const Texts errors = Load({
        {"house", R"([{"id":"7","name":"first"}, {"id":"注释"}, {"id":" 7","name":"second"}, {"id":"注释"}])"},
        {"item", R"([{"id":"1"}, {"id":"注释"}])"},
        {"fit", "[]"},
    });
    // Errors come in the order in which the tables are loaded, not the order given above. House
    // has two comment rows but is reported once.
    EXPECT_EQ(errors, (Texts{"有注释没有删掉，表明为：ItemSetting", "有注释没有删掉，表明为：HouseSetting"}));
    EXPECT_EQ(HouseList().size(), 3u);
    EXPECT_EQ(ItemList().size(), 2u);
    // " 7" reads as the same number as "7", and the first row keeps the id.
    EXPECT_EQ(FindHouseSetting(7)->name, "first");
    // A comment row has no number and must not turn up under 0.
    EXPECT_FALSE(FindHouseSetting(0));
}

TEST(TableLoading, ABadIdEndsTheLoad) {
    const Texts errors = Load({
        {"gameconfig", R"([{"id":"BtnScale","val":"90"}])"},
        {"furniture", R"([{"id":"1"}, {"id":"12a"}, {"id":"3"}])"},
        {"game", R"([{"id":"1"}])"},
    });
    EXPECT_EQ(errors, Texts{"该ID无法转为int，表名为FurnitureSetting"});
    EXPECT_EQ(FindGameConfigSetting("BtnScale")->val, "90");
    // All three rows stay in the list, but indexing stops at "12a": id 1 before it is found and id
    // 3 after it is not. Tables loaded earlier, such as gameconfig, keep their rows, while game is
    // never filled.
    EXPECT_EQ(FurnitureList().size(), 3u);
    EXPECT_TRUE(FindFurnitureSetting(1));
    EXPECT_FALSE(FindFurnitureSetting(3));
    EXPECT_TRUE(GameList().empty());
    EXPECT_EQ(engine::Prefs::GetString("NovelDecodeVerson"), "1.1");

    // The director table reports the same kind of failure in slightly different words, so its text
    // is checked separately.
    EXPECT_EQ(Load({{"director", R"([{"directorId":"1"}, {"id":"2"}])"}}),
              Texts{"该ID无法转换为int，表明为DirectorSetting"});
}

TEST(TableLoading, AMalformedFileCostsOnlyItsOwnTable) {
    // Covers no text at all, valid JSON of the wrong shape, a list cut short, an entry that is no
    // object, a byte that is not UTF-8, a number too large for a double, and nesting deep enough
    // to exhaust the stack of a recursive parser.
    const Texts broken = {"",
                          "null",
                          R"({"id":"1"})",
                          R"([{"id":"1"},)",
                          R"([{"id":"1"}, 2])",
                          "[{\"id\":\"\xFF\"}]",
                          R"([{"id":1e999}])",
                          std::string(100000, '[') + std::string(100000, ']')};
    for (const std::string& json : broken) {
        SCOPED_TRACE(json.substr(0, 20));
        // Needed besides Load's own capture, because Load removes the lines ending in "Asset为空"
        // from its answer.
        engine::Log::Capture log;
        // The career table starts with a UTF-8 byte order mark, which must not keep it from
        // loading.
        Load({{"letter", json}, {"career", "\xEF\xBB\xBF[{\"id\":\"5\"}]"}});
        EXPECT_TRUE(log.Contains("letterAsset为空"));
        EXPECT_FALSE(FindLetterSetting(1));
        EXPECT_TRUE(FindCareerSetting(5));
    }
}

TEST(TableLoading, LoadingAgainStartsAfreshAndKeepsHeldRowsValid) {
    Load({{"item", R"([{"id":"1","name":"墨水"}])"}});
    const ItemSetting* held = FindItemSetting(1);
    Load({{"item", R"([{"id":"2"}])"}});
    EXPECT_FALSE(FindItemSetting(1));
    EXPECT_EQ(ItemList().size(), 1u);
    // Reads through a pointer taken before the second load, so the replaced rows have to stay
    // alive.
    EXPECT_EQ(held->name, "墨水");
}

TEST(TableLoading, TasksAreSplitBetweenAccountAndRole) {
    Load({{"task", R"([{"id":"9","bigType":"3"}, {"id":"5"}, {"id":"2","bigType":"3"}, {"id":"2","bigType":"1"},
                       {"id":"5","bigType":"2"}])"}});
    // Rows of bigType "3" go to the account and the others, even one without a type, to the role.
    // Both lists keep the order of the table, and the second row with id 5 is left out.
    EXPECT_EQ(Ids(GetTaskSettingList(true)), (Texts{"9", "2"}));
    EXPECT_EQ(Ids(GetTaskSettingList(false)), (Texts{"5", "2"}));
    // Id 2 is in both lists, and the lookup prefers the role's row.
    EXPECT_EQ(FindTaskSetting(2)->bigType, "1");
    EXPECT_EQ(FindTaskSetting(9)->bigType, "3");
}

TEST(TableLoading, NamesAndAvatarPartsAreGrouped) {
    Load({
        {"lastName", R"([{"id":"1","name":"林","nationality":"CN"}, {"id":"2","name":"森","nationality":"JAP"}])"},
        {"firstName", R"([{"id":"1","name":"岚","nationality":"CN","gender":"1"},
                          {"id":"2","name":"岳","nationality":"CN","gender":"0"}])"},
        {"characterCust", R"([{"id":"33302","type":"2"}, {"id":"13330","type":"2"}, {"id":"3331","type":"2"}])"},
        {"themeNovelCharacter", R"([{"id":"8","themeNovelId":"4"}, {"id":"2"}, {"id":"1","themeNovelId":"4"}])"},
    });
    // Just one name fits each of these groups, so the answer is certain however the name is
    // picked.
    EXPECT_EQ(GetClassifiedLastNameByNationality(Nationality::JAP), "森");
    EXPECT_EQ(GetClassifiedFirstNameByGenderAndNationality(1, Nationality::CN), "岚");
    EXPECT_EQ(GetClassifiedFirstNameByGenderAndNationality(0, Nationality::CN), "岳");
    EXPECT_EQ(Ids(GetThemeNovelCharacterCustsByNovelId(4)), (Texts{"8", "1"}));

    constexpr auto eye = CharacterCustType::Eye;
    // The rows have no gender column, so the split can come only from their ids.
    EXPECT_EQ(Ids(GetCharacterCustSettingsByTypeAndGender(eye, 1)), (Texts{"33302", "3331"}));
    EXPECT_EQ(Ids(GetCharacterCustSettingsByTypeAndGender(eye, 2)), Texts{"13330"});
    // Counts from zero within the group of its own type and gender: 3331 follows 33302 there and
    // gets 1, though it is the third row of the table.
    EXPECT_EQ(GetTheIndexOfCharacterCustSettingByTypeAndSetting(eye, *GetCharacterCustSettingById(3331)), 1);
}
