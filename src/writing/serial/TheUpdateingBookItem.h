#pragma once

#include <array>
#include <cstdint>
#include <string>

// The steps of a contract, as kept in `Sign1` to `Sign5`. They only ever go forward.
namespace SignStage {
inline constexpr int kNone = 0;
inline constexpr int kOffered = 1;  // The letter has been sent.
inline constexpr int kSigned = 2;
inline constexpr int kShowing = 3;   // The film only.
inline constexpr int kRunEnded = 4;  // The film only.
}  // namespace SignStage

// The slots of `Shourus`, in a serial and in a finished book alike.
namespace IncomeSlot {
inline constexpr int kContract = 0;
inline constexpr int kSubscription = 1;
inline constexpr int kPrint = 2;  // One yuan a copy, so also the copies sold.
inline constexpr int kTv = 3;
inline constexpr int kMovie = 4;
inline constexpr int kTotal = 5;
}  // namespace IncomeSlot

// The record of the book being serialised, saved whole as "UpdateFile.json".
struct TheUpdateingBookItem {
    static constexpr int kNoChapterInProgress = -1;
    static constexpr int kNoEnd = -1;
    static constexpr double kNoRun = -1;
    // Slots of `Xiaoshou`.
    static constexpr int kSaleProgress = 0;  // 0 at the signing sale, closing at 1.
    static constexpr int kMovieRun = 1;      // 1 at the premiere, ending below 0.
    // Slots of `San`.
    static constexpr int kSaleCopies = 0;
    static constexpr int kSaleCopiesCounted = 1;
    static constexpr int kMovieFirstDay = 2;  // The author's income on the first day.

    // Everyone who has read the book. A rise of a whole reader or more raises ShowTestDingYue.
    double Users() const { return users; }
    void SetUsers(double value);
    // The true score, 0 to 10, which `GoalScoer` follows. Setting it raises RefreshNewBookRank.
    double Scoer() const { return trueScore; }
    void SetScoer(double value);
    // Sets both as a save holds them, raising nothing.
    void Restore(double savedUsers, double savedScore) {
        users = savedUsers;
        trueScore = savedScore;
    }

    // What the book is.
    std::string Name;
    int TypeId = 0;
    int ThemeId = 0;
    std::array<int, 4> Natures{};  // The skills it is written with: setting, characters, plot, style.
    int Total = 0;                 // The skill sum behind `JichuScore`.

    // How it is received.
    double JichuScore = 0;  // The base score, from skill.
    double FitScoer = 0;    // The score for how type, themes and site suit each other.
    double GoalScoer = 0;   // The public score: what is shown, and what every milestone tests.
    int Getscoer = 0;       // 1 once the first score has been announced.
    // Announced, but its scene not yet closed. A game saved so keeps `Getscoer` at 0, and is announced the first score
    // again as it is continued; a version that does not know this key announces it at the next chapter.
    bool firstScoreUnseen = false;
    double Hot = 0;  // The heat shown, which follows `HotNow`.
    double HotNow = 0;
    double Rank = 0;            // The place on the site's new-book list.
    std::string Reward = "空";  // The place at the last monthly award: "一", "二", "三" or "空".
    int Jiang = 0;              // Monthly awards won.
    int Keng = 0;               // Plot holes.
    std::string Now;            // A status text, only carried along.

    // How far it has come.
    int Chapter = 0;                      // Chapters published. Each is shown to the player as two.
    int End = kNoEnd;                     // The chapter it ends with.
    int Zishu = 0;                        // Words in a chapter on its site.
    int NowZiShu = kNoChapterInProgress;  // Words written of the chapter in progress.
    double Updateday = 0;                 // Days since the last chapter.
    double LightScoer = 0;                // The site's base inspiration need for a chapter.
    double Light = 0;                     // Inspiration spent on the chapter in progress.

    // Contracts, each a SignStage.
    int Sign1 = SignStage::kNone;  // The site's contract.
    int Sign2 = SignStage::kNone;  // The shelf: paid chapters and month tickets.
    int Sign3 = SignStage::kNone;  // Print.
    int Sign4 = SignStage::kNone;  // Television.
    int Sign5 = SignStage::kNone;  // Film.

    // Money. Whatever changes a slot of `Shourus` counts the total anew, so that a save holds it in step.
    void CountIncome();
    std::array<int64_t, 6> Shourus{};                        // Running totals by IncomeSlot.
    std::array<double, 3> Xiaoshou{kNoRun, kNoRun, kNoRun};  // Progress of the print and film runs.
    std::array<int64_t, 3> San{};                            // Their quantities.

private:
    double users = 0;
    double trueScore = 0;
};
