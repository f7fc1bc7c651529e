/*
 * Lets the player choose a gender, career, difficulty and pen name, and starts a new role from
 * them. Start resets the choices, reads the account record and then sets up the controls, whose
 * handlers redraw the part they change. The account record stays in RoleDataModel meanwhile, as it
 * decides which difficulties are open. Creating a role checks the name and gender, writes the
 * account back and only then makes the role.
 */
#include "rules/creation/RoleCreat.h"

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/saves/AccountFile.h"
#include "platform/ads/ADController.h"
#include "platform/online/VersionManage.h"
#include "records/RecordFile.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/PenName.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"
#include "shell/util/Utf8.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(RoleCreat);

namespace {

// A preference: 1 until the player has leafed through the careers.
constexpr const char* careerDotKey = "RedPoint_Career";
// The career page that each gender opens on.
constexpr std::array suggestedCareer{5, 0};
// Players of earlier versions start with the second difficulty open.
constexpr const char* firstVersionWithDifficulties = "1.8.1";

void PlayClick() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
}

void Toast(const std::string& text) {
    Tongzhi::S->CreatTongzhi(text);
}

// Why no role can be made of these choices; empty when one can.
std::string FindRefusal(const std::string& name, int gender) {
    // The checks run in order and the first failure is the one reported: a blank name, then a
    // fault in the name, then a missing gender.
    if (Utf8::IsBlank(name)) return "名字不能为空\n请重新输入";
    if (const auto fault = PenName::FindFault(name); fault != PenName::Fault::None) return PenName::Refusal(fault);
    return gender == RoleCreat::noGender ? "请选择一个性别" : "";
}

std::string DescribeDifficulty(int index) {
    // The first difficulty has a fixed text; the later ones are described by the multipliers in
    // their table rows.
    if (index == 0) return "物价平稳，编辑和气\n适合第一次提笔的你";
    const DifficultySetting& row = DataTable::DifficultyList().at(index);
    return fmt::format("物价×{}，行动花费×{}\n题材升级×{}，网站要求+{}星", row.priceMultiFix, row.actConsumeMultiFix,
                       row.themeConsumeMultiFix, row.netAbilityReqAddFix);
}

}  // namespace

void RoleCreat::Candidate::SetChosen(bool chosen) const {
    // The mark's visibility serves as the remembered state. Without this check, a figure whose
    // state has not changed would replay its animation each time the other one is pressed.
    if (chosen == mark.IsActive()) return;
    mark.SetActive(chosen);
    button.SetSelected(chosen);
    figure.Play(chosen ? "up" : "down", false);
}

// Redraws the page at careerIndex and leaves gender and difficulty alone.
void RoleCreat::OnEnable() {
    ShowCareer();
}

void RoleCreat::Start() {
    // The field is static and may still hold a choice from an earlier visit. If it were still
    // male, ChooseGender(male) below would clear the choice instead of making it.
    curGender = noGender;
    for (const Candidate& candidate : candidates) candidate.figure.Play("idle_down", false);
    if (!Prefs::Has(careerDotKey)) Prefs::SetInt(careerDotKey, 1);
    careerRedPoint.SetActive(Prefs::GetInt(careerDotKey) == 1);
    // Must come before SwitchToDiff, which reads the unlocked difficulty and the red dot's flag
    // from the account.
    ReadPublicData();
    BindControls();
    ChooseGender(male);
    SwitchToDiff(0);
}

void RoleCreat::BindControls() {
    nameField.SetFilter(this, [](const std::string& text, char32_t added) {
        if (PenName::HasRoomFor(text, added)) return true;
        Log::Info("玩家名字数过多");
        Toast("您的名字太长");
        return false;
    });
    for (const int gender : {male, female}) {
        candidates[gender].button.OnClick(this, [this, gender] { ChooseGender(gender); });
    }
    Button(Bind("btn_randomName")).OnClick(this, [this] { nameField.Set(RoleManager::Instance().RandomPenName()); });
    Button(Bind("btn_lastCareer")).OnClick(this, [this] { TurnCareerPage(-1); });
    Button(Bind("btn_nextCareer")).OnClick(this, [this] { TurnCareerPage(1); });
    // Asks for the next difficulty without a bound; SwitchToDiff turns one that is locked or past
    // the end into 0, so the button goes round.
    btn_difficulty.OnClick(this, [this] { SwitchToDiff(curDifficulty + 1); });
    Button(Bind("btn_create")).OnClick(this, [this] { CreatNewRole(); });
    Button(Bind("btn_back")).OnClick(this, [this] { BackToMenu(); });
}

void RoleCreat::ChooseGender(int gender) {
    curGender = gender == curGender ? noGender : gender;
    for (const int each : {male, female}) candidates[each].SetChosen(each == curGender);
    // Uses the gender pressed and not curGender, which may be -1 by now. Male opens page 5 and
    // female page 0, even when the press cleared the choice.
    careerIndex = suggestedCareer[gender];
    ShowCareer();
}

