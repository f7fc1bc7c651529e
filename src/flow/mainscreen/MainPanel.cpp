/*
 * Runs the main screen from opening to closing. Awake binds the child widgets once, while each
 * opening registers the listeners and fills in the values of the loaded role. Later changes arrive
 * as events, and messages that this class does not handle go on to the writing bars. Skills,
 * badges, bars and diagnostics are instead refreshed by Update, which waits for initOk. Closing
 * ends the listeners' lifetime and stops Update.
 */
#include "flow/mainscreen/MainPanel.h"

#include <fmt/format.h>

#include "flow/clock/Main.h"
#include "flow/mainscreen/ActivityUnlockTip.h"
#include "flow/mainscreen/DraftButtonHandler.h"
#include "flow/mainscreen/EncounterBubble.h"
#include "flow/mainscreen/LotteryButton.h"
#include "flow/mainscreen/WritingBars.h"
#include "home/state/HouseManage.h"
#include "home/state/LevelUp.h"
#include "records/RoleDataModel.h"
#include "rewards/themes/TheSingleView.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/helpers/GenderedPaths.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/SettingIdConstant.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(MainPanel);

namespace {

// The limit itself counts as low: 30 sets the flag and 31 does not.
constexpr int lowEnergy = 30;

// Ties a node of the screen to the award, by type and id, that its tile stands for.
struct ResourceTile {
    const char* path;
    AwardType type;
    int id;
};

constexpr ResourceTile resourceTiles[] = {
    {"Money", AwardType::Item, SettingIdConstant::moneyId},
    {"WLight", AwardType::Property, SettingIdConstant::Property_LightId},
    {"time/trans_strenthBar", AwardType::Property, SettingIdConstant::Property_Strenth},
    {"Hottt", AwardType::Property, SettingIdConstant::Property_ReMen},
    {"rolePage/Fans", AwardType::Property, SettingIdConstant::Property_FansId},
    {"rolePage/WriteSpeed", AwardType::Property, SettingIdConstant::Property_SpeedId},
    {"trans_roleSkill/RoleSkill", AwardType::Property, SettingIdConstant::Property_RoleId},
    {"trans_roleSkill/TrickSkill", AwardType::Property, SettingIdConstant::Property_TrickId},
    {"trans_roleSkill/RhythmSkill", AwardType::Property, SettingIdConstant::Property_RythmId},
    {"trans_roleSkill/OutlineSkill", AwardType::Property, SettingIdConstant::Property_OutlineId},
};

// A grander house holds more inspiration, so its numbers need more room.
float InspirationTileWidth(int houseLevel) {
    // Levels other than 3, 5, 7 and 9 get the default width.
    switch (houseLevel) {
        case 3:
            return 145;
        case 5:
        case 7:
            return 152;
        case 9:
            return 165;
        default:
            return 127;
    }
}

}  // namespace

// Defined here because the header only forward-declares the child widgets that the Ref members
// point to, while their full types are included above.
MainPanel::MainPanel() = default;

void MainPanel::Awake() {
    S = this;
    writingBars = BindComponent<WritingBars>("trans_writeProcess");
    draftButton = BindComponent<DraftButtonHandler>("btn_Draft");
    encounterBubble = BindComponent<EncounterBubble>("btn_rdmE");
    lotteryButton = BindComponent<LotteryButton>("btn_goldFinger");
}

void MainPanel::OnOpenIng() {
    // The counter is static, so the planning hours of an earlier opening would otherwise carry
    // over to this role.
    curGouSiTime = 0;
    ListenToEvents();
    RegisterBtnClick();
    ShowHideBookPage();
    InitResourceTiles();
    draftButton->Show(DraftButtonType::readyToWork);
    InitKnapsackRedPoint();

    const RoleData::TimeData& saved = RoleDataModel::Instance().GetRoleInfo().timedata();
    // ApplySpeed ignores an hour length that has no label, so such a saved value changes neither
    // the clock nor the text.
    ApplySpeed(saved.gametimescale());
    // Only the saved value for Hard gives Hard. Every other number, an unset one included, falls
    // back to Common.
    ApplyWorkType(static_cast<WorkType>(saved.worktype()) == WorkType::Hard ? WorkType::Hard : WorkType::Common);

    // From here Update does its work and tips at the phone button are shown. Those that came
    // earlier were dropped.
    initOk = true;
    ShowDetail();
    // No wish is passed, so the state of the running book decides about the dot.
    OnCreateNewRedPointShow(std::nullopt);
    OnLightPropertyBgChanged();
    lotteryButton->Init();
    encounterBubble->Init();
}

void MainPanel::OnCloseIng() {
    // Ends every handler registered with this lifetime, and the next opening registers them
    // afresh. Without it each return from the title would leave another set, and one event would
    // be handled several times.
    listening.RenewLifetime();
    initOk = false;
}

