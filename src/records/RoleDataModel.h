#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Lifetime.h"
#include "records/PublicData.pb.h"
#include "records/RecordEnums.h"
#include "shell/util/GameEnums.h"

// Whether an activity is open to the role, and whether its card should celebrate that now.
struct ActivityUnlockData {
    bool ifPlay = false;
    int ifUnlock = 0;  // 1 when unlocked.
};

// Holds the two records of the game in progress, with finders and small mutators over them. It never touches a file.
//
// Operations expect the record they use to be present, unless their comment says otherwise. References and pointers
// lead into the records, so the caller changes them in place; a finder answers the first match, or null.
class RoleDataModel {
public:
    using IntList = google::protobuf::RepeatedField<std::int32_t>;

    static RoleDataModel& Instance();
    // Installs a new, empty instance. The old one is no longer ready, but stays valid until the next Clear, so that
    // the code which is leaving the game can finish with the references it holds.
    static void Clear();

    RoleDataModel();
    RoleDataModel(const RoleDataModel&) = delete;
    RoleDataModel& operator=(const RoleDataModel&) = delete;

    bool InitOk = false;                             // A role is loaded, repaired and ready to play.
    std::optional<RoleData::PublicData> publicData;  // The account-wide record.
    std::optional<RoleData::RoleInfo> RoleInfo;      // The loaded role's record.

    // Ends at the next Clear: an owner for callbacks that must not reach another role.
    engine::Lifetime Life() const { return &life; }

    // The records and their most used parts.
    RoleData::PublicData& GetPublicData() { return publicData.value(); }
    RoleData::RoleInfo& GetRoleInfo() { return RoleInfo.value(); }
    RoleData::BookData& GetBookData() { return *GetRoleInfo().mutable_bookdata(); }
    RoleData::RecordData& GetRecordData() { return *GetRoleInfo().mutable_recorddata(); }
    RoleData::ActivityData& GetActivityData() { return *GetRoleInfo().mutable_curactivitydata(); }
    RoleData::AchievementData& GetAchievementData() { return *GetRoleInfo().mutable_achievementdata(); }

    // Unique ids, which need no record. Each Set makes a new one; each Get repeats the last.
    std::uint64_t SetId() { return onlyIds.Next(); }
    std::uint64_t GetOnlyId() const { return onlyIds.last; }
    std::uint64_t SetRedPointId() { return redPointIds.Next(); }
    std::uint64_t GetRedPointId() const { return redPointIds.last; }

    // The role. The gender is 0 (male) or 1 (female), and 0 while no role is loaded.
    int GetGenderType() const;
    void SetIdentify(bool val);
    bool GetIdentifyInfo();
    void SetClickedBookType(bool clicked);  // Once clicked, always clicked: it stores true whatever it is given.
    bool GetIfClickedBookType();

    // Tasks: the account's with `isPublic`, otherwise the role's. An unlisted id has the status None, and is logged.
    RoleData::TaskData& GetAllTaskData(bool isPublic);
    IntList& GetAllTaskIdList(bool isPublic);
    IntList& GetTaskStatusList(bool isPublic);
    TaskStatusType FindTaskStatusById(int id, bool isPublic);
    void ChangeTaskStatus(int taskId, TaskStatusType status, bool isPublic);

    // The current book.
    google::protobuf::RepeatedField<float>& GetTheCreatNum();
    void SetTheCreatNum(std::span<const double> val);
    void AddChuBanNum();
    void ClearChuBanNum();
    void ClearMentionState();
    void ClearFirstPaySignal();

