#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "records/RecordEnums.h"
#include "rewards/awards/AwardData.h"
#include "rules/manager/PlayGameData.h"
#include "rules/manager/RankRows.h"
#include "rules/manager/RuleEnums.h"
#include "shell/util/GameEnums.h"

struct FitSetting;
struct LetterSetting;
struct StrategySetting;
struct TheUpdateingBookItem;

namespace RoleData {
class FinishBookData;
class SingleGoldFingerData;
class TreasureData;
}  // namespace RoleData

// The rules of the game over the loaded role's records. It keeps nothing of its own but caches.
//
// Words used throughout: light is inspiration, a net is a web-novel site, pay (dingyue, fufei) is subscriptions, a moon
// card is a month ticket, a fit is a theme, a celve is a chapter strategy, and a fake skill is a skill's target value.
class RoleManager {
public:
    static RoleManager& Instance();

    // Skills, by index 0 to 3. A target is its stored part, at most 550, plus the treasures' bonus.
    int GetFakeSkillVal(int skillIndex);
    int GetSkillEffectVal(int skillIndex);  // The treasures' bonus alone.
    int GetFakeSkillCount();                // 0 before a role is set up, then 4.
    int GetAllFakeSkillPlusNum();
    int GetFakeSkillStarCount();                // A star for each 100 points begun.
    int GetSkillStarCount();                    // The same for the real skills.
    int FindPropertyIndexById(int propertyId);  // -1 for a property that is no skill.
    void AddFakeSkill(int skillIndex, int val, bool add);
    std::vector<int> FindDifferentFromFakeToRealSkill();
    void LerpSkillToFakeSkill(int skillIndex);
    std::string Pingji(int num);  // The grade word of a skill value.

    // Grants a row of the property table. With `toTheLimit` a skill's target rises instead of the skill.
    void GetProperty(int propertyId, float count, bool toTheLimit);
    // Fans, never below 0, and the position in the title table that a count has reached.
    void AddFans(double count);
    void DeFans(double count);
    int GetRoleTitleSettingIndex(std::int64_t fans);
    int GetTotalToReceiveRedBagCount();
    std::string Dai();  // The sentence that names the writer's representative work.

    // What the difficulty does to activity costs, theme upgrades, prices and the skill that sites expect.
    float GetCurDifficultyActConsumeMultiFix();
    float GetCurDifficultyThemeConsumeMultiFix();
    float GetCurDifficultyPriceMultiFix();
    int GetCurDifficultyNetAbilityReqAddFix();

    // Phone games: the level reached so far, or a given one; then one play's costs and gain.
    PlayGameData GetPlayGameVipData(int gameId);
    PlayGameData GetPlayGameProficientData(int gameId);
    PlayGameData GetPlayGameVipDataByLevel(int gameId, int level);
    PlayGameData GetPlayGameProficientDataByLevel(int gameId, const std::string& level);
    std::vector<AwardData> CalcConsume(int gameId, const PlayGameData& vipData, const PlayGameData& strengthData);
    AwardData CalcGameAward(int gameId, const PlayGameData& vipData, const PlayGameData& strengthData);
    // Pays once and gains `beiShu` times over. Mind the order: here proficiency comes first.
    void PlayGame(int gameId, PlayGameData proficientData, PlayGameData vipData, int beiShu, int additionalLight);

    // The chapter strategy in force (null for none), the chapters it still covers, and the planning hours.
    const StrategySetting* CurStrategySetting();
    void RefreshCelveChapter(int num);
    void DecreaseCelveChapter();
    void ClearCelveChapter();
    std::string GetCelveName(int type);
    void SetCurGouSiTime(int val);

    // Honours: a dated line in the timeline of the running book, or of a finished one.
    void Honour(HonourType honourType);
    void Honour(HonourType honourType, std::uint64_t onlyBookId);

    // Finished books. SaveFinishBook records the last honour and then files the book; the getter files nothing.
    void SaveFinishBook(const TheUpdateingBookItem& curBook);
    void SaveFinishBookData(const TheUpdateingBookItem& curBook);
    RoleData::FinishBookData GetFinishBookDataByCurBook(const TheUpdateingBookItem& curBook);
    // The finished books and the running serial by subscriptions, highest first; and the best of them.
    std::vector<ShowBookData> GetBestFuFeiBook();
    std::optional<RoleData::FinishBookData> GetBestFufeiFinishBookData();

    // Asks for the server time, in Unix milliseconds. The callback runs once, or never when no server answers; a
    // second search replaces it, and leaving the role drops it.
    void SearchTimeStamp(engine::Lifetime owner, std::function<void(std::int64_t)> callback);
    static std::int64_t AnalysisTimeStampFromWeb(int index, const std::string& answer);  // -1 when unreadable.
    std::string GetTimeStampUrl(int index);

