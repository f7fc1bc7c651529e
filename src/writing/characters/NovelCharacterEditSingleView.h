#pragma once

#include <cstdint>

#include "shell/panels/SingleViewBase.h"
#include "writing/characters/NovelCast.h"

class CharacterCustSingleView;

// A character's row in the preparation dialog: its two names with locks, identity, nationality, gender, the leader's
// badge and its avatar. It holds the character's id; the cast owns the character. Every change raises
// CharacterOutlineOnNovelCharacterNameChanged, and a ready-made family name also OnNovelCharacterLastNameChanged.
class NovelCharacterEditSingleView : public SingleViewBase {
public:
    // `editorLayer` is where the avatar editor opens.
    void Init(NovelCast& cast, std::uint64_t characterId, bool isSelfCust, Node editorLayer);
    void OnOpenIng() override;
    void Clear() override;

    // Shows the character as the cast now has it.
    void Refresh();
    std::uint64_t CharacterId() const { return characterId; }
    bool leftNameLocked = false;
    bool rightNameLocked = false;

private:
    NovelCast::Half HalfOf(bool left) const;
    void DrawNames();
    void EndEdit(bool left, const std::string& typed);
    void ToggleLock(bool left);
    void ShowLocks() const;
    void ShowAvatar();
    void EditAvatar();
    void Announce(bool familyChanged) const;

    Input input_left = Bind("input_left");
    Input input_right = Bind("input_right");
    Text txt_leftTitle = Bind("txt_leftTitle");
    Text txt_rightTitle = Bind("txt_rightTitle");
    Button btn_lockLeft = Bind("btn_lockLeft");
    Button btn_lockRight = Bind("btn_lockRight");
    Image img_lockLeft = Bind("btn_lockLeft");
    Image img_lockRight = Bind("btn_lockRight");
    Button btn_rdmName = Bind("btn_rdmName");
    Button btn_delete = Bind("btn_delete");
    Button btn_avatar = Bind("btn_avatar");
    Node trans_avatar = Bind("trans_avatar");
    Text txt_nationality = Bind("txt_nationality");
    Image img_gender = Bind("img_gender");
    Text txt_career = Bind("txt_career");
    Node obj_leader = Bind("obj_leader");

    NovelCast* cast = nullptr;
    std::uint64_t characterId = 0;
    bool isSelfCust = false;
    Node trans_fatherHint;
    Ref<CharacterCustSingleView> preview;
};
