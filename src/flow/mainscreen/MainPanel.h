#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "flow/mainscreen/DraftButtonType.h"
#include "shell/events/TheMessage.h"
#include "shell/panels/PanelBase.h"

class DraftButtonHandler;
class EncounterBubble;
class LotteryButton;
class WritingBars;
struct ItemSetting;
enum class WorkType;

// The main screen, at "Canvas/UI": the values of the running game and the buttons to every other screen.
// Whoever changes a value it shows sends a MainPanelMessage with EventDef::MainPanel.
class MainPanel : public PanelBase {
public:
    static inline Ref<MainPanel> S;

    // The planning hours that the book needs, and those done. The writing loop sets them before its messages.
    static inline int curGouSiTotalTime = 0;
    static inline int curGouSiTime = 0;
    // The present writing stage: its total, how much is done and how much an hour adds.
    static inline int totalZiShu = 0;
    static inline int nowZiShu = 0;
    static inline int writeSpeed = 0;
    // The finger is down on the draft button.
    static inline bool draftButtonIsBeingPushed = false;

    MainPanel();

    void Awake() override;
    void Update() override;
    // It opens when a role has been loaded, and stops listening on the way back to the title.
    void OnOpenIng() override;
    void OnCloseIng() override;
    void OnHandle(const MainPanelMessage& message);

    // The two pages: the serial's card or the drafting bar, and the writer.
    void OnShowBookPage();
    void OnShowRolePage();

    // What the buttons do.
    void OnCreateNewClick();
    void DraftButtonClick();
    void OnOpenActivePanel(int tab);
    void OnBuyClick(int page);

    // The widgets that other screens touch.
    Button btn_bookTag = Bind("btn_bookTag");            // Shown while there is a book.
    Button btn_AddlightIcon = Bind("btn_AddlightIcon");  // Where inspiration flies to.
    Text txt_roleName = Bind("txt_roleName");
    Text txt_hot = Bind("txt_hot");  // The serial's heat.

private:
    // Opening.
    void ListenToEvents();
    void InitResourceTiles();
    void ShowDetail();

    // Values.
    void OnEnergyShow(int energy);
    void OnMoneyShow(std::int64_t money);
    void OnTimeChange();
    void ShowAuthorTitle();
    void ShowSkills();
    void ShowDiagnostics();
    void OnRoleGenderInit();
    void OnLightPropertyBgChanged();
    void OnJiaJuProcess(float process);
    void OnHouseProcess(float process);

    // What depends on whether there is a book.
    void ShowHideBookPage();
    void OnCreateAndEndBtnTxtChange(bool creat);
    void ShowDraftAndUpdateBtns();
    void ShowDraftButton(bool show);
    void OnDraftButtonChanged(DraftButtonType state);
    void SelectPage(bool bookPage);

    // Badges.
    void InitRedPointShow();
    void OnCreateNewRedPointShow(std::optional<bool> wish);
    void InitKnapsackRedPoint();
    void InitKnapsackRedPointShow(const ItemSetting& gained);
    void ShowKnapsackRedPoint();
    void UpdateBadges();

    // Buttons, the game speed and the daily schedule.
    void RegisterBtnClick();
    void OnTimeFlowBtnClick();
    void ApplySpeed(float hourLength);
    void OnWorkTypeBtnClick();
    void ApplyWorkType(WorkType workType);
    void OnSpeedUpFurniture();

    Text tmp_money = Bind("tmp_money");
    Image img_energyBar = Bind("img_energyBar");
    Text txtmesh_strength = Bind("txtmesh_strength");
    Text txtmesh_timeSpeed = Bind("txtmesh_timeSpeed");
    Text txt_writeSpeed = Bind("txt_writeSpeed");
    Text txt_mingQi = Bind("txt_mingQi");
    Image img_headFrame = Bind("img_headFrame");
    Text skillTexts[4] = {Bind("txt_EnvirShow"), Bind("txt_RoleShow"), Bind("txt_StoryShow"), Bind("txt_PenShow")};
    Text txt_scoer = Bind("txt_scoer");
    Text txt_total = Bind("txt_total");
    Text txt_shangxian = Bind("txt_shangxian");

    Button btn_createNew = Bind("btn_createNew");
    Button btn_Draft = Bind("btn_Draft");
    Button btn_active = Bind("btn_active");
    Button btn_openCellPhonePanel = Bind("btn_openCellPhonePanel");
    Button btn_newComerTask = Bind("btn_newComerTask");
    Button btn_identify = Bind("btn_identify");
    Button btn_commonWork = Bind("btn_commonWork");
    Button btn_hardWork = Bind("btn_hardWork");
    Button btn_roleTag = Bind("btn_roleTag");
    Node trans_rolePage = Bind("rolePage");
    Figure anim_cellPhone = Bind("anim_cellPhone");

    Button obj_jiaJuProcess = Bind("obj_jiaJuProcess");
    Image img_jiaJuProcess = Bind("img_jiaJuProcess");
    Text txt_jiaJuCount = Bind("txt_jiaJuCount");
    Button obj_houseProcess = Bind("obj_houseProcess");
    Image img_houseProcess = Bind("img_houseProcess");

    Node obj_newComerTaskRedPoint = Bind("obj_newComerTaskRedPoint");
    Node obj_newComerTaskGreenPoint = Bind("obj_newComerTaskGreenPoint");
    Node obj_commonTaskRedPoint = Bind("obj_commonTaskRedPoint");
    Node obj_titleRedPointUI = Bind("obj_titleRedPointUI");
    Node obj_cellPhoneRedPointUI = Bind("obj_cellPhoneRedPointUI");
    Node obj_rolePageBtnRedPointUI = Bind("obj_rolePageBtnRedPointUI");
    Node obj_createNewBtnRedPoint = Bind("obj_createNewBtnRedPoint");
    Node obj_knapsackRedPointUI = Bind("obj_knapsackRedPointUI");

    Ref<WritingBars> writingBars;
    Ref<DraftButtonHandler> draftButton;
    Ref<EncounterBubble> encounterBubble;
    Ref<LotteryButton> lotteryButton;

    Owner listening;  // Owns the event handlers of one opening.
    bool initOk = false;
    bool phoneIsRinging = false;
    bool knapsackRedPointHasBeenShown = false;
};
