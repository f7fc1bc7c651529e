#pragma once

// The kinds that tables and saves store as numbers. The values are part of those formats and never change.

// A part of a character's appearance.
enum class CharacterCustType {
    None = -1,
    Fringe = 0,
    Plait = 1,
    Eye = 2,
    Pupil = 3,
    Brow = 4,
    Nose = 5,
    Mouth = 6,
    Gill = 7,
    Makeup = 8,
    Face = 9,
    Body = 10,
    Clothes = 11,
    Fontorn = 12,
    Backorn = 13,
    Tail = 14,
};

// Where a book character comes from, which decides the pool its name is drawn from.
enum class Nationality { None = 0, CN = 1, ENG = 2, JAP = 3 };

// What a reward or a cost consists of: a row of the item table or of the property table.
enum class AwardType { None = 0, Item = 1, Property = 2 };

enum class ItemType {
    None = 0,
    GoldFinger = 1,
    FreeAd = 2,
    RedBag = 5,
    Theme = 6,
    Treasure = 7,
    HousePaper = 8,
    supplies = 9,
    TreasureShard = 10,
};

// The group a task is listed under.
enum class TaskBigType { None = 0, NewComer = 1, Common = 2, Achievement = 3, Title = 4, NetClick = 5 };

// What a gold-finger ability or a treasure improves.
enum class GoldFingerEffectType {
    None = 0,
    Role = 1,
    Trick = 2,
    Rhythm = 3,
    Outline = 4,
    MaximumStrength = 5,
    RdmFitNumAdd = 6,
    NewRoleMoneyNumAdd = 7,
    MaximumLight = 8,
    BookSaleLightReturnAdd = 9,
    BookFinishLightReturnAdd = 10,
    FurnitureDiscount = 11,
    TypingSpeedAdd = 12,
    SkippedSaleIncreased = 13,
};

enum class TreasureRarity { _3star = 3, _4star = 4, _5star = 5 };

enum class FurnitureType {
    None = 0,
    Pad = 1,
    Bed = 2,
    Bookcase = 3,
    TV = 4,
    Air = 5,
    WorkTimeNotice = 6,
    FansLetterBox = 7,
    Pat = 8,
    RewardShowBox = 9,
    MobilePhone = 10,
    DeskAndChair = 11,
};