void MainPanel::ListenToEvents() {
    using EventCenter::AddListener;
    // Every listener below must take this lifetime, or it would outlive the closing of the screen.
    const Lifetime life = &listening;
    const auto pointAt = [](Node button, PushTipDirection side, const std::string& text) {
        PanelMgr::Instance().OpenPushTips(text, side, button);
    };

    AddListener<EventDef::MainPanel>(life, [this](const MainPanelMessage& message) { OnHandle(message); });
    // This handler ends the very lifetime it is registered with, so nothing should follow the call
    // here.
    AddListener<EventDef::QuitMainPanel>(life, [this] { OnCloseIng(); });
    AddListener<EventDef::ChangeDraftButton>(life, [this](DraftButtonType state) { OnDraftButtonChanged(state); });
    AddListener<EventDef::OnLightPropertyBgChanged>(life, [this] { OnLightPropertyBgChanged(); });
    AddListener<EventDef::OnRoleGenderInit>(life, [this] { OnRoleGenderInit(); });

    AddListener<EventDef::InitKnapsackRedPointInMainPanel>(
        life, [this](const ItemSetting& gained) { InitKnapsackRedPointShow(gained); });
    AddListener<EventDef::InitLetterRedPointInCellPhonePanel>(life, [this] { InitRedPointShow(); });
    AddListener<EventDef::CreateNewBtnRedPoint>(life,
                                                [this](std::optional<bool> wish) { OnCreateNewRedPointShow(wish); });

    AddListener<EventDef::PushTipOnOpenCellPhoneBtn>(life, [this, pointAt](const std::string& text) {
        if (initOk) pointAt(btn_openCellPhonePanel, PushTipDirection::Left, text);
    });
    AddListener<EventDef::PushTipOnCreateNewBtn>(
        life, [this, pointAt](const std::string& text) { pointAt(btn_createNew, PushTipDirection::Right, text); });
    AddListener<EventDef::PushTipOnOpenActivtyBtn>(life, [this, pointAt](ActivityClassifyType kind) {
        // Take marks the activities as announced even if its answer is thrown away, so it is
        // called only where the tip is shown at once.
        if (const auto text = ActivityUnlockTip::Take(kind)) pointAt(btn_active, PushTipDirection::Left, *text);
    });

    AddListener<EventDef::OnRdmEncounterBtnShowOrHide>(life, [this](bool show) { encounterBubble->Show(show); });
    AddListener<EventDef::OnGFLotteryInitAtMainPanel>(life, [this] { lotteryButton->Init(); });
    AddListener<EventDef::OnGFLotteryColdDownAndRemainTimesRefreshed>(
        life, [this](std::optional<float> seconds) { lotteryButton->Refresh(seconds); });
}

void MainPanel::InitResourceTiles() {
    for (const ResourceTile& tile : resourceTiles) {
        const Ref<TheSingleView> view = BindComponent<TheSingleView>(tile.path);
        // The amount is 0 because the tile stands for a kind of resource, while the running values
        // are written to the screen's own texts.
        view->awardData = AwardData(tile.type, tile.id, 0);
        view->InitView();
    }
}

void MainPanel::ShowDetail() {
    txt_roleName.Set(Role::Name);
    ShowAuthorTitle();
    OnRoleGenderInit();
    OnMoneyShow(Main::Money());
    OnEnergyShow(Role::Enegy());
    InitRedPointShow();
    obj_jiaJuProcess.SetActive(false);
    obj_houseProcess.SetActive(false);
    // The argument means that a new book can be created, hence the negation: while a book is
    // uploading the button is for ending it.
    OnCreateAndEndBtnTxtChange(!TheUpdatingBook::Uploading);
    writingBars->Clear();

    // The button stays only as long as no identity record exists. HideIdentifyBtn removes it
    // during play.
    btn_identify.SetActive(!RoleDataModel::Instance().GetIdentifyInfo());
    Bind("btn_freeAD").SetActive(Game::Instance().isDebugPack);
    Bind("Diagnostics").SetActive(Game::Instance().isDebugPack);
    // The typing speed needs the rest of the role, which is still loading.
    Timer::NextFrame(&listening, [this] { OnTimeChange(); });
}

// Energy, money and the progress values travel in the message, so they are not read again from the
// records. The other cases look up the present state themselves.
void MainPanel::OnHandle(const MainPanelMessage& message) {
    switch (message.type) {
        case TheMessageType::AccomplishTask:
            InitRedPointShow();
            return ShowAuthorTitle();
        case TheMessageType::ShowNextTask:
            return InitRedPointShow();
        case TheMessageType::ChangeEnergy:
            return OnEnergyShow(message.energyNum);
        case TheMessageType::ChangeMoney:
            return OnMoneyShow(message.moneyNum);
        case TheMessageType::HideIdentifyBtn:
            return btn_identify.SetActive(false);
        case TheMessageType::ChangeRoleStatus:
            return OnTimeChange();
        case TheMessageType::FurnitureProcess:
            return OnJiaJuProcess(message.process);
        case TheMessageType::HouseProcess:
            return OnHouseProcess(message.process);
        case TheMessageType::ChangeCreateAndEndBtnTxt:
            return OnCreateAndEndBtnTxtChange(message.creatNew);
        case TheMessageType::EnterDayLight:
            return txtmesh_timeSpeed.Set(message.theStr);
        case TheMessageType::ShowBookPage:
            return ShowHideBookPage();
        default:
            return writingBars->OnHandle(message);
    }
}

