/*
 * Fills a store with the design tables from the JSON files of one folder. For each table a Loader
 * parses the rows, drops a closing comment row where one is expected, enters the rest by id and
 * then adds some of them to further groups. The maps and groups hold pointers into the table's
 * list, so that list must be complete before the first row is entered and must not change
 * afterwards. The first id that fails its integer check ends the whole load, leaving the later
 * tables unread.
 */
#include "config/TableStore.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "shell/util/EnumUtil.h"
#include "shell/util/PathConstant.h"

namespace DataTable {
namespace {

using CommonUtil::ToInt32;

constexpr const char* novelDecodeVersion = "1.1";
// The id of a row that holds a designer's notes on the columns.
constexpr std::string_view commentId = "注释";
// Gives the flag a readable name at the calls below. A table read without it has its comment row
// logged as a leftover instead of quietly dropped.
constexpr bool endsWithComment = true;

// What reading one table requires: the file's name within the folder, the row type's name for log
// lines, and the message for a file that yields no rows to parse.
struct TableFile {
    const char* name;
    const char* rowType;
    const char* emptyMessage;
    bool mayEndWithComment = false;
};

// The plain overload below is preferred over this template for directors, whose id stands in a
// column of another name. A new row type without an `id` column needs such an overload too.
template <class Row>
const std::string& IdOf(const Row& row) {
    return row.id;
}
const std::string& IdOf(const DirectorSetting& row) {
    return row.directorId;
}

// The columns that end up in generated names, and so must be free of banned words.
template <class Row>
TableRow::CellViews NameColumns(const Row&) {
    // With no columns named, the banned-word check has nothing to do for this row type.
    return {};
}
TableRow::CellViews NameColumns(const RdmnameSetting& row) {
    return {row.firstName, row.lastName, row.mingci, row.xingrongci, row.dandongci};
}
TableRow::CellViews NameColumns(const RdmBookNameSetting& row) {
    return {row.struct1, row.struct2, row.composite1, row.composite2, row.composite3, row.composite4, row.composite5};
}
TableRow::CellViews NameColumns(const LastNameSetting& row) {
    return {row.name};
}
TableRow::CellViews NameColumns(const FirstNameSetting& row) {
    return {row.name};
}

void ReportBannedWords(const std::string& id, const TableRow::CellViews& texts) {
    for (const std::string_view text : texts) {
        // IsScreening logs the word it found; this line adds which row and which text it was in.
        if (IsScreening(text)) engine::Log::Error("{}有屏蔽词：{}", id, text);
    }
}

// Enters a row under its id, unless an earlier row has it. False when the id should be an integer and is not.
template <class Row>
bool AddById(std::map<int, const Row*>& byId, const Row& row) {
    if (!CommonUtil::IsNum(IdOf(row))) return false;
    // A repeated id still answers true. The later row stays in the table's list and goes on to
    // OnAdded, so it can be found by a scan or in a group though not through this map.
    byId.emplace(ToInt32(IdOf(row)), &row);
    return true;
}
template <class Row>
bool AddById(std::map<std::string, const Row*>& byId, const Row& row) {
    // Text keys need no number check, so a table keyed this way, such as gameConfig, cannot end
    // the load.
    byId.emplace(IdOf(row), &row);
    return true;
}

// One pass over the table files of a folder.
class Loader {
public:
    Loader(std::string tableFolder, bool checkNames) : folder(std::move(tableFolder)), isDebugPack(checkNames) {}

    void ReadAll();

private:
    template <class Row>
    std::vector<Row> ReadRows(const TableFile& file) const;
    template <class Row, class Key>
    void Read(Table<Row, Key>& table, const TableFile& file);

    // What some tables do with a row besides entering it under its id.
    template <class Row>
    void OnAdded(const Row&) {}
    void OnAdded(const TaskSetting& row) {
        // Each task enters one of two maps according to its big type. The result of AddById can be
        // ignored because Read has already accepted the id. Two rows that share an id but differ
        // in kind end up one in each map.
        const bool isPublic = EnumUtil::IsPublic(static_cast<TaskBigType>(ToInt32(row.bigType)));
        AddById(isPublic ? store.publicTask : store.nonPublicTask, row);
    }
    void OnAdded(const ThemeNovelSetting& row) {
        // These checks run on every load, whatever `isDebugPack` says.
        CheckThemeNovelContent(row);
        CheckThemeNovelStageLine(row);
    }
    void OnAdded(const ThemeNovelCharacterSetting& row) {
        store.charactersByNovel[ToInt32(row.themeNovelId)].push_back(&row);
    }
    void OnAdded(const LastNameSetting& row) { store.lastNamesByGroup[row.nationality].push_back(&row); }
    // The cells are joined as text, so gender "1" is followed directly by the nationality. That
    // cell must spell the name EnumUtil::ToName gives, or the draw will not find the group.
    void OnAdded(const FirstNameSetting& row) { store.firstNamesByGroup[row.gender + row.nationality].push_back(&row); }
    // Parts keep their table order within a gender and type. Avatar lookups use the position in
    // this list as the part's index, so reordering the rows changes what an index means.
    void OnAdded(const CharacterCustSetting& row) {
        (row.IsFemale() ? store.girlPartsByType : store.boyPartsByType)[ToInt32(row.type)].push_back(&row);
    }

