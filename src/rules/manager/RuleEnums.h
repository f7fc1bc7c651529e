#pragma once

// The kinds of line in a book's timeline of honours.
enum class HonourType {
    None = 0,
    StartLianZaiTime = 1,        // The serial starts.
    RepeatKanGuo = 2,            // A reader milestone, if one was passed.
    Sign1Time = 3,               // Signed by the site.
    Sign2TimeAndFirstFuFei = 4,  // On the shelf, with its first subscriptions.
    ChuBanTimeAndFirstSale = 5,  // In print, with its first day's sales.
    TVTime = 6,
    FirstPiaoFang = 7,  // The film's opening box office.
    FinishTime = 8,
    RepeatChapterNum = 9,  // A chapter milestone, if one was passed.
    NewBookRank = 10,
    MoonCardRank = 11,
};

// The readers' mood, by the hours since the last chapter.
enum class UpdateStatus { None = 0, OnNormal = 1, OnCelebrate = 2, OnSmallUrge = 3, OnBigUrge = 4 };

// The occasion on which a site pays a reward.
enum class RewardSituation { None = 0, OnFinishBook = 1, OnAuction = 2, OnMovieSummary = 3 };
