#pragma once

#include <string>
#include <vector>

#include "shell/panels/PanelBase.h"

// A reader of the special book's chapters, one a screen, up to the chapter the serial has reached.
class CurBookContentPanel : public PanelBase {
public:
    static constexpr int kSpecialBookId = 10001;
    static constexpr float kTextBgPadding = 21;

    void Init();
    void OnOpenIng() override;
    void OnCloseIng() override;

    void ShowNext();
    void ShowPrevious();
    int CurShowChapterIndex() const { return curShowChapterIndex; }

private:
    void Show(int index);
    static int SerialChapter();

    std::vector<std::string> contentArr;
    int curShowChapterIndex = -1;
    Button btn_emptyClose = Bind("btn_emptyClose");
    Node trans_txtBg = Bind("trans_txtBg");
    Text txt_curContent = Bind("txt_curContent");
    Button btn_left = Bind("btn_left");
    Button btn_right = Bind("btn_right");
    Text txt_label = Bind("txt_label");
};
