#pragma once

#include <vector>

#include "shell/panels/PanelBase.h"
#include "shell/util/GameEnums.h"

struct AwardData;

// Shows rewards that were just given, and stops game time until it is tapped away. Only items get cells.
class GetAwardPanel : public PanelBase {
public:
    void Init(AwardType awardType, const std::vector<AwardData>& awardList);
    void OnOpenIng() override;
    void Clear() override;

private:
    Button btn_emptyClose = Bind("btn_emptyClose");
    Node trs_grid = Bind("trs_grid");
};
