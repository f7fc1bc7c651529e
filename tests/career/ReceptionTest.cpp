/*
 * Plays out how a writer's work is received in the running game: comments on the strip, red
 * packets, stored tips, contract letters and ranking rows. Each test lets Setups put the shared
 * singletons into a known state, then changes that state directly or taps through Player and
 * Script, and reads the result from the records or from the scene's nodes. Order matters within a
 * test: a role or serial has to be running before it is changed, and the strip must roll before
 * its comments and packets can be counted.
 */
#include <gmock/gmock.h>

#include "career/comments/CommentPools.h"
#include "career/comments/FansComment.h"
#include "career/letters/LetterManerge.h"
#include "career/rankings/WriterRangeMoonCardSingleView.h"
#include "career/tips/TipRecords.h"
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rewards/awards/AwardData.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ObjectPoolSingle.h"
#include "shell/util/CommonUtil.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

using enum CommentPool;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

int Waiting() {
    return RoleManager::Instance().GetTotalToReceiveRedBagCount();
}

// Hands out the live field by reference, so a later Tips()[0] shows what taps have changed in the
// meantime.
const auto& Tips() {
    return RoleDataModel::Instance().GetRecordData().replycommentdata();
}

// Lets the strip take some steps while the game's hour stands.
void Roll(int steps) {
    // Set so high that no hour turns during the waits. Roll does not put the old value back, so it
    // stays in force for the rest of the test.
    Main::sleepTime = 1e6F;
    // The wait grows with the steps and a fixed tail follows: Roll(2) takes 4.1 + 0.6 = 4.7,
    // Roll(12) takes 24.6 + 0.6 = 25.2.
    Player::Wait(2.05F * static_cast<float>(steps));
    Player::Wait(0.6F);
}

// Takes the id from the first title's config cell, so the tests follow the table instead of a
// fixed number. Neither the title list nor the split cell may be empty, since front() on an empty
// container is undefined.
int Packet() {
    return CommonUtil::SplitCfgOneDepth(DataTable::RoleTitleList().front().redBagId).front();
}

TEST(Comments, ThePoolFollowsTheBooksSituation) {
    TheUpdateingBookItem& book = Setups::StartSerial();
    // Sets the four values that steer the choice, then collects the distinct pools of 300 draws,
    // enough to make missing a possible one very unlikely. The std::set sorts by enum value, which
    // lets ElementsAre name the pools in a fixed order.
    const auto drawn = [&](int chapter, int end, double score, int hoursSilent) {
        book.Chapter = chapter;
        book.End = end;
        book.GoalScoer = score;
        RoleDataModel::Instance().GetBookData().set_timefromlastupdate(hoursSilent);
        std::set<CommentPool> pools;
        for (int draw = 0; draw < 300; ++draw) pools.insert(FansComment::s->pools.Choose(book));
        return pools;
    };
    // The opening chapters outrank the silence: 99 hours is far beyond what brings InUrge further
    // down, yet only the two opening pools are drawn.
    EXPECT_THAT(drawn(2, -1, 5, 99), ElementsAre(InBegin, InFirstBook));
    // One chapter before its End a book draws from a single ending pool, and with the score held
    // at 5 its length decides which: 19 of 20 is bad, 49 of 50 good, 50 of 51 perfect.
    EXPECT_THAT(drawn(19, 20, 5, 0), ElementsAre(InEndBad));
    EXPECT_THAT(drawn(49, 50, 5, 0), ElementsAre(InEndGood));
    EXPECT_THAT(drawn(50, 51, 5, 0), ElementsAre(InEndPerfect));
    // Both limits are tried from either side: a score of exactly 6 already belongs to the
    // MoreThan6 pools and 5.9 does not, while 24 silent hours bring no InUrge and 25 do.
    EXPECT_THAT(drawn(10, -1, 6, 24), ElementsAre(CurTheme, GoodMoreThan6, BadMoreThan6, Middle));
    EXPECT_THAT(drawn(10, -1, 5.9, 25), ElementsAre(CurTheme, GoodLessThan6, BadLessThan6, Middle, InUrge));
    EXPECT_THAT(drawn(50, -1, 6, 0), AllOf(Contains(NovelFinishedChapter), Not(Contains(NovelExtraChapter))));
    EXPECT_THAT(drawn(51, -1, 6, 0), Contains(NovelExtraChapter));
}

