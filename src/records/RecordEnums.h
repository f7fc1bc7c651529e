#pragma once

// The enumerations that records store as plain numbers. Their values are part of the save format.

enum class TaskStatusType {
    None = 0,  // Never stored: the answer for a task that is not listed.
    UnAccomplished = 1,
    Accomplished = 2,  // Done, with the reward still to be taken.
    GotAward = 3,
};

// The daily schedule.
enum class WorkType {
    None = 0,
    Common = 1,  // 07:00 to 22:00.
    Hard = 2,    // 06:00 to 24:00.
};

enum class RentPayType {
    None = 0,  // The landlord's question is still open.
    Day = 1,
    Moon = 2,
    Year = 3,
};

enum class ActivityClassifyType {
    none = 0,
    Work = 1,
    Egress = 2,  // Going out.
    Stream = 3,
    Advertise = 4,
};

// The kind of action that can bring a random encounter.
enum class EncounterType {
    Study = 0,
    writeStory = 1,
    writeJokes = 2,
    writePaper = 3,
    LieDownWithPhone = 4,
    Park = 5,
    Shopping = 6,
    VideoGame = 7,
    Library = 8,
    Gallery = 9,
    KTV = 10,
    Cinema = 11,
    Concert = 12,
};

enum class LetterStatus {
    UnSign = 0,
    Signed = 1,
    Abandoned = 2,
};
