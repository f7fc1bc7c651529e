/*
 * Edits an avatar on the panel's own copy, curEditingData, from which the tabs, pictures, palette
 * and preview are all drawn. Choosing a tab sets selectedKind and rebuilds the choices; choosing a
 * picture or a colour changes the copy and calls Redraw. The child views report back through
 * EventCenter or guarded callbacks. Init must fill the copy before OnOpenIng builds the views from
 * it. A contributor can also record snapshots of the copy, export them and start an upload.
 */
#include "writing/avatar/CharacterCustomizationPanel.h"

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/EnumUtil.h"
#include "writing/avatar/AvatarContributions.h"
#include "writing/avatar/AvatarRules.h"
#include "writing/avatar/CharacterCustChooseColorSingleView.h"
#include "writing/avatar/CharacterCustChooseIconSingleView.h"
#include "writing/avatar/CharacterCustEditSingleView.h"
#include "writing/avatar/CharacterCustSingleView.h"
#include "writing/avatar/ColorChoosePanel.h"

REGISTER_COMPONENT(CharacterCustomizationPanel);

namespace {

constexpr int kMale = 0;
constexpr int kFemale = 1;

constexpr const char* kHelp =
    "1.在“捏脸人是谁”一栏写下你的名字，比如“青柠”或者“小满”。名字会留在这台设备上，只需填写一次，"
    "除非清理了手机缓存或者卸载了游戏。\n"
    "2.先选好角色的性别（男女的部件不同），再到表格里找到这个角色，把它的编号填进“对应小说角色id”，然后开始捏脸。\n"
    "3.按绿色按钮，记录这个角色。\n"
    "4.其余角色照第2、3步依次完成。\n"
    "5.按蓝色按钮，把记录下的角色写进文本文件。\n"
    "6.按红色按钮，把文本文件以你的署名上传到服务器。";

}  // namespace

void CharacterCustomizationPanel::Init(const RoleData::CharacterCustData& avatar, bool contributor, OnSaved saved) {
    curEditingData = avatar;
    RoleDataModel::FillAllAvailableCharacterCustData(curEditingData);
    forContributor = contributor;
    onSaved = std::move(saved);
    obj_forUpload.SetActive(contributor);
}

void CharacterCustomizationPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_save, [this] { Save(); });
    AddBtnListener(btn_random, [this] { Randomise(); });
    AddBtnListener(btn_male, [this] { SwitchGender(kMale); });
    AddBtnListener(btn_female, [this] { SwitchGender(kFemale); });
    AddBtnListener(btn_add, [this] { AddCharacter(); });
    AddBtnListener(btn_write, [this] { WriteFile(); });
    AddBtnListener(btn_upload, [this] { Upload(); });
    AddBtnListener(btn_help, [this] { ShowHelp(); });

    EventCenter::AddListener<EventDef::CharacterCustomizationPanel_ChooseTheType>(
        WhileOpen(), [this](CharacterCustEditSingleView* row) { Select(row); });
    EventCenter::AddListener<EventDef::CharacterCustomizationPanel_ChooseTheIcon>(
        WhileOpen(), [this](CharacterCustChooseIconSingleView* choice) { TakeIcon(choice); });
    EventCenter::AddListener<EventDef::CharacterCustomizationPanel_RdmPartSetting>(
        WhileOpen(), [this](const CharacterCustSetting& row) { TakeRow(row); });

    input_name.Set("", false);
    input_custerName.Set("", false);
    curEditingSingle = PanelMgr::Instance().OpenSingle<CharacterCustSingleView>(trans_preview, curEditingData);
    selectedKind = CharacterCustType::None;
    BuildPartRows(CharacterCustType::None);
    // Uploading is allowed again at each opening, whatever state the last one left.
    isUploadFinished = true;
}

// Recorded avatars are held in memory only and are dropped here, so WriteFile has to run first for
// them to be kept.
void CharacterCustomizationPanel::Clear() {
    _characters.clear();
    CloseRows();
    PanelMgr::Instance().CloseAllSingle(trans_preview);
    curEditingSingle = nullptr;
}

void CharacterCustomizationPanel::CloseRows() {
    PanelMgr::Instance().CloseAllSingle(trans_partGrid);
    PanelMgr::Instance().CloseAllSingle(trans_iconGrid);
}

