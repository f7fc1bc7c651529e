/*
 * Takes in the game's reports and answers what tasks ask about them. A report enters through
 * ChangeProcess, which applies it to the account's record, then to the role's, and has the tasks
 * judged last, when both records already hold it. Reading goes through FindStatistic, which picks
 * the record and the field for a task type; GetTaskProcess wraps it for callers that want a plain
 * number. The class holds no data of its own: both records live in RoleDataModel and either may be
 * absent.
 */
#include "rewards/statistics/AchievementManager.h"

#include "config/DataTable.h"
#include "records/PairList.h"
#include "records/RecordList.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/Statistics.h"
#include "rewards/tasks/TaskManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/guides/Guide.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"

namespace {

// The author title at which the editor suggests moving on to a better site.
constexpr int nextNetLevelTitleId = 3;

// Keeps one entry per site. The first upload on a site appends an entry, which has no id until the
// line below sets it; for an entry that was found, the same id is written back.
void CountUploadOnCurrentNet(RoleData::RecordData& records) {
    const int netId = RoleManager::Instance().CurNetSettingId();
    auto* net = FindRecord(*records.mutable_netrecorddata(), &RoleData::NetRecordData::netsettingid, netId);
    if (!net) net = records.add_netrecorddata();
    net->set_netsettingid(netId);
    net->set_bookuploadtimes(Arithmetic::Add(net->bookuploadtimes(), 1));
}

// The threshold is inclusive: with a title row asking for 1000 fans, a report of 1000 already
// suggests the move. A missing row or an absent Guide means no suggestion. Nothing here remembers
// an earlier suggestion, so each report at or above the threshold calls GuideCharge again.
void SuggestNextNetLevel(int fans) {
    const auto title = DataTable::RoleTitleDic().find(nextNetLevelTitleId);
    if (title == DataTable::RoleTitleDic().end() || fans < CommonUtil::ToInt32(title->second->fans)) return;
    if (Guide::S) Guide::S->GuideCharge(GuideId::FansNumEnoughForNextNetLevel);
}

void JudgeTasks(TaskType type) {
    TaskManager::Instance().HandleTaskByTaskType(type, true);
    TaskManager::Instance().HandleTaskByTaskType(type, false);
}

}  // namespace

AchievementManager& AchievementManager::Instance() {
    static AchievementManager instance;
    return instance;
}

void AchievementManager::ChangeProcess(TaskType type, const ProcessValue& value) {
    RoleDataModel& model = RoleDataModel::Instance();
    // The account's record is changed before the role is checked, so a report made without a role
    // still counts for the account, though no task is judged then.
    if (model.publicData) {
        Statistics::Apply(*model.publicData->mutable_publicachievement()->mutable_achievementdata(), type, value);
    }
    if (!model.RoleInfo) return;
    Statistics::Apply(model.GetAchievementData(), type, value);

    // Uploads per site are kept in the role's record data alone; the account has only the total.
    if (type == TaskType::UpLoadBookTimes) CountUploadOnCurrentNet(model.GetRecordData());
    // The suggestion needs the value as a double. A whole number would still raise the best in
    // Statistics::Apply but would skip this step.
    if (const double* fans = std::get_if<double>(&value); fans && type == TaskType::FansNum) {
        SuggestNextNetLevel(CommonUtil::ToInt32(*fans));
    }
    // Some statistics are worked out from another type's report. A new study can complete the full
    // set, and a new score also updates the list by site level, so the tasks of those types have
    // to be judged here too.
    if (type == TaskType::StudyNum) JudgeTasks(TaskType::AccomplishAllStudyKind);
    if (type == TaskType::HigestScore) JudgeTasks(TaskType::HighestScoreInDifferentNet);
    JudgeTasks(type);
}

const RoleData::AchievementData& AchievementManager::roleAchievement() const {
    const auto& role = RoleDataModel::Instance().RoleInfo;
    // The fallback is protobuf's shared default object, so the returned reference is valid even
    // without a role, and its lists are empty.
    return role ? role->achievementdata() : RoleData::AchievementData::default_instance();
}

const RoleData::AchievementData& AchievementManager::publicAchievement() const {
    const auto& account = RoleDataModel::Instance().publicData;
    return account ? account->publicachievement().achievementdata() : RoleData::AchievementData::default_instance();
}

