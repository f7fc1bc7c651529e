#include "home/payments/Instalment.h"

#include <algorithm>

#include "records/RoleDataModel.h"
#include "shell/util/Arithmetic.h"

Instalment Instalment::Of(const RoleData::HouseLoanData& loan, int periods) {
    const int balance = loan.loanbalanceleft();
    const int periodsLeft = loan.loantimeleft();
    const int interest = Arithmetic::Ceil(loan.loaninterestmonthly() * static_cast<float>(balance));
    periods = std::max(periods, 1);
    if (periods >= periodsLeft) return {periodsLeft, balance, interest};
    return {periods, periods * (balance / periodsLeft), interest};
}

int Instalment::Total() const {
    return Arithmetic::Add(principal, interest);
}

// What is left falls by what this instalment took out of it, so only the sums paid so far, which a save may hold
// at any figure, can run past the end of their range.
void Instalment::Settle(RoleData::HouseLoanData& loan) const {
    loan.set_loanbalanceleft(loan.loanbalanceleft() - principal);
    loan.set_loantimeleft(loan.loantimeleft() - periods);
    loan.set_loanpaidinterest(Arithmetic::Add(loan.loanpaidinterest(), interest));
    loan.set_loanpaidprincipal(Arithmetic::Add(loan.loanpaidprincipal(), principal));
}
