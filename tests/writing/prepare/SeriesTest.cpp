/*
 * Plays whole books from draft to finish, to check that what is chosen in the preparation dialog
 * survives into the serial, the finished list and the reader's pages. DraftAndOpenPreparation and
 * Upload cover the steps around the dialog, and each test fills in the dialog between them. The
 * order is fixed: a sequel needs a finished book to follow, and a draft can be uploaded once its
 * plan is confirmed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/device/Probe.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Utf8.h"
#include "writing/details/BookPanel.h"
#include "writing/drafting/TheCreating.h"
#include "writing/prepare/NewBookPreparePanel.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"

namespace {

using WritingDesk::Books;

// A new draft of the escort theme, prepared by taps in the dialog that the draft button opens.
void DraftAndOpenPreparation() {
    Setups::StartDraft({.type = 0, .theme = 10002, .prepared = false});
    // Sets the written hours to the full amount, so the tap on the draft button opens the dialog
    // instead of starting hours of work.
    TheCreating::S->PPS = TheCreating::S->daGaoWriteTotalTime;
    Player::Tap("btn_Draft");
    Player::Wait(0.5F);
    Setups::DismissNotices();
    Player::Expect("筹备新书");
}

// The finished draft goes up on the first site.
void Upload() {
    // With the plan confirmed, the same button now leads to the choice of a site.
    Player::Tap("btn_Draft");
    Player::Wait(0.5F);
    Player::Tap("UploadTo");
    Player::Wait(0.5F);
    Setups::DismissNotices();
    ASSERT_TRUE(TheUpdatingBook::Running());
}

}  // namespace

TEST(Series, ASequelJoinsItsSeriesAndASelfMadeCastEndsWithoutReadyMadeText) {
    Setups::StartSerial({.type = 0, .theme = 10002, .name = "此镖无物"});
    Setups::WriteChapters(3);
    Setups::FinishBook();
    ASSERT_EQ(Books().finishbookdatalist_size(), 1);

    DraftAndOpenPreparation();
    Player::Tap("btn_xuZuo");
    // Confirms without choosing, which takes the book the picker starts on, the first in the list.
    Player::Tap("btn_confirm");
    Player::Tap("btn_confirmUpload");
    Player::Wait(0.5F);
    Setups::DismissNotices();
    Upload();
    // The series has no sequel yet, so the new book gets number 2.
    EXPECT_EQ(TheUpdatingBook::Running()->Name, "此镖无物2");
    EXPECT_EQ(Books().xuzuoindex(), 0);
    Setups::WriteChapters(3);
    Setups::FinishBook();
    // The sequel is filed under the book it continues. It also has an entry of its own in the
    // list, so the third book is found at index 2 below.
    ASSERT_EQ(Books().finishbookdatalist(0).xuzuobook_size(), 1);
    EXPECT_EQ(Books().finishbookdatalist(0).xuzuobook(0).bookname(), "此镖无物2");

    DraftAndOpenPreparation();
    Player::Tap("btn_mode_selfCust");
    Player::Tap("确定");
    Player::Tap("btn_addNewSelfCharacters");
    Player::Tap("input_career");
    Player::Type("镖局少东家");
    Player::Key("return");
    Player::Tap("btn_confirm");
    Player::Wait(0.5F);
    Player::Tap("btn_confirmUpload");
    Player::Wait(0.5F);
    Setups::DismissNotices();
    Upload();
    Setups::WriteChapters(3);
    // A cast of one's own has no story text to watch and nobody to credit.
    Player::Tap("btn_showThemeNovelContent");
    Player::Expect("自定义角色的小说目前版本是没有内容的哦！");
    Player::Tap("btn_openBookContent");
    Player::Tap("btn_thanksTips");
    Player::Expect("当前小说鸣谢内容为空");
    Player::Tap(Scene::Find("BookPanel").Require("btn_close"));
    Setups::FinishBook();

    const RoleData::FinishBookData& own = Books().finishbookdatalist(2);
    EXPECT_TRUE(own.curthemenoveldata().isselfcust());
    ASSERT_EQ(own.curthemenoveldata().allcharacterdata_size(), 1);
    EXPECT_EQ(own.curthemenoveldata().allcharacterdata(0).career(), "镖局少东家");
    // A self-made cast has no story texts to store, and its blurb is the stock sentence for a
    // writer who left none.
    EXPECT_EQ(own.novelcontents_size(), 0);
    EXPECT_EQ(own.bookdes(), "这位作者很懒，什么内容都没有留下。");
    // The counterpart: a book with the ready-made cast did store its texts, so the 0 above comes
    // from the kind of cast.
    EXPECT_GT(Books().finishbookdatalist(0).novelcontents_size(), 0);
}

// The writer renames the lead while preparing; every chapter the readers can reach then carries the new name, and the
// page on screen shows no unfilled name.
TEST(Series, TheReadersTellTheStoryWithTheNamesTheWriterGave) {
    DraftAndOpenPreparation();
    const Node lead = Scene::Find("Canvas/Panel").Search("trans_systemGrid").Child(0);
    // Which half of the name stands on the left depends on the character, so the check after the
    // upload accepts the two texts in either order.
    for (const auto& [field, text] : {std::pair{"input_left", "柳"}, std::pair{"input_right", "照夜"}}) {
        Player::Tap(lead.Require(field));
        Player::Key("select-all");
        Player::Key("backspace");
        Player::Type(text);
        Player::Key("return");
    }
    Player::Tap("btn_confirmUpload");
    Player::Wait(0.5F);
    Setups::DismissNotices();
    Upload();
    for (const char* button : {"btn_single1", "btn_single2", "btn_showFunction", "option1/btn_confirm"})
        Player::Tap(button);
    Setups::DismissNotices();
    Setups::WriteChapters(3);
    Player::Tap("LightCost(Clone)/Image/btn_confirm");

    const RoleData::NovelCharacterData& named = Books().curthemenoveldata().allcharacterdata(0);
    EXPECT_THAT((std::vector<std::string>{named.lastname(), named.firstname()}),
                testing::UnorderedElementsAre("柳", "照夜"));
    Player::Tap("btn_openBookContent");
    Player::Tap("btn_showNovelContent");
    BookPanel& panel = *Scene::Find("BookPanel").Get<BookPanel>();
    // Looks for the opening of a placeholder without its number or closing bracket, so any
    // character's unfilled name is found.
    const auto unfilled = [](const std::string& text) {
        return Utf8::Contains(text, "[角色") || Utf8::Contains(text, "[主角");
    };
    // Covers the texts on screen now, before the loop below turns to other chapters.
    for (const std::string& text : engine::Probe::Texts()) EXPECT_FALSE(unfilled(text)) << text;
    bool told = false;
    for (int chapter = 1; chapter <= 60; ++chapter) {
        // Loads the chapter into the panel, and ChapterText then returns it. The loop goes far
        // past the three chapters written.
        panel.GetNovelContentByChapter(chapter);
        EXPECT_FALSE(unfilled(panel.ChapterText())) << chapter;
        // Remembers whether the new given name came up at all, as chapters without text would pass
        // the placeholder check too.
        told = told || Utf8::Contains(panel.ChapterText(), "照夜");
    }
    EXPECT_TRUE(told);
}
