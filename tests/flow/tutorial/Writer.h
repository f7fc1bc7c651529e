#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/device/Probe.h"

// A player for tests that play for game years: wherever the tutorial's finger shows, it taps only where the finger
// points (anywhere, for a tip without one); elsewhere it plays as a careful writer would. It writes when rested and
// stops when tired or out of inspiration, puts in as much inspiration as it can spare, goes out for more, studies while
// money lasts, takes a job when broke, signs every letter, takes every encounter and the newcomer tasks, and ends a
// book that won no contract, that every reader of its site has found, or that a bigger site would now take.
// It reads the game's state to decide, never writes it.
class Writer {
public:
    // Plays until `done` holds or the game reaches `lastDay` (counted from the first, over the years). Throws
    // Player::Failure when game time stands still with nothing to tap.
    void PlayUntil(const std::function<bool()>& done, int lastDay);

    // The tutorial steps whose finger it has followed.
    const std::set<int>& StepsFollowed() const { return followed; }

    static int GameDay();

private:
    using Controls = std::vector<engine::Probe::Control>;
    enum class Errand { none, inspiration, money, study, letters, task };

    void Move();
    bool FollowFinger();
    void PassAnHour();
    const char* OnMainScreen();
    const char* StartErrand();
    bool WantsToWrite() const;
    bool BookHasHadItsDay();

    const engine::Probe::Control* InWindow(const std::string& window, const Controls& controls);
    const engine::Probe::Control* Activity(const Controls& controls);
    const engine::Probe::Control* Inspiration(const Controls& controls);
    const engine::Probe::Control* Phone(const Controls& controls);
    const engine::Probe::Control* ChooseBook(const Controls& controls);

    std::set<int> followed;
    std::string lastWindow;
    int tapsHere = 0;  // Taps in the same window in a row.
    std::string lastTap;
    std::set<std::string> videoButtons;  // Buttons that turned out to show a video.
    bool askedToWatch = false;           // The game is at stake unless a video is watched.
    // The tutorial's first book ends in the activities, to go out for inspiration.
    Errand errand = Errand::inspiration;
    bool activityStarted = false;
    int errandDay = 0;
    int taskDay = 0;
    int stillHour = -1;
    double stillSince = 0;
};
