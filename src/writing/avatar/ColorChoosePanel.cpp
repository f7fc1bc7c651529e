/*
 * Opens a swatch for each colour of the palette text and reports a choice to the callback from
 * Init. Swatch taps arrive as an event and pass through Choose, after which Mark compares every
 * swatch with current.
 */
#include "writing/avatar/ColorChoosePanel.h"

#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Utf8.h"
#include "writing/avatar/ColorChooseSingleView.h"

REGISTER_COMPONENT(ColorChoosePanel);

void ColorChoosePanel::Init(const std::string& colours, const std::string& colour, OnChosen onChosen) {
    palette = colours;
    current = colour;
    chosen = std::move(onChosen);
}

void ColorChoosePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    EventCenter::AddListener<EventDef::ColorChoosePanel_ChooseTheColor>(
        WhileOpen(), [this](const std::string& colour) { Choose(colour); });
    for (const std::string& colour : Utf8::Split(palette, '|'))
        PanelMgr::Instance().OpenSingle<ColorChooseSingleView>(trans_colors, colour);
    Mark();
}

void ColorChoosePanel::Clear() {
    EventCenter::RemoveListener<EventDef::ColorChoosePanel_ChooseTheColor>();
    PanelMgr::Instance().CloseAllSingle(trans_colors);
}

void ColorChoosePanel::Choose(const std::string& colour) {
    // Tapping the marked colour again does nothing, so the callback runs only on a change.
    if (colour == current) return;
    // Mark reads current, so it is set first.
    current = colour;
    Mark();
    if (chosen) chosen(colour);
}

void ColorChoosePanel::Mark() const {
    for (const Node& cell : trans_colors.Children()) {
        // The comparison is of text, so "#ff0000" does not match "#FF0000".
        if (const auto* swatch = cell.Get<ColorChooseSingleView>()) swatch->SetMarked(swatch->colour == current);
    }
}
