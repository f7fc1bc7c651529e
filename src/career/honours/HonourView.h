#pragma once

#include "shell/panels/SingleViewBase.h"

namespace RoleData {
class BookHonourData;
}

// One dated entry on a book's wall of honours. It is as high as its text needs.
class HonourView : public SingleViewBase {
public:
    void Init(const RoleData::BookHonourData& honours, int index);

private:
    Text txt_time = Bind("txt_time");
    Text txt_des = Bind("txt_des");
    Node rect_contentBg = Bind("rect_contentBg");
};
