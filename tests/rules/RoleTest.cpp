/*
 * Checks the rules that move a role's figures: energy, inspiration, typing speed, skills, fans,
 * treasures, games, houses and encounters. Most tests set Role, HouseManage or the record
 * directly, call one rule of RoleManager and compare the result at the edges of its range. The
 * fixture stops the clock, so hours pass where a test sets them, and the encounter test starts the
 * clock itself. Some figures live both in Role and in the record, and both must agree.
 */
#include "config/DataTable.h"
#include "records/RecordFile.h"
#include "rules/RulesTest.h"
#include "shell/events/EventCenter.h"
#include "shell/util/PathConstant.h"

namespace {

using RoleTest = RulesTest;

// The first step settles the clock on the starting hour, and the energy is set after it, so the
// result shows the change of a single hour. The remainder makes hour 23 lead to 0.
int EnergyAfterHour(int from, RoleMod mode, int energy) {
    Role::S->NowMod = mode;
    Main::S->SetTime(from);
    Player::Step();
    Role::SetEnegy(energy);
    Main::S->SetTime((from + 1) % 24);
    Player::Step();
    return Role::Enegy();
}

TEST_F(RoleTest, AnHourChangesEnergyByModeAndFurniture) {
    // The loss shrinks with the energy: 3 at 30, 2 at 27 and 1 at 19. The hour that crosses
    // midnight takes nothing.
    constexpr RoleMod work{RoleType::Working, -3};
    EXPECT_EQ(EnergyAfterHour(10, work, 30), 27);
    EXPECT_EQ(EnergyAfterHour(10, work, 27), 25);
    EXPECT_EQ(EnergyAfterHour(10, work, 19), 18);
    EXPECT_EQ(EnergyAfterHour(23, work, 50), 50);

    HouseManage::S->BedLevel = 2;  // 2 an hour.
    HouseManage::S->TVlevel = 4;   // 1 an hour.
    // Sleep adds the bed's 2 to its own 5, so 50 becomes 57, and 98 stops at 100 instead of 105.
    // Rest adds the television's 1 to its 2. Neither mode gains from the other's furniture.
    EXPECT_EQ(EnergyAfterHour(2, {RoleType::Sleep, 5}, 50), 57);
    EXPECT_EQ(EnergyAfterHour(2, {RoleType::Sleep, 5}, 98), 100);
    EXPECT_EQ(EnergyAfterHour(10, {RoleType::Rest, 2}, 50), 53);

    // Running out of energy also ends the writing: the last point goes and the flag must drop with
    // it.
    TheUpdatingBook::UpWriting = true;
    EXPECT_EQ(EnergyAfterHour(10, work, 1), 0);
    EXPECT_FALSE(TheUpdatingBook::UpWriting);
}

TEST_F(RoleTest, RestAtHomeBringsIdeasAndFanLettersBringMore) {
    // Each hour of rest brings 0.05 to 0.2 of an idea, so 21 hours bring one to four.
    const auto gainOver21Hours = [](RoleType mode, int letterBox) {
        Role::S->NowMod = {RoleType::Rest};
        Role::SetLight(0);
        for (int hour = 0; hour < 21 && Role::Light() == 0; ++hour) Role::S->CreaseLight();  // A fresh start.
        HouseManage::S->FansLetterBoxControl = letterBox;
        Role::S->NowMod = {mode};
        Role::SetLight(0);
        for (int hour = 0; hour < 21; ++hour) Role::S->CreaseLight();
        return Role::Light();
    };
    // The third figure is the inspiration that one idea brings at that letter box level. 0 marks a
    // mode that brings none, and it is handled apart because a remainder by 0 is undefined.
    for (const auto& [mode, letterBox, perIdea] : {std::tuple{RoleType::Rest, 0, 1},
                                                   {RoleType::Rest, 1, 5},
                                                   {RoleType::Rest, 2, 15},
                                                   {RoleType::Working, 2, 0},
                                                   {RoleType::Sleep, 0, 0}}) {
        const int gain = gainOver21Hours(mode, letterBox);
        if (perIdea == 0) {
            EXPECT_EQ(gain, 0);
            continue;
        }
        EXPECT_EQ(gain % perIdea, 0) << letterBox;
        EXPECT_THAT(gain / perIdea, testing::AllOf(testing::Ge(1), testing::Le(4))) << letterBox;
    }
}

// The value is held at 0 and written through to the record, so a later load can't bring the debt
// back.
TEST_F(RoleTest, OverspentInspirationIsGoneFromTheRecordToo) {
    Role::SetLight(-5);
    EXPECT_EQ(Role::Light(), 0);
    EXPECT_EQ(Record().propertydata().curlight(), 0);
}

TEST_F(RoleTest, BonusesSpeedUpOnlyARestedTypist) {
    HouseManage::S->DeskLevel = 1;  // 100 words.
    Book().set_strategyid(10002);   // 30 per cent.
    // The figures fit a base of 700 words: (700 + 100) × 1.3 = 1040 at 30 energy. Below that both
    // bonuses drop out and 0.7 of the base is left, 490, and below 20 it is 0.4, 280.
    for (const auto& [energy, speed] : {std::pair{30, 1040}, {29, 490}, {20, 490}, {19, 280}}) {
        Role::SetEnegy(energy);
        EXPECT_EQ(Role::CurSpeed(), speed) << energy;
    }
}

TEST_F(RoleTest, SkillsDriftToTheirTargetsWithinBounds) {
    Record().mutable_propertydata()->set_fakeskill(0, 100);
    // Returns the signed step that one call takes towards the target of 100.
    const auto stepFrom = [this](int skill) {
        Role::skill[0] = skill;
        rules.LerpSkillToFakeSkill(0);
        return Role::skill[0] - skill;
    };
    // The step grows with the gap and has its sign. The strategy doubles it but must not
    // overshoot: from 99 a step of 2 would pass 100, so it stays 1, while from 90 it is 2.
    for (const auto& [gap, plain, persevering] :
         {std::tuple{1, 1, 1}, {10, 1, 2}, {11, 2, 4}, {31, 3, 6}, {-11, -2, -4}}) {
        TheUpdatingBook::S->TypeList = {};
        EXPECT_EQ(stepFrom(100 - gap), plain) << gap;
        TheUpdatingBook::S->TypeList = {StrategyFunctionType::ChiZhiYiHeng};
        EXPECT_EQ(stepFrom(100 - gap), persevering) << gap;
    }
    // The target would be 600 and is held at 550. The skill itself stops at 550 going up and at 1
    // going down.
    rules.AddFakeSkill(0, 500, true);
    EXPECT_EQ(rules.GetFakeSkillVal(0), 550);
    Role::AddSkill(0, 1000);
    EXPECT_EQ(Role::skill[0], 550);
    Role::SubSkill(0, 1000);
    EXPECT_EQ(Role::skill[0], 1);
}

TEST_F(RoleTest, GradesStarsAndGrantsAtTheirEdges) {
    // The upper bound belongs to the lower grade, so 30, 60, 100, 130 and 160 are paired with the
    // number after them.
    for (const auto& [skill, word] : {std::pair{30, "差"},
                                      {31, "较差"},
                                      {60, "较差"},
                                      {61, "一般"},
                                      {100, "一般"},
                                      {101, "不错"},
                                      {130, "不错"},
                                      {131, "较好"},
                                      {160, "较好"},
                                      {161, "好"}}) {
        EXPECT_EQ(rules.Pingji(skill), word) << skill;
    }
    // A star stands for 100 points of the four skills together, rounded up: 100 gives 1, 101 gives
    // 2 and 2200 gives 22.
    for (const auto& [skills, stars] : {std::pair{Role::Skills{0, 0, 0, 0}, 0},
                                        {Role::Skills{25, 25, 25, 25}, 1},
                                        {Role::Skills{25, 25, 25, 26}, 2},
                                        {Role::Skills{550, 550, 550, 550}, 22}}) {
        Role::skill = skills;
        EXPECT_EQ(rules.GetSkillStarCount(), stars) << skills[3];
    }

    Role::skill = {20, 20, 20, 20};
    Role::SetLight(10);
    // The fraction is cut off, not rounded: 2.9 adds 2 to the 10.
    rules.GetProperty(10007, 2.9F, false);
    EXPECT_EQ(Role::Light(), 12);
    Role::SetEnegy(90);
    // 90 and 30 would make 120, so the energy stops at its top of 100.
    rules.GetProperty(10006, 30, false);
    EXPECT_EQ(Role::Enegy(), 100);
    const Role::Skills before = Role::skill;
    // This property must leave all four skills as they were, while 10002 below raises the second
    // one by the full amount.
    rules.GetProperty(10005, 50, false);
    EXPECT_EQ(Role::skill, before);
    rules.GetProperty(10002, 7, false);
    EXPECT_EQ(Role::skill[1], before[1] + 7);

    auto& targets = *Record().mutable_propertydata()->mutable_fakeskill();
    // Adding holds the target at 550 even if the stored one was already above it. Subtracting has
    // no lower bound here: 20 - 600 stays -580, unlike the skill itself.
    for (const auto& [stored, change, add, expected] :
         {std::tuple{545, 10, true, 550}, {560, 1, true, 550}, {20, 600, false, -580}}) {
        targets[2] = stored;
        rules.AddFakeSkill(2, change, add);
        EXPECT_EQ(targets[2], expected) << stored;
    }
    rules.AddFans(-1e9);
    EXPECT_EQ(Role::Fans, 0);
}

// The threshold of 500 is not enough by itself, and a count beyond the highest threshold gives the
// last index, 9.
TEST_F(RoleTest, ATitleNeedsMoreFansThanItsThreshold) {
    EXPECT_EQ(rules.GetRoleTitleSettingIndex(500), 0);
    EXPECT_EQ(rules.GetRoleTitleSettingIndex(501), 1);
    EXPECT_EQ(rules.GetRoleTitleSettingIndex(INT64_MAX), 9);
}

TEST_F(RoleTest, TreasureGainsAddUpFromShardsToTheTop) {
    // Level -1 is the shard stage, which adds nothing to the 600 a role starts with. The first
    // upgrade adds 50, then five add 30 each up to 800, and one more changes nothing. A treasure
    // already held can't be added again, hence the null pointer below.
    RoleData::TreasureData& mask = *rules.AddNewTreasureBySettingId(30001, -1);  // 50, then 30 a level.
    EXPECT_EQ(rules.AddNewTreasureBySettingId(30001, 0), nullptr);
    for (const int money : {600, 650, 680, 710, 740, 770, 800, 800}) {
        EXPECT_EQ(rules.GetInitMoney(), money);
        rules.UpgradeTreasure(mask);
    }
    EXPECT_EQ(mask.extraeffects(0).nextlevelimproveval(), 0);
}

TEST_F(RoleTest, TreasureSumsFollowAReplacedAccountFile) {
    rules.AddNewTreasureBySettingId(30001, 0);
    EXPECT_EQ(rules.GetInitMoney(), 650);
    // The empty account record must be on disk before InitRole is called. The 50 from the treasure
    // then has to vanish, which shows that no sum from the old account is kept.
    ASSERT_TRUE(RecordFile::Write(PathConstant::GetPublicDataPath(), RoleData::PublicData()));
    EventCenter::Call<EventDef::InitRole>(-1);
    EXPECT_EQ(rules.GetInitMoney(), 600);
}

TEST_F(RoleTest, AnEmptyEffectTextIsNoEffect) {
    const std::string folder = Files::DataDir() + "/res/DataTable";
    // The tables are already loaded at this point, so the one-row table takes effect through the
    // reload. Its empty text must give no entry at all, not one filled with zeros.
    Files::Write(folder + "/treasureSetting.json",
                 R"([{"id": "1", "baseEffect": "1:3$2$2$2$2$2", "extraEffect": ""}])");
    DataTable::LoadTableDataFrom(folder);
    EXPECT_EQ(rules.AddNewTreasureBySettingId(1, 0)->extraeffects_size(), 0);
}

TEST_F(RoleTest, AMultipliedPlayIsPaidOnceAndClimbsTheLadderManyTimes) {
    constexpr int game = 10001;  // 10 energy for 12 inspiration; the next level is at 60 and adds 3.
    Role::SetEnegy(100);
    Role::SetLight(0);
    // Six plays in one cost 10 energy once, but count 6 × 10 = 60 towards the level, just enough
    // for the next. The inspiration is 6 × 12 + 1 = 73.
    rules.PlayGame(game, rules.GetPlayGameProficientData(game), rules.GetPlayGameVipData(game), 6, 1);
    EXPECT_EQ(Role::Enegy(), 90);
    EXPECT_EQ(Role::Light(), 73);

    const PlayGameData level = rules.GetPlayGameProficientData(game);
    EXPECT_EQ(level.proficiencyLevel, "幼虫");
    EXPECT_EQ(level.nextLevelNeedStrength, 200);
    EXPECT_FALSE(level.fullStgrength);
    EXPECT_TRUE(rules.GetPlayGameVipData(game).fullVip);
    HouseManage::S->PatControl = 2;  // 20 per cent.
    // The new level makes the award 12 + 3 = 15, and the pet's 20 per cent makes it 18. The empty
    // second argument leaves out any VIP extra.
    EXPECT_EQ(rules.CalcGameAward(game, {}, level).awardCount, 18U);
}

TEST_F(RoleTest, TheMoneySpentOnAGameSetsItsVipLevel) {
    constexpr int game = 10002;  // From 0, 600, 3000 and 12000 spent; 0, 30, 80 and 160 more a play.
    auto& totals = *Record().mutable_curactivitydata()->mutable_gameviplevel();
    // A level is reached at its exact sum: 599 is still level 0 and 600 is level 1. At the top
    // level both bounds are 12000. Difficulty 1 raises the figures by a quarter, so 600 becomes
    // 750 and 30 becomes 37, with the half cut off.
    for (const auto& [difficulty, spent, level, from, to, extra] : {std::tuple{0, 0, 0, 0, 600, 0},
                                                                    {0, 599, 0, 0, 600, 0},
                                                                    {0, 600, 1, 600, 3000, 30},
                                                                    {0, 11999, 2, 3000, 12000, 80},
                                                                    {0, 12000, 3, 12000, 12000, 160},
                                                                    {1, 600, 0, 0, 750, 0},
                                                                    {1, 750, 1, 750, 3750, 37}}) {
        Record().set_difficultyindex(difficulty);
        totals.Clear();
        // The record keeps the sum spent as text, the game's id and the amount with a bar between.
        // Clearing first leaves one entry for the game.
        totals.Add(fmt::format("{}|{}", game, spent));
        const PlayGameData vip = rules.GetPlayGameVipData(game);
        EXPECT_EQ(vip.vipLevel, level) << spent;
        EXPECT_EQ(vip.curLevelNeedMoney, from) << spent;
        EXPECT_EQ(vip.nextLevelNeedMoney, to) << spent;
        EXPECT_EQ(vip.playNeedMoney, extra) << spent;
        EXPECT_EQ(vip.fullVip, level == 3) << spent;
    }
    // Difficulty 1 still holds from the last row above, so level 2 begins at 3750 and not at 3000.
    EXPECT_EQ(rules.GetPlayGameVipDataByLevel(game, 2).curLevelNeedMoney, 3750);
    EXPECT_EQ(rules.GetPlayGameVipDataByLevel(game, 2).maxVip, 3);
    EXPECT_EQ(rules.GetPlayGameVipDataByLevel(game, 7).maxVip, 0) << "a level the game lacks";
}

TEST_F(RoleTest, BuyingTheRentedHouseReturnsItsDepositOnce) {
    Record().set_difficultyindex(1);
    Main::SetMoney(0);
    // From 0 the balance ends at one deposit of 300. The second call finds the house no longer
    // rented and must pay nothing more.
    rules.HoldTheHouseById(10001);
    rules.HoldTheHouseById(10001);
    EXPECT_EQ(Main::Money(), 300);
    EXPECT_FALSE(rules.JudgeIfRentingTheHouseById(10001));
}

TEST_F(RoleTest, AReleasedEncounterShowsNoBubble) {
    RoleData::ActivityData& activity = *Record().mutable_curactivitydata();
    int bubbles = 0;
    // Adding the flag counts the shows and ignores the hides.
    EventCenter::AddListener<EventDef::OnRdmEncounterBtnShowOrHide>(Scene::Life(), [&](bool show) { bubbles += show; });
    // The fixture stopped the clock, and without its flow the missing bubble would prove nothing.
    Main::S->ChangeTimeFlowStatus(GameTimeFlow::Flow);

    // Revoking with nothing pending must be harmless and leave the list empty.
    rules.RevokeRdmEncounter();
    EXPECT_EQ(activity.rdmencountershappend_size(), 0);
    rules.ChargeRdmEncounterByRate(250, EncounterType::Park, false);
    rules.RevokeRdmEncounter();
    Player::Wait(4);
    EXPECT_EQ(bubbles, 0);

    // The same wait now brings a bubble, so the silence above came from the revoking. Two charges
    // still show just one.
    rules.ChargeRdmEncounterByRate(100, EncounterType::Park, false);
    rules.ChargeRdmEncounterByRate(100, EncounterType::Park, false);
    Player::Wait(4);
    EXPECT_EQ(bubbles, 1);
    EXPECT_EQ(activity.additionalencounterrate(), 2);
}

}  // namespace
