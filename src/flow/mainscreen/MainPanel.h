#pragma once

#include "flow/mainscreen/DraftButtonType.h"
#include "shell/events/TheMessage.h"
#include "shell/panels/PanelBase.h"

// The main screen, at "Canvas/UI": the values of the running game and the buttons to every other screen.
// Whoever changes a value it shows sends a MainPanelMessage with EventDef::MainPanel.
class MainPanel : public PanelBase {
public:
    static inline Ref<MainPanel> S;

    // The planning hours that the book needs, and those done. The writing loop sets them before its messages.
    static inline int curGouSiTotalTime = 0;
    static inline int curGouSiTime = 0;
    // The present writing stage: its total, how much is done and how much an hour adds.
    static inline int totalZiShu = 0;
    static inline int nowZiShu = 0;
    static inline int writeSpeed = 0;
    // The finger is down on the draft button.
    static inline bool draftButtonIsBeingPushed = false;

    void Awake() override;
    void OnOpenIng() override;
    void OnHandle(const MainPanelMessage& message);

    // The two pages: the serial's card or the drafting bar, and the writer.
    void OnShowBookPage();
    void OnShowRolePage();

    // What the buttons do.
    void OnCreateNewClick();
    void DraftButtonClick();
    void OnOpenActivePanel(int tab);
    void OnBuyClick(int page);

    // The widgets that other screens touch.
    Button btn_bookTag = Bind("btn_bookTag");            // Shown while there is a book.
    Button btn_AddlightIcon = Bind("btn_AddlightIcon");  // Where inspiration flies to.
    Text txt_roleName = Bind("txt_roleName");
};
