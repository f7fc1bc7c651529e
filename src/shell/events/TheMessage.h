#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

// The records that events carry to panels. A sender sets `type` and the fields of that kind; the receiver ignores
// the kinds it does not act on:
//
//     EventCenter::Call<EventDef::MainPanel>({.type = TheMessageType::ChangeMoney, .moneyNum = money});

enum class FurnitureUnlockStatus;
enum class TaskBigType;
enum class TaskStatusType;

enum class TheMessageType {
    None = 0,
    AccomplishTask = 1,
    ShowNextTask = 2,
    DestroyTaskShow = 3,
    ChangeEnergy = 4,
    ChangeMoney = 5,
    HideIdentifyBtn = 6,
    OpenTaskShowPanel = 7,
    MainDownBgShowHide = 8,
    ChangeRoleStatus = 9,
    ChangeFurnitureUnlockStatus = 10,
    PlaySingleGame = 11,
    FurnitureProcess = 12,
    ChangeStrengthTxtColor = 13,
    ChangeCreateAndEndBtnTxt = 14,
    FinishWatchPlayGameAD = 15,
    GetItem = 16,
    LoseItem = 17,
    EnterDayLight = 18,
    ShowBookPage = 19,
    GouSi = 20,
    Writing = 21,
    PreGouSi = 22,
    StopPreGouSi = 23,
    PreWrite = 24,
    StopPreWrite = 25,
    HouseProcess = 26,
};

struct MainPanelMessage {
    TheMessageType type = TheMessageType::None;
    int energyNum = 0;             // ChangeEnergy
    std::int64_t moneyNum = 0;     // ChangeMoney
    float process = 0;             // FurnitureProcess, HouseProcess: 0 to 1, and 0 hides the bar
    engine::Color color{};         // ChangeStrengthTxtColor
    std::string theStr{};          // EnterDayLight: the time-speed label
    bool isEnterDayLight = false;  // EnterDayLight: daybreak rather than nightfall
    bool creatNew = false;         // ChangeCreateAndEndBtnTxt: "create" rather than "end"
    int totalZiShu = 0;            // Writing, PreWrite, StopPreWrite: the target, and 0 clears the bars
    int nowZiShu = 0;              // The same kinds: words written so far
    int writeSpeed = 0;            // Writing, PreWrite: words per game hour
};

struct TaskControlPanelMessage {
    TheMessageType type = TheMessageType::None;
    int taskId = 0;
    TaskStatusType statusType{};
    int nextTaskId = 0;
    TaskBigType bigType{};
};

struct KnapsackPanelMessage {
    TheMessageType type = TheMessageType::None;
    int settingId = 0;
    std::uint64_t count = 0;
    bool isPublic = false;  // The account's inventory rather than the role's.
};

struct FurnitureBuyHintPanelMessage {
    TheMessageType type = TheMessageType::None;
    FurnitureUnlockStatus unlockStatus{};
};

struct PlayGamePanelMessage {
    TheMessageType type = TheMessageType::None;
    int gameId = 0;
};

struct TitlePanelMessage {
    TheMessageType type = TheMessageType::None;
};

struct IdentifyPanelMessage {
    TheMessageType type = TheMessageType::None;
};

// A theme card has been upgraded.
struct FitUpgradeMessage {
    std::vector<int> upgradeIndexList{};  // The book-type positions that got a star, in draw order.
    std::uint64_t onlyId = 0;             // The card.
};

// A book character's family has a new name.
struct FamilyNameMessage {
    int familyId = 0;
    std::string lastName{};
};

// Where the chapter that the novel reader types out stands.
struct NovelProgressMessage {
    int usedHours = 0;
    int totalHours = 0;
    int speed = 0;  // Words per game hour.
};
