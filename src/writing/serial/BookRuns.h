#pragma once

#include <cstdint>

struct TheUpdateingBookItem;

// A book's print run and film run. They move on day by day, in the serial's record while it is being written and in
// the role's once it is finished, and show on the two badges of the serial's card.
class BookRuns {
public:
    // Once a day. The last day of a film leads to its summary, which pays for the whole run.
    static void AdvanceSale(TheUpdateingBookItem& book);
    static void AdvanceMovie(TheUpdateingBookItem& book);
    static void AdvanceFinishedSale();
    static void AdvanceFinishedMovie();

    // Every frame: counts the copies sold, pays for a print run that is over, and writes the badges.
    // `book` is null without a serial.
    void Refresh(TheUpdateingBookItem* book);

private:
    void ShowCopiesSold(int64_t copies);

    float sinceSalesReport = 0;  // Seconds.
};
