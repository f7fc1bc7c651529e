// The book panel's reader: chapters, pages that slide, and the operation bar.

#include "shell/panels/PanelMgr.h"
#include "writing/details/BookPanel.h"
#include "writing/readers/NovelText.h"
#include "writing/readers/TextPageAdjust.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

// This is the line feed count handed to NovelText for serial chapters; finished books are shown as
// stored and do not use it.
constexpr int kReaderLineFeeds = 2;

void Float(const char* message) {
    PanelMgr::Instance().OpenFloatWindow(message);
}

void PlaceAt(Node page, float x) {
    page.SetPosition({x, page.Position().y});
}

}  // namespace

// Only the string changes here; callers then hand it to the pages with SetStr. If the serial has
// no setting, or the finished book stores no chapters, the method returns early and the string
// keeps its previous text.
void BookPanel::GetNovelContentByChapter(int chapter) {
    if (isCurrentBook) {
        const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
        if (!curNovelSetting) return;
        // The chapter counts as the closing one when a serial is running, the requested chapter is
        // the newest, and the serial has reached its End. Testing `serial` first keeps a null
        // pointer from being read.
        const bool finishing = serial && chapter == maxChapterNum && serial->Chapter == serial->End;
        curChapterNovelContentStr =
            NovelText::ChapterText(*curNovelSetting, curNovelData, chapter, finishing, kReaderLineFeeds);
        return;
    }
    const int stored = finishedBook.novelcontents_size();
    if (stored == 0) return;
    // Chapters count from 1 but are stored from 0. With 10 stored, chapter 10 reads index 9, while
    // 0 or 11 yields the kLostChapter text.
    curChapterNovelContentStr =
        chapter >= 1 && chapter <= stored ? finishedBook.novelcontents(chapter - 1) : std::string(kLostChapter);
}

// Both pages get the same chapter at page 0, so the hidden one is ready for the next turn. Nothing
// is animated, so the lock is released before returning.
void BookPanel::JumpToFirstPage() {
    Lock();
    curShowingTxtpaIndex = 0;
    for (int i = 0; i < 2; ++i) {
        PlaceAt(PageOf(i), 0);
        PageOf(i).SetActive(true);
        txtpa_novelContentArray[i]->SetStr(curChapterNovelContentStr);
        txtpa_novelContentArray[i]->ToPage(0);
    }
    PageOf(0).MoveToFront();
    ShowPageNumber();
    Unlock();
}

void BookPanel::ShowPageNumber() const {
    const TextPageAdjust& front = FrontPage();
    txt_readerChapter.Set(fmt::format("第{}页 / 共{}页", front.CurPageIndex() + 1, front.PageLength()));
}

// `slid` is the page now on view and `caughtUp` the one it replaced. Both end at x 0 on the same
// page of the same chapter, and NextNovelPage and PreviousNovelPage count on this when they turn
// the hidden page without setting its text.
void BookPanel::EndSlide(int slid, int caughtUp, int page) {
    TextPageAdjust& behind = *txtpa_novelContentArray[caughtUp];
    // Within a chapter both pages already hold this text, so it is set again just after a turn
    // that crossed into another chapter.
    if (behind.BaseText() != curChapterNovelContentStr) behind.SetStr(curChapterNovelContentStr);
    behind.ToPage(page);
    PlaceAt(PageOf(caughtUp), 0);
    PlaceAt(PageOf(slid), 0);
    curShowingTxtpaIndex = slid;
    PageOf(slid).MoveToFront();
    ShowPageNumber();
    Unlock();
}

