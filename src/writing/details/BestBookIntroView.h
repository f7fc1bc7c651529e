#pragma once

#include "shell/panels/SingleViewBase.h"

namespace RoleData {
class FinishBookData;
}

// A card that sums up one book's career. A tap opens its details.
class BestBookIntroView : public SingleViewBase {
public:
    // `finishedBook` is read, and copied, only when it is not the running serial that is shown.
    void Init(bool isCurrentBook, const RoleData::FinishBookData* finishedBook);
};
