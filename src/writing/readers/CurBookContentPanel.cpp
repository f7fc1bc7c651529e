/*
 * Splits the special book's content at '|' into chapter texts and pages through them while game
 * time is blocked. Init loads the texts, OnOpenIng picks the first one to show, and both buttons
 * go through Show. Chapters count from 1 and curShowChapterIndex from 0, with -1 while nothing is
 * shown.
 */
#include "writing/readers/CurBookContentPanel.h"

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "shell/display/UIUtil.h"
#include "shell/util/Utf8.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(CurBookContentPanel);

void CurBookContentPanel::Init() {
    const SpecialBookSetting* book = DataTable::FindSpecialBookSetting(kSpecialBookId);
    contentArr = book ? Utf8::Split(book->content, '|') : std::vector<std::string>{};
}

// 0 when no book is running, which makes OnOpenIng show no text and ShowNext do nothing.
int CurBookContentPanel::SerialChapter() {
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    return book ? book->Chapter : 0;
}

void CurBookContentPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    Log::Info("CurBookContentPanel调用时停");
    AddBtnListener(btn_left, [this] { ShowPrevious(); });
    AddBtnListener(btn_right, [this] { ShowNext(); });
    AddBtnListener(btn_emptyClose, [this] { Close(); });
    const int chapter = SerialChapter();
    const int texts = static_cast<int>(contentArr.size());
    // Opens at the serial's chapter or the last text there is: with 10 texts, chapter 3 opens
    // index 2 and chapter 12 opens index 9.
    if (chapter >= 1 && texts > 0) Show(chapter <= texts ? chapter - 1 : texts - 1);
}

void CurBookContentPanel::OnCloseIng() {
    curShowChapterIndex = -1;
    if (Main::S) Main::S->ChangeTimeFlowStatus(GameTimeFlow::Flow);
    PanelBase::OnCloseIng();
}

void CurBookContentPanel::Show(int index) {
    if (index < 0 || index >= static_cast<int>(contentArr.size())) return;
    curShowChapterIndex = index;
    txt_curContent.Set(contentArr[index]);
    // Measured after the new text is set, so the background fits this chapter.
    trans_txtBg.SetHeight(txt_curContent.PreferredHeight() + kTextBgPadding);
    btn_left.SetActive(index > 0);
    btn_right.SetActive(SerialChapter() != index + 1);
    txt_label.Set("第" + UIUtil::ChangeArabicToChinese(index + 1) + "章");
}

// Stops at the serial's chapter as well as at the last text: at chapter 3, index 2 is the
// furthest.
void CurBookContentPanel::ShowNext() {
    const int next = curShowChapterIndex + 1;
    if (curShowChapterIndex < SerialChapter() - 1 && next < static_cast<int>(contentArr.size())) Show(next);
}

void CurBookContentPanel::ShowPrevious() {
    if (curShowChapterIndex > 0) Show(curShowChapterIndex - 1);
}
