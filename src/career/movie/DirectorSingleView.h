#pragma once

#include <vector>

#include "config/DataTable.h"
#include "shell/panels/SingleViewBase.h"

class DirectorChoosePanel;

// A seat of the director choice: a director's portrait, name and stars, locked when he would refuse the book.
class DirectorSingleView : public SingleViewBase {
public:
    void Init(const DirectorSetting& row, DirectorChoosePanel* owner);
    void OnOpenIng() override;
    void Clear() override;

    void SetChosen(bool chosen) const;

    DirectorSetting director;

private:
    void OnDirectorChoosen();

    DirectorChoosePanel* panel = nullptr;
    Button btn_choose = Bind("btn_choose");
    Image img_icon = Bind("img_icon");
    Text txt_name = Bind("txt_name");
    Node trans_stars = Bind("trans_stars");
    Node img_locked = Bind("img_locked");
    Node img_chosenFrame = Bind("img_chosenFrame");
    Image img_chosenMark = Bind("img_chosenMark");
};
