#pragma once

#include <optional>
#include <string>

#include "shell/events/EventDef.h"
#include "shell/events/TheMessage.h"

// What each event carries. An event that is not listed here carries nothing. Types of other subsystems are only
// declared, so whoever raises or handles such an event includes the type's own header.

class CharacterCustChooseIconSingleView;
class CharacterCustEditSingleView;
class PackSelfChooseSingleView;
class PanelBase;
struct CharacterCustSetting;
struct ItemSetting;
struct TaskSetting;
enum class ActivityClassifyType;
enum class DraftButtonType;
enum class NewGuideIdType;
enum class QTEresult;

namespace RoleData {
class CharacterCustPartData;
class NovelCharacterData;
class SingleGoldFingerData;
class TreasureData;
}  // namespace RoleData

struct NoPayload {};

template <EventDef Def>
struct EventTraits {
    using Payload = NoPayload;
};

template <EventDef Def>
using EventPayload = typename EventTraits<Def>::Payload;

#define EVENT_CARRIES(Event, Type)        \
    template <>                           \
    struct EventTraits<EventDef::Event> { \
        using Payload = Type;             \
    }

EVENT_CARRIES(InitRole, int);  // The save slot; -1 for a new role.
EVENT_CARRIES(GetTaskReward, TaskSetting);
EVENT_CARRIES(TaskControlPanel, TaskControlPanelMessage);
EVENT_CARRIES(MainPanel, MainPanelMessage);
EVENT_CARRIES(IdentifyPanel, IdentifyPanelMessage);
EVENT_CARRIES(KnapsackPanel, KnapsackPanelMessage);
EVENT_CARRIES(FurnitureBuyHintPanel, FurnitureBuyHintPanelMessage);
EVENT_CARRIES(PlayGamePanel, PlayGamePanelMessage);
EVENT_CARRIES(TitlePanel, TitlePanelMessage);
EVENT_CARRIES(AccomplishThemeUpgradeToUpgradePanel, FitUpgradeMessage);
EVENT_CARRIES(AccomplishThemeUpgradeToKnapsackPanel, FitUpgradeMessage);
EVENT_CARRIES(ShowTestDingYue, int);  // Readers gained.
EVENT_CARRIES(ShowTestFans, int);     // Fans gained.
EVENT_CARRIES(AccomplishNewGuide, NewGuideIdType);
EVENT_CARRIES(AccomplishNewGuideBySteps, NewGuideIdType);
EVENT_CARRIES(InitKnapsackRedPointInMainPanel, ItemSetting);  // The item gained.
EVENT_CARRIES(ParticleStar, int);                             // Stars that have arrived.
EVENT_CARRIES(QuickTimeEventResult, QTEresult);
EVENT_CARRIES(UpgradeGoldFinger, RoleData::SingleGoldFingerData);
EVENT_CARRIES(PushTipOnOpenCellPhoneBtn, std::string);  // The tip's text.
EVENT_CARRIES(PushTipOnOpenActivtyBtn, ActivityClassifyType);
EVENT_CARRIES(PushTipOnCreateNewBtn, std::string);         // The tip's text.
EVENT_CARRIES(FurnitureSuperBuy, bool);                    // Paid for by a video.
EVENT_CARRIES(HouseSuperRent, bool);                       // Paid for by a video.
EVENT_CARRIES(HouseSuperBuy, bool);                        // Paid for by a video.
EVENT_CARRIES(RefreshThemeLevelOnUpgradePanel, int);       // The level.
EVENT_CARRIES(CreateNewBtnRedPoint, std::optional<bool>);  // None: judge by the serial.
EVENT_CARRIES(RefreshNetRecommendOnUpgradePanel, int);     // A star count.
EVENT_CARRIES(ChangeDraftButton, DraftButtonType);
EVENT_CARRIES(OnAuctionSpeedUp, int);              // The factor.
EVENT_CARRIES(OnRdmEncounterBtnShowOrHide, bool);  // Show.
EVENT_CARRIES(OnClickEffectStateChanged, bool);
EVENT_CARRIES(OnGFLotteryPanelOpened, bool);                                      // A coupon paid, not a video.
EVENT_CARRIES(OnGFLotteryColdDownAndRemainTimesRefreshed, std::optional<float>);  // Seconds left.
EVENT_CARRIES(OnNovelCharacterLastNameChanged, FamilyNameMessage);
EVENT_CARRIES(OnNovelPanelInitContent, NovelProgressMessage);
EVENT_CARRIES(OnNovelPanelWorkingSpeedChanged, int);              // Words per game hour.
EVENT_CARRIES(RemovedPanelFromPanelMgrDic, PanelBase*);           // The closing dialog.
EVENT_CARRIES(SetCommentRedBagPosOnNovelPanelOpenedOrNot, bool);  // The reader is open.
EVENT_CARRIES(CharacterCustomizationPanel_ChooseTheType, CharacterCustEditSingleView*);
EVENT_CARRIES(CharacterCustomizationPanel_ChooseTheIcon, CharacterCustChooseIconSingleView*);
EVENT_CARRIES(CharacterCustomizationPanel_ChooseTheColor, RoleData::CharacterCustPartData);
EVENT_CARRIES(CharacterCustomizationPanel_RdmPartSetting, CharacterCustSetting);
EVENT_CARRIES(ColorChoosePanel_ChooseTheColor, std::string);  // The colour code.
EVENT_CARRIES(GoldFingerPanel_OnNewTreasureAdded, RoleData::TreasureData);
EVENT_CARRIES(GoldFingerPanel_OnTreasureRefreshed, RoleData::TreasureData);
EVENT_CARRIES(GoldFingerPanel_OnShopRefresh, std::string);  // "<shop row id>|<item id>".
EVENT_CARRIES(NewBookPrepare_DeleteTheCharacter, RoleData::NovelCharacterData);
EVENT_CARRIES(NewBookPrepare_AddTheCharacter, RoleData::NovelCharacterData);
EVENT_CARRIES(PackSelfChoosePanel_OnChoose, PackSelfChooseSingleView*);

#undef EVENT_CARRIES
