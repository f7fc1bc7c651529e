#pragma once

#include <vector>

#include "shell/panels/PanelBase.h"

struct AwardData;
namespace RoleData {
class FinishBookData;
}

// A book's details, honours and text.
class BookPanel : public PanelBase {
public:
    // `finishedBook` is read, and copied, only when it is not the running serial that is shown.
    void Init(bool isCurrentBook, const RoleData::FinishBookData* finishedBook, bool showFinishReward = false);
    // For a book just finished, with the rewards it earned.
    void Init(bool isCurrentBook, const RoleData::FinishBookData* finishedBook, bool showFinishReward,
              const std::vector<AwardData>& rewards);
};
