#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/RoleInfo.pb.h"

struct ThemeNovelSetting;

// The cast of the book being prepared, and the one owner of its characters until the book is confirmed: rows and
// dialogs hold a character's id and change it only through here. A ready-made cast comes from the theme novel and
// its families share a family name; a self-made cast is the player's own, at most ten, the leader first.
class NovelCast {
public:
    static constexpr int kMostSelfMade = 10;
    // Names may take up to 15 bytes, five Chinese characters; identities 21, seven.
    static constexpr size_t kNameBytes = 15;
    static constexpr size_t kCareerBytes = 21;

    enum class Half { Family, Given };

    // Whether one more character keeps a text within a byte limit.
    static bool HasRoomFor(std::string_view text, char32_t character, size_t mostBytes);
    // The half shown in the left field: the given name for ENG characters, the family name for others.
    static Half LeftHalf(const RoleData::NovelCharacterData& character);
    static std::string DrawName(const RoleData::NovelCharacterData& character, Half half);

    // A ready-made cast, leader first, with names drawn. With the table's two lists out of step it stays empty.
    void BuildReadyMade(const ThemeNovelSetting& novel);
    void Clear();

    const std::vector<RoleData::NovelCharacterData>& ReadyMade() const { return readyMade; }
    const std::vector<RoleData::NovelCharacterData>& SelfMade() const { return selfMade; }
    const std::vector<RoleData::NovelCharacterData>& Of(bool selfMode) const { return selfMode ? selfMade : readyMade; }
    const RoleData::NovelCharacterData* Find(std::uint64_t id) const;
    bool IsSelfMade(std::uint64_t id) const;

    // Names. A ready-made character's family name goes to its whole family; a self-made one keeps its own.
    void SetName(std::uint64_t id, Half half, const std::string& name);
    // Draws the halves that are not locked.
    void DrawNames(std::uint64_t id, bool familyLocked = false, bool givenLocked = false);
    void SetAvatar(std::uint64_t id, const RoleData::CharacterCustData& avatar);

    // Self-made characters.
    std::optional<std::string> AddRefusal() const;
    // A new character to be shaped in the self-made dialog; it is not in the cast yet.
    RoleData::NovelCharacterData NewSelfMade() const;
    // A leader goes to the front and takes the mark from the former one.
    void AddSelfMade(const RoleData::NovelCharacterData& character);
    // The next one becomes the leader when the leader goes.
    void RemoveSelfMade(std::uint64_t id);

    // The 1-based position of the first character whose name is empty, or holds a banned word; -1 for none.
    int FirstEmptyName(bool selfMode) const;
    int FirstBannedName(bool selfMode) const;
    // Puts the cast of the mode into the book's novel record.
    void CommitTo(RoleData::ThemeNovelData& novel, bool selfMode) const;

private:
    RoleData::NovelCharacterData* Mutable(std::uint64_t id);

    std::vector<RoleData::NovelCharacterData> readyMade;
    std::vector<RoleData::NovelCharacterData> selfMade;
};