float AchievementManager::GetTaskProcess(TaskType type, const TaskSetting& setting, bool isPublic) const {
    const std::optional<double> statistic = FindStatistic(type, setting, isPublic);
    if (!statistic) Log::Warning("寻找一个不存在的游戏进度tasktype--{}", static_cast<int>(type));
    // A float holds whole numbers exactly only up to 16777216, so 16777217 comes back as 16777216.
    // Large sums such as money are better read through FindStatistic.
    return static_cast<float>(statistic.value_or(-1));
}

std::optional<double> AchievementManager::FindStatistic(TaskType type, const TaskSetting& setting,
                                                        bool isPublic) const {
    // The role's record is fetched even for a task of the account, because the last group of cases
    // reads it whatever isPublic says.
    const Statistics::Record& role = roleAchievement();
    const Statistics::Record& r = isPublic ? publicAchievement() : role;
    // Where a statistic is kept by item, activity or site level, the parameter names that first.
    const int key = PairList::Parse(setting.param).key;

    using enum TaskType;
    switch (type) {
        case StartBookTimes:
            return r.createbooktimes();
        case HighestChapter:
            return r.highestchapter();
        case UpLoadBookTimes:
            return r.bookuploadtimes();
        // Both theme types read the same counter, which grows with reports of ChooseThemeTimes.
        case ChooseThemeTimes:
        case ChooseThemeKind:
            return r.choosedthemetimes();
        // Flags come out as 1 or 0, so a task can compare them like any count.
        case ChangeWorkStatus:
            return r.ifchangedworkstatus();
        case ClickedAddGroup:
            return r.ifaddedgroup();
        case ClickedGameIntro:
            return r.ifclickedgameintro();
        case ClickedWriterRange:
            return r.ifcheckedwriterrange();
        case ClickedGameSpeed:
            return r.ifclickedgamespeed();
        case UpdateHouseTimes:
            return r.updatehousenum();
        case BuyFurnitureTimes:
            return Statistics::GetBuyFurnitureNum(r);
        case AccomplishAllStudyKind:
            return Statistics::JudgeIfAccomplishedAllStudy(r);
        case fourDNum:
            return Statistics::GetTotalFourDNum(r);
        // For places a smaller number is better, and 999 means there is none yet.
        case WeekRank:
            return Statistics::GetHighestWeekRank(r);
        case FansNum:
            return r.higestfansnum();
        case UserNum:
            return r.highestusernum();
        case FirstAwardNum:
            return Statistics::GetFirstAwardNum(r);
        case PublishNum:
            return r.publishnum();
        case SignTime:
            return r.signnum();
        case TVNum:
            return r.tvnum();
        case MovieNum:
            return r.movienum();
        case ActivityGetItemTimes:
            // A key that was never counted gives 0 and not an empty result; empty is kept for
            // types without a statistic.
            return PairList::Find(r.activegetitemnum(), key).value_or(0);
        case ActivityGetPropertyTimes:
            return PairList::Find(r.activegetpropertynum(), key).value_or(0);
        case ActivityNum:
            return PairList::Find(r.participatedactivitynum(), key).value_or(0);
        case StudyNum:
            return Statistics::GetStudyNum(r, key);
        case HigestScore:
            return r.highestscore();
        case HighestAward:
            return Statistics::GetHighestAward(r);
        case HighestPiaoFang:
            return r.highestpiaofang();
        case HighestKengNum:
            return r.highestkengnum();
        case ADClickNum:
            return r.adclicknum();
        case HighestMoneyNum:
            return r.highestmoneynum();
        case StartUpdateTime:
            return r.startupdatetimes();
        case BookSale:
            return r.maxsalenum();
        case HighestScoreInDifferentNet:
            // This list is keyed by text, so the number goes back to text: key 2 looks for the
            // entry "2|8.5" and yields 8.5.
            return Statistics::GetHighestScoreInDifferentNet(r, std::to_string(key));
        // These are the role's own even for a task of the account.
        case ClickedPost:
            return role.iffirstgotnoad();
        case ClickedPropaganda:
            return role.iffirstgotnopropaganda();
        case MoonCardRank:
            return Statistics::HighestMoonCardRank(role, key);
        case ChooseStrategy:
            return role.choosestrategytimes();
        case ChooseLight:
            return role.chooselighttimes();
        case ShangJiaTimes:
            return role.shangjiatimes();
        // GetAllFurniture, BookScoreWhenFinish and ClickNextBookNet end here, as does None.
        default:
            return std::nullopt;
    }
}
