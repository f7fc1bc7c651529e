#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "shell/panels/PanelMgr.h"
#include "writing/drafting/TheCreating.h"
#include "writing/prepare/NewBookPreparePanel.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"

namespace {

using WritingDesk::Books;

// A new draft of the escort theme, prepared by taps in the dialog that the draft button opens.
void DraftAndOpenPreparation() {
    Setups::StartDraft({.type = 0, .theme = 10002, .prepared = false});
    TheCreating::S->PPS = TheCreating::S->daGaoWriteTotalTime;
    Player::Tap("btn_Draft");
    Player::Wait(0.5F);
    Setups::DismissNotices();
    Player::Expect("筹备新书");
}

// The finished draft goes up on the first site.
void Upload() {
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
    Player::Tap("btn_confirm");
    Player::Tap("btn_confirmUpload");
    Player::Wait(0.5F);
    Setups::DismissNotices();
    Upload();
    EXPECT_EQ(TheUpdatingBook::Running()->Name, "此镖无物2");
    EXPECT_EQ(Books().xuzuoindex(), 0);
    Setups::WriteChapters(3);
    Setups::FinishBook();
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
    Setups::FinishBook();

    const RoleData::FinishBookData& own = Books().finishbookdatalist(2);
    EXPECT_TRUE(own.curthemenoveldata().isselfcust());
    ASSERT_EQ(own.curthemenoveldata().allcharacterdata_size(), 1);
    EXPECT_EQ(own.curthemenoveldata().allcharacterdata(0).career(), "镖局少东家");
    EXPECT_EQ(own.novelcontents_size(), 0);
    EXPECT_EQ(own.bookdes(), "这位作者很懒，什么内容都没有留下。");
    EXPECT_GT(Books().finishbookdatalist(0).novelcontents_size(), 0);
}
