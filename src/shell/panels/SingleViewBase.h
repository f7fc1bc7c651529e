#pragma once

#include "shell/panels/PooledView.h"

// The base of every pooled list item: a cell, row or icon inside a dialog. Its template is
// assets/UIPanel/<Class>.qml. PanelMgr::OpenSingle opens one, and the dialog's Clear closes them all with
// PanelMgr::CloseAllSingle.
class SingleViewBase : public PooledView {
public:
    // Clears, unbinds the buttons, runs OnCloseIng and returns to the pool. Closing twice is harmless.
    virtual void Closed();
};
