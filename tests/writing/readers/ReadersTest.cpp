/*
 * Drives the book panel, the live text and the special book's reader through the running game,
 * mostly by taps, and checks what they show. The fixture writes eleven chapters first, so that
 * there are finished chapters to page through and one in progress to watch. Slides take time, so a
 * test waits after a turn or a switch before it looks at the result. Several tests edit the saved
 * records directly, and do so before opening the reader that is to show the change.
 */
#include "engine/device/Probe.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Utf8.h"
#include "writing/card/UploadingShow.h"
#include "writing/details/BookPanel.h"
#include "writing/readers/CurBookContentPanel.h"
#include "writing/readers/ThemeNovelContentPanel.h"
#include "writing/serial/SerialTest.h"

namespace {

// Looks for the opening of a tag only, so a tag is caught whatever number or field follows it.
bool HasPlaceholder(const std::string& text) {
    return Utf8::Contains(text, "[角色") || Utf8::Contains(text, "[主角");
}

// Can be null once the panel is gone, which is why checks for a closed panel test the pointer
// before IsOpen.
ThemeNovelContentPanel* LiveText() {
    return Scene::Find("ThemeNovelContentPanel").Get<ThemeNovelContentPanel>();
}

}  // namespace

class Readers : public SerialTest {
protected:
    void SetUp() override {
        SerialTest::SetUp();
        // After this the book panel opens on chapter 12, printed as 23 and 24, while the live text
        // is on chapter 13, printed as 25 and 26.
        Setups::WriteChapters(11);
    }
    static const RoleData::NovelCharacterData& Lead() { return Books().curthemenoveldata().allcharacterdata(0); }
    static BookPanel& OpenBookPanel() {
        Player::Tap("btn_openBookContent");
        return *Scene::Find("BookPanel").Get<BookPanel>();
    }
    static ThemeNovelContentPanel& OpenLiveText() {
        // Passing true makes this the player's own request, which also records the wish to keep
        // the text shown.
        UploadingShow::S->ShowThemeNovelContent(true);
        Player::Step();
        return *LiveText();
    }
};

// Both readers show the book's own cast by name, in every chapter a book can reach and in its closing one.
TEST_F(Readers, ShowTheCastByNameAndNoPlaceholder) {
    BookPanel& panel = OpenBookPanel();
    Player::Tap("btn_showNovelContent");
    Player::Expect(Lead().lastname());
    for (const std::string& text : engine::Probe::Texts()) EXPECT_FALSE(HasPlaceholder(text)) << text;

    ThemeNovelContentPanel& live = OpenLiveText();
    bool named = false;
    // Sixty chapters run through all fifty volume parts and ten more that come from the extras.
    for (int chapter = 1; chapter <= 60; ++chapter) {
        for (const bool finishing : {false, true}) {
            const std::string text = live.GetThemeNovelContentByChapter(chapter, finishing);
            EXPECT_FALSE(HasPlaceholder(text)) << chapter;
            // Not every chapter has to mention the lead by full name, so one hit anywhere in the
            // live texts is enough.
            named = named || Utf8::Contains(text, CommonUtil::GetCharacterFullNameByNovelCharacterData(Lead()));
        }
        panel.GetNovelContentByChapter(chapter);
        EXPECT_FALSE(HasPlaceholder(panel.ChapterText())) << chapter;
    }
    // Without this the loop would also pass if placeholders were cut out and no name put in their
    // place.
    EXPECT_TRUE(named);
}

TEST_F(Readers, TheBookPanelOpensOnTheLatestChapter) {
    BookPanel& panel = OpenBookPanel();
    // The label counts printed chapters, two for each chapter of the serial: 12 × 2 = 24.
    Player::Expect("连载24章");
    EXPECT_EQ(panel.CurChapter(), 12);
    EXPECT_TRUE(panel.ChapterText().starts_with("第二十三、二十四章\n\n　　"));
}

TEST_F(Readers, TheLastPageAndChapterSayWhyTheyGoNoFurther) {
    BookPanel& panel = OpenBookPanel();
    Player::Tap("btn_showNovelContent");
    while (panel.FrontPage().CurPageIndex() < panel.FrontPage().PageLength() - 1) {
        panel.NextNovelPage();
        Player::Wait(0.6F);
    }
    const std::string lastPage = panel.FrontPage().Shown();
    // The panel opened on the latest chapter, so there is none to turn to after its last page. A
    // hint appears and the page stays as it was.
    panel.NextNovelPage();
    Player::Until("已到达最后一页！", 3);
    Player::Wait(0.6F);
    EXPECT_EQ(panel.FrontPage().Shown(), lastPage);
    panel.NextNovelChapter();
    Player::Until("没有新的章节了，快去更新吧~", 3);
}

