#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rewards/awards/AwardData.h"
#include "shell/panels/PanelBase.h"

enum class ReviewType { None = 0, Sales = 1, Auctions = 2, Movies = 3 };

// Looks back on a signing sale or an auction, and pays the money among its rewards when it closes. Its parts appear
// one by one, counting up; the close button comes last and is the only way out.
class ReviewPanel : public PanelBase {
public:
    // For a sale, `expected` is the expected sales and `result` the copies gone from the pile; for an auction they
    // are the initial price and the money made.
    void Init(ReviewType type, int64_t expected, int64_t result, const std::vector<AwardData>& rewards,
              bool computerBidderWon = false);
    void OnOpenIng() override;
    void Update() override;
    void Clear() override;

    ReviewType Type() const { return reviewType; }

private:
    // A number on its way up to its target.
    struct FromNumToNum {
        std::int64_t fromNum = 0;
        std::int64_t toNum = 0;
    };

    void RunStep(int index);
    void CountUp(Text text, FromNumToNum& count);
    void ShowAddedAndTotal();
    void ShowEvaluation();
    void ShowCloseButton();
    void OnClose();
    void ShowCounts() const;

    ReviewType reviewType = ReviewType::None;
    FromNumToNum exceptedNum, actualNum, totalNum;
    int soldOut = 0;
    bool auctionWin = false;
    std::vector<AwardData> awardGetList;
    std::string unitStr;
    std::vector<std::string> tongzhiContent, tongzhiContent1;  // The editor's pages, for a male and a female writer.
    float showTimer = 0;
    int showingIndex = 0;
    bool moneyHasPaid = false;
    const float intervalTime = node.Number("intervalTime", 0.6F);

    Text txt_title = Bind("txt_title");
    Text txt_bookName = Bind("txt_bookName");
    Text txt_bookNum = Bind("txt_bookNum");
    Text txt_tips = Bind("txt_tips");
    Image img_type = Bind("img_type");
    Image img_theme = Bind("img_theme");
    Node trans_sales = Bind("trans_sales");
    Text txt_saleExpected = Bind("txt_saleExpected");
    Text txt_saleActual = Bind("txt_saleActual");
    Text txt_saleTotal = Bind("txt_saleTotal");
    Text txt_saleAdded = Bind("txt_saleAdded");
    Node trans_auction = Bind("trans_auction");
    Text txt_aucExpected = Bind("txt_aucExpected");
    Text txt_aucActual = Bind("txt_aucActual");
    Text txt_evaluation = Bind("txt_evaluation");
    Text txt_evaluationDes = Bind("txt_evaluationDes");
    Node trans_grid = Bind("trans_grid");
    Button btn_close = Bind("btn_close");
};
