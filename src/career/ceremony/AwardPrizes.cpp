/*
 * Turns the places won by the player's finished books and running serial into prize money and the
 * pages of a letter. Money and Pages read the same two fields, and the sum from the one is passed
 * into the other. A serial without a prize changes the letter: good news about finished books
 * comes first, the regret after it.
 */
#include "career/ceremony/AwardPrizes.h"

#include "shell/display/UIUtil.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/Utf8.h"

namespace {

constexpr int kRoundSum = 100;

std::string FinishedBooksSentence(const std::vector<AwardPrizes::FinishedWinner>& winners) {
    if (winners.empty()) return "";
    std::vector<std::string> titles;
    std::vector<std::string> prizes;
    for (const auto& winner : winners) {
        titles.push_back("《" + winner.name + "》");
        prizes.push_back(AwardPrizes::PlaceWord(winner.place) + "等奖");
    }
    if (winners.size() == 1) return fmt::format("您的已完结作品{}获得了{}！", titles[0], prizes[0]);
    return fmt::format("您的已完结作品{}分别获得了{} ！", Utf8::Join(titles, "、"), Utf8::Join(prizes, "、"));
}

}  // namespace

std::string AwardPrizes::PlaceWord(int place) {
    return place == kNoPlace ? "空" : UIUtil::ChangeArabicToChinese(place);
}

// A place divides the first prize. At a rate of 1000, finished books at 2 and 3 and a serial at 1
// make 500 + 333 + 1000 = 1833, paid as 1800. Sums up to 100 are left uncut, so a small prize
// doesn't fall to zero. A finished winner's place is a divisor and must not be kNoPlace.
std::int64_t AwardPrizes::Money(float moonCardPay) const {
    std::int64_t money = 0;
    for (const FinishedWinner& winner : finished) money += Arithmetic::Truncate(moonCardPay) / winner.place;
    if (serialPlace != kNoPlace) money += Arithmetic::Truncate(moonCardPay / static_cast<float>(serialPlace));
    return money > kRoundSum ? money / kRoundSum * kRoundSum : money;
}

std::vector<std::string> AwardPrizes::Pages(const std::string& penName, const std::string& serialName,
                                            std::int64_t money) const {
    const std::string others = FinishedBooksSentence(finished);
    const std::string purse = "您将得到" + UIUtil::ShowBigCount(money) + "的奖金！";
    if (serialPlace == kNoPlace) {
        const std::string regret = "很遗憾，您正在连载的《" + serialName + "》并没有得奖，还需要再接再厉哦！";
        // Nothing was won, so the purse is left out too.
        if (others.empty()) return {regret};
        return {"太棒了，" + penName + "，" + others + purse, "但" + regret};
    }
    std::vector<std::string> pages{
        fmt::format("太棒了，{}！\n《{}》获得了{}等奖！", penName, serialName, PlaceWord(serialPlace))};
    if (!others.empty()) pages.push_back("同时，" + others);
    pages.push_back(purse + "恭喜恭喜！");
    return pages;
}
