#pragma once

struct TheUpdateingBookItem;

// Keeps the figures on the serial's card alive. Running them up also settles three things in the record: the income
// total, the best place on the list, and the readers' stop at the site's ceiling.
class SerialDisplay {
public:
    // Every frame. `book` is null without a serial; `shownReaders` runs toward its readers.
    void Refresh(TheUpdateingBookItem* book, double& shownReaders);

    // What the writing loop shows as it goes.
    static void ShowIcons(const TheUpdateingBookItem& book);
    static void ShowChapterProgress(int written, int words);
    static void ShowChapterPublished();
    static void ShowChapterNumber(int chapter);
    static void ShowBareRank(double rank);
    // True when this makes the badge appear.
    static bool ShowPlotHoles(int count);

private:
    void RunReadersUp(TheUpdateingBookItem& book, double& shown);
    void RunFavouritesUp();

    // Seconds since each figure last moved.
    float Changetime = 0;
    float shoucangTimer = 0;
};
