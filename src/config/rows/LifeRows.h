#pragma once

#include "config/TableRow.h"

// Rows of the tables about the role, the home and daily life.
// TableRow.h explains the encodings that the comments name.

// clang-format off

// A background offered at character creation.
struct CareerSetting {
    TABLE_COLUMNS(
        id,
        typeId,           // its book type
        fitItemId,        // list of theme cards; a new role gets the first
        careerName,
        famousBookName,   // list
        initSkill);       // unused
};

// A difficulty level. Roles refer to it by position.
struct DifficultySetting {
    TABLE_COLUMNS(
        id,
        index,                  // unused
        actConsumeMultiFix,     // factor of activity and phone-game costs
        themeConsumeMultiFix,   // factor of theme upgrades
        priceMultiFix,          // factor of prices
        netAbilityReqAddFix);   // skill stars added to what every site expects
};

// A rung of the author-title ladder, lowest first.
struct RoleTitleSetting {
    TABLE_COLUMNS(
        id,
        title,
        headFrameImgName,   // sprite under ICON/others/
        fans,               // to be exceeded
        redBagId,           // list of the red packets fans send
        redBagWeight,       // list, one per packet
        taskId,             // pays the title's reward; 0 for none
        worth,              // unused
        getThemeParam,      // theme cards per grant
        getSSRThemeParam,   // the same for a legendary theme
        unlockNetIndex,     // highest site level open
        fansNetParam,       // list of fan factors by site position
        offlineEarnLightParam,
        offlineEarnMoneyParam,
        shiJianGold,        // money base of encounters
        shiJianLight,       // unused
        shiJianFans,        // fan base of encounters
        shiJianMoonCard);   // unused
};

// A role property that rewards can change.
struct PropertySetting {
    TABLE_COLUMNS(
        id,
        name,
        des,
        uiName);  // sprite under ICON/property/
};

// A house to rent or buy.
struct HouseSetting {
    TABLE_COLUMNS(
        id,
        name,
        level,
        des,
        functionAndCondition,   // list of lines with {column} placeholders
        fullPrice,
        depositPrice,           // -1 when not for rent
        uiName,                 // sprite under ICON/item/
        requiredTime,           // game hours the move takes
        dailyRent,
        isLocked,               // unused
        loanTime,               // monthly payments; -1 for no loan
        housePaperItemId,       // the deed
        buff);                  // maximum inspiration while living here
};

// One level of a piece of furniture.
struct FurnitureSetting {
    TABLE_COLUMNS(
        id,
        name,             // shared by all levels of the piece
        des,              // unused
        uiName,           // sprite under ICON/item/
        type,             // FurnitureType
        level,            // -1 keeps it out of the shop
        num,
        buff,             // list of effect values
        sales,            // base price
        nextLevelId,      // unused
        condition,        // fans or awards that unlock it
        houseLevel,       // house level needed
        typeName,
        conditionDes,     // with {column} placeholders
        functionDes,      // list of lines with {column} placeholders
        showName,
        prefabName,       // template under House/
        parentName,       // path of the node it is placed under
        isNew,            // flag: placed from its template
        inHouseImgName,   // sprite under ICON/item/
        requiredTime,     // game hours of delivery
        isLocked);        // 1 when not offered

    // What the piece costs, rounded up, given RoleManager's FurnitureDiscountInc and GetCurDifficultyPriceMultiFix.
    int GetPrice(float discount, float difficultyFactor) const;
};

// A job or an outing.
struct ActivitySetting {
    TABLE_COLUMNS(
        id,
        name,
        des,                    // shown while it runs
        uiName,                 // unused
        consume,                // awards
        award,                  // awards
        increase,               // awards: further gains, limited by PushThreshold's entries
        PushThreshold,          // what unlocks it: each skill for a job, peak readers for an outing, else fans
        ADMulti,                // gain factor for watching a video
        AnimationUI,            // the animation under Works/
        ExtraAddWeight,         // list of weights of the extra gain
        ExtraAddCount,          // list, one per weight
        LuckNum,                // runs after which the extra gain is certain
        GetDes,
        ExtraDes,
        UnlockDes,              // with {column} placeholders; empty when always open
        DetailDes,              // list of lines
        IconName,               // the gain's picture under ICON/activity/
        EncounterType,          // the encounters it can bring
        ActivityClassifyType,   // 1 work, 2 outing, 3 stream, 4 advertising
        coldDown,               // cool-down in real seconds
        remainTimes);           // uses per day
};

// A study course.
struct StudySetting {
    TABLE_COLUMNS(
        id,
        name,
        GetDes,
        des,           // shown while studying
        uiName,        // unused
        type,          // unused
        consume,       // awards
        award,         // awards
        ADMulti,       // gain factor for watching a video
        AnimationUI,   // the animation under Works/
        DetailDes);    // list of lines
};

// A game on the role's phone.
struct GameSetting {
    TABLE_COLUMNS(
        id,
        name,
        des,
        type,
        vipLevel,                      // list
        vipUpgradeMoney,               // list: total spending that reaches each next level
        curVipLevelPlayNeedMoney,      // list: money per play, by level
        proficientLevel,               // list
        proficientUpgradeStrength,     // list: total energy that reaches each next level
        curProLevelPlayNeedStrength,   // list: energy per play, by level
        baseAward,                     // one award
        vipAddAward,                   // list: added to the award, by level
        proficientAddAward,            // the same by proficiency
        baseConsume,                   // awards
        unlockCondition,               // kind|id; kind 1 is owning that furniture
        unlockDes,
        iconName,                      // sprite under ICON/playGame/
        DetailDes,                     // list of lines
        animationUI);                  // under Works/
};

// A random encounter. The columns from gold to skill4 hold two values: good outcome|bad outcome.
struct RdmEncounterSetting {
    TABLE_COLUMNS(
        id,
        encounterType,       // EncounterType of the activities that bring it
        genderRestriction,   // empty for any
        iconName,            // sprite under ICON/RandomE/
        okStr,               // empty reads "是"
        cancelStr,           // empty reads "否"
        content,
        goodContent,
        badContent,
        luckyRate,           // for the timing game
        gold,                // times the title's shiJianGold
        energy,
        light,
        fans,                // times the title's shiJianFans
        score,               // percent of the serial's score
        moonCard,
        skill1,
        skill2,
        skill3,
        skill4,
        fitItemId,           // theme card for a good outcome
        showTime);           // low|high, inclusive
};

// Words for random pen names; any may be empty.
struct RdmnameSetting {
    TABLE_COLUMNS(
        id,           // consecutive from 10001
        firstName,
        lastName,
        mingci,       // noun
        xingrongci,   // adjective
        dandongci);   // verb
};

// Spare character names.
struct RdmCharacterNameSetting {
    TABLE_COLUMNS(id, xing, manName, womanName, common);
};

// A family name for book characters.
struct LastNameSetting {
    TABLE_COLUMNS(
        id,
        name,
        nationality);  // CN, ENG or JAP
};

// A given name for book characters.
struct FirstNameSetting {
    TABLE_COLUMNS(
        id,
        name,
        nationality,   // CN, ENG or JAP
        gender);       // 0 male, 1 female
};

// clang-format on
