/*
 * Lets the player build one character in a working record, `character`, which the widgets show and
 * change, and hands a copy of it over on confirmation. Init seeds the record and one look for each
 * gender. OnOpenIng wires the widgets and then sets a first nationality and gender through the
 * same methods that the buttons use, which draws the names and the avatar. NovelCast supplies the
 * drawn names and decides which half of the name stands on the left.
 */
#include "writing/characters/NovelSelfCustCharacterPanel.h"

#include "flow/tutorial/NewGuideIdType.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/EnumUtil.h"
#include "writing/avatar/AvatarRules.h"
#include "writing/avatar/CharacterCustSingleView.h"
#include "writing/avatar/CharacterCustomizationPanel.h"
#include "writing/characters/NovelCast.h"

REGISTER_COMPONENT(NovelSelfCustCharacterPanel);

namespace {

constexpr int kMale = 0;
constexpr int kFemale = 1;
constexpr const char* kUnknownCareer = "未知角色";

}  // namespace

void NovelSelfCustCharacterPanel::Init(const RoleData::NovelCharacterData& newCharacter, bool mustLead) {
    character = newCharacter;
    hasToBeLeader = mustLead;
    curMale = AvatarRules::NewAvatar(kMale);
    curFemale = AvatarRules::NewAvatar(kFemale);
}

void NovelSelfCustCharacterPanel::OnOpenIng() {
    BlockTimeFlow();
    PanelBase::OnOpenIng();
    input_left.Set("", false);
    input_right.Set("", false);
    input_career.Set("", false);
    obj_nationalityChooser.SetActive(false);

    AddBtnListener(btn_rdmName, [this] { DrawNames(); });
    AddBtnListener(btn_showOrHideNationalityChoser,
                   [this] { obj_nationalityChooser.SetActive(!obj_nationalityChooser.IsActive()); });
    AddBtnListener(btn_CN, [this] { ChangeTheNationality(Nationality::CN); });
    AddBtnListener(btn_ENG, [this] { ChangeTheNationality(Nationality::ENG); });
    AddBtnListener(btn_JAP, [this] { ChangeTheNationality(Nationality::JAP); });
    AddBtnListener(btn_male, [this] { ChangeGender(kMale); });
    AddBtnListener(btn_female, [this] { ChangeGender(kFemale); });
    AddBtnListener(btn_leader, [this] {
        if (hasToBeLeader) PanelMgr::Instance().OpenFloatWindow("至少要有一名主角哦！");
        // With hasToBeLeader set, the mark stays true whatever is pressed; otherwise a press flips
        // it. ShowLeader follows so that the toggle shows the record even after a refused press.
        character.set_isleader(hasToBeLeader || !character.isleader());
        ShowLeader();
    });
    AddBtnListener(btn_avatar, [this] { EditAvatar(); });
    AddBtnListener(btn_confirm, [this] { CloseAndConfirm(); });

    // The fields are known by side, not as family and given name, because LeftHalf decides the
    // order from the character. `left` is captured by value, since the handler runs after the loop
    // has ended.
    for (const bool left : {true, false}) {
        const Input& field = left ? input_left : input_right;
        field.SetFilter(WhileOpen(), [](const std::string& text, char32_t added) {
            if (NovelCast::HasRoomFor(text, added, NovelCast::kNameBytes)) return true;
            Tongzhi::S->CreatTongzhi("角色名字字数过多！");
            return false;
        });
        field.OnEndEdit(WhileOpen(), [this, left](const std::string& typed) { EndNameEdit(left, typed); });
    }
    input_career.SetFilter(WhileOpen(), [](const std::string& text, char32_t added) {
        if (NovelCast::HasRoomFor(text, added, NovelCast::kCareerBytes)) return true;
        Tongzhi::S->CreatTongzhi("角色身份字数过多！");
        return false;
    });
    input_career.OnEndEdit(WhileOpen(), [this](const std::string& typed) {
        // An edit that ends empty stores the placeholder. The empty check in CloseAndConfirm is
        // therefore met only when no edit here has ended and the record from Init had no identity.
        character.set_career(typed.empty() ? kUnknownCareer : typed);
        input_career.Set(character.career(), false);
    });

    character.set_isleader(hasToBeLeader);
    ShowLeader();
    // ChangeTheNationality just hides the chooser when the value is unchanged. None goes in first
    // so that CN counts as a change and the names, the label and the buttons are all set.
    character.set_nationality(static_cast<int>(Nationality::None));
    ChangeTheNationality(Nationality::CN);
    character.set_gender(kFemale);
    ChangeGender(kMale);
}

void NovelSelfCustCharacterPanel::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_avatar);
}

// Returns the stored look itself, not a copy, so EditAvatar can assign through it. Any gender
// other than kFemale gives the male look.
RoleData::CharacterCustData& NovelSelfCustCharacterPanel::CurrentAvatar() {
    return character.gender() == kFemale ? curFemale : curMale;
}

