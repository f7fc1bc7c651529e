#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the player's books won at one ceremony: the money, and the editor's words about it.
struct AwardPrizes {
    static constexpr int kNoPlace = 0;

    struct FinishedWinner {
        int place = kNoPlace;
        std::string name;
        std::uint64_t onlyBookId = 0;
    };

    // "一", "二" or "三"; "空" for no place.
    static std::string PlaceWord(int place);

    bool IsEmpty() const { return serialPlace == kNoPlace && finished.empty(); }
    // The sum of the prizes on a site that pays so much for a first place, cut to hundreds.
    std::int64_t Money(float moonCardPay) const;
    std::vector<std::string> Pages(const std::string& penName, const std::string& serialName, std::int64_t money) const;

    int serialPlace = kNoPlace;
    std::vector<FinishedWinner> finished{};  // In place order.
};
