#pragma once

#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "flow/clock/MoneyPopup.h"
#include "records/RecordEnums.h"
#include "rules/role/RoleMod.h"
#include "shell/startup/GameCtrlManager.h"

class Scenery;

// The game clock: it turns real time into hours, days and months, runs what is due at each, and keeps the money.
class Main : public Component {
public:
    static inline Ref<Main> S;

    // The calendar: 12 months of 30 days. The year is the writer's age less 19.
    static constexpr int hoursPerDay = 24;
    static constexpr int daysPerMonth = 30;
    static constexpr int monthsPerYear = 12;
    static int Year();
    static inline int Day = 1;
    static inline int Moon = 1;
    // The hour, 0 to 23. Setting it also moves the clock face.
    static int TimeShow() { return time; }
    void SetTime(int hour);
    // Writes the date texts.
    void UpdateDay();

    // Whether game time flows in this frame. Old::Event decides anew every frame, so a write lasts only until then.
    static inline bool TimeFlow = false;
    // The manual switch: time stands still while it is Stop.
    void ChangeTimeFlowStatus(GameTimeFlow flow);
    GameTimeFlow curTimeFlow = GameTimeFlow::None;

    // The speed, as real seconds a game hour: 2 ("X1"), 1 ("X2") or 0.5 ("X4"). Changing it stores it with the role.
    // The night runs at nightSpeed, and leaves the stored speed alone.
    static constexpr float normalSpeed = 2;
    static constexpr float nightSpeed = 0.5F;
    static inline float sleepTime = normalSpeed;
    void ChangeTimeFlow(float flow);
    static std::string ChangeTimeSpeedToTimeSpeedShow(float flow);

    // The daily schedule. Outside its day the clock runs at night speed.
    void SetWorkType(WorkType workType);
    WorkType GetWorkType() const { return curWorkType; }
    bool IsDayTime(float hour) const;
    int RoleSleepTime = 22;
    int RoleWakeTime = 7;
    // The writer's activity mode of a type.
    RoleMod Getmod(RoleType type) const;

    // Money never falls below 0, and every change reaches the main screen. AddMoney also reports the statistic.
    static std::int64_t Money() { return money; }
    static void SetMoney(std::int64_t value);
    static void AddMoney(std::int64_t added);
    static void SubMoney(std::int64_t subbed);
    // Sets the money of a loaded game, which is no gain to be shown.
    void RestoreMoney(std::int64_t value);

    // The rent of the lived-in house for a term; always a whole number.
    static double GetRentPayNum(RentPayType payType);
    // Pays today's rent by the stored pay type, or asks for help, and then starts the day.
    void RentPay();
    // The landlord's help: so many days free, and so many rents to live on.
    static constexpr int rentHelpDays = 7;

    // Starts the clock once a role is loaded.
    void Init();
    // Lets real time pass; at most one game hour goes by.
    void TimeTick(float deltaTime);
    // The roll of the calendar at midnight, and the start of the day that follows the rent.
    static void DayPlaus();
    void OnNewDayStart();

    // Sets the sky and the lights for an hour at once.
    void InitTimeEffect(int theTime, int houseLevel);
    // The layers of the scenery that the house view changes.
    Image rimg_darkNight;
    Node trans_building_back;
    Node trans_forebuilding_back;

    // Silences music and effects for a video, and brings back the stored volumes.
    void ADBlockVolume();
    void ADOpenVolume();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FindDisplays();
    void ShowAwardCountdown();

    // The steps of an hour.
    void PassHour();
    void ApplyNightRule();
    void TimeSpeedChange();
    void UpdatePet() const;

    // The money steps of the day roll.
    static void CheckIfTodayGetRentPay();
    static void CheckIfTodayPayLoan();
    void CheckIfTodayPayRent();
    void AskForRentHelp(std::int64_t cost);
    static void ChargeRdmEncounterAutolly();

    static inline int time = 8;
    static inline std::int64_t money = 0;
    WorkType curWorkType = WorkType::Common;
    float timeFlowBeforeNight = normalSpeed;  // The speed that the player chose.
    bool atNightSpeed = false;
    float timer = 0;  // Real seconds gathered toward the next hour.
    bool initOk = false;

    // What the clock shows on the main screen. Any of it may be absent.
    Text ShowTime;
    Node trans_oclockArrow;
    Text ShowDay;
    Text dayTxt;
    Node Jiang;
    Text Jiangcount;
    MoneyPopup moneyPopup;
    Ref<Scenery> scenery;
};
