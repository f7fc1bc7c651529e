#pragma once

#include <cstdint>

// The numbers of a film's opening day, and the ten seconds in which the cinema counts them up.
namespace PremiereTakings {

// What the film is worth before its budget: the site's pay and the book's best pay per chapter, times the site's
// film factor, truncated, times 20.
std::int64_t BaseValue(float sitePay, std::int64_t bestPayPerChapter, float movieParam);
// The opening day's box office. `luck` lies between 0.5 and 1.5; a director off his speciality makes 80 %.
std::int64_t FirstDay(std::int64_t baseValue, std::int64_t budget, float luck, bool isDirectorSpeciality);
// The author's part of it: `movieShare` is the bought share, to which the licence adds 5 per cent.
std::int64_t AuthorsFirstDay(float movieShare, std::int64_t firstDay);
// A sum as the notice and the record keep it: to single precision and back, halves to even.
std::int64_t AsKept(std::int64_t value);

// The count on the cinema's screen: ten seconds from nothing to the day's takings, after two of them the hall.
class Reel {
public:
    static constexpr float kSeconds = 10;
    static constexpr float kHallAfter = 2;

    explicit Reel(std::int64_t takings = 0) : takings(takings) {}

    void Step(float seconds);
    // Jumps to the end.
    void Skip() { Mtime = kSeconds; }

    bool IsRunning() const { return Mtime < kSeconds; }
    // Whether the audience has gone in.
    bool InHall() const { return Mtime >= kHallAfter; }
    double Shown() const { return IsRunning() ? nP : static_cast<double>(takings); }

private:
    std::int64_t takings;
    float Mtime = 0;  // Seconds since the start, up to kSeconds.
    double nP = 0;    // The value on the screen.
};

}  // namespace PremiereTakings