    // Offline income. A rate of 0 stands for that of the current title; the bookcase caps what is stored.
    static constexpr std::int64_t neverAccrued = INT64_MAX;  // The time of the last accrual, before the first.
    std::int64_t OfflineCap();
    std::int64_t CalcOffLineMoney(int minute, float titleOfflineParam);
    float CalcOffLineLight(int minute, float titleOfflineParam);
    void AddStoredOfflineMoney(std::int64_t money);
    void AddStoredOfflineLight(int light);
    // Stores what was earned up to a server time and goes on at the present title's rate. The first call of a role
    // only starts the clock.
    void AccrueOfflineMoney(std::int64_t serverSeconds);
    // Claims it once the server time is known, and then runs the callback.
    void GetAllDingYueOffLineAward(engine::Lifetime owner, engine::Action callback, AwardType awardType, bool withAD);
    void InitOfflineAlert();
    void OnlineAddLight(int num);

    // The current book's identity and site (0 for none).
    void SetBookOnlyId();
    int CurNetSettingId();
    int CurNetLevel();
    void SetCurNetSettingId(int id);
    void ClearCurNetId();
    void SetXuZuoStatus(int xuIndex);  // The finished book it continues; -1 for none.
    void SetUploadTime();
    void BlockThemeNovelContent();  // Flips whether its text is hidden.

    // Its favourites and peaks.
    int GetShouCang();
    void SetShouCang(int num);
    int GetLerpShouCang();
    void SetHigheastPayPerChapter(int num);
    void SetHighestUser(int num);

    // The hours since its last chapter: one more, back to 0, and how the readers take it.
    void SetTimeFromUpdate();
    void ClearTimeFromUpdate();
    UpdateStatus GetUpdateStatusByTimeFromUpdate();

    // When it ends: a running film or printed sale is handed over, and its counters are cleared.
    void SaveMovieData();
    void SaveSaleData();
    void ClearShouCang();
    void ClearBookDes();
    void ClearAutoCostLight();
    void ClearHigheastPayPerChapter();
    void ClearUploadTime();
    void ClearSubTheme();
    void ClearNovelData();

    // The inspiration spent on each chapter, and the refunds, which are granted at once.
    void SetLightPerChapter(int light);
    void ClearLightPerChapter();
    AwardData ReturnLightRecent10Chapter();
    // Notes the total spent in the record, and in the filed records of the same book.
    int ReturnLightWhenFinishBook(RoleData::FinishBookData& finishBookData, bool returnLight);

    // A site's rewards. They are granted at once, and answered for display.
    std::vector<AwardData> GetThemeRewardDataByBookNetId(int bookNetId, float factors, RewardSituation situation);
    AwardData GetFansRewardDataByBookNetId(int bookNetId, float factors, RewardSituation situation);

    // Subscriptions, never below 0. A new book inherits a share of the last one's.
    int CurTotalPayNum();
    void AddCurTotalPay(int count);
    void DecreaseTotalPay(int count);
    void InheritTotalPay(int netSettingId);

    // What one chapter brings and needs.
    double CalcDingYueAddPerChapter(int netSettingId, double score);
    float CalcPayEarningPerChapter(int netSettingId);
    double CalcNeedLightScore();

    // The factors behind that: room left on the site, ranking places, skills and title.
    double DingYueFixParam();
    float RankFixVal();
    float NewBookFixVal();
    int CalcNewBookRank();
    static float MoonCardFixVal(int rank);
    static float LastMonthMoonCardFixVal(int rank);
    int HideRankParam();
    int HideRankParam2();
    float GetFansParam(int netSettingId);
    float GetPayParam(int netSettingId);
    float GetKeepParam(int netSettingId);
    float GetLightParam(int netSettingId);
    float TitleFansNetParam(int netSettingId);

    // Month tickets. Each Get adds a day's worth (or four, or half) to the serial or to this month's finished books.
    int CalcMoonCard();
    void GetMoonCard();
    void Get4MoonCard();
    void GetHalfMoonCard();
    void GetFinishBookMoonCard();
    void Get4FinishBookMoonCard();
    // At the turn of the month, in this order.
    void SaveLastMonthBook();
    void ClearMoonCard();
    void ClearFinishMoonCard();

