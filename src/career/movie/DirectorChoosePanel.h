#pragma once

#include <cstdint>
#include <vector>

#include "config/DataTable.h"
#include "shell/panels/PanelBase.h"

class DirectorSingleView;

// The choice of a director for the serial's film, and of how much to invest in it. It closes only by a confirmed
// choice, and stops game time while it is open.
class DirectorChoosePanel : public PanelBase {
public:
    void Init();
    void OnOpenIng() override;
    void Clear() override;

    // For the seats.
    bool Accepts(const DirectorSetting& director) const;
    void OnDirectorChosen(DirectorSingleView* view);

private:
    // One row a director, with his current standing in the columns that begin with "init".
    static std::vector<DirectorSetting> DisplayRows();

    void GenerateDirectorGroups();
    void InitShow();
    void FreshShow();
    void ShowLine(const DirectorSetting& director);
    void ShowInvestment(bool shown) const;
    void ShowHearts(int hearts) const;
    void ShowInvestmentAndShare(float percent);
    void Introduce() const;
    void OnConfirm();
    void SaveDirectorData();

    std::vector<DirectorSetting> directorSettings;
    const DirectorSetting* curChosenDirectorData = nullptr;  // Into directorSettings.
    DirectorSingleView* curChosenSingle = nullptr;
    float curShare = 0;
    float minShare = 0;
    float maxShare = 0;
    std::int64_t investmentMoney = 0;
    std::int64_t curBudget = 0;

    Node trans_groups = Bind("trans_groups");
    Image img_director = Bind("img_director");
    Text txt_directorName = Bind("txt_directorName");
    Node trans_stars = Bind("trans_stars");
    Node trans_hearts = Bind("trans_hearts");
    Text txt_speciality = Bind("txt_speciality");
    Text txt_budget = Bind("txt_budget");
    Text txt_piaofRange = Bind("txt_piaofRange");
    Text txt_bestFilm = Bind("txt_bestFilm");
    Text txt_motto = Bind("txt_motto");
    Node obj_details = Bind("obj_details");
    Node obj_empty = Bind("obj_empty");
    Node obj_investment = Bind("obj_investment");
    Node obj_noInvestment = Bind("obj_noInvestment");
    Slider slider_investment = Bind("slider_investment");
    Text txt_minShare = Bind("txt_minShare");
    Text txt_maxShare = Bind("txt_maxShare");
    Text txt_share = Bind("txt_share");
    Text txt_investment = Bind("txt_investment");
    Node obj_dialog = Bind("obj_dialog");
    Text txt_dialog = Bind("txt_dialog");
    Button btn_confirm = Bind("btn_confirm");
    Button btn_introduce = Bind("btn_introduce");
};