// The target page is laid underneath, then the front page slides off to pageMoveOffset and
// uncovers it. The lock outlives this call and is released in EndSlide, so taps during the slide
// are ignored.
void BookPanel::NextNovelPage() {
    if (pageOperationLocked || !HasReadableText()) return;
    Lock();
    const int front = curShowingTxtpaIndex;
    const int back = 1 - front;
    TextPageAdjust& shown = *txtpa_novelContentArray[front];
    TextPageAdjust& next = *txtpa_novelContentArray[back];
    int page = 0;
    // Page indexes start at 0. In a chapter of 5 pages, index 3 leads to page 4, while index 4
    // moves on to the next chapter, or gives the notice if this is the last one.
    if (shown.CurPageIndex() < shown.PageLength() - 1) {
        page = shown.CurPageIndex() + 1;
        next.ToPage(page);
    } else if (curShowingChapterIndex >= maxChapterNum) {
        Float("已到达最后一页！");
        Unlock();
        return;
    } else {
        GetNovelContentByChapter(++curShowingChapterIndex);
        next.SetStr(curChapterNovelContentStr);
        next.ToPage(0);
    }
    PlaceAt(PageOf(back), 0);
    PageOf(front).MoveToFront();
    // The indexes and page number are captured by value because the callback runs after these
    // locals are gone.
    Tween::MoveX(PageOf(front), pageMoveOffset, kPageSeconds).OnComplete(this, [this, back, front, page] {
        EndSlide(back, front, page);
    });
}

// This mirrors NextNovelPage: the hidden page starts at pageMoveOffset, comes to the front and
// slides in over the current one, which stays where it is.
void BookPanel::PreviousNovelPage() {
    if (pageOperationLocked || !HasReadableText()) return;
    Lock();
    const int front = curShowingTxtpaIndex;
    const int back = 1 - front;
    TextPageAdjust& shown = *txtpa_novelContentArray[front];
    TextPageAdjust& previous = *txtpa_novelContentArray[back];
    int page = 0;
    if (shown.CurPageIndex() < 1) {
        if (curShowingChapterIndex < 2) {
            Float("已到达第一页！");
            Unlock();
            return;
        }
        GetNovelContentByChapter(--curShowingChapterIndex);
        previous.SetStr(curChapterNovelContentStr);
        // The length must be read after SetStr, since it belongs to the chapter just loaded. If
        // that has 6 pages, reading resumes on index 5, its last.
        page = previous.PageLength() - 1;
    } else {
        page = shown.CurPageIndex() - 1;
    }
    previous.ToPage(page);
    PlaceAt(PageOf(back), pageMoveOffset);
    PageOf(back).MoveToFront();
    Tween::MoveX(PageOf(back), 0, kPageSeconds).OnComplete(this, [this, back, front, page] {
        EndSlide(back, front, page);
    });
}

void BookPanel::NextNovelChapter() {
    if (pageOperationLocked || !HasReadableText()) return;
    if (curShowingChapterIndex < maxChapterNum) {
        GetNovelContentByChapter(++curShowingChapterIndex);
        JumpToFirstPage();
        return;
    }
    // Setting the index back to the maximum also corrects one that had run past it.
    curShowingChapterIndex = maxChapterNum;
    Float(isCurrentBook ? "没有新的章节了，快去更新吧~" : "已经到达了最后一章！");
}

void BookPanel::PreviousNovelChapter() {
    if (pageOperationLocked || !HasReadableText()) return;
    if (curShowingChapterIndex < 2) {
        curShowingChapterIndex = 1;
        Float("已到达第一章！");
        return;
    }
    GetNovelContentByChapter(--curShowingChapterIndex);
    JumpToFirstPage();
}

// The bar shares the lock with the page turns, so neither can start while the other is moving.
void BookPanel::ShowOrHideOperation(bool show) {
    if (pageOperationLocked) return;
    Lock();
    // The bar is activated before it slides in and deactivated after it has slid out, so it stays
    // visible during both movements.
    if (show) trans_novelOperation.SetActive(true);
    Tween::MoveY(bg_novelOperation, show ? 0 : operationMoveOffset, kOperationSeconds).OnComplete(this, [this, show] {
        btn_hideNovelOperation.SetActive(show);
        if (!show) trans_novelOperation.SetActive(false);
        Unlock();
    });
}
