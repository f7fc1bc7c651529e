/*
 * Declares the view between the director panel and its seats, which hands the panel on to each
 * seat.
 */
#pragma once

#include <vector>

#include "config/DataTable.h"
#include "shell/panels/SingleViewBase.h"

class DirectorChoosePanel;

// A row of up to four seats.
class DirectorGroupSingleView : public SingleViewBase {
public:
    void Init(const std::vector<DirectorSetting>& rows, DirectorChoosePanel* owner);
    void OnOpenIng() override;
    void Clear() override;

private:
    // Its own copy of the rows, independent of the panel's vector.
    std::vector<DirectorSetting> directors;
    DirectorChoosePanel* panel = nullptr;
    Node trans_seats = Bind("trans_seats");
};