// Pages turn with a slide and a turn during the slide is ignored. A chapter's last page turns to the next chapter,
// and its first page back to the last page of the chapter before.
TEST_F(Readers, PagesTurnOneAtATimeAcrossChapters) {
    BookPanel& panel = OpenBookPanel();
    Player::Tap("btn_showNovelContent");
    // Jumps between chapters need no wait, unlike page turns: two calls in a row go from 12 to 10.
    panel.PreviousNovelChapter();
    panel.PreviousNovelChapter();
    ASSERT_EQ(panel.CurChapter(), 10);
    const std::string tenth = panel.FrontPage().Shown();
    const int pages = panel.FrontPage().PageLength();
    // One turn more than the chapter has room for, so the last one crosses into chapter 11. With
    // three pages the turns go to page 1, page 2 and then page 0 of the next chapter.
    for (int page = 1; page <= pages; ++page) {
        panel.NextNovelPage();
        // If this second call counted as well, the panel would end up beyond the first page of
        // chapter 11.
        panel.NextNovelPage();
        EXPECT_TRUE(panel.IsLocked());
        Player::Wait(0.6F);
        EXPECT_FALSE(panel.IsLocked());
    }
    EXPECT_EQ(panel.CurChapter(), 11);
    EXPECT_EQ(panel.FrontPage().CurPageIndex(), 0);
    EXPECT_TRUE(panel.FrontPage().Shown().starts_with("第二十一、二十二章"));

    panel.PreviousNovelPage();
    Player::Wait(0.6F);
    EXPECT_EQ(panel.CurChapter(), 10);
    EXPECT_EQ(panel.FrontPage().CurPageIndex(), pages - 1);
    // The text kept above is the chapter's first page, so it can only be compared when that is
    // also the last page.
    if (pages == 1) {
        EXPECT_EQ(panel.FrontPage().Shown(), tenth);
    }
}

TEST_F(Readers, AFinishedBookShowsItsStoredScoreAndText) {
    Setups::FinishBook();
    RoleData::FinishBookData& record = RoleDataModel::Instance().ChangeFinishBooks()[0];
    for (const auto& [stored, shown] :
         {std::pair{"8", "8.0"}, std::pair{"无评分", "无评分"}, std::pair{"7.5", "7.5"}}) {
        // A whole number gains a decimal, while a score that is not a number stays as it is.
        record.set_scoerwhenfinish(stored);
        // The panel is handed a copy, yet the tidied score is expected in the stored record too.
        // The copy stays alive until the panel has been closed.
        const RoleData::FinishBookData copy = record;
        PanelMgr::Instance().OpenPanel<BookPanel>(PanelParentType::None, false, &copy, false);
        Player::Step();
        Player::Expect(shown);
        EXPECT_EQ(record.scoerwhenfinish(), shown);
        Scene::Find("BookPanel").Get<BookPanel>()->Close();
    }

    // Keeps the texts of the first three chapters only, so chapter 5 has none and shows the notice
    // for a lost chapter.
    record.mutable_novelcontents()->DeleteSubrange(3, record.novelcontents_size() - 3);
    const RoleData::FinishBookData shortened = record;
    BookPanel& panel = *PanelMgr::Instance().OpenPanel<BookPanel>(PanelParentType::None, false, &shortened, false);
    Player::Step();
    panel.GetNovelContentByChapter(5);
    EXPECT_EQ(panel.ChapterText(), BookPanel::kLostChapter);
    panel.NextNovelChapter();
    Player::Until("已经到达了最后一章！", 3);
    Player::Tap("BookPanel/trans_content/btn_close");

    // With no text left at all, the reader has to open on a message instead of a chapter.
    record.clear_novelcontents();
    const RoleData::FinishBookData wordless = record;
    PanelMgr::Instance().OpenPanel<BookPanel>(PanelParentType::None, false, &wordless, false);
    Player::Wait(3);  // Until the hint has gone.
    Player::Tap("btn_showNovelContent");
    Player::Expect("这本书没有留下正文。");
}

TEST_F(Readers, ACharactersPopularityIsDrawnOnce) {
    OpenBookPanel();
    Player::Tap("BookPanel/trans_content/btn_close");
    // The first opening draws the value and stores it with the character. A second draw would
    // change the lead's popularity each time the book is opened.
    const float drawn = Lead().belikedmodi();
    EXPECT_GT(drawn, 0);
    OpenBookPanel();
    EXPECT_EQ(Lead().belikedmodi(), drawn);
}

