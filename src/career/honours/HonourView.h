#pragma once

#include "shell/panels/SingleViewBase.h"

namespace RoleData {
class BookHonourData;
}

// One dated entry on a book's wall of honours.
class HonourView : public SingleViewBase {
public:
    void Init(const RoleData::BookHonourData& honours, int index);
};
