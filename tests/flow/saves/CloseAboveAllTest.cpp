#include <functional>

#include "../FlowTest.h"
#include "career/auction/AuctionPanel.h"
#include "career/ceremony/E_Jiang.h"
#include "career/letters/LetterManerge.h"
#include "career/movie/DirectorChoosePanel.h"
#include "career/movie/MovieSummaryPanel.h"
#include "engine/device/Desktop.h"
#include "engine/device/Probe.h"
#include "home/encounters/QuickTimeEventPanel.h"
#include "platform/ads/ADController.h"
#include "platform/ads/VideoCard.h"
#include "platform/identity/IdentifyPanel.h"
#include "playtest/Process.h"
#include "playtest/Script.h"
#include "shell/guides/Guide.h"
#include "shell/notices/EventMake.h"
#include "writing/serial/Milestones.h"
#include "writing/serial/TheUpdateingBookItem.h"

using namespace FlowTest;

namespace {

namespace Desktop = engine::Desktop;

constexpr const char* answers[] = {"返回游戏", "不保存退出", "保存并退出"};

// A screen the close button may be pressed on: how the game gets there, the text it shows, and how a continued game
// comes back to it.
struct Screen {
    const char* name;
    std::function<void()> reach;
    const char* shows;
    std::function<void()> comeBack;
    bool firstScore = false;            // Its scene's reveal is still to come.
    const char* comesBackAs = nullptr;  // What a continued game shows, if not `shows`.
};

void ShowHintAgain(GuideId id) {
    Guide::S->Guides.at(static_cast<size_t>(Guide::GetGuideIndex(id))) = 0;
}

// Pages through the editor's notice on screen by taps, as long as it lasts.
void PageThrough() {
    for (int tap = 0; tap < 20 && Player::CanTap("NpcDialog/btn_next"); ++tap) {
        Player::Tap("NpcDialog/btn_next");
        Player::Wait(0.5F);
    }
}

// A serial whose readers have just earned it its first score, announced as at the end of a chapter.
void AnnounceFirstScore() {
    TheUpdateingBookItem& serial = Setups::StartSerial();
    Setups::DismissNotices();
    serial.GoalScoer = 7.5;
    serial.SetUsers(50);
    Milestones::Check(serial);
}

const Screen screens[] = {
    {"the editor's welcome", [] { Setups::StartRole({.skipTutorial = false}); }, "我是你的责任编辑琪琪", [] {}},
    {"a later editor page, over the new book's window",
     [] {
         Setups::StartRole({.skipTutorial = false});
         Player::Until("我是你的责任编辑琪琪");
         Setups::DismissNotices();
         Player::Until("开一本新书吧");
         Player::Tap("btn_createNew");
     },
     "开书第一步", [] { Player::Tap("btn_createNew"); }},
    {"the menu's first-visit hint",
     [] {
         Setups::StartRole();
         ShowHintAgain(GuideId::LeftPopUp);
         Player::Tap("菜单");
     },
     "这里是菜单", [] { Player::Tap("菜单"); }},
    {"the gold finger's first-visit hint",
     [] {
         Setups::StartRole();
         ShowHintAgain(GuideId::FirstOpenGoldFingerPanel);
         Player::Tap("就绪");
     },
     "欢迎来到金手指", [] { Player::Tap("就绪"); }},
    {"the first score's notice", AnnounceFirstScore, "首个评分已经出来了", [] {}, true},
    {"the first score's scene, before its reveal",
     [] {
         AnnounceFirstScore();
         PageThrough();
     },
     "平均：", [] {}, true, "首个评分已经出来了"},
};

// Presses the close button, and checks that the question stands in front with every answer in reach, and that the
// screen beneath takes no tap.
void AskToClose() {
    Player::CloseWindow();
    Player::Wait(0.5F);
    for (const char* answer : answers) EXPECT_TRUE(Player::CanTap(answer)) << answer << " is covered";
    EXPECT_FALSE(Player::CanTap("NpcDialog/btn_next")) << "the editor's page takes taps under the question";
}

// After the first score's notice, its scene counts and reveals the score, and 听听点评 brings the editor's verdict.
void ExpectTheRevealAfterTheNotice() {
    PageThrough();
    Player::Until("平均：");
    Player::WaitUntil([] { return Player::Sees("评分：7.5") && !Player::Sees("正在评分"); }, "the score", 30);
    Player::Tap("听听点评");
    Player::Until("首个评分终于出来了");
}

void ContinueTheGame() {
    Setups::Launch();
    StartNew::S->GoaheadGame();
    Player::Wait(0.1F);
    if (!RoleDataModel::Instance().InitOk) throw Player::Failure("the game did not continue");
}

}  // namespace

