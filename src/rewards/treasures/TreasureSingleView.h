#pragma once

#include "shell/panels/SingleViewBase.h"

struct TreasureSetting;

// A known treasure's cell: faded until it is composed, then with its stars. A tap opens its details.
class TreasureSingleView : public SingleViewBase {
public:
    void Init(const TreasureSetting& setting) { curSetting = &setting; }
    void OnOpenIng() override;

    int GetSettingId() const;
    void Refresh();

private:
    Button btn = Bind("btn");
    Image icon = Bind("icon");
    Text tmp_name = Bind("tmp_name");
    Node trans_grid_levelstar = Bind("trans_grid_levelstar");
    const TreasureSetting* curSetting = nullptr;
};
