#pragma once

#include <functional>
#include <vector>

#include "records/RoleInfo.pb.h"
#include "shell/panels/PanelBase.h"
#include "shell/util/GameEnums.h"
#include "writing/avatar/CharacterCustInfo.h"

class CharacterCustSingleView;
class CharacterCustEditSingleView;
class CharacterCustChooseIconSingleView;
struct CharacterCustSetting;

// The avatar editor. It works on a copy, and hands that back when the player saves; closing any other way leaves the
// caller's record as it was. One tab a part kind, the pictures of the chosen kind and, for a kind that takes a
// colour, a cell that opens its palette.
class CharacterCustomizationPanel : public PanelBase {
public:
    using OnSaved = std::function<void(const RoleData::CharacterCustData&)>;

    // `forContributor` shows the tools that record, export and upload avatars for the ready-made characters.
    void Init(const RoleData::CharacterCustData& avatar, bool forContributor, OnSaved onSaved = {});
    void OnOpenIng() override;
    void Clear() override;

    const RoleData::CharacterCustData& Editing() const { return curEditingData; }
    CharacterCustType SelectedKind() const { return selectedKind; }
    // The contributor's recorded avatars, in recording order.
    const std::vector<CharacterCustInfo>& Recorded() const { return _characters; }

private:
    // Building and choosing.
    void BuildPartRows(CharacterCustType preferred);
    void CloseRows();
    void Select(CharacterCustEditSingleView* row);
    void ShowChoices();
    void TakeIcon(CharacterCustChooseIconSingleView* choice);
    void TakeRow(const CharacterCustSetting& row);
    void OpenColours();
    void Redraw();
    void Randomise();
    void SwitchGender(int gender);
    void Save();

    // The contributor's tool.
    void AddCharacter();
    void WriteFile();
    void Upload();
    void ShowHelp();

    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Button btn_save = Bind("btn_save");
    Button btn_random = Bind("btn_random");
    Node trans_preview = Bind("trans_preview");
    Node trans_partGrid = Bind("trans_partGrid");
    Node trans_iconGrid = Bind("trans_iconGrid");
    Scroll scroll_icons = Bind("scroll_icons");
    Node obj_forUpload = Bind("obj_forUpload");
    Button btn_male = Bind("btn_male");
    Button btn_female = Bind("btn_female");
    Input input_name = Bind("input_name");
    Input input_custerName = Bind("input_custerName");
    Button btn_add = Bind("btn_add");
    Button btn_write = Bind("btn_write");
    Button btn_upload = Bind("btn_upload");
    Button btn_help = Bind("btn_help");

    RoleData::CharacterCustData curEditingData;
    OnSaved onSaved;
    bool forContributor = false;
    Ref<CharacterCustSingleView> curEditingSingle;
    CharacterCustType selectedKind = CharacterCustType::None;
    std::vector<CharacterCustInfo> _characters;
    bool isUploadFinished = true;
};