TEST_F(Readers, TheLiveTextFollowsTheWritingAndItsModes) {
    ThemeNovelContentPanel& live = OpenLiveText();
    EXPECT_TRUE(live.ChapterText().starts_with("第二十五、二十六章\n　　"));
    EXPECT_TRUE(RoleDataModel::Instance().GetPublicData().publicsetting().alwaysshownovelcontent());

    // Two presses while the knob slides switch once.
    const int mode = live.CurMode();
    Player::Tap("btn_modeSwitch");
    Player::Tap("btn_modeSwitch");
    Player::Wait(0.4F);
    // The two modes are numbered 0 and 1, so 1 - mode is the other one. A second switch would have
    // led back to the first.
    EXPECT_EQ(live.CurMode(), 1 - mode);
    Player::Expect(live.CurMode() == ThemeNovelContentPanel::kCarefulMode ? "严谨模式" : "快速模式");

    // Closing by hand clears the wish to see it; the role page closes it and keeps the wish.
    Player::Tap("btn_topClose");
    EXPECT_FALSE(LiveText() && LiveText()->IsOpen());
    EXPECT_FALSE(RoleDataModel::Instance().GetPublicData().publicsetting().alwaysshownovelcontent());
    OpenLiveText();
    // Leaving for the role page must not touch the wish, or coming back to the book page would not
    // reopen the text.
    Player::Tap("btn_roleTag");
    EXPECT_FALSE(LiveText() && LiveText()->IsOpen());
    Player::Tap("btn_bookTag");
    ASSERT_TRUE(LiveText() && LiveText()->IsOpen());
}

// In careful mode time stands still at a page's end until the player reads on, and closing releases it too.
TEST_F(Readers, CarefulReadingStopsTimeAtAPageEnd) {
    ThemeNovelContentPanel& live = OpenLiveText();
    Player::Wait(0.4F);
    live.SwitchMode(ThemeNovelContentPanel::kCarefulMode);
    Player::Wait(0.4F);
    // Even with no hours to spread the text over, careful mode has to halt at a page end.
    live.InitNovelContent({.usedHours = 0, .totalHours = 0, .speed = 100});
    live.Page().ContinueScrolling();
    Player::WaitUntil([&live] { return live.TimeBlocked(); }, "the first page end");
    EXPECT_FALSE(live.Page().Shown().empty());
    Player::Expect("读下一页");
    // The nudge to read on is held back at first and shows only after the player has waited about
    // three seconds.
    EXPECT_FALSE(Scene::Find("obj_anim_continuePlz"));
    EXPECT_GT(PanelMgr::Instance().GetBlockTimeFlowCount(), 0);
    Player::Wait(3.2F);
    EXPECT_TRUE(Scene::Find("obj_anim_continuePlz"));

    // Reading on types the next page, whose end stops time again.
    const int page = live.Page().CurPageIndex();
    Player::Tap("btn_continue");
    // Both conditions are needed: straight after the tap the stop from the old page may still be
    // in force, so the page must have moved on as well.
    Player::WaitUntil([&live, page] { return live.TimeBlocked() && live.Page().CurPageIndex() > page; },
                      "the next page end");
    Player::Tap("btn_downClose");
    // Zero means that nothing holds time any more, neither this panel nor another.
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), 0);
}

TEST_F(Readers, ABookWithoutANovelSaysSoOnlyWhenAsked) {
    Books().mutable_curthemenoveldata()->set_themenovelid(0);
    // With the wish set, returning to the book page tries to bring the text back by itself. That
    // attempt has to stay silent, and only the direct request below gets the message.
    RoleDataModel::Instance().GetPublicData().mutable_publicsetting()->set_alwaysshownovelcontent(true);
    Player::Tap("btn_roleTag");
    Player::Tap("btn_bookTag");
    Player::ExpectAbsent("老存档的老书");
    UploadingShow::S->ShowThemeNovelContent(true);
    Player::Until("老存档的老书没有小说内容", 3);

    // A novel id is set again, so that the flag for a custom character is the only thing left to
    // refuse the text.
    Books().mutable_curthemenoveldata()->set_themenovelid(10001);
    Books().mutable_curthemenoveldata()->set_isselfcust(true);
    UploadingShow::S->ShowThemeNovelContent(true);
    Player::Until("自定义角色的小说目前版本是没有内容的哦！", 3);
    EXPECT_FALSE(LiveText() && LiveText()->IsOpen());
}

