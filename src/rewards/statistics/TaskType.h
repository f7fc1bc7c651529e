#pragma once

// The statistics that the game reports and that tasks are judged by. The task table stores the numbers.
// A comment names the value that goes with the report; the others take none.
enum class TaskType {
    None = 0,
    StartBookTimes = 1,
    HighestChapter = 2,  // The chapter count.
    UpLoadBookTimes = 3,
    ChooseThemeTimes = 4,
    ChangeWorkStatus = 5,
    ClickedAddGroup = 6,
    ClickedGameIntro = 7,
    ClickedWriterRange = 8,
    ClickedGameSpeed = 9,
    ClickedPost = 10,
    ClickedPropaganda = 11,
    UpdateHouseTimes = 101,
    BuyFurnitureTimes = 102,  // The FurnitureType.
    AccomplishAllStudyKind = 103,
    ChooseThemeKind = 104,
    fourDNum = 105,  // The four skills.
    WeekRank = 106,  // The place.
    FansNum = 107,   // The fans, as a double.
    UserNum = 108,   // The readers.
    FirstAwardNum = 109,
    PublishNum = 110,                // How many more: 1.
    SignTime = 111,                  // Likewise.
    TVNum = 112,                     // Likewise.
    MovieNum = 113,                  // 1 once a film is signed; held, not added.
    ActivityGetItemTimes = 114,      // The money job's name.
    ActivityGetPropertyTimes = 115,  // The outing's name.
    ActivityNum = 116,               // The name of either.
    StudyNum = 117,                  // The study's name.
    GetAllFurniture = 118,
    HigestScore = 119,      // "<site level>|<score with one decimal>".
    HighestAward = 120,     // The place won, 1 to 3, or 30 for none.
    HighestPiaoFang = 121,  // The box office.
    HighestKengNum = 122,
    ADClickNum = 123,
    HighestMoneyNum = 124,  // The money added.
    StartUpdateTime = 125,
    BookScoreWhenFinish = 126,
    BookSale = 127,                    // The copies sold.
    HighestScoreInDifferentNet = 128,  // As HigestScore.
    ClickNextBookNet = 129,
    MoonCardRank = 130,
    ChooseStrategy = 131,
    ChooseLight = 132,
    ShangJiaTimes = 133,
};
