/*
 * Keeps a colour and a tap action until the cell opens, so Init must run before OnOpenIng.
 */
#include "writing/avatar/CharacterCustChooseColorSingleView.h"

#include "shell/display/UIUtil.h"

REGISTER_COMPONENT(CharacterCustChooseColorSingleView);

void CharacterCustChooseColorSingleView::Init(const std::string& colour, Action onTap) {
    shown = colour;
    tapped = std::move(onTap);
}

void CharacterCustChooseColorSingleView::OnOpenIng() {
    ShowColour(shown);
    AddBtnListener(btn_color, [this] { tapped(); });
}

// Repaints the node only; `shown` still holds the colour given to Init.
void CharacterCustChooseColorSingleView::ShowColour(const std::string& colour) const {
    img_color.SetColor(UIUtil::ToColor(colour));
}
