/*
 * Paints the swatch in the colour from Init and, on a tap, sends that same text to the palette
 * panel.
 */
#include "writing/avatar/ColorChooseSingleView.h"

#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"

REGISTER_COMPONENT(ColorChooseSingleView);

void ColorChooseSingleView::OnOpenIng() {
    img_color.SetColor(UIUtil::ToColor(colour));
    SetMarked(false);
    AddBtnListener(btn_swatch, [this] { EventCenter::Call<EventDef::ColorChoosePanel_ChooseTheColor>(colour); });
}
