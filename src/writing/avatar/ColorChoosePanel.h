#pragma once

#include <functional>
#include <string>

#include "shell/panels/PanelBase.h"

// The palette of one avatar part. A tap on another colour hands it over at once; the dialog stays until closed.
class ColorChoosePanel : public PanelBase {
public:
    using OnChosen = std::function<void(const std::string& colour)>;

    // `palette` is colour codes joined by "|". A current colour outside it marks no swatch.
    void Init(const std::string& palette, const std::string& current, OnChosen onChosen);
    void OnOpenIng() override;
    void Clear() override;

    const std::string& Current() const { return current; }

private:
    void Choose(const std::string& colour);
    void Mark() const;

    Button btn_close = Bind("btn_closeColors");
    Button btn_emptyClose = Bind("btn_emptyClose");
    Node trans_colors = Bind("trans_colors");
    std::string palette;
    std::string current;
    OnChosen chosen;
};
