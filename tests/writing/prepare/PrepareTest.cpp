/*
 * Drives the dialog that turns a finished draft into a book plan: title, cast, outline and an
 * optional link to an earlier book. The fixture starts an unprepared draft of the escort theme and
 * opens the dialog, and tests edit its fields by taps and keys. Confirm either shows a refusal and
 * leaves the dialog open, or writes the plan and the novel into the saved books and closes it. The
 * assertions therefore compare three places: the fields on screen, the panel's cast and the saved
 * records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/DataTable.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "shell/panels/PanelMgr.h"
#include "writing/characters/NovelCharacterEditSingleView.h"
#include "writing/hub/CloseCreat.h"
#include "writing/prepare/BookPlan.h"
#include "writing/prepare/NewBookPreparePanel.h"
#include "writing/serial/WritingDesk.h"
#include "writing/sites/BookNet.h"

namespace {

using WritingDesk::Books;

// The escort's cast of five: the first and the last are of one family.
class Preparation : public testing::Test {
protected:
    void SetUp() override {
        Setups::StartDraft({.type = 0, .theme = 10002, .prepared = false});
        Open();
    }
    // Also called by a test that changes the saved books first, as the dialog has to be opened
    // after that to show them. It replaces the panel pointer.
    void Open() {
        panel = PanelMgr::Instance().OpenPanel<NewBookPreparePanel>(PanelParentType::None);
        Player::Wait(0.5F);
        Setups::DismissNotices();
    }
    // Looks the row up afresh on each call, so tests need not hold on to a node while the dialog
    // changes.
    Node Row(int i) const { return Scene::Find("Canvas/Panel").Search("trans_systemGrid").Child(i); }
    const RoleData::NovelCharacterData& Character(int i) const { return panel->Cast().ReadyMade().at(i); }
    void Confirm() {
        Player::Tap("btn_confirmUpload");
        Player::Wait(0.2F);
    }
    // Replaces the whole text as a player would. The final return leaves the field, which is when
    // its checks and the drawing of a missing name take place.
    static void Fill(Node field, const std::string& text) {
        Player::Tap(field);
        Player::Key("select-all");
        Player::Key("backspace");
        if (!text.empty()) Player::Type(text);
        Player::Key("return");
    }
    static const RoleData::ThemeNovelData& Novel() { return Books().curthemenoveldata(); }

    NewBookPreparePanel* panel = nullptr;
};

}  // namespace

TEST(BookNames, AreSeventeenCharactersOfPlainText) {
    Setups::StartRole();
    // Sixteen characters leave room for a seventeenth, and seventeen leave none for another.
    EXPECT_TRUE(BookPlan::HasRoomForName("一二三四五六七八九十一二三四五六", U'七'));
    EXPECT_FALSE(BookPlan::HasRoomForName("一二三四五六七八九十一二三四五六七", U'八'));
    struct Case {
        const char* name;
        std::optional<std::string> refusal;
    };
    // An empty name is no fault here, because confirming without a title takes the proposed one. A
    // space and a full-width comma are both illegal, and a banned word has a refusal of its own.
    for (const Case& c :
         {Case{"", std::nullopt}, Case{"长夜Book2", std::nullopt},
          Case{"长夜 行舟", "小说名字包含非法字符\n请重新输入"}, Case{"长夜，行舟", "小说名字包含非法字符\n请重新输入"},
          Case{"脑残日记", "小说名字包含敏感字\n请重新输入"}}) {
        EXPECT_EQ(BookPlan::NameRefusal(c.name), c.refusal) << c.name;
    }
}

TEST_F(Preparation, AReadyMadeCastGoesIntoTheBookWithItsOutline) {
    // The leader's row is made from a template of its own.
    EXPECT_EQ(Row(0).Name(), "LeadingCharacterSingleView");
    EXPECT_EQ(Row(1).Name(), "CharacterSingleView");
    Player::Expect("第1本小说");
    // Clears the title, so the book must fall back on the proposed name.
    Fill(Scene::Find("Canvas/Panel").Search("uploadBookNameText"), "");
    Confirm();

    ASSERT_TRUE(Books().has_gousidata());
    EXPECT_EQ(Books().gousidata().bookname(), "第1本小说");
    // -1 stands for a book that continues no earlier one.
    EXPECT_EQ(Books().gousidata().xuzuoindex(), -1);
    EXPECT_THAT(Books().gousidata().bookdes(), testing::Not(testing::HasSubstr("[角色")));
    // The outline's placeholders were filled from the cast, so the leader's family name appears in
    // it.
    EXPECT_THAT(Books().gousidata().bookdes(), testing::HasSubstr(Novel().allcharacterdata(0).lastname()));
    EXPECT_EQ(Novel().allcharacterdata_size(), 5);
    EXPECT_FALSE(Novel().isselfcust());
    EXPECT_EQ(Novel().themenovelid(), 10002);
    EXPECT_FALSE(Novel().themenovelsettingjson().empty());
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(Preparation, LocksKeepANameAndFamiliesShareTheirsWhateverTheLocks) {
    const std::string family = Character(0).lastname();
    const std::string given = Character(0).firstname();
    Player::Tap(Row(0).Require("btn_lockLeft"));
    // A draw may hit the same given name again, so it is repeated up to five times before the test
    // expects a change.
    for (int draw = 0; draw < 5 && Character(0).firstname() == given; ++draw)
        Player::Tap(Row(0).Require("btn_rdmName"));
    EXPECT_EQ(Character(0).lastname(), family);
    EXPECT_NE(Character(0).firstname(), given);
    // The field and the cast must agree after a draw.
    EXPECT_EQ(Input(Row(0).Require("input_right")).Get(), Character(0).firstname());

    // The lock of the leader's row does not hold against a relative's new name.
    Fill(Row(4).Require("input_left"), "");
    EXPECT_FALSE(Character(4).lastname().empty());
    EXPECT_EQ(Character(0).lastname(), Character(4).lastname());
    EXPECT_EQ(Input(Row(0).Require("input_left")).Get(), Character(4).lastname());

    Fill(Row(1).Require("input_right"), "一二三四五六");
    Player::Expect("角色名字字数过多！");
    // Six characters are cut to the first five, and the rest is not refused as a whole.
    EXPECT_EQ(Character(1).firstname(), "一二三四五");
}

TEST_F(Preparation, RefusalsComeInOrderAndLeaveTheDialogOpen) {
    // One level above the highest unlocked, which is refused before the title is looked at.
    BookNet::S->Num = BookNet::S->maxNetIndex + 1;
    Confirm();
    Player::Expect("需要称号达到");
    Player::Wait(3);
    // Closing the site window takes the shown level back to one the writer may use.
    CloseCreat::CloseNet();

    Fill(Scene::Find("Canvas/Panel").Search("uploadBookNameText"), "长夜 行舟");
    Confirm();
    Player::Expect("小说名字包含非法字符");
    Player::Wait(3);

    // A valid title lets the next confirm get as far as the names of the cast.
    Fill(Scene::Find("Canvas/Panel").Search("uploadBookNameText"), "长夜行舟");
    Fill(Row(1).Require("input_right"), "");  // Leaving a field empty draws a name at once...
    ASSERT_FALSE(Character(1).firstname().empty());
    // ...so a name is empty only when the tables have none to give.
    const_cast<NovelCast&>(panel->Cast()).SetName(Character(1).id(), NovelCast::Half::Given, "");
    Confirm();
    // Index 1 is reported as the second character.
    Player::Expect("第2个角色名字为空");
    EXPECT_TRUE(panel->IsOpen());
    // None of the three refusals may leave a half-made plan in the saved books.
    EXPECT_FALSE(Books().has_gousidata());
}

TEST_F(Preparation, ASelfMadeCastStandsAloneWithTheLazyOutline) {
    Player::Tap("btn_mode_selfCust");
    // Switching the mode asks for confirmation first.
    Player::Tap("确定");
    Confirm();
    Player::Expect("自定义模式下至少要有一名小说角色！");
    // The default outline tells of the ready-made characters, so it cannot be switched on for a
    // cast of one's own.
    Player::Tap("btn_editModeSwither");
    Player::Expect("自定义角色模式下，无法使用默认大纲哦~");

    Player::Tap("btn_addNewSelfCharacters");
    Player::Tap("input_career");
    Player::Type("落魄剑客");
    Player::Key("return");
    Player::Tap("btn_confirm");
    Player::Wait(0.5F);
    // The character made in the other dialog has to arrive in this panel's cast before confirming
    // can succeed.
    ASSERT_EQ(panel->Cast().SelfMade().size(), 1U);
    Confirm();

    ASSERT_EQ(Novel().allcharacterdata_size(), 1);
    EXPECT_TRUE(Novel().isselfcust());
    // The first self-made character leads without being told to.
    EXPECT_TRUE(Novel().allcharacterdata(0).isleader());
    EXPECT_EQ(Novel().allcharacterdata(0).career(), "落魄剑客");
    EXPECT_EQ(Books().gousidata().bookdes(), BookPlan::kLazyOutline);
}

TEST_F(Preparation, ASequelTakesTheNameOfItsSeriesAndOnlyItsOwnType) {
    // The finished books are added while the dialog is closed, so the next Open reads them.
    panel->Close();
    // The order puts the book of the wrong type at index 0 and the matching one at index 1.
    for (const int type : {3, 0}) {
        RoleData::FinishBookData& book = *Books().add_finishbookdatalist();
        book.set_bookname(type == 0 ? "此镖无物" : "别的书");
        book.set_typeid_(type);
        // One sequel exists already, so the next book in the series is the third.
        book.add_xuzuobook();
    }
    Open();
    Player::Tap("btn_xuZuo");
    // The picker starts on the first book, whose type 3 does not match the draft's 0, so the
    // notice comes before any choice.
    Player::Expect("该历史作品所属分区和当前稿件分区不匹配");
    Player::Tap(Scene::Find("Canvas/Panel").Search("trans_books").Child(1).Require("btn_book"));
    Player::Tap("btn_confirm");
    EXPECT_EQ(panel->XuZuoIndex(), 1);
    EXPECT_EQ(Input(Scene::Find("Canvas/Panel").Search("uploadBookNameText")).Get(), "此镖无物3");

    Player::Tap("btn_xuZuo");
    Player::Tap("btn_cancel");
    // Cancelling removes the link to the series but leaves the title it had filled in.
    EXPECT_EQ(panel->XuZuoIndex(), -1);
    EXPECT_EQ(Input(Scene::Find("Canvas/Panel").Search("uploadBookNameText")).Get(), "此镖无物3");
}

TEST_F(Preparation, TheWritersOwnOutlineWinsOverTheReadyMadeOne) {
    // Switches from the ready-made outline to a field the writer can type in.
    Player::Tap("btn_editModeSwither");
    Player::Tap("input_des");
    Player::Type("一只空匣子走了三千里。");
    Confirm();
    EXPECT_EQ(Books().gousidata().bookdes(), "一只空匣子走了三千里。");
}