void RoleCreat::TurnCareerPage(int step) {
    const int count = static_cast<int>(DataTable::CareerNameList().size());
    if (count == 0) return;
    // Adding count keeps the sum from going negative: with 8 careers, stepping back from 0 gives 7
    // % 8 = 7.
    careerIndex = (careerIndex + step + count) % count;
    PlayClick();
    careerRedPoint.SetActive(false);
    // Stored as a preference, so the dot stays away on later visits too.
    Prefs::SetInt(careerDotKey, 0);
    ShowCareer();
    careerCard.SetScale(0.94F);
    Tween::Scale(careerCard, 1, 0.2F).SetEase(Ease::OutBack);
}

void RoleCreat::ShowCareer() {
    const auto& careers = DataTable::CareerNameList();
    // A suggested page beyond the table leaves the card and curCareer as they were.
    if (careerIndex >= std::ssize(careers)) return;
    // Points into the table's own list, so it stays usable after this screen only as long as the
    // table does.
    curCareer = &careers[careerIndex];
    careerCard.SetNumber("pages", static_cast<double>(careers.size()));
    careerCard.SetNumber("page", careerIndex);

    if (const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(CommonUtil::ToInt32(curCareer->typeId))) {
        txt_career.Set(curCareer->careerName + "·" + type->chineseName);
        img_type.SetSprite(PathConstant::IconItemPath + type->iconName);
    }
    // The first entry of fitItemId decides the starting theme.
    const FitSetting* theme = DataTable::FindFitSettingByItemId(CommonUtil::SplitCfgOneDepth(curCareer->fitItemId)[0]);
    txt_theme.Set(theme ? "初始题材：" + theme->themeName : "");

    const std::vector<std::string> titles = Utf8::Split(curCareer->famousBookName, '|');
    // Goes through the slots and not the titles: with three slots and two titles the third is
    // blanked, so no title of the previous career remains.
    for (int i = 0; i < famousBooks.ChildCount(); ++i) {
        Text(famousBooks.Child(i)).Set(i < std::ssize(titles) ? "《" + titles[i] + "》" : "");
    }
}

void RoleCreat::SwitchToDiff(int newDiff) {
    auto& account = RoleDataModel::Instance().publicData;
    // Without an account only the first difficulty is open.
    const int highest = account ? account->unlockedhighestdifficultyindex() : 0;
    const bool available = newDiff <= highest && newDiff < std::ssize(DataTable::DifficultyList());
    // Only the second difficulty explains why it is locked; a later one returns to the first
    // silently.
    if (!available && newDiff == 1) Toast("未解锁难度2：请先通关难度1（完成五年总结）");

    curDifficulty = available ? newDiff : 0;
    btn_difficulty.SetText(fmt::format("难度{}", curDifficulty + 1));
    btn_difficulty.SetString("tone", curDifficulty == 0 ? "teal" : "red");
    txt_difficulty.Set(DescribeDifficulty(curDifficulty));

    // Reaching the highest open difficulty counts as having seen it. With index 1 open, the dot
    // survives the opening call with 0 and goes out at the switch to 1.
    if (account && newDiff == highest) account->set_newdifficultyunlockedrecently(false);
    difficultyRedPoint.SetActive(account && account->newdifficultyunlockedrecently());
}

void RoleCreat::CreatNewRole() {
    if (const std::string refusal = FindRefusal(nameField.Get(), curGender); !refusal.empty()) {
        Toast(refusal);
        return;
    }
    // Writes and releases the account before the role is made, and only once the choices have
    // passed.
    SavePublicData();
    PlayClick();
    Role::S->CreatRole();
    EventCenter::Call<EventDef::MainPanel>({.type = TheMessageType::ShowBookPage});
}

// Does not call SavePublicData, so a flag changed on this screen is not written on the way out.
void RoleCreat::BackToMenu() {
    EventCenter::Call<EventDef::QuitMainPanel>();
    Main::S->ChangeTimeFlowStatus(GameTimeFlow::Stop);
    PanelMgr::Instance().ClearAllPanelBlock();
    if (ADController::S) ADController::S->DestroyBannerAD();
    TheUpdatingBook::UpWriting = false;
    RoleDataModel::Clear();
    Scene::Load(Game::gameScene);
    Main::S->ADOpenVolume();
}

// A damaged file counts as none, so that it is never overwritten from here; loading the role reports it.
void RoleCreat::ReadPublicData() {
    auto& account = RoleDataModel::Instance().publicData;
    // Read needs a record to fill; any result other than Loaded takes it away again, which also
    // makes SavePublicData skip the write.
    account.emplace();
    if (AccountFile::Read(*account) != RecordFile::ReadResult::Loaded) account.reset();
    RoleManager::Instance().OnPublicDataLoaded();

    if (!account || account->lastupgratedversiondata().empty()) return;
    // An account last upgraded at 1.8.0 gets the second difficulty and its red dot; one at 1.8.1
    // keeps what it has.
    if (VersionManage::CurVersionIsLowerThanTarget(account->lastupgratedversiondata(), firstVersionWithDifficulties)) {
        account->set_unlockedhighestdifficultyindex(1);
        account->set_newdifficultyunlockedrecently(true);
    }
}

void RoleCreat::SavePublicData() {
    auto& account = RoleDataModel::Instance().publicData;
    if (account && AccountFile::Write(*account)) Log::Info("保存publicData成功");
    // Released whether or not anything was written.
    account.reset();
}
