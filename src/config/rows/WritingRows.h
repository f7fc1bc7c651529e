#pragma once

#include "config/TableRow.h"

// Rows of the tables about writing and publishing a book.
// TableRow.h explains the encodings that the comments name.

// clang-format off

// A book type (genre).
struct WriteTypeSetting {
    TABLE_COLUMNS(
        id,
        typeName,   // unused
        chineseName,
        iconName);  // sprite under ICON/item/
};

// A theme, which the player owns as a card.
struct FitSetting {
    TABLE_COLUMNS(
        id,
        themeName,
        match,                    // list: the stars a new card has with each book type
        iconName,                 // sprite under ICON/item/
        des,                      // unused
        level,                    // list: cards needed for each level; its length is the top level
        itemId,                   // the card's item
        rarity,                   // 1 ordinary, 2 rare, 3 legendary
        upgradeConsume,           // list: money from level n to n + 1, at entry n - 1
        itemOutFrameInKnapsack,   // sprite under ICON/item/
        itemOutFrame);            // sprite under ICON/outFrame/
};

// When a book may take one more sub-theme.
struct SubThemeSetting {
    TABLE_COLUMNS(
        id,
        subbedThemeNum,   // sub-themes the book already has
        weightOnScore,    // unused
        subbedChapter,    // first chapter at which the next may be chosen
        netLevel);        // the site's level plus 1 must reach this
};

// A ready-made novel whose text is shown as the player's book. The book record keeps a JSON copy of its row.
struct ThemeNovelSetting {
    TABLE_COLUMNS(
        id,                  // contains the themeId text
        themeId,
        characterInfo,       // list of gender$career$nationality$family
        themeSummary,
        characterOutline,    // holds placeholders for the characters
        volume_1,            // each volume is a list of five chapter texts
        volume_2,
        volume_3,
        volume_4,
        volume_5,
        volume_6,
        volume_7,
        volume_8,
        volume_9,
        volume_10,
        extraChpters,        // list: the chapters after the 50th, used in turn
        finalChapter,        // ends a book of more than 50 chapters
        unfinishedChapter,   // ends a shorter one
        writerName,          // credited in the thanks panel, with the three columns below
        referenceBook,
        referenceUrl,
        referenceType,
        stageLines);         // list of chapter:character index:line
};

// The preset look of one character of a ready-made novel, in the order of its characterInfo.
struct ThemeNovelCharacterSetting {
    TABLE_COLUMNS(
        id,
        name,
        gender,     // must match the characterInfo entry
        themeNovelId,
        custJson);  // the avatar, as JSON
};

// A part offered by the avatar editor.
struct CharacterCustSetting {
    TABLE_COLUMNS(
        id,            // female parts begin with 333
        chineseName,   // unused
        type,          // CharacterCustType
        iconName,      // sprite under ICON/characterCustom/<type>/; empty for "no part"
        scale,         // of the icon in the chooser
        offsetV3);     // x,y,z of the icon in the chooser

    bool IsFemale() const { return id.starts_with("333"); }
};

// A web-novel site.
struct BookNetSetting {
    TABLE_COLUMNS(
        id,
        level,                  // tier, from 0
        name,
        users,                  // reader ceiling
        num,                    // unused
        des,
        pay,                    // contract fee per chapter
        words,                  // words per chapter
        light,                  // base inspiration a book needs
        quan,                   // unused
        jianyi,                 // suggested writing ability
        hot,                    // heat lost per day without an update
        taskId,                 // the task whose red dot the site shows
        dingYueLimit,           // base of the subscriptions added per chapter
        payPerThousand,         // pay per thousand words
        AIMoonCard,             // daily month tickets of generated rivals
        moonCardPay,            // money per month ticket
        honourRequire,          // unused
        lightOffset,            // unused
        recommendCapacity,      // low|high: recommended for low <= stars < high
        rdmBookTypeWeight,      // groups of book type|weight for generated rivals
        chuBanParam,            // factor of print sales
        TVParam,                // factor of the TV-rights price
        movieParam,             // factor of the box office
        starCount,              // expected theme stars|skill stars
        requiredRoleTitleId,    // author title needed to publish
        fansParam,              // factor of a chapter's fans
        themeRewardOnFinish,    // list: theme cards by rarity for finishing a book
        themeRewardOnAuction,   // the same for a TV-rights auction
        lightCoefficient,       // factor of the inspiration needed
        typePreference,         // groups of book type|power bonus
        iconName,               // sprite under CellPhone/
        rewardDes,
        yinzhangIconName,       // contract seal, under ICON/yinzhang/
        inheritParam);          // share of paying readers kept on moving here
};

// A site's recruitment page on the phone.
struct RecruitWriterSetting {
    TABLE_COLUMNS(
        id,         // the site's id
        bigTitle,   // list of sections
        iconName,   // one group per section, as are the next two
        smallTitle,
        smallContent,
        netId);     // unused
};

// The factors that go with a power rating.
struct ZhanLiSetting {
    TABLE_COLUMNS(
        id,                // the rating
        pay_fansParam,     // paying readers to fans
        kanguo_payParam,   // readers to paying readers
        pay_keepParam,     // paying readers kept
        lightParam);       // inspiration
};

// What a serial needs to reach a milestone, from the contract to the movie.
struct SignConditionSetting {
    TABLE_COLUMNS(
        id,
        des,         // unused
        GoalScore,   // lowest score
        chapterNum,
        condition,   // unused
        kanGuo,      // readers, in percent of the site's users
        netId);      // list of the sites where it applies
};

// A chapter strategy.
struct StrategySetting {
    TABLE_COLUMNS(
        id,
        chineseName,       // unused
        composite,         // list of the strategy kinds combined
        function,          // the effect always offered, or 0
        rdmFunction,       // list of the effects drawn from
        param,             // strength of the passive effect
        passiveFunction);  // StrategyFunctionType, 101 and up
};

// An effect a strategy can bring.
struct StrategyFunctionSetting {
    TABLE_COLUMNS(
        id,          // StrategyFunctionType
        chineseName,
        param,       // unused
        des,
        condition);  // the strategy kind pictured as its condition
};

// A book with fixed pages for the content panel.
struct SpecialBookSetting {
    TABLE_COLUMNS(
        id,
        name,      // unused
        des,       // unused
        content,   // list of pages
        limitChapter);
};

// A pattern and some words for random book titles. The rows of one book type share their words.
struct RdmBookNameSetting {
    TABLE_COLUMNS(
        id,
        compositeType,   // the word column (1 to 6) this pattern draws from
        struct1,
        struct2,
        rule,            // 1 word + struct1, 2 struct1 + word, 3 struct1 + word + struct2
        composite1,
        composite2,
        composite3,
        composite4,
        composite5,
        composite6,
        bookType);
};

// A word that no name may contain.
struct ScreeningSetting {
    TABLE_COLUMNS(screeningStr);
};

// clang-format on
