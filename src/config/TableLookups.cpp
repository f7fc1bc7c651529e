/*
 * Answers questions about the loaded tables without changing them. Lookups by id mostly go through
 * a map, lookups by another column scan the table's list, and the list queries filter it. Whether
 * a miss is logged depends on the helper used: Find and the scans are silent, while Require,
 * RequireGroup and LogIfMissing write the message and key. Rows are handed out as pointers into
 * the store. Lists are built anew for each call, except the avatar groups, which are returned by
 * reference.
 */
#include <algorithm>

#include "config/TableStore.h"
#include "engine/core/Log.h"

namespace DataTable {
namespace {

using CommonUtil::ToInt32;

// The silent lookup, for callers that expect misses or have somewhere else to look. The id must
// have exactly the map's key type, since both arguments decide `Key`.
template <class Key, class Row>
const Row* Find(const std::map<Key, const Row*>& byId, const Key& id) {
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

// Hands the row on unchanged, null included, so it can wrap the result of a map lookup or a scan
// alike. The message is written to end just where the key follows.
template <class Row, class Key>
const Row* LogIfMissing(const Row* row, std::string_view missMessage, const Key& key) {
    if (!row) engine::Log::Error("{}{}", missMessage, key);
    return row;
}

template <class Key, class Row>
const Row* Require(const std::map<Key, const Row*>& byId, const Key& id, std::string_view missMessage) {
    return LogIfMissing(Find(byId, id), missMessage, id);
}

template <class Row>
const Rows<Row>& RequireGroup(const std::map<int, Rows<Row>>& groups, int key, std::string_view missMessage) {
    // The answer is a reference, so a miss needs an empty list that outlives the call. There is
    // one for each row type, and callers can loop over it without a check.
    static const Rows<Row> none;
    const auto found = groups.find(key);
    if (found != groups.end()) return found->second;
    engine::Log::Error("{}{}", missMessage, key);
    return none;
}

bool Holds(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

// ---- A row that ought to exist ----

const WriteTypeSetting* FindWriteTypeSetting(int id) {
    return Require(Store().writeType.byId, id, "没有这个id的writeType表，id为");
}

const BookRankSetting* FindBookRankSetting(int id) {
    return Require(Store().bookRank.byId, id, "没有这个id的bookRank表，id为");
}

const BookNetSetting* FindNetSetting(int id) {
    // Asks the same table as FindBookNet, but through the id map and with a miss logged.
    return Require(Store().bookNet.byId, id, "没有这个id的bookNet表，id为");
}

const FitSetting* FindFitSetting(int id) {
    return Require(Store().fit.byId, id, "没有这个id的fit表，id为");
}

const CommentSetting* FindCommentSetting(int id) {
    return Require(Store().comment.byId, id, "没有这个id的comment表，id为");
}

const RdmnameSetting* FindRdmnameSetting(int id) {
    return Require(Store().rdmname.byId, id, "没有这个id的rdmname表，id为");
}

const FurnitureSetting* FindFurnitureSetting(int id) {
    return Require(Store().furniture.byId, id, "没有这个id的furniture表，id为");
}

const GameSetting* FindGameSetting(int id) {
    return Require(Store().game.byId, id, "没有这个id的game表，id为");
}

const HouseSetting* FindHouseSetting(int id) {
    return Require(Store().house.byId, id, "没有这个id的house表，id为");
}

const SpecialBookSetting* FindSpecialBookSetting(int id) {
    return Require(Store().specialBook.byId, id, "没有这个id的specialBook表，id为");
}

const ItemSetting* FindItemSetting(int id) {
    return Require(Store().item.byId, id, "没有这个id的Item表，id为");
}

const PropertySetting* FindPropertySetting(int id) {
    return Require(Store().property.byId, id, "没有这个id的property表，id为");
}

const ActivitySetting* FindActivitySetting(int id) {
    return Require(Store().activity.byId, id, "没有这个id的activity表，id为");
}

const StudySetting* FindStudySetting(int id) {
    return Require(Store().study.byId, id, "没有这个id的study表，id为");
}

const ZhanLiSetting* FindZhanLiSetting(int id) {
    return Require(Store().zhanLi.byId, id, "找不到该id的zhanli表，id为");
}

const LetterSetting* FindLetterSetting(int id) {
    return Require(Store().letter.byId, id, "没有这个id的letter表，id为");
}

const RecruitWriterSetting* FindRecruitSettingByNetId(int id) {
    // The argument is matched with the row's own id, so a site finds its row only where the two
    // numbers agree.
    return Require(Store().recruitWriter.byId, id, "没有这个id的RecruitWriter表，id为");
}

const SignConditionSetting* FindSignConditionSetting(int id) {
    return Require(Store().signCondition.byId, id, "没有这个id的signConditionDic表，id为");
}

const StrategySetting* FindStrategySetting(int id) {
    return Require(Store().strategy.byId, id, "没有这个id的strategy表，id为");
}

const GuideSetting* FindGuideSettingByGuideId(int id) {
    return Require(Store().guide.byId, id, "找不到指定NPC引导类型的GuideSetting，id为");
}

const NewGuideSetting* FindNewGuideSetting(int id) {
    return Require(Store().newGuide.byId, id, "找不到NewGuideSetting，id为");
}

const GFShopSetting* FindGFShopSetting(int id) {
    return Require(Store().gfShop.byId, id, "找不到GFShopSetting，id为");
}

const TreasureSetting* FindTreasureSetting(int id) {
    return Require(Store().treasure.byId, id, "没有这个id的treasure表，id为");
}

const CharacterCustSetting* GetCharacterCustSettingById(int id) {
    return Require(Store().characterCust.byId, id, "没有这个id的characterCust表，id为");
}

const GameConfigSetting* FindGameConfigSetting(const std::string& key) {
    // This table is keyed by text, so the key has to match exactly, capitals included.
    return Require(Store().gameConfig.byId, key, "找不到该id的gameconfig表，id为");
}

const TaskSetting* FindTaskSetting(int id) {
    // The silent Find keeps an account task from being logged as missing merely because the role
    // has none of that id. Only a miss in both maps is logged. An id present in both gives the
    // role's task.
    if (const TaskSetting* task = Find(NonPublicTask(), id)) return task;
    return Require(PublicTask(), id, "没有这个id的task表，id为");
}

const ActivitySetting* FindActivitySettingByName(std::string_view name) {
    // Names have no map, so this scans the list. When several rows share the name, the first in
    // the file is taken.
    const ActivitySetting* activity = Store().activity.First(Where(&ActivitySetting::name, name));
    return LogIfMissing(activity, "没有这个名字的activity表，name为", name);
}

const StudySetting* FindStudySettingByName(std::string_view name) {
    const StudySetting* study = Store().study.First(Where(&StudySetting::name, name));
    return LogIfMissing(study, "没有这个名字的study表，name为", name);
}

// ---- The first row that matches ----

const BookNetSetting* FindBookNet(int id) {
    // Scans the list instead of using the map and stays silent on a miss, which suits a caller
    // that is only asking whether the site exists.
    return Store().bookNet.First(Where(&BookNetSetting::id, id));
}

const CareerSetting* FindCareerSetting(int id) {
    return Store().career.First(Where(&CareerSetting::id, id));
}

const DirectorSetting* FindDirectorDataById(int id) {
    return Store().director.First(Where(&DirectorSetting::directorId, id));
}

const DirectorRankSetting* FindDirectorRankByNetLevelOrStar(int star) {
    // Whatever the caller counts, stars or a site's level, the number is compared with the level
    // column alone.
    return Store().directorRank.First(Where(&DirectorRankSetting::level, star));
}

const FitSetting* FindFitSettingByItemId(int itemId) {
    return Store().fit.First(Where(&FitSetting::itemId, itemId));
}

const GiftCodeSetting* FindGiftCodeByCode(std::string_view code) {
    return Store().giftCode.First(Where(&GiftCodeSetting::code, code));
}

const GoldFingerSetting* FindGoldFingerSettingById(int id) {
    return Store().goldFinger.First(Where(&GoldFingerSetting::id, id));
}

const GoldFingerSetting* FindGoldFingerSettingByType(GoldFingerEffectType type) {
    // The cell holds the type as a number, so the enum is compared by its value. Renumbering the
    // enum would break the match with the table.
    return Store().goldFinger.First(Where(&GoldFingerSetting::type, static_cast<int>(type)));
}

const HouseSetting* FindHouseSettingByLevel(int level) {
    return Store().house.First(Where(&HouseSetting::level, level));
}

const RdmEncounterSetting* FindRdmEncounterSetting(int id) {
    return Store().rdmEncounter.First(Where(&RdmEncounterSetting::id, id));
}

const SubThemeSetting* FindSubThemeSettingByAddedThemeNum(int addedThemes) {
    return Store().subTheme.First(Where(&SubThemeSetting::subbedThemeNum, addedThemes));
}

const ThemeNovelSetting* GetThemeNovelByThemeId(int themeId) {
    // Looks at the theme column, not the row's id. If two novels had the same theme, the earlier
    // row would be the answer.
    return Store().themeNovel.First(Where(&ThemeNovelSetting::themeId, themeId));
}

const ThemeNovelSetting* GetThemeNovelBySettingId(int id) {
    return Find(ThemeNovelDic(), id);
}

const StrategyFunctionSetting* FindStrategyFunctionSetting(int type) {
    // The type is the row's own id in this table, which is why the map can serve.
    return Find(Store().strategyFunction.byId, type);
}

const FurnitureSetting* FindFurnitureByNameAndLevel(std::string_view name, int level) {
    // Rows of one piece share its name and differ in level, so both must match; the name alone
    // would give whichever level comes first.
    return Store().furniture.First(
        [&](const FurnitureSetting& row) { return row.name == name && ToInt32(row.level) == level; });
}

const PushUrlSetting* GetPushUrlByPostShowTypeAndGameChannel(int postShowType, int gameChannel) {
    return Store().pushUrl.First([&](const PushUrlSetting& row) {
        return ToInt32(row.postShowType) == postShowType && ToInt32(row.gameChennel) == gameChannel;
    });
}

const StrategySetting* FindStrategySettingByComposite(int kind1, int kind2) {
    // Without this, two zeros would reach the last test below and look for a strategy made of kind
    // 0.
    if (kind1 == 0 && kind2 == 0) return nullptr;
    return Store().strategy.First([&](const StrategySetting& row) {
        const std::vector<int> kinds = CommonUtil::SplitCfgOneDepth(row.composite);
        // Order and further kinds do not matter: 3 and 5 match a composite of 5 and 3, and also
        // one of 3, 5 and 7. The earliest such row wins, so the order of the table decides between
        // them.
        if (kind1 != 0 && kind2 != 0) return Holds(kinds, kind1) && Holds(kinds, kind2);
        // With 0 and 5, only a composite of 5 alone matches; one of 3 and 5 is passed over.
        return kinds.size() == 1 && kinds[0] == (kind1 != 0 ? kind1 : kind2);
    });
}

// ---- Every row that matches ----

Rows<BookNetSetting> FindNetListByLevel(int level) {
    // Like the other list queries here, this answers an empty list when nothing matches and logs
    // nothing.
    return Store().bookNet.All(Where(&BookNetSetting::level, level));
}

Rows<FitSetting> FindRarityFitList(int rarity) {
    return Store().fit.All(Where(&FitSetting::rarity, rarity));
}

Rows<ItemSetting> TypeItemList(ItemType type) {
    return Store().item.All(Where(&ItemSetting::itemType, static_cast<int>(type)));
}

Rows<PushUrlSetting> GetPushUrlsByPostShowType(int postShowType) {
    return Store().pushUrl.All(Where(&PushUrlSetting::postShowType, postShowType));
}

Rows<RdmBookNameSetting> GetRdmBookNameSettingListByType(int bookTypeId) {
    return Store().rdmBookName.All(Where(&RdmBookNameSetting::bookType, bookTypeId));
}

Rows<ReplyCommentSetting> FindReplyCommentsSettingByType(int type) {
    return Store().replyComment.All(Where(&ReplyCommentSetting::replyType, type));
}

Rows<FitSetting> FindRarityFitListWithFilterList(int rarity, const std::vector<int>& excludedThemeIds) {
    Rows<FitSetting> themes = FindRarityFitList(rarity);
    // The exclusions are compared with the theme's own id, not with its item's id.
    std::erase_if(themes, [&](const FitSetting* theme) { return Holds(excludedThemeIds, ToInt32(theme->id)); });
    return themes;
}

Rows<StrategyFunctionSetting> FindStrategyFunctionSetting(const std::vector<int>& types) {
    Rows<StrategyFunctionSetting> rows;
    // A type that is asked for twice appears twice in the answer.
    for (const int type : types) {
        if (const StrategyFunctionSetting* row = FindStrategyFunctionSetting(type)) rows.push_back(row);
    }
    return rows;
}

Rows<TaskSetting> GetTaskSettingList(bool isPublic) {
    const RowsById<TaskSetting>& tasks = isPublic ? PublicTask() : NonPublicTask();
    // Walking the table keeps file order, where the map would give id order. Comparing addresses
    // leaves out repeated ids: if two rows of the same kind have id 7, the map points to the
    // first, and only that one passes.
    return Store().task.All([&](const TaskSetting& row) { return Find(tasks, ToInt32(row.id)) == &row; });
}

// ---- Avatars ----

const Rows<ThemeNovelCharacterSetting>& GetThemeNovelCharacterCustsByNovelId(int novelId) {
    return RequireGroup(Store().charactersByNovel, novelId, "没有这本小说的themeNovelCharacter表，themeNovelId为");
}

const Rows<CharacterCustSetting>& GetCharacterCustSettingsByTypeAndGender(CharacterCustType type, int gender) {
    // Every gender value other than 1 leads to the male parts, 0 included.
    const auto& groups = gender == 1 ? Store().girlPartsByType : Store().boyPartsByType;
    return RequireGroup(groups, static_cast<int>(type), "没有这个类型的characterCust表，type为");
}

const CharacterCustSetting* GetCharacterCustSettingByTypeAndIndex(CharacterCustType type, int index, int gender) {
    const Rows<CharacterCustSetting>& parts = GetCharacterCustSettingsByTypeAndGender(type, gender);
    // An unknown type gives an empty list, so any index fails here and a second message follows
    // the one about the type.
    if (index >= 0 && index < std::ssize(parts)) return parts[index];
    engine::Log::Error("没有这个位置的characterCust表，type为{}，index为{}", static_cast<int>(type), index);
    return nullptr;
}

int GetTheIndexOfCharacterCustSettingByTypeAndSetting(CharacterCustType type, const CharacterCustSetting& part) {
    const Rows<CharacterCustSetting>& parts = GetCharacterCustSettingsByTypeAndGender(type, part.IsFemale() ? 1 : 0);
    // Compares addresses, not contents. A copy of the row, a row kept from an earlier load, or a
    // part of another type is not found and gives -1.
    const auto found = std::ranges::find(parts, &part);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

}  // namespace DataTable