TEST(Comments, ALeadsGenderIsAskedOnlyOfABookWithACast) {
    TheUpdateingBookItem& book = Setups::StartSerial();
    book.GoalScoer = 6;
    // Held by reference because Contains(&aboutHim) below compares addresses; a copy of the row
    // would never be found in a pool.
    const CommentSetting& aboutHim = *DataTable::FindCommentSetting(20253);  // About a male lead.
    // Guards the premise: should the table's row change, the checks below would prove nothing
    // about gender.
    ASSERT_EQ(aboutHim.characterGenderRestriction, "0");
    // Builds the pools anew on each call, so every check sees the cast as it stands then. The pool
    // is returned by value and outlives the temporary CommentPools.
    const auto offered = [&] { return CommentPools(book)[GoodMoreThan6]; };

    RoleData::ThemeNovelData& novel = *RoleDataModel::Instance().GetBookData().mutable_curthemenoveldata();
    novel.set_themenovelid(1);
    // An empty cast leaves the restriction unasked and the row is offered; a first character of
    // gender 1 shuts it out, and changing that same character to 0 lets it back in.
    novel.clear_allcharacterdata();
    EXPECT_THAT(offered(), Contains(&aboutHim));
    novel.add_allcharacterdata()->set_gender(1);
    EXPECT_THAT(offered(), Not(Contains(&aboutHim)));
    novel.mutable_allcharacterdata(0)->set_gender(0);
    EXPECT_THAT(offered(), Contains(&aboutHim));
}

TEST(Comments, TheStripRunsOnlyWhileASerialDoes) {
    const auto shown = [] { return static_cast<bool>(Scene::Find("slot5/bubble")); };
    Setups::StartRole();
    Roll(2);
    EXPECT_FALSE(shown());

    Setups::StartSerial({.prepared = false});  // With no cast, a comment about the lead's gender still fits.
    Roll(2);
    EXPECT_TRUE(shown());
    Setups::FinishBook();
    Roll(2);
    EXPECT_FALSE(shown());
}

TEST(Comments, ARedPacketIsPaidOnceAndThanked) {
    Setups::StartSerial();
    // Passes just the hours left until midnight: from 9 o'clock that would be 15.
    Setups::PassHours(24 - Main::TimeShow());  // The new day brings a packet.
    Setups::DismissNotices();
    Roll(12);
    // Asserted rather than expected, because Tips()[0] below would read past the end of an empty
    // record.
    ASSERT_EQ(Waiting(), 1);
    ASSERT_EQ(Tips().size(), 1);
    // MatchesRegex has to match the whole stamp, so nothing may follow the last digits.
    EXPECT_THAT(Tips()[0].timestr(), testing::MatchesRegex("1-2-0:[0-9]+"));

    const std::int64_t before = Main::Money();
    Script::Run("tap btn_receiveAllRedBag\ntap btn_reply\nexpect 墨小白：");
    // Copied out of the live record, so the text given at the first tap can be compared with what
    // the record holds after the second.
    const std::string reply = Tips()[0].replycomment();
    Script::Run("tap btn_reply\ntap 收下心意\ntap GetAwardPanel/btn_emptyClose");
    // Compared as a difference, since the role may own money already. Tapping the reply twice must
    // still pay the tip's amount a single time.
    EXPECT_EQ(Main::Money() - before, static_cast<std::int64_t>(Tips()[0].awardcount()));
    EXPECT_EQ(Tips()[0].replycomment(), reply);
    EXPECT_EQ(reply.find('['), reply.npos);
    EXPECT_FALSE(Player::CanTap("btn_receiveAllRedBag"));
    EXPECT_TRUE(Main::TimeFlow);
}

TEST(Comments, TheDailyPacketWaitsWhileTwentyLieUnopened) {
    Setups::StartSerial();
    ItemManager::Instance().GetItem(Packet(), 20, false);
    FansComment::s->nextCommentHaveRedBag = true;
    Roll(8);
    // Twenty is the limit: the packet asked for by the flag is held back, or the count would be
    // 21.
    EXPECT_EQ(Waiting(), 20);
    ItemManager::Instance().LoseItem(Packet(), 2, false);
    Roll(8);
    // The held packet is not lost but comes once there is room: 20 - 2 + 1 = 19. A count of 20
    // would mean that two had come.
    EXPECT_EQ(Waiting(), 19);
}

