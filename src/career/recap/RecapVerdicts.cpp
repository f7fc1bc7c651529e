/*
 * Turns the result of a sale or an auction into a percentage, a grade and a remark. Both use the
 * same four grades: sales compare whole tenths, auctions a ratio of prices. Nothing here keeps
 * state, so a caller may ask again for the same figures and get the same verdict.
 */
#include "career/recap/RecapVerdicts.h"

#include <array>

#include "shell/util/Arithmetic.h"

namespace RecapVerdicts {
namespace {

constexpr const char* kFarAbove = "远超预期！";
constexpr const char* kAbove = "比预期略高！";
constexpr const char* kAsExpected = "与预期相符！";
constexpr const char* kBelow = "低于预期！";

struct AuctionBand {
    double above;
    const char* grade;
    const char* male;
    const char* female;
};

// Ordered from the highest bound down, because OfAuction takes the first band that fits. The
// negative bound marks the catch-all and has to stay last.
constexpr std::array<AuctionBand, 4> kAuctionBands{{
    {1.6, kFarAbove, "太棒了！版权拍卖的价格远超预期！实力期待一波中美合拍！",
     "太棒了！版权拍卖的价格远超预期！一部神剧由此即将诞生！"},
    {1.2, kAbove, "哇哦！版权拍卖的价格比预期略高！话说，您没有偷偷跑去给自己的作品抬价吧~",
     "哇哦！版权拍卖的价格比预期略高！嗨呀，我就觉得现场有个人长得像你！"},
    {0.8, kAsExpected, "还不错！版权拍卖的价格与预期相符！估价师老预言家了",
     "还不错！版权拍卖的价格与预期相符！不愧是估价师，真专业呐！"},
    {-1, kBelow, "有点可惜！版权拍卖的价格比预期低了不少！也许适当地竞拍一下自己的作品会是个不错的选择哦~",
     "有点可惜！版权拍卖的价格比预期低了不少！下次您要是不好意思的话，我去帮您抬价吧！呃玩笑话别当真！"},
}};

}  // namespace

// 16 tenths give "160%" and the second grade; 17 are needed for the first.
Verdict OfSale(int soldOut) {
    const std::string percent = std::to_string(soldOut * 10) + "%";
    if (soldOut >= 17) {
        return {percent, kFarAbove, "太棒了！销量远超预期，并且还会继续增长一段时间，我已经迫不及待想看看最终销量了！"};
    }
    if (soldOut >= 13) {
        return {percent, kAbove, "哇哦！销量比预期略高一些，未来销量应该还会持续上升，这将是一笔很可观的收入！"};
    }
    if (soldOut >= 9) {
        return {percent, kAsExpected, "还不错！销量与预期相符，不妨再等几天看看，说不定销量能有所突破！"};
    }
    return {percent, kBelow, "有点可惜！销量比预期低了不少，希望未来几天的销量能有所好转吧！"};
}

// An initial price of 0 counts as ratio 0, which avoids the division and lands in the lowest band.
Verdict OfAuction(std::int64_t initialPrice, std::int64_t money, bool toFemaleWriter) {
    const double ratio = initialPrice == 0 ? 0 : static_cast<double>(money) / static_cast<double>(initialPrice);
    const std::string percent = Arithmetic::Format(ratio * 100, "0") + "%";
    for (const AuctionBand& band : kAuctionBands) {
        // The bounds are exclusive: 1200 made on a price of 1000 is 1.2, fails the second band and
        // gets the third.
        if (ratio > band.above || band.above < 0)
            return {percent, band.grade, toFemaleWriter ? band.female : band.male};
    }
    return {percent, kBelow, ""};
}

std::string AfterAuction(bool computerBidderWon, bool toFemaleWriter) {
    if (!computerBidderWon) {
        return "由于你作为卖家,哄抬拍卖价格,且之后没有人出更高价,你被轰出了拍卖会大厅并被扣掉了30%的版权收入作为处罚,"
               "下次一定要注意哦!";
    }
    return toFemaleWriter
               ? "哇哦，竟然完全没有被怀疑！真不愧是大大，既有见识，又有胆识！\n这就叫深藏功与名吗？"
               : "居然没人发现您哄抬拍卖价格的小把戏，我真是太佩服...\n咳咳，希望您下次还是不要恶意抬价好了。";
}

}  // namespace RecapVerdicts
