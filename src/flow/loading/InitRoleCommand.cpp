/*
 * Starts play with a new role or a saved slot. Execute first has LoadRecords fill the data model,
 * then PrepareRecords completes the records, and SetUpScene builds what the player sees from them.
 * A failed load ends the command before the records are touched. InitOk is set only after both
 * steps, and the serial's card, the role, the guides and the milestones follow it. The steps share
 * the RoleDataModel singleton and the choices held in RoleCreat, so their order matters.
 */
#include "flow/loading/InitRoleCommand.h"

#include "app/Version.h"
#include "career/comments/FansComment.h"
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/loading/RecordRepairs.h"
#include "flow/loading/StartNew.h"
#include "flow/saves/AccountFile.h"
#include "flow/tutorial/NewGuideManager.h"
#include "home/payments/RentPayAskPanel.h"
#include "home/state/HouseManage.h"
#include "records/RecordFile.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/creation/RoleCreat.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"
#include "shell/redpoints/RedPointManager.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"
#include "shell/util/RandomManager.h"
#include "writing/card/UploadingShow.h"
#include "writing/chooser/Book.h"
#include "writing/chooser/Bookmanerge.h"
#include "writing/serial/Milestones.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

constexpr int lowestSkillTarget = 40;
constexpr int skillTargetSpread = 10;
constexpr int firstCommonThemes = 4;
constexpr int firstFreeRentDays = 4;

RoleData::RoleInfo& RoleRecord() {
    return RoleDataModel::Instance().GetRoleInfo();
}

// A missing file gives a blank record. A damaged one gives false, with the data model untouched. A slot's record
// and the account are those read when the player chose the slot, as the player agreed to them.
bool LoadRecords(int index) {
    // Everything is parsed into these locals and moved into the model only at the end, so a
    // failure halfway cannot leave it half replaced.
    RoleData::PublicData account;
    RoleData::RoleInfo role;
    if (index == InitRoleCommand::newRole) {
        // A new role needs only the account; its role record stays blank and is filled by
        // SetUpNewRole.
        if (AccountFile::Read(account) == RecordFile::ReadResult::Failed) return false;
    } else {
        const StartNew::Chosen* slot = StartNew::S ? StartNew::S->ChosenSlot(index) : nullptr;
        if (!slot) return false;
        if (slot->account && !AccountFile::Parse(*slot->account, account, true)) return false;
        const auto record = slot->files.find(SlotFolder::recordFile);
        // A slot without a record file is accepted with a blank role; only a file that does not
        // parse fails.
        if (record != slot->files.end() && !role.ParseFromString(record->second)) return false;
    }
    RoleDataModel::Clear();
    RoleDataModel::Instance().publicData = std::move(account);
    RoleDataModel::Instance().RoleInfo = std::move(role);
    RoleManager::Instance().OnPublicDataLoaded();
    return true;
}

// Writes the starting values into the blank record, with gender and difficulty taken from the
// creation screen's choices. The career is left to GrantFirstThemes.
void SetUpNewRole() {
    RoleManager& rules = RoleManager::Instance();
    RoleData::PropertyData& properties = *RoleRecord().mutable_propertydata();
    for (int i = 0; i < Role::skillCount; ++i) {
        properties.add_fakeskill(RandomManager::Next(lowestSkillTarget, lowestSkillTarget + skillTargetSpread));
    }
    // The balance starts from 0, so money of a role played before is not carried into the initial
    // sum.
    Main::SetMoney(0);
    Main::AddMoney(rules.GetInitMoney());
    properties.set_curlight(rules.GetInitLight());
    RoleData::VersionRecordData& versions = *RoleRecord().mutable_recorddata()->mutable_versionrecorddata();
    versions.set_archversioncode(AppVersion());
    versions.set_lastupgradedversioncode(AppVersion());
    properties.set_gendertype(RoleCreat::curGender);
    RoleRecord().set_difficultyindex(RoleCreat::curDifficulty);
}

// A skill without a target aims at its present value.
void CompleteSkillTargets() {
    auto& targets = *RoleRecord().mutable_propertydata()->mutable_fakeskill();
    // Surplus targets are cut first; then each missing one is taken from the skill at its own
    // position. With three targets and four skills, the fourth target becomes Role::skill.at(3).
    if (targets.size() > Role::skillCount) targets.Truncate(Role::skillCount);
    while (targets.size() < Role::skillCount) targets.Add(Role::skill.at(targets.size()));
}