    // A site's rankings of this month or the last, with the player's books placed among the rivals.
    std::vector<NewBookRankSingleData> GetNewBookRankData(int netId, bool thisMonth);
    std::vector<MoonCardRangeData> GetMoonCardRankData(int netId, bool thisMonth);
    void InitNewBookRank(int netId);
    void InitMoonCardBookRank(int netId);
    // The running serial's place on its site, 1 to 20, or unrankedPlace.
    int RoleNewBookRank();
    int RoleMoonCardRank();
    int RoleLastMoonCardRank();
    bool CheckIfThisMonthBookAtNewBookRank();  // Still young enough for the new-book ranking.
    bool CheckIfLastMontBookAtNewBookRank();   // The same on the last day of last month.

    // Made-up pen names and book titles.
    std::string RandomWriterName();
    std::string RandomPenName();  // A writer's name short enough to offer to the player.
    std::string RandomBookName(int writeTypeSettingId);

    // The themes whose cards the role holds, less the given ids; and those it lacks.
    std::vector<const FitSetting*> UnlockedFitSetting(const std::vector<int>& subbedThemeIdList = {});
    std::vector<const FitSetting*> LockedFitSettingList();

    // The mailbox, which keeps the last 40 letters, and its red dots.
    void AddLetter(const LetterSetting& setting, const std::string& belong, int yinZhangIndex);
    void ChangeLetterStatus(LetterStatus status, int index);
    void AbandonAllLetter();
    int AvailableLetterCount();
    void InitLetterRedPoint();
    void InitUpgradeRedPoint();

    // The account's treasures. Level -1 is known from shards only, 0 is composed and 5 the top. Adding one that is
    // already held answers null. The caller of UpgradeTreasure takes the costs.
    RoleData::TreasureData* AddNewTreasureBySettingId(int treasureSettingId, int level);
    RoleData::TreasureData* FindExistedTreasureById(int id);
    bool CheckIfTheTreasureReachedToMaxLevel(int treasureId);
    void UpgradeTreasure(RoleData::TreasureData& treasure);

    // The sum of one effect over all treasures, and the values that follow from such sums.
    int GetGoldFingerEffectVal(GoldFingerEffectType type);
    void OnGoldFingerEffectChanged(GoldFingerEffectType type);
    void OnPublicDataLoaded();  // Forgets every sum; for whoever reads the account file.
    int GetInitMoney();
    int GetInitLight();
    int GetMaxEnergyLimit();  // Stores it in the role record too.
    int TypingSpeedInc();
    float FurnitureDiscountInc();
    float SkippedSaleCountInc();
    float RdmEncountThemeGainDropInc();
    float BookSaleLightReturnInc();
    float BookFinishLightReturnInc();

    // Gold-finger points: five to begin with, one for each video watched, and those refunded from abilities.
    void UnlockGoldFinger();
    bool CheckIfGoldFingerUnlock();
    void AddTotalADWatchNum();
    void ReturnGoldFingerSkillPointBack();
    void OnUpgradeGoldfinger(const RoleData::SingleGoldFingerData& data);
    // An ability's cost of the next level, its effect at a level, and what the next level adds.
    int GetGoldFingerUpgradeNeedNum(int curLevel);
    int CalcGoldFingerNumByLevel(int level, GoldFingerEffectType type);
    int GetGoldFingerAddNumNextLevel(int curLevel, GoldFingerEffectType type);

    // Houses: owned, on a loan or rented.
    bool JudgeIfHoldingTheHouseById(int id);
    bool JudgeIfHoldingTheHouseByLevel(int level);
    bool JudgeIfLoaningTheHouseById(int id);
    bool JudgeIfRentingTheHouseById(int id);
    void HoldTheHouseById(int id);  // Records the purchase and grants the deed; the caller has taken the money.
    void ReturnHouseDepositById(int id);
    // Its two halves: pay the deposit back and answer the amount; and have the landlord say so.
    int RefundHouseDeposit(int id);
    void AnnounceDepositRefund(int deposit);
    bool CheckIfIsRepayingTheHouseLoan();  // Drops a loan that has no balance left.
    void CleanUpLoanData();                // Drops the loan, with the landlord's congratulations.

    // Rolls for a random encounter at `rate` per cent, unless one is pending; and releases the pending one.
    void ChargeRdmEncounterByRate(int rate, EncounterType type, bool isAutoCharge);
    void RevokeRdmEncounter();

private:
    struct TimeSearch {
        engine::Lifetime owner;
        engine::Lifetime role;
        std::function<void(std::int64_t)> callback;
    };

    void OnTimeAnswer(int index, const std::string& answer);

    std::map<GoldFingerEffectType, int> recentGoldFingerEffectsDic;
    std::optional<TimeSearch> timeSeachCallback;
    engine::Owner encounterBubbleTimer;
};