// Opens one tab per kind that the gender offers and selects the preferred one, or the first that
// opened if the preferred kind is not offered. Old rows are not removed here, so a rebuild needs
// CloseRows first.
void CharacterCustomizationPanel::BuildPartRows(CharacterCustType preferred) {
    const std::vector<CharacterCustType> kinds = AvatarRules::EditorKinds(curEditingData.gender());
    btn_male.SetSelected(curEditingData.gender() != kFemale);
    btn_female.SetSelected(curEditingData.gender() == kFemale);
    CharacterCustEditSingleView* chosen = nullptr;
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
        auto* row = PanelMgr::Instance().OpenSingle<CharacterCustEditSingleView>(trans_partGrid, kinds[i], i);
        // The first row fills chosen as a fallback; a later row of the preferred kind replaces it.
        if (row && (kinds[i] == preferred || !chosen)) chosen = row;
    }
    // Select ignores the kind already selected, so without this reset a rebuild that keeps the
    // kind would mark no tab and show no pictures.
    selectedKind = CharacterCustType::None;
    Select(chosen);
}

void CharacterCustomizationPanel::Select(CharacterCustEditSingleView* row) {
    if (!row || row->kind == selectedKind) return;
    selectedKind = row->kind;
    for (const Node& cell : trans_partGrid.Children()) {
        if (const auto* tab = cell.Get<CharacterCustEditSingleView>()) tab->SetSelected(tab == row);
    }
    ShowChoices();
}

// The pictures of the chosen kind, the one in use marked; then its colour, if it takes one.
void CharacterCustomizationPanel::ShowChoices() {
    PanelMgr::Instance().CloseAllSingle(trans_iconGrid);
    const int gender = curEditingData.gender();
    const RoleData::CharacterCustPartData* part = RoleDataModel::FindPartDataByType(curEditingData, selectedKind);
    for (const CharacterCustSetting* row : DataTable::GetCharacterCustSettingsByTypeAndGender(selectedKind, gender)) {
        auto* choice = PanelMgr::Instance().OpenSingle<CharacterCustChooseIconSingleView>(trans_iconGrid, *row);
        // Without a record for this kind the pictures still open, but none is marked or tinted.
        if (!choice || !part) continue;
        choice->SetMarked(CommonUtil::ToInt32(row->id) == part->settingid());
        choice->Tint(part->colorhex());
    }
    if (AvatarRules::HasColourRow(selectedKind, gender)) {
        PanelMgr::Instance().OpenSingle<CharacterCustChooseColorSingleView>(
            trans_iconGrid, AvatarRules::ShownColour(curEditingData, selectedKind),
            WhileOpen().Guard([this] { OpenColours(); }));
    }
    scroll_icons.SetProgress(0);
}

void CharacterCustomizationPanel::TakeIcon(CharacterCustChooseIconSingleView* choice) {
    if (!choice) return;
    for (const Node& cell : trans_iconGrid.Children()) {
        if (const auto* other = cell.Get<CharacterCustChooseIconSingleView>()) other->SetMarked(other == choice);
    }
    TakeRow(choice->row);
}

// Reached from a tapped picture and from the RdmPartSetting event, which brings a row but no cell;
// the marks are therefore left alone here.
void CharacterCustomizationPanel::TakeRow(const CharacterCustSetting& row) {
    AvatarRules::ChangePartIcon(curEditingData, row);
    Redraw();
}

// The palette opens on the colour that the part shows, which for the eye is the pupil's.
void CharacterCustomizationPanel::OpenColours() {
    // The kind is copied for the callback, so a colour goes to the part the palette was opened for
    // even if another tab has been selected meanwhile.
    const CharacterCustType kind = selectedKind;
    // A kind without colours of its own borrows the palette of the kind it is bound to for this
    // gender.
    const CharacterCustType holder =
        EnumUtil::IsColorable(kind) ? kind : EnumUtil::GetBindingType(kind, curEditingData.gender());
    PanelMgr::Instance().OpenPanel<ColorChoosePanel>(
        PanelParentType::None, EnumUtil::ToAvailableColorHexStr(holder), AvatarRules::ShownColour(curEditingData, kind),
        WhileOpen().Guard([this, kind](const std::string& colour) {
            AvatarRules::SetColour(curEditingData, kind, colour);
            Redraw();
            for (const Node& cell : trans_iconGrid.Children()) {
                if (const auto* swatch = cell.Get<CharacterCustChooseColorSingleView>()) swatch->ShowColour(colour);
                const auto* choice = cell.Get<CharacterCustChooseIconSingleView>();
                // Pictures are tinted only when the kind itself takes the colour; for a bound kind
                // only the swatch changes.
                if (choice && EnumUtil::IsColorable(kind)) choice->Tint(colour);
            }
        }));
}

