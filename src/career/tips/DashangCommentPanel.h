#pragma once

#include <vector>

#include "shell/panels/PanelBase.h"

struct AwardData;

// The readers who sent red packets, with what they gave and a chance to reply.
class DashangCommentPanel : public PanelBase {
public:
    // Shows only the earlier tips.
    void Init();
    // With the rewards of the packets just opened.
    void Init(const std::vector<AwardData>& rewards);
};
