#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/rows/CareerRows.h"
#include "config/rows/LifeRows.h"
#include "config/rows/RewardRows.h"
#include "config/rows/WritingRows.h"
#include "records/RecordEnums.h"
#include "shell/util/GameEnums.h"

// The game's design data: 51 tables, read once at start-up and never changed. Rows stay valid for the life of the
// process, even across another load, so pointers to them may be kept. A lookup that finds no row answers null.
namespace DataTable {

// Some of a table's rows, in table order. None of them is null.
template <class Row>
using Rows = std::vector<const Row*>;
// The first row of each id.
template <class Row>
using RowsById = std::map<int, const Row*>;

// ---- Loading ----

// The preference that holds the format stamp of the theme-novel rows copied into saves.
inline constexpr const char* novelDecodeVersionKey = "NovelDecodeVerson";

// Reads the tables installed in the data folder, in place of any read before. A missing or malformed file is logged
// and leaves its table empty; an id that is not an integer is logged and ends the load. With `isDebugPack` the name
// generators' tables are searched for banned words.
void LoadTableData(bool isDebugPack = false);
// The same from any folder of table files.
void LoadTableDataFrom(const std::string& folder, bool isDebugPack = false);

// ---- Checks, which log what they find ----

// Whether the text contains a banned word.
bool IsScreening(std::string_view text);
void CheckThemeNovelContent(const ThemeNovelSetting& novel);
void CheckThemeNovelStageLine(const ThemeNovelSetting& novel);

// ---- Whole tables ----

// In file order, repeated ids included.
const std::vector<ActivitySetting>& ActivityList();
const std::vector<BookNetSetting>& BookNetList();
const std::vector<BookRankSetting>& BookRankList();
const std::vector<BulletScreenSetting>& BulletScreenList();
const std::vector<CareerSetting>& CareerNameList();
const std::vector<CommentSetting>& CommentList();
const std::vector<DifficultySetting>& DifficultyList();
const std::vector<DirectorSetting>& DirectorList();
const std::vector<FitSetting>& FitList();
const std::vector<FurnitureSetting>& FurnitureList();
const std::vector<GameSetting>& GameList();
const std::vector<GFLotterySetting>& GFLotteryList();
const std::vector<GoldFingerSetting>& GoldFingerList();
const std::vector<GuideSetting>& GuideNameList();
const std::vector<HouseSetting>& HouseList();
const std::vector<ItemSetting>& ItemList();
const std::vector<LanmereMoonCardRankSetting>& LanmereMoonCardRankList();
const std::vector<NewGuideSetting>& NewGuideList();
const std::vector<RdmEncounterSetting>& RdmEncounterNameList();
const std::vector<RdmnameSetting>& RdmnameList();
const std::vector<ReaderRankSetting>& ReaderRankList();
const std::vector<RoleTitleSetting>& RoleTitleList();
const std::vector<SmallTipsSetting>& SmallTipsList();
const std::vector<StudySetting>& StudyList();
const std::vector<TaskSetting>& TaskList();
const std::vector<WhisperSetting>& WhisperNameList();
const std::vector<WriteTypeSetting>& WriteTypeList();

const RowsById<BookNetSetting>& BookNetDic();
const RowsById<NewGuideSetting>& NewGuideDic();
const RowsById<RoleTitleSetting>& RoleTitleDic();
const RowsById<ThemeNovelSetting>& ThemeNovelDic();
// The account's tasks, and each role's.
const RowsById<TaskSetting>& PublicTask();
const RowsById<TaskSetting>& NonPublicTask();

// ---- A row that ought to exist: a miss is logged ----

const ActivitySetting* FindActivitySetting(int id);
const ActivitySetting* FindActivitySettingByName(std::string_view name);
const BookRankSetting* FindBookRankSetting(int id);
const CharacterCustSetting* GetCharacterCustSettingById(int id);
const CommentSetting* FindCommentSetting(int id);
const FitSetting* FindFitSetting(int id);
const FurnitureSetting* FindFurnitureSetting(int id);
const GameConfigSetting* FindGameConfigSetting(const std::string& key);
const GameSetting* FindGameSetting(int id);
const GFShopSetting* FindGFShopSetting(int id);
const GuideSetting* FindGuideSettingByGuideId(int id);
const HouseSetting* FindHouseSetting(int id);
const ItemSetting* FindItemSetting(int id);
const LetterSetting* FindLetterSetting(int id);
const BookNetSetting* FindNetSetting(int id);
const NewGuideSetting* FindNewGuideSetting(int id);
const PropertySetting* FindPropertySetting(int id);
const RdmnameSetting* FindRdmnameSetting(int id);
const RecruitWriterSetting* FindRecruitSettingByNetId(int id);
const SignConditionSetting* FindSignConditionSetting(int id);
const SpecialBookSetting* FindSpecialBookSetting(int id);
const StrategySetting* FindStrategySetting(int id);
const StudySetting* FindStudySetting(int id);
const StudySetting* FindStudySettingByName(std::string_view name);
// Looks among the role's tasks before the account's.
const TaskSetting* FindTaskSetting(int id);
const TreasureSetting* FindTreasureSetting(int id);
const WriteTypeSetting* FindWriteTypeSetting(int id);
const ZhanLiSetting* FindZhanLiSetting(int id);

// ---- The first row that matches, if any: a miss is silent ----

const BookNetSetting* FindBookNet(int id);
const CareerSetting* FindCareerSetting(int id);
const DirectorSetting* FindDirectorDataById(int id);
const DirectorRankSetting* FindDirectorRankByNetLevelOrStar(int star);
const FitSetting* FindFitSettingByItemId(int itemId);
const FurnitureSetting* FindFurnitureByNameAndLevel(std::string_view name, int level);
const GiftCodeSetting* FindGiftCodeByCode(std::string_view code);
const GoldFingerSetting* FindGoldFingerSettingById(int id);
const GoldFingerSetting* FindGoldFingerSettingByType(GoldFingerEffectType type);
const HouseSetting* FindHouseSettingByLevel(int level);
const PushUrlSetting* GetPushUrlByPostShowTypeAndGameChannel(int postShowType, int gameChannel);
const RdmEncounterSetting* FindRdmEncounterSetting(int id);
const StrategyFunctionSetting* FindStrategyFunctionSetting(int type);
// With one kind 0, the strategy made of the other alone; otherwise the first that holds both.
const StrategySetting* FindStrategySettingByComposite(int kind1, int kind2);
const SubThemeSetting* FindSubThemeSettingByAddedThemeNum(int addedThemes);
const ThemeNovelSetting* GetThemeNovelBySettingId(int id);
const ThemeNovelSetting* GetThemeNovelByThemeId(int themeId);

// ---- Every row that matches ----

Rows<BookNetSetting> FindNetListByLevel(int level);
Rows<FitSetting> FindRarityFitList(int rarity);
Rows<FitSetting> FindRarityFitListWithFilterList(int rarity, const std::vector<int>& excludedThemeIds);
Rows<ItemSetting> TypeItemList(ItemType type);
Rows<PushUrlSetting> GetPushUrlsByPostShowType(int postShowType);
Rows<RdmBookNameSetting> GetRdmBookNameSettingListByType(int bookTypeId);
Rows<ReplyCommentSetting> FindReplyCommentsSettingByType(int type);
// In the order asked for, leaving out types without a row.
Rows<StrategyFunctionSetting> FindStrategyFunctionSetting(const std::vector<int>& types);
Rows<TaskSetting> GetTaskSettingList(bool isPublic);

// ---- Avatars. Gender 1 is female, any other male. A miss is logged. ----

const Rows<ThemeNovelCharacterSetting>& GetThemeNovelCharacterCustsByNovelId(int novelId);
const Rows<CharacterCustSetting>& GetCharacterCustSettingsByTypeAndGender(CharacterCustType type, int gender);
const CharacterCustSetting* GetCharacterCustSettingByTypeAndIndex(CharacterCustType type, int index, int gender);
// The position of that very row among the parts of its gender, or -1.
int GetTheIndexOfCharacterCustSettingByTypeAndSetting(CharacterCustType type, const CharacterCustSetting& part);

// ---- Values worked out from a table ----

// An item's id, or -1.
int FindSettingIdByName(std::string_view itemName);
// 0 for an unknown name.
int GetActivityClassifyTypeByActivityName(std::string_view name);
// A site's position in its table counting from 1, or -1.
int GetNetIdBySettingId(int siteId);
// The level of the site recommended for that many stars, or 0.
int FindRecommendNetLevelByStarCount(int stars);
// The sites' names joined by "、".
std::string FindNetNameByLevel(int level);
// The lowest int when there are no sites.
int GetMaxNetLevel();
// Skill points for the next level; 999, logged, for an unknown ability or level.
int GetGoldFingerUpgradeCostByIdAndCurLevel(int id, int curLevel);
// Game hours of delivery; 0, logged, for an unknown id.
int FindFurnitureUpdateRequiredTimeById(int id);
// The highest level of the piece that the house allows, else its lowest level; 999 for an unknown name.
int GetCurMaxFurnitureLevelByFurnitureNameAndCurHouseLevel(std::string_view name, int houseLevel);

// ---- Random picks. A word or name is empty, and logged, when there is none to draw. ----

// A title word from the candidates' column of the same number.
std::string rdmRdmComposite1(const Rows<RdmBookNameSetting>& candidates);
std::string rdmRdmComposite2(const Rows<RdmBookNameSetting>& candidates);
std::string rdmRdmComposite3(const Rows<RdmBookNameSetting>& candidates);
std::string rdmRdmComposite4(const Rows<RdmBookNameSetting>& candidates);
std::string rdmRdmComposite5(const Rows<RdmBookNameSetting>& candidates);
std::string rdmRdmComposite6(const Rows<RdmBookNameSetting>& candidates);
std::string GetClassifiedFirstNameByGenderAndNationality(int gender, Nationality nationality);
std::string GetClassifiedLastNameByNationality(Nationality nationality);
// That many different readers, or all of them when the table has fewer.
Rows<ReaderRankSetting> FindDifferentReadersByNum(int count);

// ---- Encounters open to the loaded role's gender ----

Rows<RdmEncounterSetting> FindRdmEncounterList();
Rows<RdmEncounterSetting> FindRdmEncounterListByType(EncounterType type);
// Those that have not happened yet. Once all have, this clears the role's record of them and starts over.
Rows<RdmEncounterSetting> FindTheRestRdmEncounterList();

}  // namespace DataTable
