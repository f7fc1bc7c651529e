#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rewards/awards/AwardData.h"
#include "shell/util/GameEnums.h"

struct FitSetting;

namespace RoleData {
class ItemData;
class ItemModel;
class ThemeData;
}  // namespace RoleData

enum class ItemShowTag { None = 0, Item = 1, Theme = 2 };
enum class ThemeRarity { None = 0, Common = 1, Rare = 2, Legend = 3 };

// What came of using an item. The rewards are already granted.
struct UseItemResult {
    bool used = false;
    std::vector<AwardData> awards{};
};

// A theme card's copies toward its next level.
struct ThemeLevelRange {
    float held = 0;
    float needed = 0;  // -1 after the last level.
};

// The two inventories: the account's with `isPublic`, otherwise, and wherever there is no such flag, the role's.
// Pointers lead into the records and last only until the inventory next changes; keep a stack's onlyId instead.
class ItemManager {
public:
    static ItemManager& Instance();

    // Null while its record is not loaded.
    RoleData::ItemModel* Inventory(bool isPublic);

    // Gaining and losing; false when it cannot be done. Gaining item 10001 adds money as well.
    bool GetItem(int settingId, std::uint64_t count, bool isPublic);
    bool LoseItem(int settingId, std::uint64_t count, bool isPublic);
    // A gain that registers treasures and turns their duplicates into shards. It answers what was really given.
    std::vector<AwardData> GetPossiblyTreasureItem(int settingId, std::uint64_t count, bool isPublic);
    // Uses one supply or red packet.
    UseItemResult UseItem(int settingId, bool isPublic);

    // Single stacks.
    RoleData::ItemData* AddANewItem(int settingId, std::uint64_t count, bool isPublic);
    RoleData::ItemData* AddANewItem(int settingId, std::uint64_t count, const std::string& obtainedTime,
                                    const std::string& message);
    // The stack that gains top up and losses start with: the newest, unless an older one holds less.
    RoleData::ItemData* FindOveryLayNotFullItemBySettingId(int settingId, bool isPublic);
    // What does not fit overflows into new stacks; what the stack lacks comes from the others, newest first.
    void AddItemCount(RoleData::ItemData& stack, std::uint64_t count, bool isPublic);
    void DecreaseItemCount(RoleData::ItemData& stack, std::uint64_t count, bool isPublic);
    void RemoveAItem(std::uint64_t onlyId, bool isPublic);

    // Looking. A finder answers the oldest match, or null.
    std::uint64_t FindItemCount(int settingId, bool isPublic);
    RoleData::ItemData* FindItemBySettingId(int settingId, bool isPublic);
    RoleData::ItemData* FindItemByOnlyId(std::uint64_t onlyId);
    RoleData::ItemData* FindItemByName(const std::string& name);
    bool CheckIfHaveItemBySettingId(int settingId);
    bool CheckIfHaveNameItem(const std::string& name);
    std::vector<RoleData::ItemData*> FindMyTypeItemList(ItemType type);

    // Theme cards. One can be upgraded while the level its copies reach is above its own.
    RoleData::ThemeData* GetThemeData(int themeId);
    int FindThemeCanReachLevel(const RoleData::ItemData& card, const FitSetting& theme);
    ThemeLevelRange FindCurThemeLevelRangeCount(const RoleData::ItemData& card, int themeId, int level);
    int ThemeUpgradeConsume(const RoleData::ItemData& card, const FitSetting& theme);  // Money; -1 at the top.
    // Pays for a level of the held card with that onlyId, gives `starCount` random book types a star, and saves.
    void UpgradeTheme(const FitSetting& theme, const RoleData::ItemData& card, int starCount);

    // How well themes suit a book type, show box included. The main theme weighs 50 and each sub-theme 30.
    int GetFitStar(int fitId, int typeId);
    int GetFitStarByAllTheme(int mainFitId, int typeId, const std::vector<int>& subThemeIds);
    int GetFitStarByAllThemeAndSubThemeToChoose(int mainFitId, int typeId, int candidateId,
                                                const std::vector<int>& subThemeIds);

    // Display words; empty for an unknown value.
    std::string GetThemeRarity(ThemeRarity rarity);
    std::string GetBookTypeNameByIndex(int index);
};