    // Finished books. They are most of a late record and seldom change, so a save copies again only the books changed
    // since its last copy: every change to one goes through the first finder, which marks the book it answers, or the
    // list, which marks them all. A mark stands for the whole frame it was made in, since the caller may still be
    // changing the book when a save is taken; so hold no pointer to a finished book across frames.
    RoleData::FinishBookData* GetFinishBookDataByBookOnlyId(std::uint64_t bookOnlyId);
    const RoleData::FinishBookData* FindFinishBookData(std::uint64_t bookOnlyId) const;
    google::protobuf::RepeatedPtrField<RoleData::FinishBookData>& ChangeFinishBooks();
    // Whether a copy of the book taken in the given frame may differ from it now.
    bool FinishBookChangedSince(const RoleData::FinishBookData& book, std::int64_t frame) const;

    // Furniture. The finders give stored levels, which are one above the table's `level` that AddAJiaJu takes, and
    // 0 for what is not owned. SaveJiaJuData stores the delivery queue.
    int FindCurFurnitureLevelById(int id);
    int FindCurFurnitureLevelByType(FurnitureType type);
    bool FindIfHaveFurniture(int id);
    bool FindIfHaveTypeFurniture(FurnitureType type);
    void AddAJiaJu(int id, int level);
    void SaveJiaJuData(const std::vector<int>& ids, const std::vector<int>& requiredTimes);

    // Random encounters, each owed to the player once: status 0 until it is marked as shown, then 1.
    RoleData::RdmEncounterData* FindRdmEncounterDataById(int id);
    RoleData::RdmEncounterData* FindGuaranteedRdmEncounterDataByType(EncounterType type);  // Owed, and of our gender.
    void SetRdmEncounterDataStatusById(int id);
    int GetRdmEncounterDataStausById(int id);

    // Activities: the unlock tips of each kind, and the daily allowances.
    RoleData::ActivityPushData* FindWorkDataById(int id);
    RoleData::ActivityPushData* FindEgressDataById(int id);
    RoleData::ActivityPushData* FindStreamDataById(int id);
    RoleData::ActivityPushData* FindAdvertiseDataById(int id);
    RoleData::ActivityTimeData* FindActivityTimeDataById(int id);
    // Answers `ifPlay` only once for each role and activity.
    ActivityUnlockData CheckIfPlayUnlockActivity(int activityId);

    // A money job's count of runs without a critical result. It rises to the row's LuckNum and then starts over;
    // Change answers false for a job that has no such count.
    int GetActivityLuckyNum(int activityId);
    bool ChangeActivityLuckyNum(int activityId, int addNum);
    void ClearActivityLuckyNum(int activityId);

    // Directors. Each Reset adds to the stored value within its limits, and keeps the movie record's copy of that
    // director in step; an unknown id is logged.
    RoleData::DirectorData* FindDirectorDataById(int id);
    void ResetDirectorStar(int id, int change);
    void ResetDirectorFriendLine(int id, int change);
    // Enters a movie's box office, and the author's income from it, in its director's history.
    void ResetDirecorHistoryPiaof(int id, std::int64_t piaof, std::int64_t income, const std::string& bookName,
                                  int typeId);
    // A copy of a director with one star more than the site's level; else the one who never refuses; else a blank.
    RoleData::DirectorData FindDirectorDataByNetLevel(int level);

    // Avatars, which need no record. Filling gives an avatar one part of every kind, each with a picture and a colour.
    static RoleData::CharacterCustPartData* FindPartDataByType(RoleData::CharacterCustData& avatar,
                                                               CharacterCustType type);
    static void FillAllAvailableCharacterCustData(RoleData::CharacterCustData& avatar);

    // Stocks the gold-finger shop for a new day: each cell moves on to its next item and gets its purchases back.
    void RefreshGoldFingerShopItems();

private:
    // Ids made of the time in seconds, five digits of a counter and three random digits.
    struct IdSource {
        std::uint64_t Next();

        std::uint64_t last = 0;
        std::uint16_t counter = 0;
    };

    engine::Owner life;
    IdSource onlyIds;
    std::unordered_map<std::uint64_t, std::int64_t> finishBookChanged;  // The frame of each book's last mark.
    std::int64_t allFinishBooksChanged;                                 // From the frame this instance was made.
    IdSource redPointIds;
};
