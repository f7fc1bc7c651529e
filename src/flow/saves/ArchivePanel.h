#pragma once

#include "shell/panels/PanelBase.h"

enum class ArichiveOpenType {
    OnGameStart = 0,    // On the title: enter, delete or begin a game.
    OnGameSave = 1,     // During play: save and quit.
    OnWindowClose = 2,  // The window's close button during play: save and quit, quit unsaved, or go back.
};

// The list of the six save slots.
class ArchivePanel : public PanelBase {
public:
    static inline Ref<ArchivePanel> Instance;  // The list opened last.

    void Init(ArichiveOpenType type) { openType = type; }
    // Asks the player what to do with the game in play before the window closes, on the list if it is open already.
    static void AskBeforeClosing();
    // Whether that question stands on screen.
    static bool IsAskingBeforeClosing();
    void OnOpenIng() override;
    void Clear() override;

    // Builds the rows anew.
    void UpdateArchive();

private:
    void ShowButtons();
    void SaveAndQuit();
    void OnSlotClick(int index);
    void OnChooseArchivePlaceToStart(int index);

    Node content = Bind("Content");
    Node obj_gameButtons = Bind("obj_gameButtons");
    Node txt_hint = Bind("txt_hint");
    Button btn_saveAndQuit = Bind("btn_saveAndQuit");
    Button btn_quitUnsaved = Bind("btn_quitUnsaved");
    std::array<Button, 3> closeButtons{Bind("EmptyClose"), Bind("btn_back"), Bind("btn_backGame")};
    ArichiveOpenType openType = ArichiveOpenType::OnGameStart;
};
