#pragma once

#include "shell/panels/PanelBase.h"

// Adds a further theme to the running serial, then goes on to the next chapter. It shows the book's type and themes,
// lists the cards the book does not use yet and previews the book's stars with the one chosen. It stops game time.
class SubThemeChosenPanel : public PanelBase {
public:
    // Names longer than this, in UTF-8 bytes, push the later theme names to a second line.
    static constexpr int maxThemeNameWordsNumLimit = 30;
    static constexpr int maxStarIcons = 9;

    void Init();
    void OnOpenIng() override;
    void OnCloseIng() override;
    void Clear() override;

    // Stores the chosen card and presses the next-chapter button again. Without a card it says how to get more.
    void Confirm();
    void ShowExceptionScoreOnSubThemeChoose(Node starGrid);

private:
    void ShowNameLines();
    void Fill();

    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Button btn_confirm = Bind("btn_confirm");
    Node trans_firstSubThemeGrid = Bind("trans_firstSubThemeGrid");
    Node trans_secondSubThemeGrid = Bind("trans_secondSubThemeGrid");
    Image img_bookType = Bind("img_bookType");
    Image img_bookTheme = Bind("img_bookTheme");
    Text txt_type = Bind("txt_type");
    Text txt_tip_subThemeNum = Bind("txt_tip_subThemeNum");
    Text txt_typeDotTheme_Main = Bind("txt_typeDotTheme_Main");
    Text txt_typeDotTheme_OnChoose = Bind("txt_typeDotTheme_OnChoose");
    Node trans_starGrid_Main = Bind("trans_starGrid_Main");
    Node trans_starGrid_OnChoose = Bind("trans_starGrid_OnChoose");
    Node trans_starGrid_Exception = Bind("trans_starGrid_Exception");
    Node trans_themeGrid = Bind("trans_themeGrid");
};
