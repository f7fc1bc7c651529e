/*
 * Shows one inspiration level as a selectable row, whose window decides through OnChoose which row
 * is marked.
 */
#pragma once

#include "shell/panels/SingleViewBase.h"

struct LightLevel;

// One of the five levels in the inspiration window.
class LightChooseView : public SingleViewBase {
public:
    void Init(const LightLevel& level, int cost, Action onClick);
    void OnChoose(bool chosen) { btn.SetSelected(chosen); }

    // Set by Init and not owned, so the level must outlive the row.
    const LightLevel* lightLevel = nullptr;

private:
    Button btn = Bind("btn");
    Image img_icon = Bind("img_icon");
    Text txt_label = Bind("txt_label");
    Text tmp_count = Bind("tmp_count");
    Node img_recommend = Bind("img_recommend");
};
