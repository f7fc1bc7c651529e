#pragma once

// The state that EventDef::ChangeDraftButton gives the main screen's draft button.
enum class DraftButtonType {
    none = 0,
    upload = 1,
    readyToSleep = 2,
    finish = 3,
    readyToWork = 4,
    readyToRest = 5,
    workToRest = 6,
    restToWork = 7,
    hide = 8,
    show = 9,
};
