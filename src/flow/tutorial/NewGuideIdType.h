#pragma once

// The tutorial's steps, by their ids in its table. The game reports the player's actions with
// EventDef::AccomplishNewGuide and EventDef::AccomplishNewGuideBySteps.
enum class NewGuideIdType {
    None = 0,
    CreateNewBook = 10001,
    ChooseThemeType = 10002,
    DaGao = 10003,
    Upload = 10004,
    OpenLightChoose = 10005,
    Keng = 10006,
    Strength = 10007,
    Light_activitity = 10008,
    Sign_cellPhone = 10009,
    CellPhone_mail = 10010,
    Mail_letter = 10011,
    HeTong_Sign = 10012,
    Score_Activity = 10013,
    QTE_StopPointer = 10014,
    HitTheButton = 10015,
    ChooseWorkType = 10016,
    ChooseSpeed = 10017,
    ChooseBookName = 10018,
    UploadBookNet = 10019,
    ChooseStrategy = 10020,
    ChangeBookNet = 10021,
};
