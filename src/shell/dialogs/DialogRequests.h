#pragma once

#include <string>

#include "engine/core/Lifetime.h"
#include "shell/util/GameEnums.h"

// What callers hand to the common dialogs.

// A question with two answers.
struct HintData {
    std::string content{};
    std::string str_title{};  // Only CommonHintPanel shows one.
    engine::Action okCallBack{};
    engine::Action cancelCallBack{};
    std::string str_okBtn{};
    std::string str_cancelBtn{};

    std::string OkCaption() const { return str_okBtn.empty() ? "确定" : str_okBtn; }
    std::string CancelCaption() const { return str_cancelBtn.empty() ? "取消" : str_cancelBtn; }
};

// The account-wide setting behind a "do not remind me" switch.
enum class ToggleParam { OnUpgradeBookMention = 0, OnSelfCustNovelCharacterModeMention = 1 };

enum class TipsType {
    Common = 0,     // An item or a property.
    Customize = 1,  // A free text.
};

// What a tooltip explains.
struct TipsData {
    TipsType tipsType = TipsType::Common;
    std::string customizeContent{};
    AwardType awardType = AwardType::None;
    int awardId = 0;
};

// The side of its target on which a pointing tip stands.
enum class PushTipDirection { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
