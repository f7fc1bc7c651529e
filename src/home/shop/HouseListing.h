#pragma once

struct HouseSetting;

// The mark on a house's card. Rend is a house that the player lets to others.
enum class HouseStatus { None = 0, Renting = 1, Moved = 2, Living = 3, Rend = 4, Moving = 5 };

// A house as the shop offers it to this role: its prices at the role's difficulty, and where it stands on the ladder.
class HouseListing {
public:
    HouseListing() = default;
    explicit HouseListing(const HouseSetting& house) : house(&house) {}

    const HouseSetting& Setting() const { return *house; }
    int Id() const;

    bool IsOpen() const;
    bool CanBeRented() const;
    bool OffersLoan() const;

    int FullPrice() const;
    int Deposit() const;
    // The down payment for a slider value of 0 to 100: from a fifth of the price to all of it.
    int DownPayment(float sliderValue) const;
    // The least it takes to move in: the deposit, or else the smallest down payment.
    int EntryPrice() const;

    // The moves it takes to get there: 0 for the house lived in, 1 for the next, and below 0 for those left behind.
    int MovesAway() const;
    bool IsOwned() const;
    HouseStatus Status() const;

private:
    const HouseSetting* house = nullptr;
};