void NovelSelfCustCharacterPanel::ShowAvatar() {
    // The view on show goes first, or each change of gender or look would add another avatar under
    // the same node.
    PanelMgr::Instance().CloseAllSingle(trans_avatar);
    PanelMgr::Instance().OpenSingle<CharacterCustSingleView>(trans_avatar, CurrentAvatar());
}

void NovelSelfCustCharacterPanel::ShowNames() {
    // Titles and values swap together. With the given name on the left, 名 and firstname go left
    // while 姓 and lastname go right; otherwise it is the other way round.
    const bool givenLeft = NovelCast::LeftHalf(character) == NovelCast::Half::Given;
    txt_leftTitle.Set(givenLeft ? "名" : "姓");
    txt_rightTitle.Set(givenLeft ? "姓" : "名");
    input_left.Set(givenLeft ? character.firstname() : character.lastname(), false);
    input_right.Set(givenLeft ? character.lastname() : character.firstname(), false);
}

// A self-made character's family name is its own: nobody else hears of it.
void NovelSelfCustCharacterPanel::DrawNames() {
    EventCenter::Call<EventDef::AccomplishNewGuideBySteps>(NewGuideIdType::ChooseBookName);
    // The family name is stored before the given name is drawn, so the second draw is passed a
    // record that already holds the new family name.
    character.set_lastname(NovelCast::DrawName(character, NovelCast::Half::Family));
    character.set_firstname(NovelCast::DrawName(character, NovelCast::Half::Given));
    ShowNames();
}

// Turns a side of the screen into a half of the name: left is what LeftHalf says, right is the
// other half. With the given name on the left, an edit at the right changes lastname.
void NovelSelfCustCharacterPanel::EndNameEdit(bool left, const std::string& typed) {
    const NovelCast::Half leftHalf = NovelCast::LeftHalf(character);
    const NovelCast::Half half =
        left ? leftHalf : (leftHalf == NovelCast::Half::Family ? NovelCast::Half::Given : NovelCast::Half::Family);
    // An emptied field gets a new draw for this half alone; the other half keeps its value.
    const std::string name = typed.empty() ? NovelCast::DrawName(character, half) : typed;
    half == NovelCast::Half::Family ? character.set_lastname(name) : character.set_firstname(name);
    ShowNames();
}

void NovelSelfCustCharacterPanel::ChangeTheNationality(Nationality nationality) {
    // Picking the current nationality again keeps typed names, while a new one replaces both
    // halves. The record changes before DrawNames, which passes it to NovelCast. The button of the
    // nationality now in force is hidden.
    if (static_cast<int>(nationality) != character.nationality()) {
        character.set_nationality(static_cast<int>(nationality));
        DrawNames();
        txt_nationality.Set(EnumUtil::ToChinieseNationalityName(nationality));
        btn_CN.SetActive(nationality != Nationality::CN);
        btn_ENG.SetActive(nationality != Nationality::ENG);
        btn_JAP.SetActive(nationality != Nationality::JAP);
    }
    obj_nationalityChooser.SetActive(false);
}

// The names stay as they are. Only the look switches, and edits made to the other gender's look
// are there again on switching back.
void NovelSelfCustCharacterPanel::ChangeGender(int gender) {
    character.set_gender(gender);
    btn_male.SetSelected(gender == kMale);
    btn_female.SetSelected(gender == kFemale);
    ShowAvatar();
}

void NovelSelfCustCharacterPanel::ShowLeader() const {
    btn_leader.SetOn(character.isleader(), false);
}

void NovelSelfCustCharacterPanel::EditAvatar() {
    // CurrentAvatar is asked again when the editor answers, so the result goes to the look of the
    // gender selected at that moment.
    PanelMgr::Instance().OpenPanel<CharacterCustomizationPanel>(
        PanelParentType::None, CurrentAvatar(), false,
        WhileOpen().Guard([this](const RoleData::CharacterCustData& avatar) {
            CurrentAvatar() = avatar;
            ShowAvatar();
        }));
}

void NovelSelfCustCharacterPanel::CloseAndConfirm() {
    if (character.career().empty()) return PanelMgr::Instance().OpenFloatWindow("角色身份不能为空！");
    // A missing half redraws both names and keeps the panel open, so the player sees the new names
    // before confirming again.
    if (character.firstname().empty() || character.lastname().empty()) {
        DrawNames();
        return PanelMgr::Instance().OpenFloatWindow("名或姓为空，已重新随机生成。");
    }
    *character.mutable_custdata() = CurrentAvatar();
    // Copied before Close, so that the event, raised after the panel has closed, does not depend
    // on the panel's own record.
    const RoleData::NovelCharacterData made = character;
    Close();
    EventCenter::Call<EventDef::NewBookPrepare_AddTheCharacter>(made);
}
