#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rewards/awards/AwardData.h"
#include "shell/panels/PanelBase.h"

struct DirectorSetting;

// Sums up a film whose run has ended, step by step: the author's income, the investment and what is left, the
// director's new standing and his word on it, the rewards. Its one button pays the income and updates the director.
// Game time stands still while it is open.
class MovieSummaryPanel : public PanelBase {
public:
    void Init(int64_t authorIncome, const std::vector<AwardData>& rewards);
    void OnOpenIng() override;
    void Update() override;
    void Clear() override;

private:
    // A number that counts up on screen.
    struct FromNumToNum {
        std::int64_t fromNum = 0;
        std::int64_t toNum = 0;
    };
    static constexpr int kSteps = 10;

    void InitShow();
    void RunStep(int step);
    void CountUp(FromNumToNum& count, Text label);
    void StarStep();
    void HeartStep();
    void AddStar();
    void AddHeart();
    void TakeHeart();
    void PopIn(Node node);
    void SetDirectorLine(const std::string& column);
    void KeepBestMovie() const;
    void PayAndClose();

    std::int64_t authorsIncome = 0;
    std::vector<AwardData> awards;
    const DirectorSetting* director = nullptr;

    std::int64_t movieTotalPiaof = 0;
    std::int64_t movieBudget = 0;
    std::int64_t movieIncome = 0;  // The film's profit.
    int commentIndex = 0;
    std::int64_t roleShouru = 0;  // Still to be paid.
    FromNumToNum shouruNum;
    FromNumToNum investmentNum;
    FromNumToNum roleIncomeNum;
    FromNumToNum investmentShareNum;
    std::string directorLine;
    int heartsShown = 0;

    int showingIndex = 0;
    float showTimer = 0;
    float intervalTime = node.Number("intervalTime", 0.6F);
    std::array<bool, kSteps> changedArray{};
    bool moneyGot = false;

    Text txt_title = Bind("txt_title");
    Text txt_totalPiaof = Bind("txt_totalPiaof");
    Text txt_budget = Bind("txt_budget");
    Text txt_profit = Bind("txt_profit");
    Image img_director = Bind("img_director");
    Text txt_directorName = Bind("txt_directorName");
    Node trans_stars = Bind("trans_stars");
    Node trans_higherStars = Bind("trans_higherStars");
    Node trans_hearts = Bind("trans_hearts");
    Text txt_starChange = Bind("txt_starChange");
    Text txt_heartChange = Bind("txt_heartChange");
    Text txt_shareChange = Bind("txt_shareChange");
    Node obj_piaofLine = Bind("obj_piaofLine");
    Text txt_piaofLineTitle = Bind("txt_piaofLineTitle");
    Text txt_piaofLineValue = Bind("txt_piaofLineValue");
    Node obj_dialog = Bind("obj_dialog");
    Text txt_dialog = Bind("txt_dialog");
    Text txt_shouru = Bind("txt_shouru");
    Text txt_investment = Bind("txt_investment");
    Text txt_roleIncome = Bind("txt_roleIncome");
    Node trans_awards = Bind("trans_awards");
    Button btn_close = Bind("btn_close");
};
