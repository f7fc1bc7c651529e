/*
 * Plays through the notices a running game shows: spoken pages with their queue and event scenes,
 * hints, toasts, ticker lines, thoughts, a carousel and a particle effect. A spoken notice blocks
 * game time until its pages and any scene after them are done, so most checks compare the block
 * count and the busy state after different ways of ending. The helpers say pages, tap, and close
 * scenes, while the player steps frames in between. The fixture starts a role and clears its
 * opening notices before each test.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "flow/clock/Main.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/dialogs/CommonHintPanel.h"
#include "shell/effects/GetItemParticle.h"
#include "shell/guides/Guide.h"
#include "shell/notices/E_Base.h"
#include "shell/notices/EventMake.h"
#include "shell/notices/MessageText.h"
#include "shell/notices/ThinkandCom.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/pools/ResourceManager.h"
#include "shell/startup/Game.h"
#include "shell/util/PathConstant.h"

namespace {

class Notices : public testing::Test {
protected:
    void SetUp() override {
        Setups::StartRole();
        Setups::DismissNotices();
        // An empty sheet stands in for the event scenes.
        EventMake::S->Events.fill("Kit/View");
    }

    static void Say(const EventMake::Pages& pages, int scene = EventIndex::none, Action action = {}) {
        EventMake::S->CreatTongzhi(pages, {}, scene, false, std::move(action), NPCType::bianji);
    }
    static void TapScreen() { Player::TapAt({0, 0}); }
    static int Blocks() { return PanelMgr::Instance().GetBlockTimeFlowCount(); }
    static Node OpenScene() { return Scene::Find("Events").Child(0); }

    static void CloseScene() {
        const Node scene = OpenScene();
        // The event component is added if the sheet has none. It has to report the close before
        // the node is destroyed, because it goes away with the node.
        scene.GetOrAdd<E_Base>()->CloseEvent();
        scene.Destroy();
    }
    static void ReadToTheEnd() {
        // The condition also does the work: on each check it presses the notice once, which
        // completes or turns a page, until nothing is on screen.
        Player::WaitUntil(
            [] {
                if (EventMake::S->IsOnScreen()) EventMake::S->TongzhiPre->Clseo();
                return !EventMake::S->IsOnScreen();
            },
            "the last page");
    }
};

TEST_F(Notices, TapsWaitForTheSpeakerThenCompleteAndTurnThePages) {
    // Long enough to be still in the middle of typing when the test looks at it after 0.35
    // seconds.
    const std::string first = "这是很长很长的第一页，一个字一个字地打出来，要打上好一会儿才能打到句号。";
    int finished = 0;
    Say({first, "第二页"}, EventIndex::none, [&] { ++finished; });
    // Joins the queue behind the first notice. Both together hold one time block, which lasts
    // until the queue is empty.
    Say({"排队的一页"});
    EXPECT_EQ(Blocks(), 1);

    // Comes before the speaker has arrived and must be ignored. If it counted, the first page
    // would already be complete after the wait.
    EventMake::S->TongzhiPre->Clseo();
    Player::Wait(0.35F);
    EXPECT_FALSE(Player::Sees(first));
    EXPECT_FALSE(Main::TimeFlow);
    // The first tap completes the page that is being typed and the next one turns it.
    TapScreen();
    Player::Expect(first);
    TapScreen();
    Player::Until("第二页");
    Player::Wait(0.1F);
    // The second page is still showing, so the callback has to wait. It runs when the notice's own
    // last page is closed, without waiting for the queued notice.
    EXPECT_EQ(finished, 0);
    TapScreen();
    Player::Until("排队的一页");
    Player::Wait(0.4F);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Blocks(), 1);
    TapScreen();
    EXPECT_EQ(Blocks(), 0);
    EXPECT_TRUE(Main::TimeFlow);
}

TEST_F(Notices, TimeIsReleasedInEveryClosingOrder) {
    // Two moments of queueing times six orders of reading, closing the scene and closing the
    // question make twelve runs.
    for (const bool queuedBeforeTheScene : {true, false}) {
        std::array steps{0, 1, 2};
        do {
            SCOPED_TRACE(fmt::format("{} {}{}{}", queuedBeforeTheScene, steps[0], steps[1], steps[2]));
            Say({"颁奖了"}, EventIndex::awardCeremony);
            if (queuedBeforeTheScene) Say({"还有", "一件事"});
            // The comma operator presses the notice on each check and then reports whether the
            // scene has appeared.
            Player::WaitUntil([] { return EventMake::S->TongzhiPre->Clseo(), bool(OpenScene()); }, "the scene");
            if (!queuedBeforeTheScene) Say({"还有", "一件事"});
            auto* question = PanelMgr::Instance().OpenPanel<CommonHintPanel>(PanelParentType::None, HintData{});
            // One block belongs to the notice and its scene, the other to the question.
            EXPECT_EQ(Blocks(), 2);

            for (const int step : steps) {
                if (step == 0) ReadToTheEnd();
                if (step == 1) CloseScene();
                if (step == 2) question->Close();
                Player::Step();
            }
            // Step 0 returns at once if no page is on screen at that moment, so a last read picks
            // up whatever appeared after it.
            ReadToTheEnd();
            EXPECT_EQ(Blocks(), 0);
            // The steps start sorted, so the loop meets all six orders. It ends when the next
            // permutation wraps around to the sorted one.
            EXPECT_FALSE(EventMake::S->IsBusy());
        } while (std::ranges::next_permutation(steps).found);
    }
}

TEST_F(Notices, NeitherABadSceneNorAFailingCallbackNorLeavingFreezesTime) {
    Say({"颁奖了"}, EventIndex::awardCeremony);
    Player::WaitUntil([] { return EventMake::S->TongzhiPre->Clseo(), bool(OpenScene()); }, "the scene");
    // Destroys the scene without the usual close, so the block has to be released by noticing that
    // the scene is gone.
    OpenScene().Destroy();
    Player::Wait(0.1F);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_FALSE(EventMake::S->IsBusy());

    // Joins an index that has no scene with a callback that throws. Together they must leave one
    // defect and no time block.
    Say({"没有这个场景"}, 99, [] { throw std::runtime_error("callback"); });
    Player::Wait(1);
    EventMake::S->TongzhiPre->Clseo();
    EXPECT_EQ(Log::TakeDefects().size(), 1U);
    EXPECT_EQ(Blocks(), 0);

    Say({"说到一半"});
    // Leaves in the middle of a page: the data is cleared and the scene loaded again, and the
    // block of the unread notice must not survive.
    RoleDataModel::Clear();
    Scene::Load(Game::gameScene);
    Player::Wait(0.1F);
    EXPECT_EQ(Blocks(), 0);
}

TEST_F(Notices, AHintShowsOnceAndCountsOnlyWhenRead) {
    int followed = 0;
    // Forgets the hints already shown, so that the first charge really speaks.
    Guide::S->Guides.clear();
    Guide::S->GuideCharge(GuideId::LandLadyIntro, [&] { ++followed; });
    Player::Expect("邓阿姨");
    // Being on screen is not enough. The hint is recorded once its pages have been read, so an
    // interrupted one can come again.
    EXPECT_FALSE(Guide::S->HasShown(GuideId::LandLadyIntro));
    ReadToTheEnd();
    Guide::S->GuideCharge(GuideId::LandLadyIntro, [&] { ++followed; });
    EXPECT_FALSE(EventMake::S->IsBusy());
    // The second charge shows nothing, and over both charges the follow-up has run once.
    EXPECT_EQ(followed, 1);
}

TEST_F(Notices, ThePremiereIsAnnouncedOnceAtMidnightOfItsDay) {
    RoleData::MovieData& movie = *RoleDataModel::Instance().GetBookData().mutable_moviedata();
    movie.set_isshowing(true);
    movie.set_name("长夜");
    movie.set_showday(Main::Day);
    movie.set_showmoon(Main::Moon);
    EventMake::S->Bevent[EventIndex::moviePremiere] = true;
    // The day already matches but the hour does not, so a frame must pass without an announcement.
    Player::Step();
    EXPECT_FALSE(EventMake::S->IsBusy());

    Main::S->SetTime(0);
    Player::Until("《长夜》的同名电影已经上映了", 3);
    ReadToTheEnd();
    CloseScene();
    // The clock has barely moved since midnight, so this frame would repeat the announcement if it
    // had not been marked as made.
    Player::Step();
    EXPECT_FALSE(EventMake::S->IsBusy());
}

TEST_F(Notices, OneToastAtATimeAndTickerLinesInTurn) {
    Tongzhi::S->CreatTongzhi("提示甲");
    Tongzhi::S->CreatTongzhi("提示乙");
    MessageText::S->CreatMessage("新闻甲");
    MessageText::S->CreatMessage("新闻乙");
    Player::Expect("提示甲");
    Player::ExpectAbsent("提示乙");

    const Node lines = Scene::Find("MessageText/trans_txtParent");
    Player::Wait(3.5F);
    // The first ticker line has gone and the second has followed it, so one line is present at a
    // time.
    EXPECT_EQ(lines.ChildCount(), 1);
    Player::Expect("新闻乙");
    Tongzhi::S->CreatTongzhi("提示丙");
    Player::Expect("提示丙");
}

TEST_F(Notices, LowEnergyIsRemarkedOnceEachWay) {
    const auto count = [](const char* line) { return std::ranges::count(ThinkandCom::S->Tstring, line); };
    // 29 brings the remark, 28 must not repeat it and 30 is not yet a recovery. That takes 31, so
    // a value resting on the limit does not make the remarks alternate.
    for (const int energy : {29, 28, 30}) {
        Role::SetEnegy(energy);
        Player::Step();
    }
    EXPECT_EQ(count("效率下降！"), 1);
    EXPECT_EQ(count("效率回升"), 0);
    Role::SetEnegy(31);
    Player::Step();
    EXPECT_EQ(count("效率回升"), 1);
}

TEST_F(Notices, AtBedtimeTheNewestThoughtIsOfBed) {
    Setups::PassHours(22 - Main::TimeShow());
    const std::array<std::string, 3>& lines = ThinkandCom::S->Tstring;
    Player::Step();
    EXPECT_EQ(lines.back(), "Lay了！");
    // A copy is needed because the name above refers to the live array, which would compare equal
    // to itself.
    const std::array<std::string, 3> once = lines;
    Player::Step();
    EXPECT_EQ(lines, once);
    // Pushes the bedtime thought out of the newest place. The next frame adds it again, which
    // shows that just the newest line is compared and older copies do not count.
    ThinkandCom::S->Addthink("");
    Player::Step();
    EXPECT_EQ(lines, (std::array<std::string, 3>{"Lay了！", "", "Lay了！"}));
}

TEST_F(Notices, ThoughtsAreDrawnFromTheWholeListAndMayComeAgainAtOnce) {
    const auto drafting =
        nlohmann::json::parse(*ResourceManager::GetText("Think.json")).at("drafting").get<std::set<std::string>>();
    Setups::StartDraft();
    Player::Tap("btn_Draft");
    // A slow clock, so that the draft outlasts many thoughts.
    Main::S->ChangeTimeFlow(3600);
    std::set<std::string> thought;
    bool repeated = false;
    // The draws are random, so the loop stops as soon as both goals are met and gives up after
    // 200.
    for (int draw = 0; draw < 200 && !(repeated && thought.size() > 5); ++draw) {
        Player::Wait(2.5F);
        std::vector<std::string> lines;
        std::ranges::copy_if(ThinkandCom::S->Tstring, std::back_inserter(lines),
                             [&](const std::string& line) { return drafting.contains(line); });
        thought.insert(lines.begin(), lines.end());
        // Sorting puts equal thoughts next to each other, which the search for neighbours needs. A
        // match means the same thought stands in the bubble twice.
        std::ranges::sort(lines);
        repeated = repeated || std::ranges::adjacent_find(lines) != lines.end();
    }
    EXPECT_TRUE(repeated) << "a thought still in the bubble never came again";
    EXPECT_GT(thought.size(), 5U);
}

TEST(Carousel, SnapsToTheNextCardAndWrapsBothWays) {
    const Node carousel = Node::Instantiate("Notices/Carousel");
    carousel.SetName("carousel");
    carousel.SetWorldPosition({0, 0});
    const Node row = carousel.Find("trans_grid");
    row.SetWidth(3 * 375);
    // The centers lie at -375, 0 and 375 within a row three cards wide.
    for (const float place : {-1.0F, 0.0F, 1.0F}) Node::Create("card", row).SetPosition({place * 375, 0});

    // Waits out the snap and returns the index of the card within 2 units of the center. If no
    // card has settled there the result is 3, which fits no expected value.
    const auto cardAfterDrag = [&](float right) {
        Player::Drag("carousel", right, 0);
        Player::Wait(0.6F);
        const std::vector<Node> cards = row.Children();
        return std::ranges::find_if(cards, [](Node card) { return std::abs(card.WorldPosition().x) < 2; }) -
               cards.begin();
    };
    for (const int expected : {1, 2, 0, 1}) EXPECT_EQ(cardAfterDrag(-100), expected);
    // Starts from card 1, where the drags to the left ended; going from 0 to 2 is the wrap in this
    // direction.
    for (const int expected : {0, 2, 1, 0}) EXPECT_EQ(cardAfterDrag(100), expected);
}

TEST_F(Notices, SparksReachTheirTargetAndTheEffectReturnsToItsPool) {
    auto& pools = ObjectPoolManager::Instance();
    const Node from = Node::Create("from");
    const Node to = Node::Create("to");
    to.SetWorldPosition({150, 400});
    const Node effect =
        pools.GetObjcectFromPool(ObjectPoolSingle::Particle_GetLight, PathConstant::particle_getLight, true);
    // All sparks have to arrive within the first two seconds. The effect itself stays out longer
    // and is back among the temporary objects after about four.
    effect.Get<GetItemParticle>()->Init(from, from, to, 20);
    Player::Wait(2);
    EXPECT_TRUE(Particles(effect.Find("particleSys")).Live().empty());
    Player::Wait(2.1F);
    EXPECT_EQ(pools.Count(ObjectPoolSingle::Particle_GetLight, true), 1);
}

}  // namespace