// A writer faster than the site's chapter has no hours to spread the text over: it all shows at once.
TEST_F(Readers, AChapterShorterThanAnHourShowsAtOnce) {
    Books().set_curgousitime(0);
    // One word less than an hour's work, with no thinking time before it, leaves not even one full
    // hour.
    Book().Zishu = Role::CurSpeed() - 1;
    ThemeNovelContentPanel& live = OpenLiveText();
    live.Page().ContinueScrolling();
    Player::Wait(0.5F);
    EXPECT_TRUE(live.Page().IsForced());
    // A forced page index stands one past the last page, so it equals the page count.
    EXPECT_EQ(live.Page().CurPageIndex(), live.Page().PageLength());
    EXPECT_TRUE(live.Page().BaseText().ends_with(live.Page().Shown()));
    // An empty string also counts as an ending of any text, so the length has to be checked too.
    EXPECT_GT(Utf8::Length(live.Page().Shown()), 20U);
}

TEST_F(Readers, TheOperationBarSlidesInAndOut) {
    BookPanel& panel = OpenBookPanel();
    Player::Tap("btn_showNovelContent");
    Player::Tap("btn_showNovelOperation");
    Player::Wait(0.4F);
    EXPECT_FALSE(panel.IsLocked());
    // The bar must leave its own buttons within reach once it has slid in.
    EXPECT_TRUE(Player::CanTap("btn_showNovelNextPage"));
    Player::Tap("btn_hideNovelOperation");
    Player::Wait(0.4F);
    EXPECT_FALSE(Scene::Find("trans_novelOperation"));
}

// The special book has five texts; the reader never goes past the serial's chapter.
TEST_F(Readers, TheSpecialBookOpensAtTheSerialsChapter) {
    struct Case {
        int chapter;
        const char* label;
        bool left, right;
    };
    // Chapter 12 lies beyond the five texts and opens the fifth. The right button still shows
    // there, but ShowNext stays on the same text.
    for (const Case c :
         {Case{3, "第三章", true, false}, Case{12, "第五章", true, true}, Case{1, "第一章", false, false}}) {
        Book().Chapter = c.chapter;
        CurBookContentPanel& panel = *PanelMgr::Instance().OpenPanel<CurBookContentPanel>(PanelParentType::None);
        Player::Step();
        Player::Expect(c.label);
        EXPECT_EQ(bool(Scene::Find("btn_left")), c.left) << c.chapter;
        EXPECT_EQ(bool(Scene::Find("btn_right")), c.right) << c.chapter;
        panel.ShowNext();
        Player::Step();
        Player::Expect(c.label);
        panel.Close();
    }
}

TEST_F(Readers, ANovelWithoutCreditsSaysSo) {
    RoleData::ThemeNovelData& story = *Books().mutable_curthemenoveldata();
    // The novel's row is kept as JSON inside the story, so it has to be parsed, changed and
    // written back before the panel opens.
    auto novel = TableRow::FromJson<ThemeNovelSetting>(story.themenovelsettingjson()).value();
    novel.writerName.clear();
    story.set_themenovelsettingjson(TableRow::ToJson(novel));
    OpenBookPanel();
    Player::Tap("btn_thanksTips");
    Player::Until("当前小说鸣谢内容为空", 3);
}

// The readers' comment strip makes room for the live text and comes back when it closes.
TEST_F(Readers, TheCommentStripRisesForTheLiveText) {
    const Node strip = Scene::Find("FansComment");
    Player::Tap("btn_roleTag");
    // Measured on the role page, where the live text is closed, so this is the strip's resting
    // place.
    const Vec2 home = strip.Position();
    const Vec2 size = strip.Size();
    Player::Tap("btn_bookTag");
    ASSERT_TRUE(LiveText() && LiveText()->IsOpen());
    EXPECT_EQ(strip.Position().y, home.y + 104);
    Player::Tap("btn_topClose");
    EXPECT_EQ(strip.Position().y, home.y);
    EXPECT_EQ(strip.Size().x, size.x);
    EXPECT_EQ(strip.Size().y, size.y);
}

TEST(DraftText, TheDraftsFirstChapterCanBeWatchedToo) {
    Setups::StartDraft();
    // With the wish off, the book page does not open the text by itself, and the button below has
    // to do it.
    RoleDataModel::Instance().GetPublicData().mutable_publicsetting()->set_alwaysshownovelcontent(false);
    Player::Tap("btn_bookTag");
    Player::Tap("btn_showThemeNovelContent");
    ASSERT_TRUE(LiveText() && LiveText()->IsOpen());
    EXPECT_TRUE(LiveText()->ChapterText().starts_with("第一、二章\n　　"));
    EXPECT_FALSE(HasPlaceholder(LiveText()->ChapterText()));
}
