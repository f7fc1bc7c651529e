/*
 * Moves shown values toward their true ones, one step per listed hour. Skill changes one skill of
 * the role; Serial changes the score and heat of the running book and refreshes UploadingShow.
 * StepScore and StepHeat hold the arithmetic and touch no state.
 */
#include "flow/clock/Drifts.h"

#include <algorithm>

#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/RandomManager.h"
#include "writing/card/UploadingShow.h"
#include "writing/popups/WriteEff.h"
#include "writing/serial/TheUpdatingBook.h"

namespace Drifts {
namespace {

constexpr std::array skillHours{9, 12, 15, 21};
constexpr std::array serialHours{4, 10, 14, 22};
constexpr double scoreStep = 0.1;
constexpr double lowestScore = 1;
constexpr double highestScore = 10;
constexpr int scoreFontSize = 34;
constexpr int waitingFontSize = 25;

// The score steps even while the book is unscored; the panel then shows the waiting text in a
// smaller font instead of the number.
void DriftScore(TheUpdateingBookItem& book) {
    book.GoalScoer = StepScore(book.GoalScoer, book.Scoer());
    if (book.Scoer() < lowestScore) book.SetScoer(lowestScore);
    const bool scored = book.Getscoer == 1;
    // A step from 9.95 would pass the top, so it is cut to 10.
    if (scored) book.GoalScoer = std::min(book.GoalScoer, highestScore);

    const std::string score = Arithmetic::Format(book.GoalScoer, "#0.0");
    UploadingShow::S->BookScore.Set(scored ? score : "等待评分");
    UploadingShow::S->BookScore.SetFontSize(scored ? scoreFontSize : waitingFontSize);
    AchievementManager::Instance().ChangeProcess(TaskType::HigestScore,
                                                 fmt::format("{}|{}", RoleManager::Instance().CurNetLevel(), score));
}

void DriftHeat(TheUpdateingBookItem& book) {
    book.Hot = StepHeat(book.Hot, book.HotNow);
    UploadingShow::S->ShowHeat(book.Hot);
}

}  // namespace

void Skill(int hour) {
    if (std::ranges::count(skillHours, hour) == 0) return;
    const std::vector<int> apart = RoleManager::Instance().FindDifferentFromFakeToRealSkill();
    if (apart.empty()) return;
    // The draw is over positions in `apart`, whose entries are the skill indices.
    const int index = apart[RandomManager::Next(0, static_cast<int>(apart.size()))];
    RoleManager::Instance().LerpSkillToFakeSkill(index);
    WriteEff::S->CreatZimu(index);
}

void Serial(int hour) {
    TheUpdateingBookItem* book = TheUpdatingBook::Running();
    if (!book || std::ranges::count(serialHours, hour) == 0) return;
    DriftScore(*book);
    DriftHeat(*book);
}

// At 10 the shown score stops rising, however high the true score is.
double StepScore(double shown, double trueScore) {
    if (trueScore > shown && shown < highestScore) return shown + scoreStep;
    return trueScore < shown ? shown - scoreStep : shown;
}

// A step is a tenth of the target, so 0 reaches 100 in ten steps. The second test sees the value
// already moved: 95 goes to 105 and back to 95, so the heat rests there.
double StepHeat(double shown, double target) {
    const double step = target / 10;
    if (shown < target) shown += step;
    if (shown > target) shown -= step;
    return shown;
}

}  // namespace Drifts
