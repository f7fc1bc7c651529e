#pragma once

#include "records/RoleInfo.pb.h"
#include "shell/panels/SingleViewBase.h"

class XuZuoPanel;

// One finished book in the sequel list: its name, type and how many sequels it has.
class SingleXuZuoView : public SingleViewBase {
public:
    void Init(XuZuoPanel& list, const RoleData::FinishBookData& book);
    void OnOpenIng() override;

    void ShowChosen(bool chosen) const;
    int TypeId() const { return typeId; }

private:
    Button btn_book = Bind("btn_book");
    Text txt_name = Bind("txt_name");
    Text txt_type = Bind("txt_type");
    Text txt_sequels = Bind("txt_sequels");
    XuZuoPanel* panel = nullptr;
    std::string name;
    int typeId = 0;
    int sequels = 0;
};