// Whatever window, notice or hint is up, the close button's question stands above it and takes the taps, and each
// answer does what it says: back in the game the page is where it was and goes on as before; leaving unsaved leaves
// every file as it was; a game saved there comes back to the same page, and a one-time scene is still to come.
TEST(CloseAboveAll, TheQuestionStandsAboveEveryNoticeAndEachAnswerKeepsWhatItSays) {
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        for (const char* answer : answers) {
            SCOPED_TRACE(answer);
            const bool saved = answer == answers[2];
            ASSERT_TRUE(Process::RunApart([&] {
                screen.reach();
                Player::Until(screen.shows);
                Files::FinishBackground();
                const SlotFolder::Contents before = SlotFiles(0);
                const int hour = Main::TimeShow();
                AskToClose();
                Player::Tap(answer);
                Player::Wait(0.5F);
                if (answer != answers[0]) {
                    EXPECT_TRUE(Desktop::QuitRequested());
                    Files::FinishBackground();
                    if (!saved) {
                        EXPECT_TRUE(SlotFiles(0) == before) << "leaving unsaved changed the save";
                    }
                    return;
                }
                EXPECT_FALSE(Desktop::QuitRequested());
                Player::ExpectAbsent("不保存退出");
                Player::Expect(screen.shows);
                EXPECT_EQ(Main::TimeShow(), hour);
                if (!screen.firstScore) {
                    PageThrough();
                    EXPECT_FALSE(EventMake::S->IsOnScreen()) << "the page could not be turned on to its end";
                    return;
                }
                ExpectTheRevealAfterTheNotice();
                // Seen now, so it is saved as announced.
                SaveAndQuit();
                Files::FinishBackground();
                EXPECT_THAT(SlotFiles(0).at(SlotFolder::serialFile), testing::HasSubstr(R"("Getscoer":1)"));
            }));
            if (!saved) continue;
            EXPECT_TRUE(Process::RunApart([&] {
                ContinueTheGame();
                screen.comeBack();
                Player::Until(screen.comesBackAs ? screen.comesBackAs : screen.shows);
                if (screen.firstScore) ExpectTheRevealAfterTheNotice();
            }));
        }
    }
}

// A notice that comes while the question asks waits beneath nothing: it comes only once the player is back.
TEST(CloseAboveAll, ANoticeThatComesWhileTheQuestionAsksWaitsForTheAnswer) {
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole();
        AskToClose();
        EventMake::S->CreatTongzhi(EventMake::Pages{"稿子写完了吗？"}, {}, EventIndex::none, false, {},
                                   NPCType::bianji);
        Player::Wait(2);
        Player::ExpectAbsent("稿子写完了吗");
        EXPECT_FALSE(EventMake::S->IsOnScreen());
        Player::Tap("返回游戏");
        Player::Until("稿子写完了吗");
        PageThrough();
        EXPECT_FALSE(EventMake::S->IsBusy());
        EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), 0);
    }));
}

// The rewarded video stands still under the question, asked once and again in one launch, and back in the game it
// plays to its end and pays.
TEST(CloseAboveAll, TheVideoWaitsUnderTheQuestion) {
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole();
        Setups::DismissNotices();
        ADController::S->UserOptToWatchAd(ADRewardType::SuperOfflineEarnAward, "", "", FreeADItemType::Work);
        Player::Until("秒后获得奖励");
        for (const char* asked : {"first", "again"}) {
            SCOPED_TRACE(asked);
            AskToClose();
            Player::Wait(VideoCard::seconds * 2);
            for (const char* answer : answers) EXPECT_TRUE(Player::CanTap(answer)) << answer << " is covered";
            Player::Tap("返回游戏");
            EXPECT_TRUE(Player::CanTap("btn_skipVideo")) << "the video went on under the question";
        }
        const int watched = Prefs::GetInt(ADController::totalWatchedKey);
        Setups::WatchVideo();
        EXPECT_EQ(Prefs::GetInt(ADController::totalWatchedKey), watched + 1);
    }));
}