    const std::string folder;
    const bool isDebugPack;
    // Obtained once per Loader, so a load fills one store from start to end. The banned-word check
    // reads its list through Store(), which therefore has to answer this same store while loading
    // is under way.
    TableStore& store = BeginNewStore();
    std::string_view badIdMessage;
    // Once set, each further Read returns at once.
    bool stopped = false;
};

template <class Row>
std::vector<Row> Loader::ReadRows(const TableFile& file) const {
    // An unreadable file is treated as empty text, so it takes the same failure path as a
    // malformed one.
    auto rows = TableRow::ListFromJson<Row>(engine::Files::Read(folder + "/" + file.name).value_or(""));
    if (rows) return std::move(*rows);
    engine::Log::Error("{}", file.emptyMessage);
    return {};
}

template <class Row, class Key>
void Loader::Read(Table<Row, Key>& table, const TableFile& file) {
    if (stopped) return;
    table.list = ReadRows<Row>(file);
    // Only the very last row is looked at, and it goes before the loop below takes any pointers to
    // rows.
    if (file.mayEndWithComment && !table.list.empty() && IdOf(table.list.back()) == commentId) table.list.pop_back();

    for (const Row& row : table.list) {
        // A comment row found here stays in the list but is kept out of the maps. It must be
        // skipped before AddById, where an id that is no number would end the load.
        if (IdOf(row) == commentId) {
            engine::Log::Error("有注释没有删掉，表明为：{}", file.rowType);
            continue;
        }
        if (isDebugPack) ReportBannedWords(IdOf(row), NameColumns(row));
        if (!AddById(table.byId, row)) {
            engine::Log::Error("{}{}", badIdMessage, file.rowType);
            // Rows entered before the bad one remain. With ids "1", "x" and "3", the list holds
            // all three rows but the map only the first.
            stopped = true;
            return;
        }
        OnAdded(row);
    }
}

// The banned words go through ReadRows alone: their ids are not checked and only the list is kept.
void Loader::ReadAll() {
    // First, because the name tables are checked against it.
    store.screening = ReadRows<ScreeningSetting>({"screeningSetting.json", "ScreeningSetting", "screeningAsset为空"});

    // Read puts this text before the row type's name when an id is bad. It applies to the tables
    // that follow, until the next assignment.
    badIdMessage = "该ID无法转为int，表名为";
    // Apart from the banned words, no table here draws on the rows of another. Their order decides
    // which ones are left empty after a bad id.
    Read(store.rdmname, {"rdmnameSetting.json", "RdmnameSetting", "rdmAsset为空"});
    Read(store.task, {"taskSetting.json", "TaskSetting", "taskAsset为空"});
    Read(store.item, {"itemSetting.json", "ItemSetting", "itemAsset为空"});
    Read(store.property, {"propertySetting.json", "PropertySetting", "propertyAsset为空"});
    Read(store.activity, {"activitySetting.json", "ActivitySetting", "activityAsset为空"});
    Read(store.study, {"studySetting.json", "StudySetting", "studyAsset为空"});
    Read(store.gameConfig, {"gameconfigSetting.json", "GameConfigSetting", "gameConfigAsset为空"});
    Read(store.smallTips, {"smallTipsSetting.json", "SmallTipsSetting", "smallTipsAsset为空"});
    Read(store.specialBook, {"specialbookSetting.json", "SpecialBookSetting", "specialBookAsset为空"});
    Read(store.house, {"houseSetting.json", "HouseSetting", "houseAsset为空", endsWithComment});
    Read(store.furniture, {"furnitureSetting.json", "FurnitureSetting", "furnitureAsset为空"});
    Read(store.game, {"gameSetting.json", "GameSetting", "gameAsset为空"});
    Read(store.comment, {"commentSetting.json", "CommentSetting", "commentAsset为空"});
    Read(store.roleTitle, {"roleTitleSetting.json", "RoleTitleSetting", "roleTitleAsset为空"});
    Read(store.bookNet, {"bookNetSetting.json", "BookNetSetting", "bookNetAsset为空"});
    Read(store.fit, {"fitSetting.json", "FitSetting", "fitAsset为空", endsWithComment});
    Read(store.bookRank, {"bookRankSetting.json", "BookRankSetting", "bookRankAsset为空"});
    Read(store.writeType, {"writeTypeSetting.json", "WriteTypeSetting", "writeTypeAsset为空"});
    Read(store.rdmCharacterName,
         {"rdmCharacterNameSetting.json", "RdmCharacterNameSetting", "rdmCharacterNameAsset为空"});
    Read(store.rdmBookName, {"rdmBookNameSetting.json", "RdmBookNameSetting", "rdmBookNameAsset为空"});

    badIdMessage = "该ID无法转换为int，表名为";
    Read(store.whisper, {"whisperSetting.json", "WhisperSetting", "whisperNameAsset为空"});
    Read(store.letter, {"letterSetting.json", "LetterSetting", "letterAsset为空"});
    Read(store.career, {"careerSetting.json", "CareerSetting", "careerNameAsset为空"});
    Read(store.recruitWriter, {"recruitWriterSetting.json", "RecruitWriterSetting", "recruitWriterAsset为空"});
    Read(store.signCondition, {"signConditionSetting.json", "SignConditionSetting", "signConditionAsset为空"});
    Read(store.zhanLi, {"zhanLiSetting.json", "ZhanLiSetting", "zhanLiAsset为空"});
    Read(store.rdmEncounter, {"rdmEncounterSetting.json", "RdmEncounterSetting", "rdmEncounterAsset为空"});
    Read(store.strategy, {"strategySetting.json", "StrategySetting", "strategyAsset为空"});
    Read(store.strategyFunction,
         {"strategyFunctionSetting.json", "StrategyFunctionSetting", "strategyFunctionAsset为空"});
    Read(store.guide, {"guideSetting.json", "GuideSetting", "guideAsset为空"});
    Read(store.newGuide, {"newGuideSetting.json", "NewGuideSetting", "newGuideAsset为空"});
    Read(store.bulletScreen, {"bulletScreenSetting.json", "BulletScreenSetting", "bulletScreenAsset为空"});
    Read(store.lanmereMoonCardRank,
         {"lanmereMoonCardRankSetting.json", "LanmereMoonCardRankSetting", "lanmereMoonCardRankAsset为空"});
    Read(store.subTheme, {"subThemeSetting.json", "SubThemeSetting", "subThemeAsset为空"});
    Read(store.treasure, {"treasureSetting.json", "TreasureSetting", "treasureItemAsset为空"});
    Read(store.readerRank, {"readerRankSetting.json", "ReaderRankSetting", "readerRankAsset为空"});

    badIdMessage = "该ID无法转换为int，表明为";
    Read(store.replyComment, {"replyCommentSetting.json", "ReplyCommentSetting", "replyCommentAsset为空"});
    Read(store.director, {"directorSetting.json", "DirectorSetting", "directorAsset为空"});
    Read(store.goldFinger, {"goldFingerSetting.json", "GoldFingerSetting", "goldFingerAsset为空"});
    Read(store.directorRank, {"directorRankSetting.json", "DirectorRankSetting", "directorRankAsset为空"});
    Read(store.pushUrl, {"pushUrlSetting.json", "PushUrlSetting", "pushUrlAsset为空", endsWithComment});
    Read(store.gfLottery, {"gFLotterySetting.json", "GFLotterySetting", "GFLotteryAsset为空", endsWithComment});
    Read(store.gfShop, {"gFShopSetting.json", "GFShopSetting", "GFShopAsset为空", endsWithComment});
    Read(store.themeNovel, {"themeNovelSetting.json", "ThemeNovelSetting", "ThemeNovelAsset为空", endsWithComment});
    Read(store.themeNovelCharacter, {"themeNovelCharacterSetting.json", "ThemeNovelCharacterSetting",
                                     "ThemeNovelCharacterAsset为空", endsWithComment});
    // With `isDebugPack`, the names of this table and the next are searched for banned words
    // before they join the groups used for random draws.
    Read(store.lastName, {"lastNameSetting.json", "LastNameSetting", "LastNameAsset为空", endsWithComment});
    Read(store.firstName, {"firstNameSetting.json", "FirstNameSetting", "FirstNameAsset为空", endsWithComment});
    Read(store.characterCust,
         {"characterCustSetting.json", "CharacterCustSetting", "ChracterCustAsset为空", endsWithComment});

    badIdMessage = "该ID无法转换为int，表名为";
    Read(store.difficulty, {"difficultySetting.json", "DifficultySetting", "difficultyAsset为空", endsWithComment});
    // Being last, the gift codes are missing after a bad id in any table before them.
    Read(store.giftCode, {"giftCodeSetting.json", "GiftCodeSetting", "giftCodeAsset为空", endsWithComment});
}

}  // namespace

void LoadTableData(bool isDebugPack) {
    LoadTableDataFrom(PathConstant::GetFileInPersistentPath("res/DataTable"), isDebugPack);
}

void LoadTableDataFrom(const std::string& folder, bool isDebugPack) {
    // Stamped before reading starts, so the preference is set even when a table fails to load.
    engine::Prefs::SetString(novelDecodeVersionKey, novelDecodeVersion);
    // The Loader lasts only for this statement; the rows stay behind in the store.
    Loader(folder, isDebugPack).ReadAll();
}

}  // namespace DataTable
