#pragma once

#include <vector>

#include "shell/panels/PanelBase.h"
#include "writing/strategy/SingleCelue.h"

// The strategy combinations that the writer has discovered.
class UnlockCeluePanel : public PanelBase {
public:
    void OnOpenIng() override;
    void Clear() override;

    // Lists the undiscovered ones too, after the others.
    void Create();

private:
    void AddRows(bool discovered);

    Node trans_grid = Bind("trans_grid");
    Node obj_empty = Bind("obj_empty");
    Button emptyClose = Bind("emptyClose");
    Button btn_close = Bind("btn_close");
    std::vector<Celus> CE;
};
