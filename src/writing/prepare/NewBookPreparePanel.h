#pragma once

#include <optional>

#include "config/rows/WritingRows.h"
#include "shell/panels/PanelBase.h"
#include "writing/characters/NovelCast.h"

// Prepares the drafted book: its name, characters, outline and the book it continues. The cast is either the theme
// novel's, with its families, or the player's own; the panel owns it until the player confirms. Game time stands
// still while it is open.
class NewBookPreparePanel : public PanelBase {
public:
    void Init();
    void OnOpenIng() override;
    void Clear() override;

    // The sequel chooser's answer: a position in the finished books, or -1 for none.
    void OnChooseXuZuo(int index);

    const NovelCast& Cast() const { return cast; }
    bool IsSelfMode() const { return selfCustAllCharacters; }
    int XuZuoIndex() const { return xuZuoIndex; }

private:
    void DrawBookName();
    void BuildReadyMadeRows();
    void RefreshRows() const;
    void RefreshOutline() const;
    std::string DefaultOutline() const;

    void AskSwitchCustMode(bool toSelfMade);
    void SetMode(bool selfMade);
    void SwitchOutlineMode(bool open);
    void AddSelfMadeCharacter();
    void OnCharacterMade(const RoleData::NovelCharacterData& character);
    void OnCharacterDeleted(const RoleData::NovelCharacterData& character);
    void RebuildSelfMadeRows();
    void OpenSequels();
    void OpenThanks();

    void Confirm();
    void SavePlan();

    Text BookTypeAndTheme = Bind("BookTypeAndTheme");
    Text txt_fitAndType = Bind("txt_fitAndType");
    Text txt_defaultBookName = Bind("txt_defaultBookName");
    Input uploadBookNameText = Bind("uploadBookNameText");
    Button btn_rdmBookName = Bind("btn_rdmBookName");
    Button btn_xuZuo = Bind("btn_xuZuo");
    Node img_xuZuoCheck = Bind("img_xuZuoCheck");
    Button btn_thanksTip = Bind("btn_thanksTip");
    Button btn_editModeSwither = Bind("btn_editModeSwither");
    Button btn_mode_selfCust = Bind("btn_mode_selfCust");
    Button btn_mode_systemCust = Bind("btn_mode_systemCust");
    Button btn_addNewSelfCharacters = Bind("btn_addNewSelfCharacters");
    Button btn_confirmUpload = Bind("btn_confirmUpload");
    Node trans_systemGrid = Bind("trans_systemGrid");
    Node trans_selfGrid = Bind("trans_selfGrid");
    Scroll scroll_characters = Bind("scroll_characters");
    Text txt_defaultDes = Bind("txt_defaultDes");
    Node obj_defaultDes = Bind("obj_defaultDes");
    Input input_des = Bind("input_des");
    Node trans_hint = Bind("trans_hint");

    std::optional<ThemeNovelSetting> curNovelSetting;
    int typeId = 0;
    int xuZuoIndex = -1;
    bool selfCustAllCharacters = false;
    bool isEditMode = false;
    NovelCast cast;
};
