#pragma once

namespace RoleData {
class HouseLoanData;
}

// One month's payment on a house loan: the interest, and so many periods of the principal.
struct Instalment {
    // At least one period is paid, and the last one takes whatever the division has left over.
    static Instalment Of(const RoleData::HouseLoanData& loan, int periods);

    int Total() const;
    // Enters it in the loan's record as paid.
    void Settle(RoleData::HouseLoanData& loan) const;

    int periods = 0;
    int principal = 0;
    int interest = 0;
};
