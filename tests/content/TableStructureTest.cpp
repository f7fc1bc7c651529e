/*
 * Checks the shape of the shipped tables and the links between them: unique keys, references that
 * resolve, lists of matching length, rows in a fixed order and rows that must exist. COLUMN cuts a
 * column out of a loaded table, and Entries, Field and Except reduce its cells to bare keys.
 * ExpectAmong then tests those keys against the column they point to. Each cell remembers its
 * table, column and row, so a failure names the place to correct.
 */
#include <algorithm>

#include "content/ShippedTables.h"

namespace {

using CommonUtil::ToInt32;

size_t CountEntries(const std::string& list, char separator = '|') {
    return Utf8::Split(list, separator).size();
}

// The kind is stored as a number in a text cell, so it is converted before it is compared.
bool IsKind(const ItemSetting& item, std::initializer_list<ItemType> kinds) {
    return std::ranges::count(kinds, static_cast<ItemType>(ToInt32(item.itemType))) > 0;
}

// The ids that the kind|id|count groups of a column name under one kind.
Column AwardIds(const Column& awards, std::string_view kind) {
    Column groups = awards.Entries('$');
    // The kind must be tested before Field(1) cuts it away. For kind "1", "1|10001|5$2|10003|8"
    // leaves the first group and yields 10001.
    std::erase_if(groups, [&](const Cell& group) { return Utf8::Split(group.text, '|').front() != kind; });
    return groups.Field(1);
}

// Every cell of the `citing` columns is one of `targets`.
void ExpectAmong(const Column& targets, const std::vector<Column>& citing) {
    // The check runs one way: a target that nothing cites is fine, and a citing column without
    // cells passes.
    const std::set<std::string> known = targets.Distinct();
    for (const Column& column : citing) {
        for (const Cell& cell : column) {
            EXPECT_TRUE(known.contains(cell.text)) << cell.where << " cites \"" << cell.text << '"';
        }
    }
}

TEST_F(ShippedTables, LoadWithoutErrors) {
    // Comparing with an empty list, rather than testing for emptiness, prints the messages when it
    // fails.
    EXPECT_EQ(loadErrors, Texts{});
}

TEST_F(ShippedTables, AreAllListedForInstalling) {
    const std::string versions = engine::Files::Read(Asset("theVersion.txt")).value_or("");
    for (const std::string& file : engine::Files::List(Asset("res/DataTable"))) {
        // The colon closes the file name, so a longer name that merely begins the same does not
        // count. A missing version list reads as empty and fails for every table file.
        EXPECT_TRUE(Utf8::Contains(versions, "res/DataTable/" + file + ":")) << file;
    }
}

TEST_F(ShippedTables, KeysAreUnique) {
    // Columns are checked one by one, so an id may recur in another table: 10001 is both a site
    // and a house. Some names are keys as well and may not repeat either.
    for (const Column& keys : {COLUMN(task, id),          COLUMN(item, id),
                               COLUMN(item, name),        COLUMN(activity, id),
                               COLUMN(activity, name),    COLUMN(study, name),
                               COLUMN(furniture, id),     COLUMN(game, id),
                               COLUMN(comment, id),       COLUMN(fit, id),
                               COLUMN(bookRank, id),      COLUMN(career, id),
                               COLUMN(rdmEncounter, id),  COLUMN(strategy, id),
                               COLUMN(treasure, id),      COLUMN(director, directorId),
                               COLUMN(themeNovel, id),    COLUMN(themeNovel, themeId),
                               COLUMN(characterCust, id), COLUMN(newGuide, id),
                               COLUMN(giftCode, code)}) {
        ExpectNoRepeats(keys);
    }
}

TEST_F(ShippedTables, WritingReferencesResolve) {
    // Groups are split by $ and their parts by |, and the type comes first: "3|20$5|10" cites
    // types 3 and 5.
    ExpectAmong(COLUMN(writeType, id),
                {COLUMN(career, typeId), COLUMN(rdmBookName, bookType), COLUMN(bookRank, bookTypeName).Entries(),
                 COLUMN(director, initSpeciality).Entries(), COLUMN(bookNet, typePreference).Entries('$').Field(0),
                 COLUMN(bookNet, rdmBookTypeWeight).Entries('$').Field(0)});
    // A param or comParticularId means a theme only in rows of the right kind, so the condition
    // picks those rows before the ids are compared.
    ExpectAmong(COLUMN(fit, id), {COLUMN(themeNovel, themeId), COLUMN(bookRank, bookThemeName).Entries(),
                                  COLUMN_IF(item, param, IsKind(row, {ItemType::Theme})),
                                  COLUMN_IF(comment, comParticularId, row.comtype == "themeCom")});
    // This restriction lists theme names rather than ids, so renaming a theme means changing the
    // comments too. An empty cell sets no restriction.
    ExpectAmong(COLUMN(fit, themeName), {COLUMN(comment, bookFitRestriction).Except("").Entries()});
    // The reverse of the themeId check above. As both keys are unique, themes and theme novels
    // match one to one.
    ExpectAmong(COLUMN(themeNovel, themeId), {COLUMN(fit, id)});
    ExpectAmong(COLUMN(themeNovel, id), {COLUMN(themeNovelCharacter, themeNovelId)});
    ExpectAmong(COLUMN(bookNet, id), {COLUMN(bookRank, netId), COLUMN(signCondition, netId).Entries()});
    // Here the sites are the citing side: a site without a recruitWriter row fails, because the
    // two tables share their ids.
    ExpectAmong(COLUMN(recruitWriter, id), {COLUMN(bookNet, id)});
    // unlockNetIndex holds a site's level, not its id.
    ExpectAmong(COLUMN(bookNet, level), {COLUMN(roleTitle, unlockNetIndex)});
    ExpectAmong(COLUMN(roleTitle, id), {COLUMN(bookNet, requiredRoleTitleId)});
    ExpectAmong(COLUMN(directorRank, level), {COLUMN(director, initStar), COLUMN(director, starLimit)});
    // "0" stands for no fixed function and is left out; the drawn and passive functions have no
    // such exception.
    ExpectAmong(COLUMN(strategyFunction, id),
                {COLUMN(strategy, function).Except("0"), COLUMN(strategy, rdmFunction).Entries(),
                 COLUMN(strategy, passiveFunction), COLUMN_IF(comment, comParticularId, row.comtype == "strategyCom")});
}

TEST_F(ShippedTables, HomeAndRewardReferencesResolve) {
    // Rewards are lists of id:count, so "10001:5|10002:1" cites items 10001 and 10002. The param
    // of item 10086 has the same form.
    ExpectAmong(COLUMN(item, id), {COLUMN(gfShop, itemIds).Entries(), COLUMN(gfLottery, awardId),
                                   COLUMN(giftCode, rewards).Entries().Field(0, ':'),
                                   COLUMN_IF(item, param, row.id == "10086").Entries().Field(0, ':')});
    // The targets are narrowed by kind, so an id that exists but belongs to another kind of item
    // fails as well.
    ExpectAmong(COLUMN_IF(item, id, IsKind(row, {ItemType::Theme})),
                {COLUMN(fit, itemId), COLUMN(career, fitItemId).Field(0), COLUMN(rdmEncounter, fitItemId).Except("")});
    ExpectAmong(COLUMN_IF(item, id, IsKind(row, {ItemType::RedBag})), {COLUMN(roleTitle, redBagId).Entries()});
    ExpectAmong(COLUMN_IF(item, id, IsKind(row, {ItemType::HousePaper})), {COLUMN(house, housePaperItemId)});
    ExpectAmong(COLUMN_IF(item, id, IsKind(row, {ItemType::Treasure})), {COLUMN(treasure, id)});
    ExpectAmong(COLUMN_IF(item, id, IsKind(row, {ItemType::TreasureShard})), {COLUMN(treasure, shardItemId)});
    // Treasure and shard point at each other: the treasure row names its shard item, and the
    // shard's param names the treasure.
    ExpectAmong(COLUMN(treasure, id), {COLUMN_IF(item, param, IsKind(row, {ItemType::TreasureShard})),
                                       COLUMN_IF(gfLottery, awardId, row.type == "2")});
    // The furniture id is the second entry. A condition with a single entry gives an empty text,
    // which is reported as a bad reference.
    ExpectAmong(COLUMN(furniture, id), {COLUMN(game, unlockCondition).Field(1)});
    // "0" ends a chain or means no task, so it is dropped before the lookup.
    ExpectAmong(COLUMN(task, id), {COLUMN(task, nextTaskId).Except("0"), COLUMN(task, forTaskId).Except("0"),
                                   COLUMN(roleTitle, taskId).Except("0"), COLUMN(bookNet, taskId).Except("0")});
    ExpectAmong(COLUMN(activity, id), {COLUMN_IF(task, param, row.type == "116").Field(0)});
    ExpectAmong(COLUMN(study, id), {COLUMN_IF(task, param, row.type == "117").Field(0).Except("-1")});
    ExpectAmong(COLUMN(rdmEncounter, encounterType), {COLUMN(activity, EncounterType)});
    // AfterNPCIndex refers to chargeIndex, which counts from 0, and not to the guide's id; -1
    // refers to no row.
    ExpectAmong(COLUMN(guide, chargeIndex), {COLUMN(newGuide, AfterNPCIndex).Except("-1")});
    ExpectAmong(COLUMN(newGuide, id), {COLUMN(newGuide, lastGuideTask).Except("0")});
}

TEST_F(ShippedTables, AwardsAreWellFormedAndNameRealThings) {
    for (const Column& awards :
         {COLUMN(task, award).Except("0"), COLUMN(activity, award), COLUMN(activity, consume), COLUMN(study, award),
          COLUMN(study, consume), COLUMN(game, baseAward), COLUMN(game, baseConsume)}) {
        for (const Cell& group : awards.Entries('$')) {
            const Texts fields = Utf8::Split(group.text, '|');
            // The size is tested first, since the other conditions index the fields. A sound group
            // is kind|id|count, where kind 1 is an item and kind 2 a property.
            EXPECT_TRUE(fields.size() == 3 && (fields[0] == "1" || fields[0] == "2") && CommonUtil::IsNum(fields[2]))
                << group.where << ": " << group.text;
        }
        ExpectAmong(COLUMN(item, id), {AwardIds(awards, "1")});
        ExpectAmong(COLUMN(property, id), {AwardIds(awards, "2")});
    }
}

// An item paid into the wrong one of the two inventories can never be used.
TEST_F(ShippedTables, RewardsGoToAnInventoryWhereTheyWork) {
    // Tasks outside bigType 3 and gift codes pay into one inventory, where these three kinds are
    // refused. An award of "0" needs no exception, because AwardIds drops any group that is not of
    // kind 1.
    ExpectAmong(
        COLUMN_IF(item, id, !IsKind(row, {ItemType::GoldFinger, ItemType::TreasureShard, ItemType::Treasure})),
        {AwardIds(COLUMN_IF(task, award, row.bigType != "3"), "1"), COLUMN(giftCode, rewards).Entries().Field(0, ':')});
    // Tasks of bigType 3, the shop and the lottery pay into the other inventory, which refuses
    // themes and house papers.
    ExpectAmong(COLUMN_IF(item, id, !IsKind(row, {ItemType::Theme, ItemType::HousePaper})),
                {AwardIds(COLUMN_IF(task, award, row.bigType == "3"), "1"), COLUMN(gfShop, itemIds).Entries(),
                 COLUMN(gfLottery, awardId)});
}

TEST_F(ShippedTables, ParallelListsAgree) {
    // The columns of a family are read with one shared index. Three entries in redBagId therefore
    // need three weights, or the index would run past the shorter list.
    const std::vector<std::vector<Column>> families = {
        {COLUMN(roleTitle, redBagId), COLUMN(roleTitle, redBagWeight)},
        {COLUMN(bookRank, bookName), COLUMN(bookRank, bookTypeName), COLUMN(bookRank, bookThemeName)},
        {COLUMN(game, vipLevel), COLUMN(game, vipUpgradeMoney), COLUMN(game, curVipLevelPlayNeedMoney),
         COLUMN(game, vipAddAward)},
        {COLUMN(game, proficientLevel), COLUMN(game, proficientUpgradeStrength),
         COLUMN(game, curProLevelPlayNeedStrength), COLUMN(game, proficientAddAward)},
        {COLUMN_IF(activity, ExtraAddWeight, row.ActivityClassifyType == "1"),
         COLUMN_IF(activity, ExtraAddCount, row.ActivityClassifyType == "1"),
         COLUMN_IF(activity, ExtraDes, row.ActivityClassifyType == "1")},
        {COLUMN(goldFinger, numAddPerLevel), COLUMN(goldFinger, upgradeCost)},
        {COLUMN(recruitWriter, iconName).Entries('$'), COLUMN(recruitWriter, smallTitle).Entries('$'),
         COLUMN(recruitWriter, smallContent).Entries('$')},
    };
    for (const std::vector<Column>& family : families) {
        for (const Column& column : family) {
            // Stops the test here, because the loop below indexes the first column with positions
            // of this one.
            ASSERT_EQ(column.size(), family[0].size()) << column.front().where;
            for (size_t i = 0; i < column.size(); ++i) {
                EXPECT_EQ(CountEntries(column[i].text), CountEntries(family[0][i].text)) << column[i].where;
            }
        }
    }
    for (const RecruitWriterSetting& page : Tables().recruitWriter.list) {
        // Each big title, split by |, heads one $ group of small titles.
        EXPECT_EQ(CountEntries(page.bigTitle), CountEntries(page.smallTitle, '$')) << "site " << page.id;
    }
    for (const FitSetting& theme : Tables().fit.list) {
        // Climbing n levels takes n - 1 steps, so "1|5|10" needs at least two costs. Extra costs
        // are allowed.
        EXPECT_GE(CountEntries(theme.upgradeConsume) + 1, CountEntries(theme.level)) << "theme " << theme.id;
    }
}

TEST_F(ShippedTables, ListsReadByPositionHaveTheirLength) {
    // The separator comes last and defaults to |, so just the rules for $ lists have to name it.
    struct Rule {
        size_t length;
        std::vector<Column> columns;
        char separator = '|';
    };
    // The first two lengths come from other tables: a new writing type needs one more entry in
    // every theme's match, and a new title one more in the param of item 10084. In the last rule
    // the colon does not split, so "12:1$2$3$4$5$6" counts as six.
    const std::vector<Rule> rules = {
        {Tables().writeType.list.size(), {COLUMN(fit, match)}},
        {Tables().roleTitle.list.size(), {COLUMN_IF(item, param, row.id == "10084")}},
        {2,
         {COLUMN(bookNet, starCount), COLUMN(bookNet, recommendCapacity), COLUMN(activity, DetailDes),
          COLUMN(study, DetailDes), COLUMN(game, DetailDes), COLUMN_IF(furniture, buff, row.name == "Bookcase"),
          COLUMN_IF(item, param, IsKind(row, {ItemType::RedBag}))}},
        {2,
         {COLUMN(rdmEncounter, showTime), COLUMN(rdmEncounter, light), COLUMN(rdmEncounter, gold).Except(""),
          COLUMN(rdmEncounter, energy).Except(""), COLUMN(rdmEncounter, fans).Except(""),
          COLUMN(rdmEncounter, score).Except(""), COLUMN(rdmEncounter, moonCard).Except(""),
          COLUMN(rdmEncounter, skill1).Except(""), COLUMN(rdmEncounter, skill2).Except(""),
          COLUMN(rdmEncounter, skill3).Except(""), COLUMN(rdmEncounter, skill4).Except("")}},
        {3, {COLUMN(bookNet, themeRewardOnFinish), COLUMN(bookNet, themeRewardOnAuction), COLUMN(roleTitle, redBagId)}},
        {4, {COLUMN(roleTitle, fansNetParam)}},
        {2,
         {COLUMN(director, lowerPiaofComment), COLUMN(director, higherPiaofComment),
          COLUMN(director, normalPiaofComment), COLUMN(director, levelUpComment),
          COLUMN_IF(whisper, content, row.type == "2").Entries()},
         '$'},
        {4, {COLUMN(themeNovel, characterInfo).Entries()}, '$'},
        {6, {COLUMN(treasure, baseEffect).Entries(), COLUMN(treasure, extraEffect).Entries()}, '$'},
    };
    for (const Rule& rule : rules) {
        for (const Column& column : rule.columns) {
            for (const Cell& cell : column)
                EXPECT_EQ(CountEntries(cell.text, rule.separator), rule.length) << cell.where;
        }
    }
}

TEST_F(ShippedTables, RowsReadByPositionAreInOrder) {
    // Whole columns are compared, so an added, missing or moved row fails even if its id is
    // unique. The rdmname table may grow, as its expected length comes from the table, but its ids
    // must run on without a gap. Study awards are one behind the study ids: row 10002 awards
    // 10001.
    const std::vector<std::pair<Column, Texts>> orders = {
        {COLUMN(writeType, id), Numbers(0, 7)},
        {COLUMN(bookNet, id), Numbers(10001, 10008)},
        {COLUMN(house, id), Numbers(10001, 10005)},
        {COLUMN(house, level), {"1", "3", "5", "7", "9"}},
        {COLUMN(study, id), Numbers(10002, 10005)},
        {COLUMN(study, award).Field(1), Numbers(10001, 10004)},
        {COLUMN(guide, id), Numbers(10001, 10048)},
        {COLUMN(guide, chargeIndex), Numbers(0, 47)},
        {COLUMN(rdmname, id), Numbers(10001, 10000 + static_cast<int>(Tables().rdmname.list.size()))},
        {COLUMN(letter, title), {"签约合同", "上架合同", "出版合同", "电视改编", "电影改编"}},
        {COLUMN(strategy, composite), {"1|1", "2|2", "3|3", "1|2", "2|3", "1|3", "1", "2", "3"}},
        {COLUMN(strategy, passiveFunction), Numbers(101, 109)},
    };
    for (const auto& [column, expected] : orders) EXPECT_EQ(column.Values(), expected);
}

TEST_F(ShippedTables, LaddersAscend) {
    std::vector<Column> ladders = {COLUMN(roleTitle, fans), COLUMN(roleTitle, unlockNetIndex), COLUMN(bookNet, level)};
    for (const std::string& name : COLUMN(furniture, name).Distinct()) {
        const Texts levels = COLUMN_IF(furniture, level, row.name == name).Values();
        // Levels must rise by exactly one from wherever they start: 1, 2, 4 fails against 1, 2, 3,
        // 4. Falling levels fail too, since Numbers gives an empty list when the last is below the
        // first.
        EXPECT_EQ(levels, Numbers(ToInt32(levels.front()), ToInt32(levels.back()))) << name;
        ladders.push_back(COLUMN_IF(furniture, houseLevel, row.name == name));
    }
    for (const Column& lists :
         {COLUMN(fit, level), COLUMN(game, vipUpgradeMoney), COLUMN(game, proficientUpgradeStrength)}) {
        // Here the ladder lies inside one cell. Wrapping the cell in a Column lets Entries take it
        // apart and keep its place for the message.
        for (const Cell& list : lists) ladders.push_back(Column{{list}}.Entries());
    }
    for (const Column& ladder : ladders) {
        // Steps are compared as numbers, because as text "10" would come before "9". Equal
        // neighbours pass, so two titles may unlock the same site level.
        EXPECT_TRUE(std::ranges::is_sorted(ladder, {}, [](const Cell& step) { return ToInt32(step.text); }))
            << ladder.front().where;
    }
}

TEST_F(ShippedTables, HoldTheRowsThatCodeNames) {
    // The reverse of a reference check: these keys must be present, and any further rows are
    // welcome. Keys may also repeat, as several encounters can share a type.
    const std::vector<std::pair<Column, Texts>> required = {
        {COLUMN(item, id),
         {"10001", "10002", "10063", "10064", "10065", "10066", "10067", "10073", "10074", "10075", "10076", "10082",
          "10083", "10084", "10085", "10086"}},
        {COLUMN(property, id), Numbers(10001, 10015)},
        {COLUMN(activity, id), Numbers(10001, 10012)},
        {COLUMN(furniture, id), Numbers(10030, 10033)},
        {COLUMN(signCondition, id), Numbers(10001, 10005)},
        {COLUMN(letter, id), Numbers(10001, 10005)},
        {COLUMN(gfShop, id), Numbers(10001, 10007)},
        {COLUMN(zhanLi, id), Numbers(1, 7)},
        {COLUMN(directorRank, level), Numbers(1, 7)},
        {COLUMN(strategyFunction, id), Numbers(1, 13)},
        {COLUMN(whisper, fromScene), Numbers(1, 6)},
        {COLUMN(bulletScreen, bulletParticularId), Numbers(1, 3)},
        {COLUMN(replyComment, replyType), Numbers(1, 2)},
        {COLUMN(rdmEncounter, encounterType), Numbers(0, 12)},
        {COLUMN_IF(characterCust, type, row.IsFemale()), Numbers(0, 14)},
        {COLUMN_IF(characterCust, type, !row.IsFemale()), Numbers(0, 14)},
        {COLUMN(lastName, nationality), {"CN", "ENG", "JAP"}},
        {COLUMN_IF(firstName, nationality, row.gender == "0"), {"CN", "ENG", "JAP"}},
        {COLUMN_IF(firstName, nationality, row.gender == "1"), {"CN", "ENG", "JAP"}},
        {COLUMN(task, id), {"10001", "10002", "10003", "10004", "10006"}},
        {COLUMN(career, id), {"10001"}},
        {COLUMN(director, directorId), {"10001"}},
        {COLUMN(specialBook, id), {"10001"}},
        {COLUMN(comment, id), {"20000"}},
        {COLUMN(roleTitle, id), {"3"}},
        {COLUMN(gameConfig, id),
         {"BtnScale", "BtnScaleTime", "WindowScale", "WindowScaleTime", "WindowScaleBackTime", "WindowScaleEase"}},
    };
    for (const auto& [column, keys] : required) {
        // The message further down reads column[0], so an empty column has to end the test first.
        ASSERT_FALSE(column.empty()) << "no rows, where " << keys.front() << " is needed";
        const std::set<std::string> present = column.Distinct();
        for (const std::string& key : keys) EXPECT_TRUE(present.contains(key)) << key << " beside " << column[0].where;
    }
}

TEST_F(ShippedTables, EverySiteHasItsRivalsAndATitleThatOpensIt) {
    constexpr size_t rivalsDrawn = 22;
    for (const BookNetSetting& site : Tables().bookNet.list) {
        // Rivals are counted by distinct writer name, so one writer with several books counts
        // once, and rows with weight 0 do not count.
        const Column rivals = COLUMN_IF(bookRank, writerName, row.netId == site.id && ToInt32(row.weight) > 0);
        EXPECT_GE(rivals.Distinct().size(), rivalsDrawn) << site.name;

        // Several titles may unlock the same level, and First takes the earliest in row order.
        // That one must be the title the site itself asks for.
        const auto* title = Tables().roleTitle.First(DataTable::Where(&RoleTitleSetting::unlockNetIndex, site.level));
        ASSERT_TRUE(title) << site.name;
        EXPECT_EQ(title->id, site.requiredRoleTitleId) << site.name;
    }
}

TEST_F(ShippedTables, TaskChainsLinkBothWaysAndEveryTaskIsReached) {
    size_t reached = 0;
    for (const TaskSetting* task : Tables().task.All(DataTable::Where(&TaskSetting::forTaskId, "0"))) {
        // The initial step counts the head of the chain and each pass counts one successor, so a
        // chain of three adds 3.
        for (++reached; task->nextTaskId != "0"; ++reached) {
            const TaskSetting* next = DataTable::FindTaskSetting(ToInt32(task->nextTaskId));
            // The link back also keeps the walk finite: to return to an earlier task, that task
            // would need two predecessors. The assertion must stop the test, as the next lines use
            // the pointer.
            ASSERT_TRUE(next && next->forTaskId == task->id) << "after task " << task->id;
            EXPECT_EQ(next->bigType, task->bigType) << "task " << next->id;
            task = next;
        }
    }
    // Tasks in a closed ring, or behind a predecessor that does not lead to them, are not reached
    // from any head and leave this count short.
    EXPECT_EQ(reached, Tables().task.list.size());
    EXPECT_EQ(COLUMN_IF(task, id, row.bigType == "1" && row.forTaskId == "0").size(), 1u) << "newcomer chains";
}

TEST_F(ShippedTables, TasksAskForWhatTheyShow) {
    for (const TaskSetting& task : Tables().task.list) {
        if (task.targetNum == "-1") continue;
        // The last entry of param is the number shown, so a param of "10002|5" needs a target of
        // 5.
        EXPECT_EQ(task.targetNum, Utf8::Split(task.param, '|').back()) << "task " << task.id;
    }
    // A title takes strictly more fans than its row says.
    for (const RoleTitleSetting& title : Tables().roleTitle.list) {
        if (title.taskId == "0") continue;
        // Comparing the whole list also demands that exactly one task has this id. A title with
        // 1000 fans needs a task whose param is "1001".
        EXPECT_EQ(COLUMN_IF(task, param, row.id == title.taskId).Values(),
                  Texts{std::to_string(ToInt32(title.fans) + 1)})
            << title.title;
    }
}

}  // namespace
