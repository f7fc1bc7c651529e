#pragma once

#include "records/RoleInfo.pb.h"
#include "shell/panels/PanelBase.h"
#include "shell/util/GameEnums.h"

class CharacterCustSingleView;

// Makes a new character of the player's own: gender, nationality, identity, names, leader mark and look. It keeps a
// look for each gender, and the character takes the one of the gender chosen. Confirming raises
// NewBookPrepare_AddTheCharacter with the character.
class NovelSelfCustCharacterPanel : public PanelBase {
public:
    void Init(const RoleData::NovelCharacterData& character, bool hasToBeLeader);
    void OnOpenIng() override;
    void Clear() override;

    const RoleData::NovelCharacterData& Character() const { return character; }

private:
    RoleData::CharacterCustData& CurrentAvatar();
    void ShowAvatar();
    void ShowNames();
    void DrawNames();
    void EndNameEdit(bool left, const std::string& typed);
    void ChangeTheNationality(Nationality nationality);
    void ChangeGender(int gender);
    void ShowLeader() const;
    void EditAvatar();
    void CloseAndConfirm();

    Input input_left = Bind("input_left");
    Input input_right = Bind("input_right");
    Input input_career = Bind("input_career");
    Text txt_leftTitle = Bind("txt_leftTitle");
    Text txt_rightTitle = Bind("txt_rightTitle");
    Button btn_rdmName = Bind("btn_rdmName");
    Button btn_showOrHideNationalityChoser = Bind("btn_showOrHideNationalityChoser");
    Text txt_nationality = Bind("txt_nationality");
    Node obj_nationalityChooser = Bind("obj_nationalityChooser");
    Button btn_CN = Bind("btn_CN");
    Button btn_ENG = Bind("btn_ENG");
    Button btn_JAP = Bind("btn_JAP");
    Button btn_male = Bind("btn_male");
    Button btn_female = Bind("btn_female");
    Toggle btn_leader = Bind("btn_leader");
    Node trans_avatar = Bind("trans_avatar");
    Button btn_avatar = Bind("btn_avatar");
    Button btn_confirm = Bind("btn_confirm");

    RoleData::NovelCharacterData character;
    bool hasToBeLeader = false;
    RoleData::CharacterCustData curMale;
    RoleData::CharacterCustData curFemale;
};
