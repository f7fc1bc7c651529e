#include "writing/drafting/TheCreating.h"
#include "writing/serial/Milestones.h"
#include "writing/serial/SerialTest.h"

namespace {

TheUpdateingBookItem& Serial() {
    return *TheUpdatingBook::Running();
}

// The contract and the shelf come as soon as a chapter is out, whatever the score and the readers.
void OfferEarly(int siteId) {
    for (const int id : {Milestones::kContract, Milestones::kShelf}) {
        auto& row = const_cast<SignConditionSetting&>(*DataTable::FindSignConditionSetting(id));
        row.netId = std::to_string(siteId);
        row.chapterNum = "1";
        row.GoalScore = "0";
        row.kanGuo = "0";
    }
}

// Lets hours pass until the chapter that is being written is out.
void WriteTheChapter() {
    const int chapter = Serial().Chapter;
    for (int hour = 0; hour < 48 && Serial().Chapter == chapter; ++hour) Setups::PassHours(1);
    ASSERT_EQ(Serial().Chapter, chapter + 1);
}

// The first score has its own scene, which leads on to the next chapter when it closes.
void SitThroughTheFirstScore() {
    Setups::DismissNotices();
    // Its button does nothing until the score has been read out.
    Player::WaitUntil(
        [] {
            if (!Scene::Find("E_Scoer(Clone)")) return true;
            if (Player::CanTap("E_Scoer(Clone)/btn_close")) Player::Tap("E_Scoer(Clone)/btn_close");
            return false;
        },
        "the first score", 60);
}

// Pages through the editor's notice until it says so.
void ReadOnUntil(const std::string& text) {
    Player::WaitUntil(
        [&text] {
            if (Player::Sees(text)) return true;
            if (Player::CanTap("NpcDialog/btn_next")) Player::Tap("NpcDialog/btn_next");
            return false;
        },
        text, 30);
}

// Opens the newest letter from the phone and signs it.
void SignTheNewestLetter() {
    Setups::DismissNotices();
    if (Player::Sees("更新完成，是否写下一章？")) Player::Tap("ToggleHintPanel/btn_emptyClose");
    Player::Tap("btn_openCellPhonePanel");
    Player::Tap("btn_mail");
    Player::Tap(Scene::Find("LetterScroll/grid").Child(0).Require("btn"));
    Player::Tap("btn_sign");
    Player::Wait(1);
    Player::Tap("Hetong(Clone)/Paper1/btn_close");
    Player::Tap("btn_mailBack");
    Player::Tap("btn_homeBar");
    Setups::DismissNotices();
}

}  // namespace

// A new player's book, by the buttons a player presses: the theme, the preparation, the draft, the site, a strategy,
// the inspiration, the contract and the shelf, then on to the finish and its reward.
TEST(WholeBook, FromItsThemeToItsFinishingReward) {
    Setups::StartRole();
    Role::SetLight(500);
    Player::Tap("btn_createNew");
    Player::Tap("type0/img");
    Player::Tap("theme0/img");
    Player::Tap("btn_create");
    Setups::DismissNotices();
    Player::Tap("btn_rdmBookName");
    Player::Tap("btn_confirmUpload");
    Setups::DismissNotices();
    EXPECT_TRUE(TheCreating::Drafting);

    Player::Tap("btn_Draft");
    const int hours = TheCreating::S->daGaoGouSiTime + TheCreating::S->daGaoWriteTotalTime;
    Setups::PassHours(hours);
    EXPECT_EQ(TheCreating::S->PPS, TheCreating::S->daGaoWriteTotalTime);
    Player::Tap("btn_Draft");
    Player::Tap("UploadTo");
    Player::Until("已经开始连载", 3);
    ASSERT_TRUE(TheUpdatingBook::Running());
    const std::string name = Serial().Name;
    OfferEarly(WritingDesk::Books().curnetsettingid());

    Setups::DismissNotices();
    ChooseTheStrategyByTaps();
    EXPECT_FALSE(TheUpdatingBook::S->TypeList.empty());
    EXPECT_EQ(WritingDesk::Books().remaincelvechapter(), 5);

    const int inspiration = Role::Light();
    Player::Tap("LightCost(Clone)/Image/btn_confirm");
    EXPECT_LT(Role::Light(), inspiration);
    WriteTheChapter();
    EXPECT_EQ(Serial().Sign1, SignStage::kOffered);
    SitThroughTheFirstScore();
    Setups::DismissNotices();
    Player::Tap("LightCost(Clone)/EmptyC");
    SignTheNewestLetter();
    EXPECT_EQ(Serial().Sign1, SignStage::kSigned);

    // The paper of the next letter can be signed too, although the last one was closed signed.
    Player::Tap("btn_Draft");
    Player::Tap("LightCost(Clone)/Image/btn_confirm");
    WriteTheChapter();
    EXPECT_EQ(Serial().Sign2, SignStage::kOffered);
    SignTheNewestLetter();
    EXPECT_EQ(Serial().Sign2, SignStage::kSigned);

    Setups::WriteChapters(48);
    Player::Tap("btn_createNew");
    Player::Tap("完结本书");
    Player::Until("确定要完结吗？", 3);
    Player::Tap("确定");
    EXPECT_EQ(Serial().End, Serial().Chapter + 1);
    Setups::WriteChapters(1);

    const int64_t money = Main::Money();
    const int printed = 2 * Serial().Chapter;
    WritingDesk::SetWriterMode(RoleType::Rest);
    Player::Tap("btn_Draft");
    Player::Until("撒花！", 3);
    Player::Until("《" + name + "》已经顺利完本，共" + std::to_string(printed) + "章", 5);
    ReadOnUntil("可以获得完本奖励");
    EXPECT_GT(Main::Money(), money);
    EXPECT_FALSE(TheUpdatingBook::Uploading);
    ASSERT_EQ(WritingDesk::Books().finishbookdatalist_size(), 1);
    Setups::DismissNotices();
    Player::Until("完本奖励！", 3);
    EXPECT_TRUE(Scene::Find("BookPanel"));
}
