/*
 * Plays the award show as a walk through kStages, a fixed script whose entries carry a cue, a
 * place and a line of speech. Update moves on when a stage's time is up and CloseEvent when the
 * button is pressed; both go through NextStage to ShowStage, which speaks the line and acts on the
 * cue. Shunxu ties it together: the draw, the badge for the player's own book and the whispers
 * look up the current stage by it. The winners and rankings are static and must be filled before
 * Start.
 */
#include "career/ceremony/E_Jiang.h"

#include <algorithm>
#include <array>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "rules/manager/RoleManager.h"
#include "shell/audio/AuditionManage.h"
#include "shell/helpers/GenderedPaths.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(E_Jiang);

namespace {

// One stage lasts 1 / 0.3, about 3.3 seconds, unless the player skips it.
constexpr float kStagesPerSecond = 0.3F;

enum class Cue { Talk, Announce, Draw, Reveal };

struct Stage {
    Cue cue;
    int place;           // The prize that it is about.
    const char* speech;  // "{0}" is the ceremony's title and "{1}" the winner.
    WhisperStage whispers;
};

// Each Draw comes straight after an Announce, which hides the former winner's details, and is
// followed by the Reveal for the same place. A new stage must keep that order, or the old author
// and count would stay up during the draw.
constexpr std::array<Stage, 14> kStages{{
    {Cue::Announce, 3, "欢迎来到{0}", WhisperStage::BeforeAwards},
    {Cue::Announce, 3, "首先公布三等奖得主", WhisperStage::BeforeAwards},
    {Cue::Draw, 3, "获奖的作品是...", WhisperStage::BeforeAwards},
    {Cue::Reveal, 3, "恭喜{1}！", WhisperStage::ThirdAward},
    {Cue::Talk, 3, "再次恭喜！", WhisperStage::ThirdAward},
    {Cue::Announce, 3, "接下来公布二等奖的得主", WhisperStage::ThirdAward},
    {Cue::Draw, 2, "会是谁呢...", WhisperStage::ThirdAward},
    {Cue::Reveal, 2, "{1}！", WhisperStage::SecondAward},
    {Cue::Talk, 2, "恭喜恭喜！", WhisperStage::SecondAward},
    {Cue::Announce, 2, "最后是本次颁奖的一等奖得主", WhisperStage::SecondAward},
    {Cue::Draw, 1, "他就是...", WhisperStage::SecondAward},
    {Cue::Reveal, 1, "让我们恭喜{1}！", WhisperStage::FirstAward},
    {Cue::Talk, 1, "恭喜以上奖品的得主！", WhisperStage::FirstAward},
    {Cue::Talk, 1, "我们下次再见！", WhisperStage::FirstAward},
}};
constexpr int kLastStage = kStages.size() - 1;

// By calendar month: the month before it.
constexpr std::array moonName{"十二月", "一月", "二月", "三月", "四月", "五月",
                              "六月",   "七月", "八月", "九月", "十月", "十一月"};

std::string CeremonyTitle() {
    const BookNetSetting* site = DataTable::FindNetSetting(RoleManager::Instance().CurNetSettingId());
    // In month 3 the index is 2, which gives 二月; in month 1 it is 0, the December before. The
    // clamp keeps the index inside the table.
    return (site ? site->name : "") + moonName[std::clamp(Main::Moon, 1, Main::monthsPerYear) - 1] + "月票榜";
}

std::string Titled(const MoonCardRangeData& book) {
    return "《" + book.bookName + "》";
}

// The audience talks about the latest winner until the next is known.
int PlaceTalkedAbout(WhisperStage stage) {
    if (stage == WhisperStage::FirstAward) return 1;
    return stage == WhisperStage::SecondAward ? 2 : 3;
}

// For 本月 and i = 0 the author's placeholder is [本月月票榜第1名作者]. Placeholders for places beyond the
// end of the ranking stay in the text.
std::string FillRanking(std::string text, const char* month, const std::vector<MoonCardRangeData>& ranking) {
    for (size_t i = 0; i < ranking.size(); ++i) {
        text = Utf8::ReplaceAll(text, fmt::format("[{}月票榜第{}名作者]", month, i + 1), ranking[i].writerName);
        text = Utf8::ReplaceAll(text, fmt::format("[{}月票榜第{}名作品]", month, i + 1), Titled(ranking[i]));
    }
    return text;
}

void Pop(Node node, float from) {
    // An unfinished pop would go on changing the scale beside the new one.
    Tween::KillAll(node);
    node.SetScale(from);
    Tween::Scale(node, 1, 0.3F).SetEase(Ease::OutBack);
}

}  // namespace

