#pragma once

#include "config/TableRow.h"

// Rows of the tables about items, rewards, tasks, guides and settings.
// TableRow.h explains the encodings that the comments name.

// clang-format off

// An item.
struct ItemSetting {
    TABLE_COLUMNS(
        id,
        name,
        des,
        uiName,           // sprite under ICON/item/
        overLay,          // 0 when it does not stack
        maxCount,         // bound of one entry's count; 0 for none
        maxOverLay,       // stack size at which a new entry begins
        showInKnapsack,   // flag
        itemType,         // ItemType
        param,            // a card's theme, a shard's treasure, or the list of a usable item's values
        showTag);         // knapsack tab
};

// An account-wide ability, raised with skill points.
struct GoldFingerSetting {
    TABLE_COLUMNS(
        id,
        name,
        des,
        type,             // GoldFingerEffectType
        numAddPerLevel,   // list: effect added at each level
        isPercent,        // flag
        rarity,
        upgradeCost,      // list: points from level n to n + 1, at entry n
        areaOfEffect);    // unused
};

// A prize of the gold-finger slot machine.
struct GFLotterySetting {
    TABLE_COLUMNS(
        id,
        type,           // 1 food or drink, 2 treasure, 3 free-ad coupon
        awardId,
        itemName,       // unused
        awardType,      // 1 item, 2 role property
        weight,
        numLockedTo1);  // flag: the multiplier does not apply
};

// An offer of the daily gold-finger shop.
struct GFShopSetting {
    TABLE_COLUMNS(
        id,
        name,                // unused
        price,               // 0 or less is free
        itemIds,             // list of the items it may offer
        itemCount,
        buyableTimesLimit);  // per day
};

// A treasure.
struct TreasureSetting {
    TABLE_COLUMNS(
        id,                              // also its item id
        name,                            // unused
        iconName,                        // unused
        rarity,                          // TreasureRarity
        baseEffect,                      // list of effect:values for levels 0 to 5 joined by "$"
        extraPublicAchievementRequire,   // unused
        extraEffect,                     // the same form
        shardItemId);
};

// A gift code.
struct GiftCodeSetting {
    TABLE_COLUMNS(
        id,
        code,
        rewards,     // list of item:count
        isPublic,    // flag: once per account; without it the code grants nothing
        rewardDes,   // unused
        des);        // unused
};

// A task or an achievement.
struct TaskSetting {
    TABLE_COLUMNS(
        id,
        paixu,             // sort order
        name,
        des,
        bigType,           // TaskBigType
        type,              // TaskType, the statistic compared
        param,             // of the statistic
        nextTaskId,        // 0 for none
        forTaskId,         // must be done first; 0 for none
        award,             // awards; 0 for none
        repeat,            // unused
        targetNum,
        ShowInTaskPanel,   // flag
        GoToClickBtn);     // unused
};

// A hint that an NPC gives once.
struct GuideSetting {
    TABLE_COLUMNS(
        id,
        npcType,         // 0 editor, 1 landlord
        guideContent,    // list of pages for a male role
        guideContent1,   // and for a female one
        chargeIndex,     // position of its done flag in the save
        sceneDes,        // unused
        guideAudio,      // list of voice clips, one per page
        guideAudio1);
};

// A step of the tutorial overlay.
struct NewGuideSetting {
    TABLE_COLUMNS(
        id,
        des,                // unused
        lastGuideTask,      // the step before
        nextGuideTask,      // unused
        forceLocate,        // 0 ends on any touch; otherwise the target is forced
        focusbtnPath,       // list of the node paths pointed at
        highLightObjPath,   // a node that must be active for the step to run
        PointScale,
        AfterNPCIndex,      // the NPC dialog it waits for
        GuideTips,          // list, one per focus, as are the next two
        FingerDirection,
        onlyTips);
};

// A tip shown while an activity runs.
struct SmallTipsSetting {
    TABLE_COLUMNS(
        id,
        name);  // the text
};

// A global setting.
struct GameConfigSetting {
    TABLE_COLUMNS(
        id,    // a text key such as "BtnScale"
        des,   // unused
        val);
};

// The link behind a promotion poster.
struct PushUrlSetting {
    TABLE_COLUMNS(
        id,
        gameChennel,    // GameChannel
        postShowType,   // PostShowType
        gotoUrl,
        wrapUrl,        // unused
        des,            // unused
        packageName,
        gotoFunc);      // 1 to look whether packageName is installed
};

// clang-format on
