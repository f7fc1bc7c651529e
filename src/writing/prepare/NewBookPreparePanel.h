#pragma once

#include "shell/panels/PanelBase.h"

// Prepares the drafted book: its name, characters, outline and the book it continues.
class NewBookPreparePanel : public PanelBase {
public:
    void Init();
};