void E_Jiang::Start() {
    StartWhispers(Bind("WhispersTrans"));
    bianji.Load(PathConstant::GetGenderedSpineFolderPath() + "bianji/nvbianji_animation_SkeletonData");
    // ShowStage reads the title back from Jtitle for the speech, so it is set first.
    Jtitle.Set(CeremonyTitle());
    FindPrizes();
    btn_Close.OnClick(this, [this] { CloseEvent(); });
    ShowStage();
}

void E_Jiang::Update() {
    Tpass += Frame::Delta() * kStagesPerSecond;
    if (Tpass >= 1) NextStage();

    const std::vector<MoonCardRangeData>& nominees = _MoonCardDataThisMonthList;
    if (kStages[Shunxu].cue == Cue::Draw && !nominees.empty()) {
        // A new random name each frame makes the title spin until RevealWinner sets the real one.
        bookNameText.Set(Titled(nominees[Random::Range(0, static_cast<int>(nominees.size()))]));
    }
    UpdateWhispers();
}

void E_Jiang::CloseEvent() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    if (Shunxu < kLastStage) {
        NextStage();
        return;
    }
    OnCloseJiang();
    E_Base::CloseEvent();
}

void E_Jiang::NextStage() {
    Tpass = 0;
    // The last stage stays until the player leaves; showing it again would repeat its pop every
    // few seconds.
    if (Shunxu == kLastStage) return;
    ++Shunxu;
    ShowStage();
}

void E_Jiang::ShowStage() {
    const Stage& stage = kStages[Shunxu];
    // The speech comes out of the table at run time, so fmt can't check it while compiling and
    // needs fmt::runtime. A speech without placeholders simply ignores the arguments.
    bianjiSpeechText.Set(fmt::format(fmt::runtime(stage.speech), Jtitle.Get(), Winner(stage.place).writerName));
    Pop(bianjiDialogBubble, 0.85F);
    if (stage.cue == Cue::Announce) ShowWinnerDetails(false);
    if (stage.cue == Cue::Draw) BeginDraw(stage.place);
    if (stage.cue == Cue::Reveal) RevealWinner(stage.place);
    if (Shunxu == kLastStage) {
        // From here a press leaves the ceremony instead of skipping, so the button gets a new
        // word: 领奖 if there is something to collect, 离场 if not.
        btn_Close.SetText(prizes.IsEmpty() ? "离场" : "领奖");
        btn_Close.SetString("tone", "gold");
    }
}

void E_Jiang::ShowWinnerDetails(bool shown) {
    Jauthor.SetActive(shown);
    CurMoonCard.SetActive(shown);
    obj_ownBook.SetActive(shown && Winner(kStages[Shunxu].place).isRole);
}

void E_Jiang::BeginDraw(int place) {
    obj_welcome.SetActive(false);
    Jprize.SetActive(true);
    prizeText.Set(AwardPrizes::PlaceWord(place) + "等奖");
    img_trophy.SetSprite(fmt::format("Stages/parts/trophy_{}", place));
    Pop(Jprize, 0.4F);
}

void E_Jiang::RevealWinner(int place) {
    const MoonCardRangeData& winner = Winner(place);
    bookNameText.Set(Titled(winner));
    authorText.Set(winner.writerName);
    curMoonCardText.Set(std::to_string(winner.count));
    ShowWinnerDetails(true);
    Pop(bookNameText, 1.6F);
    Pop(obj_ownBook, 2.5F);
    confetti.Play();
}

WhisperStage E_Jiang::CurrentWhisperStage() const {
    return kStages[Shunxu].whispers;
}

std::string E_Jiang::WhisperContentReplace(const std::string& text) const {
    const MoonCardRangeData& winner = Winner(PlaceTalkedAbout(CurrentWhisperStage()));
    std::string line = IWhisper::WhisperContentReplace(text);
    line = Utf8::ReplaceAll(line, "[获奖作品]", Titled(winner));
    line = Utf8::ReplaceAll(line, "[获奖作者]", winner.writerName);
    // A fitId without a setting leaves the theme's placeholder in the line.
    if (const FitSetting* theme = DataTable::FindFitSetting(winner.fitId)) {
        line = Utf8::ReplaceAll(line, "[获奖题材]", theme->themeName);
    }
    return FillRanking(FillRanking(line, "本月", _MoonCardDataThisMonthList), "上月", _MoonCardDataLastMonthList);
}