TEST(Tips, RewardsWithoutASerialOrEnoughReadersStillGetTheirRows) {
    Setups::StartRole();
    // Five rewards more than there are ranked readers, so the last tips have no reader of their
    // own rank and must still get a name.
    const size_t count = DataTable::ReaderRankList().size() + 5;
    const auto tips = TipRecords::WithRewards(std::vector(count, AwardData(AwardType::Item, 10001, 8)));
    ASSERT_EQ(tips.size(), count);
    EXPECT_EQ(tips.front().fanscomment(), "消息已过期。");
    EXPECT_FALSE(tips.back().readername().empty());
    TipRecords::Store(tips);
    // The record ends up with 20 rows however long the list of tips is; the rank list must hold at
    // least 15 readers for the test to reach that.
    EXPECT_EQ(Tips().size(), 20);
}

TEST(Letters, OneContractAfterAnotherCanBeSigned) {
    const TheUpdateingBookItem& book = Setups::StartSerial();
    LetterManerge::S->LetterNew(10001, "豆芽小站", 10001);
    // The second letter carries no seal, so yingzhang must be gone when it is shown after the
    // sealed one.
    LetterManerge::S->LetterNew(10003, "春雨", LetterManerge::kNoSeal);
    LetterManerge::S->OpenLetterList(Node::Create("mail", Scene::Find("Canvas/Panel")));

    Script::Run("tap 豆芽小站编辑部\nexpect 《长夜行舟》");
    EXPECT_TRUE(Scene::Find("yingzhang"));
    Script::Run("tap btn_sign\ntap btn_sign\nwait 2\ntap Paper1/btn_close");
    Setups::DismissNotices();
    EXPECT_EQ(book.Sign1, SignStage::kSigned);
    // A signed letter opens again and says so, and the next one is picked without closing it.
    // Letter 10001 is tracked in Sign1 and letter 10003 in Sign3.
    Script::Run("tap 豆芽小站编辑部\nexpect 该合同已签约\ntap 春雨出版社");
    EXPECT_FALSE(Scene::Find("yingzhang"));
    Player::Tap("btn_sign");
    EXPECT_EQ(book.Sign3, SignStage::kSigned);
}

TEST(Rankings, ARowWritesItsPlaceAndTicketsAndOnlyTheSerialsOpensTheProfile) {
    Setups::StartSerial();
    Setups::DismissNotices();
    const Node grid = Node::Create("ranking", Scene::Find("Canvas/Panel"));
    struct Case {
        MoonCardRangeData row;
        std::string title, tickets;
        bool opensProfile;
    };
    for (const auto& [row, title, tickets, opensProfile] : {
             // The cases sit on the edges of the formats. Place 98 is written plainly and 99 gets
             // a ">". Tickets take one comma before the last three digits and no second one, so
             // 1234567 becomes 1234,567. A finished book of the role's own opens no profile. The
             // case that does open it comes last, so its panel cannot be found by another case.
             Case{{.range = 1, .bookName = "春山记", .count = 999}, "1.春山记", "999", false},
             Case{{.range = 98, .bookName = "春山记", .count = 1000, .isRole = true, .isFinished = true},
                  "98.春山记",
                  "1,000",
                  false},
             Case{{.range = 99, .bookName = "长夜行舟", .count = 1'234'567, .isRole = true},
                  ">99.长夜行舟",
                  "1234,567",
                  true},
         }) {
        const Node view =
            PanelMgr::Instance()
                .OpenSingle<WriterRangeMoonCardSingleView>(ObjectPoolSingle::WriterRangeMoonCardSingleView, grid, row)
                ->node;
        EXPECT_EQ(Text(view.Search("txt_bookName")).Get(), title);
        EXPECT_EQ(Text(view.Search("txt_count")).Get(), tickets);
        EXPECT_EQ(view.Search("moonCardTittle").IsActive(), row.range == 1);
        if (row.isRole) Player::Tap(view.Search("obj_bg_Role"));
        // One step gives a tapped row the chance to open its panel before the scene is searched.
        Player::Step();
        EXPECT_EQ(static_cast<bool>(Scene::Find("WiKiPanel")), opensProfile) << title;
        PanelMgr::Instance().CloseAllSingle(grid);
    }
}

}  // namespace
