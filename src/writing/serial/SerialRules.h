#pragma once

#include <cstdint>

#include "writing/inspiration/LightChooseType.h"

// The arithmetic of a serial, free of any state.
namespace SerialRules {

// A new book's readers: some of the writer's fans, more where the writer is known, and a thousandth of the site.
int StartReaders(double fans, int siteCeiling, bool knownOnSite);
// What a chapter's inspiration does to the score. `soaring` doubles a gain.
double ScoreChange(LightChooseType level, bool soaring);
// The place on the new-book list that a public score earns.
double RankForScore(double publicScore);
// The money for seeing a signed book through, from its contract fees and subscription income.
int64_t FinishBonus(double publicScore, int64_t earned);

// Copies sold so far in a print run.
int64_t CopiesSold(double progress, int64_t total);
// A film's whole takings, from the author's income. `movieShare` is the author's percentage less 5.
float BoxOffice(int64_t authorIncome, float movieShare);
// How well a film did against its budget, 0.5 to 2.
float MovieSuccess(int64_t authorIncome, float movieShare, int64_t budget);

struct Date {
    int month = 0;
    int day = 0;
    friend bool operator==(Date, Date) = default;
};
// A film opens ten days after its contract is signed.
Date PremiereDate(Date signedOn);
int DaysUntil(int day, int today);

}  // namespace SerialRules
