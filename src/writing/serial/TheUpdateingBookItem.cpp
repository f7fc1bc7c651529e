/*
 * Holds the record's setters that must raise an event, and the recount of its income.
 */
#include "writing/serial/TheUpdateingBookItem.h"

#include "shell/events/EventCenter.h"
#include "shell/util/Arithmetic.h"

void TheUpdateingBookItem::SetUsers(double value) {
    // Going from 10.2 to 12.9 announces 2 readers; a fall announces nothing.
    const int gained = Arithmetic::Truncate(value - users);
    if (gained > 0) EventCenter::Call<EventDef::ShowTestDingYue>(gained);
    users = value;
}

void TheUpdateingBookItem::CountIncome() {
    int64_t total = 0;
    // Stops short of kTotal, so the old total is not added in.
    for (int slot = 0; slot < IncomeSlot::kTotal; ++slot) total = Arithmetic::Add(total, Shourus[slot]);
    Shourus[IncomeSlot::kTotal] = total;
}

void TheUpdateingBookItem::SetScoer(double value) {
    trueScore = value;
    EventCenter::Call<EventDef::RefreshNewBookRank>();
}