// A save that fails under the question tells so in front of it, even when the close button is pressed again, and the
// question is there again behind the warning.
TEST(CloseAboveAll, AWarningThatAnAnswerBringsStandsAboveTheQuestion) {
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole();
        Setups::PassHours(2);
        ShowHintAgain(GuideId::Start);
        Guide::S->GuideCharge(GuideId::Start);
        Player::Until("我是你的责任编辑琪琪");
        AskToClose();
        Files::SetGate([](const std::string&) { return false; });
        Player::Tap("保存并退出");
        Player::Wait(0.5F);
        Files::SetGate({});
        EXPECT_FALSE(Desktop::QuitRequested());
        Player::Until("警告");
        // The close button pressed again asks nothing new, and the warning stays in front.
        Player::CloseWindow();
        Player::Wait(0.5F);
        Player::Tap("知道了");
        Player::Wait(0.5F);
        for (const char* answer : answers) EXPECT_TRUE(Player::CanTap(answer)) << answer << " is covered";
    }));
}

// What the player plays against the clock, and a one-time scene, stand still under the question, and back in the game
// go on from where they were: the auction's hammer does not fall unseen, the signing's time and the timing pointer do
// not run out, and neither the score, the ceremony nor the film's account goes on to its end.
TEST(CloseAboveAll, WhatIsPlayedAgainstTheClockWaitsUnderTheQuestion) {
    const struct {
        const char* name;
        std::function<void()> reach;
        const char* control;  // Takes taps for as long as the play goes on, if anything does.
        const char* over;     // Shows once it is over, or has gone on.
    } plays[] = {
        {"the auction",
         [] {
             Setups::StartSerial({.siteLevel = 3});
             Setups::DismissNotices();
             LetterManerge::S->LetterNew(10004, "环宇", LetterManerge::kNoSeal);
             LetterManerge::S->OpenLetterList(Node::Create("mail", Scene::Find("Canvas/Panel")));
             Script::Run("tap 环宇视频\ntap btn_sign\ntap btn_offer");
         },
         "btn_offer", "收下奖励"},
        {"the signing",
         [] {
             Setups::StartSerial({.siteLevel = 2});
             Setups::DismissNotices();
             EventMake::S->CreatTongzhi(EventMake::Pages{"签售会就要开始了！"}, {}, EventIndex::signingSale, false, {},
                                        NPCType::bianji);
             Player::Until("签售会就要开始了");
             Setups::DismissNotices();
             Player::Tap("hitButton");
         },
         "hitButton", "查看战果"},
        {"the timing pointer",
         [] {
             Setups::StartRole();
             PanelMgr::Instance().OpenPanel<QuickTimeEventPanel>(PanelParentType::None);
             Player::Wait(0.5F);
             Player::Tap("btn_start");
         },
         "btn_stop", "奖励"},
        {"the first score's scene",
         [] {
             AnnounceFirstScore();
             PageThrough();
             Player::Until("平均：");
         },
         nullptr, "评分：7.5"},
        {"the ceremony",
         [] {
             Setups::StartSerial();
             Setups::DismissNotices();
             E_Jiang::RefreshMoonCardRankList();
             EventMake::S->CreatTongzhi(EventMake::Pages{"今天是月度奖颁发的日子！"}, {}, EventIndex::awardCeremony,
                                        false, {}, NPCType::bianji);
             Player::Until("今天是月度奖颁发的日子");
             Setups::DismissNotices();
             Player::Until("欢迎来到");
         },
         nullptr, "我们下次再见"},
        {"the film's summary",
         [] {
             Setups::StartSerial();
             Setups::DismissNotices();
             RoleData::MovieData& movie = *RoleDataModel::Instance().GetBookData().mutable_moviedata();
             *movie.mutable_curdirectordata() = *RoleDataModel::Instance().FindDirectorDataById(10001);
             movie.set_curmoviebudget(1'000'000);
             PanelMgr::Instance().OpenPanel<MovieSummaryPanel>(PanelParentType::None, 15'000'000,
                                                               std::vector<AwardData>{});
             Player::Wait(0.5F);
         },
         nullptr, "收下分成"},
    };
    for (const auto& play : plays) {
        SCOPED_TRACE(play.name);
        ASSERT_TRUE(Process::RunApart([&] {
            play.reach();
            AskToClose();
            Player::Wait(120);
            Player::ExpectAbsent(play.over);
            for (const char* answer : answers) EXPECT_TRUE(Player::CanTap(answer)) << answer << " is covered";
            Player::Tap("返回游戏");
            if (play.control) {
                EXPECT_TRUE(Player::CanTap(play.control)) << "the play went on under the question";
            }
            Player::ExpectAbsent(play.over);
        }));
    }
}

