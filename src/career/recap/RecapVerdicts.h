#pragma once

#include <cstdint>
#include <string>

// How a signing sale or an auction measured up, and what the editor says about it.
namespace RecapVerdicts {

struct Verdict {
    std::string percent;  // "160%"
    std::string grade;    // "比预期略高！"
    std::string remark;   // The editor's page on it.
};

// `soldOut` counts tenths of the expected sales; the remark is the same for both writers.
Verdict OfSale(int soldOut);
// The remark differs for a female writer.
Verdict OfAuction(std::int64_t initialPrice, std::int64_t money, bool toFemaleWriter);
// The editor's second page after an auction: a buyer won, or the writer was caught holding the last bid.
std::string AfterAuction(bool computerBidderWon, bool toFemaleWriter);

}  // namespace RecapVerdicts
