/*
 * Shows one character of a NovelCast as an editable row with names, locks, avatar and buttons. The
 * row keeps the character's id and looks it up again for each action, so a character that has gone
 * is simply skipped. Name edits follow one path: change the cast, refresh the fields from it, then
 * announce the change. Init must come before OnOpenIng, which reads the cast to show the avatar.
 */
#include "writing/characters/NovelCharacterEditSingleView.h"

#include "flow/tutorial/NewGuideIdType.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/EnumUtil.h"
#include "writing/avatar/CharacterCustSingleView.h"
#include "writing/avatar/CharacterCustomizationPanel.h"

REGISTER_COMPONENT(NovelCharacterEditSingleView);

namespace {

constexpr const char* kLeaderMark = "主角·";

bool AcceptsNameCharacter(const std::string& text, char32_t added) {
    // The limit is in bytes, so fifteen Latin letters fit but only five Chinese characters. A
    // refused character brings up a notice.
    if (NovelCast::HasRoomFor(text, added, NovelCast::kNameBytes)) return true;
    Tongzhi::S->CreatTongzhi("角色名字字数过多！");
    return false;
}

}  // namespace

// Only stores what the row works on; the widgets are filled on opening. The cast is held by
// address and must outlive the row's use of it.
void NovelCharacterEditSingleView::Init(NovelCast& owner, std::uint64_t id, bool selfMade, Node editorLayer) {
    cast = &owner;
    characterId = id;
    isSelfCust = selfMade;
    trans_fatherHint = editorLayer;
}

void NovelCharacterEditSingleView::OnOpenIng() {
    // Locks belong to the row, not to the character, so each opening starts with both halves
    // unlocked.
    leftNameLocked = rightNameLocked = false;
    ShowLocks();
    // The two buttons exclude each other: a self-made character can be deleted, a ready-made one
    // can have its names redrawn.
    btn_delete.SetActive(isSelfCust);
    btn_rdmName.SetActive(!isSelfCust);
    if (isSelfCust) {
        AddBtnListener(btn_delete, [this] {
            // The row removes nothing itself; it passes the character on with the event.
            if (const auto* character = cast->Find(characterId))
                EventCenter::Call<EventDef::NewBookPrepare_DeleteTheCharacter>(*character);
        });
    } else {
        AddBtnListener(btn_rdmName, [this] { DrawNames(); });
    }
    AddBtnListener(btn_avatar, [this] { EditAvatar(); });
    AddBtnListener(btn_lockLeft, [this] { ToggleLock(true); });
    AddBtnListener(btn_lockRight, [this] { ToggleLock(false); });
    for (const bool left : {true, false}) {
        const Input& field = left ? input_left : input_right;
        field.SetFilter(WhileOpen(), AcceptsNameCharacter);
        // The side is captured by value because the handler runs after the loop has ended.
        field.OnEndEdit(WhileOpen(), [this, left](const std::string& typed) { EndEdit(left, typed); });
    }
    Refresh();
    ShowAvatar();
}

// Empties the widgets but keeps the cast and the id, so Refresh can still fill the fields again.
void NovelCharacterEditSingleView::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_avatar);
    preview = nullptr;
    input_left.Set("", false);
    input_right.Set("", false);
}

void NovelCharacterEditSingleView::Refresh() {
    const RoleData::NovelCharacterData* character = cast ? cast->Find(characterId) : nullptr;
    if (!character) return;
    // An ENG character shows the given name on the left and the family name on the right; others
    // are the other way round. Titles and fields must swap together, or a typed name would look as
    // if it belonged to the wrong half.
    const bool givenLeft = NovelCast::LeftHalf(*character) == NovelCast::Half::Given;
    txt_leftTitle.Set(givenLeft ? "名" : "姓");
    txt_rightTitle.Set(givenLeft ? "姓" : "名");
    input_left.Set(givenLeft ? character->firstname() : character->lastname(), false);
    input_right.Set(givenLeft ? character->lastname() : character->firstname(), false);
    txt_nationality.Set(EnumUtil::ToName(static_cast<Nationality>(character->nationality())));
    img_gender.SetSprite(character->gender() == 0 ? "ICON/ui/male" : "ICON/ui/female");
    txt_career.Set((character->isleader() ? kLeaderMark : "") + character->career());
    // The leader mark in the identity text appears in both modes, this badge only for self-made
    // characters.
    obj_leader.SetActive(isSelfCust && character->isleader());
}

