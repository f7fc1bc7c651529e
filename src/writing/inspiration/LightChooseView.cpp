/*
 * Fills one row with a level's icon, label and cost, and hands its click to the caller.
 */
#include "writing/inspiration/LightChooseView.h"

#include "writing/inspiration/LightLevel.h"

REGISTER_COMPONENT(LightChooseView);

void LightChooseView::Init(const LightLevel& level, int cost, Action onClick) {
    lightLevel = &level;
    img_icon.SetSprite(level.icon);
    txt_label.Set(level.label);
    tmp_count.Set(fmt::format("{}灵感", cost));
    // The mark goes by the level alone, whether or not the player can pay for it.
    img_recommend.SetActive(level.type == LightChooseType::Positive);
    AddBtnListener(btn, std::move(onClick));
}