void GrantFirstThemes(bool isNewRole) {
    // Owning any theme ends it here, so the first themes are not handed out again at a later load.
    if (!ItemManager::Instance().FindMyTypeItemList(ItemType::Theme).empty()) return;
    RoleData::PropertyData& properties = *RoleRecord().mutable_propertydata();
    const CareerSetting* career =
        isNewRole ? RoleCreat::curCareer : DataTable::FindCareerSetting(properties.careerid());
    if (!career) return;
    properties.set_careerid(CommonUtil::ToInt32(career->id));
    // The career may list several theme items; only the first is given.
    ItemManager::Instance().GetItem(CommonUtil::SplitCfgOneDepth(career->fitItemId).front(), 1, false);
    Bookmanerge::MakePre(firstCommonThemes);
}

// A new role pays by the day after four free days. A saved role is asked only if it has no way of
// paying yet; otherwise its choice stands.
void InitRent(bool isNewRole) {
    RoleData::RentData& rent = *RoleRecord().mutable_rentdata();
    if (isNewRole) {
        rent.set_rentpaytype(static_cast<int>(RentPayType::Day));
        rent.set_freerentremainday(firstFreeRentDays);
    } else if (rent.rentpaytype() == static_cast<int>(RentPayType::None)) {
        PanelMgr::Instance().OpenPanel<RentPayAskPanel>(PanelParentType::None);
    }
}

// Raises the premiere event for a film that is signed but not yet showing, whether it belongs to
// the book in the movie data or to the running serial.
void InitMovieData() {
    const RoleData::MovieData& movie = RoleRecord().bookdata().moviedata();
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    if ((movie.isshowing() && movie.sign5() == SignStage::kSigned) || (serial && serial->Sign5 == SignStage::kSigned)) {
        EventMake::S->Bevent[EventIndex::moviePremiere] = true;
    }
}

void ShowSerialCard() {
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    if (!serial) return;
    UploadingShow::S->CreatUpload(serial);
}

void PrepareRecords(bool isNewRole) {
    RoleManager& rules = RoleManager::Instance();
    // The dots of the role played before must not light this one's buttons.
    RedPointManager::Instance().Reset();
    RecordRepairs::CheckPublicData();
    RecordRepairs::CheckIfRoleDataInit(isNewRole);
    rules.UnlockGoldFinger();
    rules.GetMaxEnergyLimit();
    RecordRepairs::InitTask();
    if (isNewRole) SetUpNewRole();
    // Comes after SetUpNewRole, whose targets already fill the list. The other way round, the
    // present skills would fill it and the random targets would be appended behind them.
    CompleteSkillTargets();
    Book::MakeDic();
    AchievementManager::Instance().ChangeProcess(TaskType::fourDNum, Role::skill);
    RecordRepairs::InitNewGuide();
    rules.InitLetterRedPoint();
    rules.InitUpgradeRedPoint();
    RecordRepairs::InitJiaJu();
}

void SetUpScene(bool isNewRole) {
    ShowSerialCard();
    EventCenter::Call<EventDef::InitUI>();
    GrantFirstThemes(isNewRole);
    HouseManage::S->InitJiaJuList();
    HouseManage::S->InitFurniture();
    FansComment::s->Init();
    RoleManager::Instance().InitOfflineAlert();
    Main::S->Init();
    InitRent(isNewRole);
    InitMovieData();
    // The gender events need the gender in the record, which SetUpNewRole has stored for a new
    // role by now.
    EventCenter::Call<EventDef::OnRoleGenderInit>();
    EventCenter::Call<EventDef::OnNPCGenderInit>();
    EventCenter::Call<EventDef::OnHouseGenderInit>();
}

}  // namespace

void InitRoleCommand::Execute(int index) {
    if (!LoadRecords(index)) {
        // A new role that cannot start only gets a warning, as there is no slot to protect.
        if (index == newRole) return PanelMgr::Instance().OpenTipsHint("警告", "存档文件已损坏，无法读取！");
        // Never on with a blank record, which the next save would write over the slot.
        return StartNew::BackToTitle(fmt::format("第{}个存档的文件读取失败，游戏没有继续，存档保持原样。", index + 1));
    }
    PrepareRecords(index == newRole);
    SetUpScene(index == newRole);
    RoleDataModel::Instance().InitOk = true;
    // The card shows the strategies in force, paying readers and month tickets only of a role that is ready.
    UploadingShow::S->Init();
    Role::S->Init();
    NewGuideManager::Instance().Init();
    Guide::S->GuideCharge(GuideId::Start);
    if (TheUpdateingBookItem* serial = TheUpdatingBook::Running()) Milestones::Continue(*serial);
}