// Turns a side of the row into a half of the name: left is Given for ENG and Family otherwise, and
// right is the opposite. A missing character counts as family on the left.
NovelCast::Half NovelCharacterEditSingleView::HalfOf(bool left) const {
    const RoleData::NovelCharacterData* character = cast->Find(characterId);
    const NovelCast::Half leftHalf = character ? NovelCast::LeftHalf(*character) : NovelCast::Half::Family;
    if (left) return leftHalf;
    return leftHalf == NovelCast::Half::Family ? NovelCast::Half::Given : NovelCast::Half::Family;
}

// The locks keep their halves; the family name drawn goes to the whole family.
void NovelCharacterEditSingleView::DrawNames() {
    EventCenter::Call<EventDef::AccomplishNewGuideBySteps>(NewGuideIdType::ChooseBookName);
    // Locks are kept by side but the cast wants them by half. For an ENG character with the left
    // side locked, the given name is kept and only the family name is drawn.
    const bool leftIsFamily = HalfOf(true) == NovelCast::Half::Family;
    const bool familyLocked = leftIsFamily ? leftNameLocked : rightNameLocked;
    const bool givenLocked = leftIsFamily ? rightNameLocked : leftNameLocked;
    cast->DrawNames(characterId, familyLocked, givenLocked);
    Refresh();
    Announce(!familyLocked);
}

void NovelCharacterEditSingleView::EndEdit(bool left, const std::string& typed) {
    const NovelCast::Half half = HalfOf(left);
    const RoleData::NovelCharacterData* character = cast->Find(characterId);
    if (!character) return;
    // A field left empty gets a drawn name, and the refresh below puts it into the field.
    const std::string name = typed.empty() ? NovelCast::DrawName(*character, half) : typed;
    cast->SetName(characterId, half, name);
    Refresh();
    Announce(half == NovelCast::Half::Family);
}

// Must run after the cast has changed, since the new family name is read back from there. The
// family event carries the family id because SetName has renamed every member; self-made
// characters skip it, as their family names are their own. The second event goes out for either
// half.
void NovelCharacterEditSingleView::Announce(bool familyChanged) const {
    const RoleData::NovelCharacterData* character = cast->Find(characterId);
    if (familyChanged && character && !isSelfCust) {
        EventCenter::Call<EventDef::OnNovelCharacterLastNameChanged>({character->familyid(), character->lastname()});
    }
    EventCenter::Call<EventDef::CharacterOutlineOnNovelCharacterNameChanged>();
}

void NovelCharacterEditSingleView::ToggleLock(bool left) {
    bool& locked = left ? leftNameLocked : rightNameLocked;
    locked = !locked;
    ShowLocks();
}

// A lock stops typing here, while DrawNames leaves the same half out of the draw.
void NovelCharacterEditSingleView::ShowLocks() const {
    input_left.SetInteractable(!leftNameLocked);
    input_right.SetInteractable(!rightNameLocked);
    img_lockLeft.SetSprite(leftNameLocked ? "ICON/ui/lock" : "ICON/ui/unlock");
    img_lockRight.SetSprite(rightNameLocked ? "ICON/ui/lock" : "ICON/ui/unlock");
}

void NovelCharacterEditSingleView::ShowAvatar() {
    // The old view is closed before the lookup, so the avatar area never stacks two views and ends
    // up empty when the character is gone.
    PanelMgr::Instance().CloseAllSingle(trans_avatar);
    const RoleData::NovelCharacterData* character = cast->Find(characterId);
    if (!character) return;
    preview = PanelMgr::Instance().OpenSingle<CharacterCustSingleView>(trans_avatar, character->custdata());
}

void NovelCharacterEditSingleView::EditAvatar() {
    EventCenter::Call<EventDef::AccomplishNewGuideBySteps>(NewGuideIdType::ChooseBookName);
    const RoleData::NovelCharacterData* character = cast->Find(characterId);
    if (!character) return;
    PanelMgr::Instance().OpenPanel<CharacterCustomizationPanel>(
        trans_fatherHint, character->custdata(), false,
        WhileOpen().Guard([this](const RoleData::CharacterCustData& avatar) {
            // The new look goes into the cast first, because ShowAvatar builds the preview from
            // there and not from the callback's argument.
            cast->SetAvatar(characterId, avatar);
            ShowAvatar();
        }));
}
