#pragma once

#include <string>

#include "records/RoleDataModel.h"

struct TheUpdateingBookItem;

// What the best-book card of the five-year summary says about a book, worked out apart from the card. Every text
// starts empty and every badge hidden, so that a pooled card never keeps what the book before it showed.
namespace BestBookCard {

inline constexpr int kLowestRankedPlace = 20;

struct Site {
    std::string name;
    int words = 0;  // In a chapter.
};

struct Texts {
    bool serialising = false;
    bool signedBadge = false;
    bool shelfBadge = false;
    std::string bookNet, bookName, themeAndType, chapter, jiangCount, bookRank, dingYue;
    std::string saleDes, saleMoney, tvDes, tvMoney, movieDes, movieTime;
};

// The days left of a film's run, from the share of the run that is left: whole, rounded, never below 0.
int DaysLeft(double runLeft);

// `books` is the role's book record, which holds the running sale and film.
Texts ForSerial(const TheUpdateingBookItem& book, const RoleData::BookData& books, const Site& site,
                const std::string& typeName, const std::string& themeName);
Texts ForFinished(const RoleData::FinishBookData& book, const RoleData::BookData& books, const Site& site,
                  const std::string& typeName, const std::string& themeName);

}  // namespace BestBookCard