void MainPanel::Update() {
    if (!initOk) return;
    UpdateBadges();
    // The skills wait for the records' own InitOk, which is separate from this screen's flag.
    if (RoleDataModel::Instance().InitOk) ShowSkills();
    // Badges and skills above stay current while the game is paused. Diagnostics and bars below
    // stand still.
    if (!Main::TimeFlow) return;
    ShowDiagnostics();
    // sleepTime is the real seconds in a game hour, so this passes the fraction of an hour that
    // the frame covers. At 2 seconds an hour, a frame of 0.02 seconds adds 0.01.
    writingBars->Advance(Frame::Delta() / Main::sleepTime, trans_rolePage.IsActive());
}

void MainPanel::OnEnergyShow(int energy) {
    // The cast comes before the division, since whole numbers would give 0 for any energy below
    // 100. An energy of 45 fills 0.45 of the bar.
    img_energyBar.SetFill(static_cast<float>(energy) / 100);
    img_energyBar.SetFlag("low", energy <= lowEnergy);
    txtmesh_strength.Set(fmt::format("{}%", energy));
}

void MainPanel::OnMoneyShow(std::int64_t money) {
    tmp_money.Set(UIUtil::ShowBigCount(money));
}

void MainPanel::OnTimeChange() {
    txt_writeSpeed.Set(fmt::format("{}/h", Role::CurSpeed()));
}

// Title and frame both follow from the number of fans, so they are set together and cannot
// disagree. They change on opening and when a task is accomplished, not with each new fan.
void MainPanel::ShowAuthorTitle() {
    txt_mingQi.Set(CommonUtil::GetRoleTitleNameByFansNum(Role::Fans));
    img_headFrame.SetSprite(CommonUtil::GetRoleTitleHeadFrameByFansNum(Role::Fans));
}

void MainPanel::ShowSkills() {
    for (int i = 0; i < Role::skillCount; ++i) {
        // The index links a skill to its text, so skillTexts must keep the order of Role::skill.
        // It has four entries, which skillCount must not exceed.
        skillTexts[i].Set(fmt::format("{}/{}", Role::skill[i], RoleManager::Instance().GetFakeSkillVal(i)));
    }
}

void MainPanel::ShowDiagnostics() {
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    // With no running book, or with the labels hidden, the old texts stay and no formatting is
    // done.
    if (!book || !txt_scoer.IsActiveInScene()) return;
    txt_scoer.Set("Scoer:" + Arithmetic::Format(book->Scoer(), "#0.0"));
    txt_total.Set(fmt::format("Total:{}", book->Total));
    // The limit shown is the sum of both parts and 2: with 5 and 3 it reads 10.
    txt_shangxian.Set("Score上限：" + Arithmetic::ToText(book->JichuScore + book->FitScoer + 2));
}

// The folders depend on the role's gender, so this runs on opening and again whenever the gender
// is set.
void MainPanel::OnRoleGenderInit() {
    Image(Bind("img_newComerIcon")).SetSprite(PathConstant::GetGenderedNPCFolderPath() + "img_renwu_bianji");
    Image(Bind("img_headIcon")).SetSprite(PathConstant::GetGenderedRoleFolderPath() + "ui_touxiang");
}

void MainPanel::OnLightPropertyBgChanged() {
    // Without a HouseManage the tile keeps its present width.
    if (HouseManage::S) Bind("WLight").SetWidth(InspirationTileWidth(HouseManage::S->HouseLevel));
}

void MainPanel::OnJiaJuProcess(float process) {
    const std::size_t pieces = LevelUp::S->JiajuCurUpIdList.size();
    img_jiaJuProcess.SetFill(process);
    // OnSpeedUpFurniture compares this text with the length of its own list, so it must stay the
    // bare number of pieces.
    txt_jiaJuCount.Set(std::to_string(pieces));
    // A progress of zero hides the tile even while pieces are on order, and so does an empty list.
    obj_jiaJuProcess.SetActive(process != 0 && pieces > 0);
}

void MainPanel::OnHouseProcess(float process) {
    img_houseProcess.SetFill(process);
    // Both a progress other than zero and a HouseLevel in LevelUp are needed for the tile to show.
    obj_houseProcess.SetActive(process != 0 && LevelUp::S->HouseLevel);
}
