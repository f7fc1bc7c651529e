#pragma once

#include <cstdint>
#include <string>

// The place of a book that is not on a ranking.
inline constexpr int unrankedPlace = 99;

// One place of a site's new-book ranking.
struct NewBookRankSingleData {
    int range = unrankedPlace;  // From 1.
    std::string writerName{};
    std::string bookName{};
    int typeId = 0;
    int themeId = 0;
    bool isRole = false;  // The player's book.
    bool isFinished = false;
    std::uint64_t onlyBookId = 0;
};

// One place of a site's month-ticket ranking.
struct MoonCardRangeData {
    std::uint64_t onlyBookId = 0;
    int range = 0;  // From 1.
    std::string writerName{};
    std::string bookName{};
    int typeId = 0;
    int fitId = 0;        // The theme.
    int count = 0;        // Tickets.
    bool isRole = false;  // The player's book.
    bool isFinished = false;
};

// One of the player's books in the list of best sellers.
struct ShowBookData {
    std::string name{};
    int fuFei = 0;    // Subscriptions.
    int totalZi = 0;  // Words.
    int netId = 0;
};
