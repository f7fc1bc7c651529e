/*
 * Checks that the numbers in the shipped tables keep the limits and relations that the game's
 * rules count on. The fixture reloads the tables before each test. Most tests walk the rows of a
 * table, turn cells into numbers with Ints and Sum, and name the row in a trace, so one run
 * reports every row that is off.
 */
#include <algorithm>
#include <map>
#include <numeric>

#include "content/ShippedTables.h"
#include "shell/util/EnumUtil.h"

namespace {

using CommonUtil::ToInt32;

// "1|3|5" becomes 1, 3, 5.
std::vector<int> Ints(const std::string& list, char separator = '|') {
    std::vector<int> numbers;
    for (const std::string& entry : Utf8::Split(list, separator)) numbers.push_back(ToInt32(entry));
    return numbers;
}

int Sum(const std::vector<int>& numbers) {
    return std::accumulate(numbers.begin(), numbers.end(), 0);
}

// Card rolls, upgrades and the theme choice all assume this roster.
TEST_F(ShippedTables, ThemesFormTheirRoster) {
    std::map<std::string, int> byRarity;
    for (const FitSetting& theme : Tables().fit.list) {
        SCOPED_TRACE("theme " + theme.id + " " + theme.themeName);
        // A rarity seen for the first time starts from 0. The whole map is compared at the end, so
        // a theme with any other rarity fails too.
        ++byRarity[theme.rarity];
        EXPECT_GE(Utf8::Length(theme.themeName), 2u);
        EXPECT_LE(Utf8::Length(theme.themeName), 5u);
        const std::vector<int> levels = Ints(theme.level);
        EXPECT_EQ(levels.front(), 1);
        // The count must exceed this: at least six levels for rarity 1, four for rarity 2 and one
        // for the rest.
        const size_t above = theme.rarity == "1" ? 5 : theme.rarity == "2" ? 3 : 0;
        EXPECT_GT(levels.size(), above) << "common themes climb highest";
    }
    EXPECT_EQ(byRarity, (std::map<std::string, int>{{"1", 10}, {"2", 5}, {"3", 3}}));
}

// A site's rating comes from the stars the writer brings, so every star count up to the top must find a site.
TEST_F(ShippedTables, SitesTakeEveryRatingAndOutpaceTheFastestWriter) {
    constexpr int starsAtMost = 27;
    constexpr int starsThatMustFit = 22;
    constexpr int startingSpeed = 700;

    // An upper bound on writing speed, built from the best Pad plus the full sum of the treasure
    // and ability bonuses.
    int topSpeed = startingSpeed;
    // Pads replace one another, so the best one counts: buffs of 100 and 300 give 1000, not 1100.
    // This loop has to come before the sums below, because max compares with the bare starting
    // speed plus the buff.
    for (const auto* pad : Tables().furniture.All(DataTable::Where(&FurnitureSetting::name, "Pad"))) {
        topSpeed = std::max(topSpeed, startingSpeed + ToInt32(pad->buff));
    }
    for (const TreasureSetting& treasure : Tables().treasure.list) {
        // Joining both effects with | makes one list of them. An empty effect leaves a piece
        // without a colon, which the size check drops.
        for (const std::string& line : Utf8::Split(treasure.baseEffect + "|" + treasure.extraEffect, '|')) {
            const Texts parts = Utf8::Split(line, ':');
            // The numbers for the single levels add up: "12:10$20$30" raises the speed by 60.
            if (parts.size() == 2 && parts[0] == "12") topSpeed += Sum(Ints(parts[1], '$'));
        }
    }
    for (const GoldFingerSetting& ability : Tables().goldFinger.list) {
        if (ability.type == "12") topSpeed += Sum(Ints(ability.numAddPerLevel));
    }

    std::vector<std::pair<int, int>> capacities;
    std::set<int> levels;
    for (const BookNetSetting& site : Tables().bookNet.list) {
        SCOPED_TRACE("site " + site.name);
        levels.insert(ToInt32(site.level));
        EXPECT_GT(ToInt32(site.users), 0);
        EXPECT_EQ(ToInt32(site.users) % 10'000, 0);
        EXPECT_EQ(ToInt32(site.words) % 100, 0);
        EXPECT_GT(ToInt32(site.words), topSpeed) << "a chapter would take less than an hour";
        for (const int stars : Ints(site.starCount)) EXPECT_LE(stars, starsAtMost);
        const std::vector<int> range = Ints(site.recommendCapacity);
        // A cell that is not a pair gives no range, and the sweep below goes on without it.
        if (range.size() == 2) capacities.emplace_back(range[0], range[1]);
    }
    EXPECT_EQ(Tables().bookNet.list.front().level, "0");
    // A set, so sites may share a level, but none from 0 to 6 may be missing.
    EXPECT_EQ(levels, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));

    // The sweep needs the ranges by rising low end; in table order a later range could look like a
    // gap.
    std::ranges::sort(capacities);
    // The lowest star count not yet covered, as a range excludes its high end. After 1|5 it is 5,
    // so 5|9 joins on and 6|9 would leave 5 stars without a site.
    int reached = 1;
    for (const auto& [low, high] : capacities) {
        EXPECT_LE(low, reached) << "no site recommends " << reached << " stars";
        reached = std::max(reached, high);
    }
    EXPECT_GT(reached, starsThatMustFit);
}

TEST_F(ShippedTables, RowsKeepTheBoundsTheirRulesAssume) {
    for (const DirectorSetting& director : Tables().director.list) {
        SCOPED_TRACE("director " + director.name);
        const int first = ToInt32(director.initStar);
        EXPECT_TRUE(1 <= first && first <= ToInt32(director.starLimit) && ToInt32(director.starLimit) <= 7);
        EXPECT_LT(ToInt32(director.initLowestPiaof), ToInt32(director.initHighestPiaof));
        const size_t specialities = Utf8::Split(director.initSpeciality, '|').size();
        EXPECT_TRUE(1 <= specialities && specialities <= 4);
        for (const std::string& outcome : {director.lowerPiaofComment, director.higherPiaofComment,
                                           director.normalPiaofComment, director.levelUpComment}) {
            // A comment has halves split by $, and each half has lines split by |. The blank check
            // is on the half, the limit of 60 on the line.
            for (const std::string& half : Utf8::Split(outcome, '$')) {
                EXPECT_FALSE(Utf8::IsBlank(half)) << outcome;
                for (const std::string& line : Utf8::Split(half, '|')) EXPECT_LE(Utf8::Length(line), 60u) << line;
            }
        }
    }
    // Function 9 and 12 act only when a strategy holds them for good, and a draw must not repeat the fixed one.
    for (const StrategySetting& strategy : Tables().strategy.list) {
        const Texts drawn = Utf8::Split(strategy.rdmFunction, '|');
        // A fixed function counts as one of the three: "4" needs two more to draw from, while "0"
        // or an empty cell needs three.
        EXPECT_GE(drawn.size() + (strategy.function == "0" || strategy.function.empty() ? 0 : 1), 3u)
            << "strategy " << strategy.id;
        for (const std::string& never : {strategy.function, std::string("9"), std::string("12")}) {
            EXPECT_FALSE(std::ranges::count(drawn, never)) << "strategy " << strategy.id << " draws " << never;
        }
    }
    for (const CommentSetting& comment : Tables().comment.list) {
        const bool redPacket = comment.comtype == "redBagGood" || comment.comtype == "redBagBad";
        // Holds both ways: a red packet type must carry the flag, and no other type may.
        EXPECT_EQ(comment.isRedBag == "1", redPacket) << "comment " << comment.id;
    }
    for (const HouseSetting& house : Tables().house.list) {
        SCOPED_TRACE("house " + house.name);
        // The level 9 house is bought with a loan time of 120 and no deposit; the others take a
        // deposit and have -1 as loan time.
        const bool bought = house.level == "9";
        EXPECT_EQ(house.loanTime, bought ? "120" : "-1");
        EXPECT_EQ(ToInt32(house.depositPrice) > 0, !bought);
        EXPECT_GE(ToInt32(house.buff), 150);
        EXPECT_GT(ToInt32(house.requiredTime), 8);
    }
    for (const RoleTitleSetting& title : Tables().roleTitle.list) {
        SCOPED_TRACE("title " + title.title);
        // Weights are shares of one hundred, as in "50|30|20".
        EXPECT_EQ(Sum(Ints(title.redBagWeight)), 100);
        EXPECT_GT(ToInt32(title.offlineEarnMoneyParam), 0);
        EXPECT_EQ(title.offlineEarnLightParam, title.offlineEarnMoneyParam);
        EXPECT_GE(ToInt32(title.getThemeParam), 1);
    }
}

// A task of these types is done by an event rather than a count; 0 would finish at once.
TEST_F(ShippedTables, TasksCountOnlyWhatCanBeCounted) {
    const std::set<std::string> byEvent = {"5", "6", "7", "8", "9", "10", "11", "103", "106", "120", "129", "130"};
    const std::set<std::string> unreachable = {"7", "104", "118", "122", "126"};
    for (const TaskSetting& task : Tables().task.list) {
        SCOPED_TRACE("task " + task.id + " " + task.name);
        EXPECT_FALSE(unreachable.contains(task.type));
        EXPECT_NE(task.targetNum, "0");
        // The equality works in both directions: an event task must have -1, and a counted task
        // must not.
        EXPECT_EQ(task.targetNum == "-1", byEvent.contains(task.type));
    }
}

// Choosing one part of a bound pair picks the other at the same position, so a pair comes in equal numbers.
TEST_F(ShippedTables, BoundAvatarPartsComeInPairs) {
    for (const int gender : {0, 1}) {
        // Tail is the upper end of the loop, so a type numbered after it would not be visited.
        for (int type = 0; type <= static_cast<int>(CharacterCustType::Tail); ++type) {
            const auto part = static_cast<CharacterCustType>(type);
            const CharacterCustType bound = EnumUtil::GetBindingType(part, gender);
            if (bound == CharacterCustType::None) continue;
            // Compares the sizes alone; which part stands at which position is not checked.
            EXPECT_EQ(DataTable::GetCharacterCustSettingsByTypeAndGender(part, gender).size(),
                      DataTable::GetCharacterCustSettingsByTypeAndGender(bound, gender).size())
                << "gender " << gender << ", types " << type << " and " << static_cast<int>(bound);
        }
    }
}

}  // namespace
