#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "home/state/LevelUp.h"

// The popup that celebrates a finished move or delivery. It stops game time, and closing it builds the house anew.
class JiajuSuccess : public Component {
public:
    void Init(LevelUpFinishType type);
    // Names the new house or piece, beside its shop picture.
    void Show(const std::string& name, const std::string& uiName) const;
    void Finish();

    // What the move has paid back, for the landlord to mention after the popup.
    std::optional<int> refundedDeposit;

private:
    void WelcomeHome() const;

    Button btn_Finish = Bind("btn_Finish");
    Figure ske_finish = Bind("ske_finish");
    Image img_icon = Bind("img_icon");
    Text txt_name = Bind("txt_name");
    LevelUpFinishType finishType = LevelUpFinishType::None;
};
