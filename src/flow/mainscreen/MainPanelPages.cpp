// The parts of the main screen that follow the book: the two pages, the create button and the draft button.

#include "flow/mainscreen/DraftButtonHandler.h"
#include "flow/mainscreen/MainPanel.h"
#include "flow/mainscreen/WritingBars.h"
#include "flow/tutorial/NewGuideIdType.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "writing/card/UploadingShow.h"
#include "writing/chooser/Bookmanerge.h"
#include "writing/drafting/TheCreating.h"
#include "writing/hub/CreatBook.h"
#include "writing/income/ShouruList.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

// Puts the new-book window up and fills it. When the template yields no node it returns at once,
// so neither the list nor the guide step runs without a window on screen.
void OpenNewBookWindow() {
    const Node window = Node::Instantiate(Bookmanerge::kTemplate, Scene::Find("Event2"));
    if (!window) return;
    UIUtil::SetThePostion(window);
    UIUtil::PanelScale(window.Require("content"));
    Bookmanerge::S->MakeList();
    Guide::S->GuideCharge(GuideId::ChooseTypeAndFit);
}

// The book page holds the serial's card or the drafting bar, and the role page neither.
void ShowBookContents(bool draft, bool serial) {
    if (TheCreating::S) TheCreating::S->CreatType(draft);
    if (!UploadingShow::S) return;
    if (serial) {
        UploadingShow::S->CreatUpload();
    } else {
        UploadingShow::S->HideUpload();
    }
}

}  // namespace

// Brings the screen in line with CreatBook::IsWriting. The page itself is changed by clicking a
// tag, and the book tag is made active before it is clicked.
void MainPanel::ShowHideBookPage() {
    const bool writing = CreatBook::IsWriting;
    node.SetFlag("writing", writing);
    writingBars->node.SetActive(writing);
    btn_bookTag.SetActive(writing);
    (writing ? btn_bookTag : btn_roleTag).Click();

    // These two follow Uploading alone, so a book that is still a draft leaves them off.
    Bind("Hottt").SetActive(TheUpdatingBook::Uploading);
    if (UploadingShow::S) UploadingShow::S->rankTrans.SetActive(TheUpdatingBook::Uploading);
}

// Marks one tag and unmarks the other. Only the role page's node is switched on or off; the book
// page is merely selected.
void MainPanel::SelectPage(bool bookPage) {
    btn_bookTag.SetSelected(bookPage);
    btn_roleTag.SetSelected(!bookPage);
    trans_rolePage.SetActive(!bookPage);
}

void MainPanel::OnShowBookPage() {
    if (CreatBook::IsWriting) {
        // A running serial excludes the draft here: exactly one of the two flags passed on is
        // true, and the idea words show only for the draft.
        const bool serial = TheUpdatingBook::Running() != nullptr;
        SelectPage(true);
        ShowBookContents(!serial, serial);
        writingBars->ShowIdeaWords(!serial);
    }
    // Sent even when nothing is being written, in which case the selected page stays as it was.
    EventCenter::Call<EventDef::ShowNovelPanelCasually>();
}

void MainPanel::OnShowRolePage() {
    SelectPage(false);
    writingBars->ShowIdeaWords(false);
    ShowBookContents(false, false);
    EventCenter::Call<EventDef::OnNovelPanelContentClosed>();
}

void MainPanel::OnCreateAndEndBtnTxtChange(bool creat) {
    btn_createNew.SetFlag("creatNew", creat);
    ShowDraftAndUpdateBtns();
}

// Without a serial or a draft the idea words are closed for good, whereas a change of page only
// hides them.
void MainPanel::ShowDraftAndUpdateBtns() {
    const bool hasBook = TheUpdatingBook::Uploading || TheCreating::Drafting;
    ShowDraftButton(hasBook);
    if (!hasBook) writingBars->CloseIdeaWords();
}

void MainPanel::ShowDraftButton(bool show) {
    btn_Draft.SetActive(show);
    btn_createNew.SetFlag("docked", show);
}

// Two of the states set visibility and are handled here. The others go to the draft button itself
// and do not bring it on screen or remove it.
void MainPanel::OnDraftButtonChanged(DraftButtonType state) {
    if (state == DraftButtonType::hide || state == DraftButtonType::show) {
        ShowDraftButton(state == DraftButtonType::show);
    } else {
        draftButton->Show(state);
    }
}

// One button with three uses, tried in order: a serial opens its list, a draft opens its menu, and
// with neither the player is offered a new book.
void MainPanel::OnCreateNewClick() {
    EventCenter::Call<EventDef::AccomplishNewGuide>(NewGuideIdType::CreateNewBook);
    if (TheUpdatingBook::Uploading) {
        ShouruList::S->CreatList();
    } else if (TheCreating::Drafting) {
        TheCreating::S->ChargeMenu();
    } else {
        OpenNewBookWindow();
    }
}

// Uses the same precedence as OnCreateNewClick. With neither a serial nor a draft the click still
// reports the guide step and does nothing else.
void MainPanel::DraftButtonClick() {
    EventCenter::Call<EventDef::AccomplishNewGuide>(NewGuideIdType::DaGao);
    if (TheUpdatingBook::Uploading) {
        TheUpdatingBook::S->Button_UpDate();
    } else if (TheCreating::Drafting) {
        TheCreating::S->Draft();
    }
}
