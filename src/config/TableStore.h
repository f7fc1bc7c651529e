#pragma once

#include <functional>

#include "config/DataTable.h"
#include "shell/util/CommonUtil.h"

// The insides of DataTable, shared by its source files. The rest of the game goes through DataTable.h.
namespace DataTable {

// A table's rows, and the first row of each id.
template <class Row, class Key = int>
struct Table {
    std::vector<Row> list;
    std::map<Key, const Row*> byId;

    // The first row, or all rows, that pass a test.
    const Row* First(const std::function<bool(const Row&)>& matches) const {
        for (const Row& row : list) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }
    Rows<Row> All(const std::function<bool(const Row&)>& matches) const {
        Rows<Row> rows;
        for (const Row& row : list) {
            if (matches(row)) rows.push_back(&row);
        }
        return rows;
    }
};

// Tests for First and All: a column reads as this number, or is exactly this text.
template <class Row>
auto Where(std::string Row::*column, int number) {
    return [=](const Row& row) { return CommonUtil::ToInt32(row.*column) == number; };
}
template <class Row>
auto Where(std::string Row::*column, std::string_view text) {
    return [=](const Row& row) { return row.*column == text; };
}

// Everything that one load reads. Its maps and groups point into its lists.
struct TableStore {
    TableStore() = default;
    TableStore(const TableStore&) = delete;
    TableStore& operator=(const TableStore&) = delete;

    std::vector<ScreeningSetting> screening;
    Table<RdmnameSetting> rdmname;
    Table<TaskSetting> task;
    Table<ItemSetting> item;
    Table<PropertySetting> property;
    Table<ActivitySetting> activity;
    Table<StudySetting> study;
    Table<GameConfigSetting, std::string> gameConfig;
    Table<SmallTipsSetting, std::string> smallTips;
    Table<SpecialBookSetting> specialBook;
    Table<HouseSetting> house;
    Table<FurnitureSetting> furniture;
    Table<GameSetting> game;
    Table<CommentSetting> comment;
    Table<RoleTitleSetting> roleTitle;
    Table<BookNetSetting> bookNet;
    Table<FitSetting> fit;
    Table<BookRankSetting> bookRank;
    Table<WriteTypeSetting> writeType;
    Table<RdmCharacterNameSetting> rdmCharacterName;
    Table<RdmBookNameSetting> rdmBookName;
    Table<WhisperSetting> whisper;
    Table<LetterSetting> letter;
    Table<CareerSetting> career;
    Table<RecruitWriterSetting> recruitWriter;
    Table<SignConditionSetting> signCondition;
    Table<ZhanLiSetting> zhanLi;
    Table<RdmEncounterSetting> rdmEncounter;
    Table<StrategySetting> strategy;
    Table<StrategyFunctionSetting> strategyFunction;
    Table<GuideSetting> guide;
    Table<NewGuideSetting> newGuide;
    Table<BulletScreenSetting> bulletScreen;
    Table<LanmereMoonCardRankSetting> lanmereMoonCardRank;
    Table<SubThemeSetting> subTheme;
    Table<TreasureSetting> treasure;
    Table<ReaderRankSetting> readerRank;
    Table<ReplyCommentSetting> replyComment;
    Table<DirectorSetting> director;
    Table<GoldFingerSetting> goldFinger;
    Table<DirectorRankSetting> directorRank;
    Table<PushUrlSetting> pushUrl;
    Table<GFLotterySetting> gfLottery;
    Table<GFShopSetting> gfShop;
    Table<ThemeNovelSetting> themeNovel;
    Table<ThemeNovelCharacterSetting> themeNovelCharacter;
    Table<LastNameSetting> lastName;
    Table<FirstNameSetting> firstName;
    Table<CharacterCustSetting> characterCust;
    Table<DifficultySetting> difficulty;
    Table<GiftCodeSetting> giftCode;

    RowsById<TaskSetting> publicTask;
    RowsById<TaskSetting> nonPublicTask;
    std::map<int, Rows<ThemeNovelCharacterSetting>> charactersByNovel;
    std::map<std::string, Rows<LastNameSetting>> lastNamesByGroup;    // "CN"
    std::map<std::string, Rows<FirstNameSetting>> firstNamesByGroup;  // "1CN": gender, then nationality
    std::map<int, Rows<CharacterCustSetting>> girlPartsByType;
    std::map<int, Rows<CharacterCustSetting>> boyPartsByType;
};

// The store that lookups read; empty before the first load.
const TableStore& Store();
// Makes an empty store the current one. Earlier ones are kept, since the game may still hold their rows.
TableStore& BeginNewStore();

}  // namespace DataTable