void CharacterCustomizationPanel::Redraw() {
    if (curEditingSingle) curEditingSingle->Show(curEditingData);
}

void CharacterCustomizationPanel::Randomise() {
    AvatarRules::DrawRandomParts(curEditingData);
    Redraw();
    // The rows are rebuilt because marks and tints come from the record that just changed; the
    // open tab is kept.
    const CharacterCustType kept = selectedKind;
    CloseRows();
    BuildPartRows(kept);
}

// The other gender has other parts, so the editor starts afresh on a new record.
void CharacterCustomizationPanel::SwitchGender(int gender) {
    // Tapping the current gender must not throw away the avatar in progress.
    if (gender == curEditingData.gender()) return;
    curEditingData = AvatarRules::NewAvatar(gender);
    Redraw();
    CloseRows();
    BuildPartRows(CharacterCustType::None);
}

void CharacterCustomizationPanel::Save() {
    // Callback and result are copied out before Close, so nothing after it depends on the panel's
    // members. The owner gets the result before the event goes out, so a listener that reads the
    // owner's record can find the new avatar.
    const OnSaved saved = onSaved;
    const RoleData::CharacterCustData result = curEditingData;
    Close();
    if (saved) saved(result);
    EventCenter::Call<EventDef::ResetCharacterCustSingleView>();
}

void CharacterCustomizationPanel::AddCharacter() {
    const std::string id = input_name.Get();
    if (const auto refusal = AvatarContributions::IdRefusal(id)) return PanelMgr::Instance().OpenFloatWindow(*refusal);
    // Each entry is a flattened snapshot, so later edits do not alter it, and a new entry does not
    // replace an earlier one.
    _characters.emplace_back(curEditingData, id);
    PanelMgr::Instance().OpenFloatWindow("添加成功！");
}

// The notice only tells of a file that has really been written.
void CharacterCustomizationPanel::WriteFile() {
    if (_characters.empty()) return PanelMgr::Instance().OpenFloatWindow("至少记录一个角色后才能导出！");
    if (const auto file = AvatarContributions::Export(_characters)) {
        PanelMgr::Instance().OpenTipsHint("提示", "捏脸数据已保存在：" + Text::Escape(*file), true, 0);
    } else {
        PanelMgr::Instance().OpenTipsHint("提示", "捏脸数据保存失败，请检查存储空间后再试。", false, 0);
    }
}

// Refuses while an upload runs, without any name, or with an unsuitable typed name, in that order.
// An empty field falls back on the name stored earlier.
void CharacterCustomizationPanel::Upload() {
    if (!isUploadFinished) return PanelMgr::Instance().OpenFloatWindow("捏脸数据还在上传中，请稍后再试~！");
    const std::string typed = input_custerName.Get();
    if (typed.empty() && !Prefs::Has(AvatarContributions::kContributorKey)) {
        return PanelMgr::Instance().OpenFloatWindow("捏脸作者这里需要署名~！");
    }
    if (!typed.empty() && !AvatarContributions::IsSafeName(typed)) {
        return PanelMgr::Instance().OpenFloatWindow("署名里不能有“/”“\\”“..”或控制字符哦~");
    }
    // Stored only after the checks, so a refused name does not replace the one already kept.
    if (!typed.empty()) Prefs::SetString(AvatarContributions::kContributorKey, typed);
    const std::string contributor = Prefs::GetString(AvatarContributions::kContributorKey);

    // Lowered before the call, so a completion that arrives at once is not overwritten.
    isUploadFinished = false;
    // The name is captured by value, so the address shown belongs to this upload.
    const auto onDone = [this, contributor](const std::optional<std::string>& failure) {
        isUploadFinished = true;
        const std::string content = failure ? "捏脸角色数据上传失败：" + Text::Escape(*failure)
                                            : "捏脸角色数据上传成功，获取链接：" +
                                                  Text::Escape(AvatarContributions::UploadedAddress(contributor));
        PanelMgr::Instance().OpenTipsHint("提示", content, false, 0);
    };
    AvatarContributions::Upload(WhileOpen(), contributor, WhileOpen().Guard(onDone));
}

void CharacterCustomizationPanel::ShowHelp() {
    constexpr int alignLeft = 1;
    PanelMgr::Instance().OpenTipsHint("教学", kHelp, true, alignLeft);
}