// A film's premiere, a contract's signing and a number being typed stand still under the question, whatever the
// player presses meanwhile and whatever the answer: the takings count, the pen and the field are where they were, and
// back in the game each goes on from there.
TEST(CloseAboveAll, ThePremiereTheSigningAndAFieldStandStillUnderTheQuestion) {
    const auto textOf = [](const char* name) { return Text(Scene::Find(name)).Get(); };
    const struct {
        const char* name;
        std::function<void()> reach;
        std::function<std::string()> seen;  // What the player sees of it.
        std::function<void()> goesOn;       // Back in the game, from where it stood.
    } plays[] = {
        {"the premiere",
         [] {
             TheUpdateingBookItem& book = Setups::StartSerial({.type = 7, .siteLevel = 2});
             Setups::DismissNotices();
             Main::SetMoney(2'000'000);
             book.Sign5 = SignStage::kSigned;
             PanelMgr::Instance().OpenPanel<DirectorChoosePanel>(PanelParentType::None);
             Script::Run("wait 0.5\ntap 雷大炮\ndrag slider_investment 150 0\ntap btn_confirm\ntap btn_ok");
             EventMake::S->CreatTongzhi({"《" + book.Name + "》的同名电影已经上映了。"}, {}, EventIndex::moviePremiere,
                                        false, {}, NPCType::bianji);
             Setups::DismissNotices();
             Player::Wait(4);  // In the hall, with the count under way.
         },
         [&] { return textOf("txt_piaof"); },
         [&] {
             // The first 散场 ends the count, which leaves the scene up with its last figure.
             const std::string counted = textOf("txt_piaof");
             Player::Tap("散场");
             EXPECT_TRUE(Player::CanTap("散场")) << "the count had ended under the question";
             const std::string last = textOf("txt_piaof");
             EXPECT_NE(last, counted);
             Player::Wait(1);
             EXPECT_EQ(textOf("txt_piaof"), last);
         }},
        {"the signing",
         [] {
             Setups::StartSerial();
             LetterManerge::S->LetterNew(10001, "豆芽小站", 10001);
             LetterManerge::S->OpenLetterList(Node::Create("mail", Scene::Find("Canvas/Panel")));
             Script::Run("tap 豆芽小站编辑部\ntap btn_sign\ntap btn_sign\nwait 0.5");
         },
         [] {
             const Node pen = Scene::Find("Paper1/Pen");
             return fmt::format("{} {:.3f}", pen.IsActive(), Scene::Find("Paper1/PenSign1").Alpha());
         },
         [] {
             EXPECT_TRUE(Scene::Find("Paper1/Pen").IsActive()) << "the signature was finished under the question";
             Player::Wait(2);
             EXPECT_FALSE(Scene::Find("Paper1/Pen").IsActive());
             EXPECT_EQ(Scene::Find("Paper1/PenSign1").Alpha(), 1);
         }},
        {"the 实名认证 number",
         [] {
             Setups::StartRole();
             Setups::DismissNotices();
             PanelMgr::Instance().OpenPanel<IdentifyPanel>(PanelParentType::None);
             Script::Run("wait 0.5\ntap input_num\ntype 1101051990");
         },
         [] { return Input(Scene::Find("input_num")).Get(); },
         [] {
             Script::Run("type 03\nkey backspace");
             EXPECT_EQ(Input(Scene::Find("input_num")).Get(), "11010519900");
         }},
    };
    for (const auto& play : plays) {
        SCOPED_TRACE(play.name);
        for (const char* answer : answers) {
            SCOPED_TRACE(answer);
            ASSERT_TRUE(Process::RunApart([&] {
                play.reach();
                Files::FinishBackground();
                const SlotFolder::Contents before = SlotFiles(0);
                AskToClose();
                const std::string seen = play.seen();
                Player::Wait(1);
                for (const char* key : {"backspace", "select-all", "a", "escape"}) engine::Probe::Key(key);
                EXPECT_FALSE(engine::Probe::Type("5")) << "a field beneath the question takes text";
                Player::Wait(4);
                EXPECT_EQ(play.seen(), seen) << "it went on under the question";
                Player::Tap(answer);
                Player::Wait(0.5F);
                if (answer != answers[0]) {
                    EXPECT_TRUE(Desktop::QuitRequested());
                    Files::FinishBackground();
                    if (answer == answers[1]) {
                        EXPECT_TRUE(SlotFiles(0) == before) << "leaving unsaved changed the save";
                    }
                    return;
                }
                EXPECT_FALSE(Desktop::QuitRequested());
                play.goesOn();
            }));
        }
    }
}
