#pragma once

#include "shell/display/PanelStyle.h"
#include "shell/panels/PooledView.h"

// The base of every dialog. Its template is assets/UIPanel/<Class>.qml, and PanelMgr opens it:
//
//     class RentPanel : public PanelBase {
//     public:
//         void Init(int rentDue) { rent = rentDue; }
//         void OnOpenIng() override {
//             PanelBase::OnOpenIng();
//             BlockTimeFlow();
//             AddBtnListener(btn_close, [this] { Close(); });
//             txt_rent.Set(UIUtil::ShowBigCount(rent));
//         }
//
//     private:
//         Button btn_close = Bind("btn_close");
//         Text txt_rent = Bind("txt_rent");
//         int rent = 0;
//     };
//
//     PanelMgr::Instance().OpenPanel<RentPanel>(PanelParentType::None, 800);
class PanelBase : public PooledView {
public:
    PanelBase();

    // Plays the opening effect on `trans_content`.
    void OnOpenIng() override;
    // Calls Clear.
    void OnCloseIng() override { Clear(); }
    void SetPanelStyle(PanelStyle panelStyle) { tanChuangStyle = panelStyle; }

    // Closes with the click sound, as a button does; short for PanelMgr::ClosePanel(this).
    void Close();
    // Closes silently: unbinds the buttons, runs OnCloseIng and returns to the pool. Closing twice is harmless.
    void Closed();
    // Opens a dialog that is part of the scene rather than opened by PanelMgr.
    void OpenInPlace();

    // Stops game time until this dialog closes or is destroyed. There is nothing to undo, and asking twice is once.
    void BlockTimeFlow();

    PanelStyle tanChuangStyle = PanelStyle::Scale;
    // The part that pops up: the template's node of this name, if it has one.
    Node trans_content;
    // `property bool isRepeatable: false` on the template's root makes a dialog that exists only once.
    bool isRepeatable = node.Flag("isRepeatable", true);

protected:
    // Runs a caller's callback, which may be empty, and then closes, unless the callback has seen to that.
    void RunThenClose(Action callback);

private:
    Lifetime blockedUse;
};
