#pragma once

#include <deque>

#include "engine/Engine.h"

// The pools that the strip draws its comments from.
enum class CommentPool {
    InBegin,
    InFirstBook,
    InEndBad,
    InEndGood,
    InEndPerfect,
    RedBagGood,
    RedBagBad,
    CurTheme,
    GoodMoreThan6,
    BadMoreThan6,
    GoodLessThan6,
    BadLessThan6,
    Middle,
    Strategy,
    InUrge,
    InCelebrate,
    NovelFinishedChapter,
    NovelExtraChapter,
};

// The strip of readers' comments on the main screen, and the red packets that come with them.
class FansComment : public Component {
public:
    static inline Ref<FansComment> s;

    void Awake() override;

    // Sets the strip up when a role is loaded, and restores the strategy effects in force.
    void Init();
    // Builds every pool anew for the running serial, and starts the strip.
    void ResetAllCom();
    // Builds the strategy pool anew from the effects in force.
    void ResetStrategyCom();

    // Puts a comment with a red packet on the strip now.
    void AddRedBag();
    // Shows how many packets are waiting, and opens them all.
    void ShowTotalRedBag();
    void ReceiveAllRedBag();

    std::deque<CommentPool> commentReadyToChooseQueue;  // Drawn from, front first, before any other choice.
    bool initOk = false;                                // The strip runs.
    bool nextCommentHaveRedBag = false;
    int lastBookNetSettingId = -1;  // The site of the previous book.
};
