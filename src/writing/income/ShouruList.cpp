/*
 * Builds the milestone window for the running serial. Reached turns the book's contract stages and
 * chapter count into six flags, and CreatList shows them row by row, then fills in the book's
 * details and wires the two buttons. Without a running serial nothing opens.
 */
#include "writing/income/ShouruList.h"

#include "records/RoleDataModel.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "writing/chooser/Book.h"
#include "writing/hub/CloseCreat.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"

REGISTER_COMPONENT(ShouruList);

// The flags must keep the order of kRows, since CreatList pairs them by index. The third needs the
// first contract and more than 50 chapters: 51 earn it, 50 do not.
std::array<bool, 6> ShouruList::Reached(const TheUpdateingBookItem& book) {
    const auto signedUp = [](int stage) { return stage >= SignStage::kSigned; };
    return {signedUp(book.Sign1), signedUp(book.Sign2), signedUp(book.Sign1) && book.Chapter > kRewardAfterChapter,
            signedUp(book.Sign3), signedUp(book.Sign4), signedUp(book.Sign5)};
}

void ShouruList::Awake() {
    S = this;
}

void ShouruList::CreatList() {
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    if (!book) return;
    EventCenter::Call<EventDef::CreateNewBtnRedPoint>(false);
    const Node window = Node::Instantiate(kTemplate, Scene::Find("Event2"));
    if (!window) return;
    const Node sheet = window.Require("ShourI");
    UIUtil::PanelScale(sheet);

    const std::array<bool, 6> reached = Reached(*book);
    // A row shows either its completed picture and text or its plain text, never both.
    for (size_t i = 0; i < kRows.size(); ++i) {
        const Node row = sheet.Require(kRows[i]);
        row.Require("CompletedImg").SetActive(reached[i]);
        row.Require("CompletedTxt").SetActive(reached[i]);
        row.Require("Text").SetActive(!reached[i]);
        row.SetFlag("reached", reached[i]);
    }
    if (reached[kRewardRow]) WritingDesk::Books().set_finishshourutjchecked(true);

    // The book's record counts chapters in pairs, so a Chapter of 3 is shown as 6.
    Text(sheet.Require("txt_chapterNum")).Set(fmt::format("当前章节数: {}章", 2 * book->Chapter));
    Image(sheet.Require("book/type/theme")).SetSprite(Book::FitSprite(book->ThemeId));
    Image(sheet.Require("book/type")).SetSprite(Book::TypeSprite(book->TypeId));
    UIUtil::SetThePostion(window);
    Name = sheet.Require("S_Name");
    Name.Set(book->Name);

    Button(sheet.Require("Close")).OnClick(window, CloseCreat::CloseShouru);
    Button(sheet.Require("btn_finish")).OnClick(window, CloseCreat::FinshUpdating);
}
