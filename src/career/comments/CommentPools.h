#pragma once

#include <map>
#include <vector>

struct CommentSetting;
struct TheUpdateingBookItem;

// The pools that the strip draws its comments from.
enum class CommentPool {
    InBegin,
    InFirstBook,
    InEndBad,
    InEndGood,
    InEndPerfect,
    RedBagGood,
    RedBagBad,
    CurTheme,
    GoodMoreThan6,
    BadMoreThan6,
    GoodLessThan6,
    BadLessThan6,
    Middle,
    Strategy,
    InUrge,
    InCelebrate,
    NovelFinishedChapter,
    NovelExtraChapter,
};

// The rows of the comment table that suit one serial, sorted into pools, and which pool its situation calls for.
class CommentPools {
public:
    using Rows = std::vector<const CommentSetting*>;

    CommentPools() = default;
    explicit CommentPools(const TheUpdateingBookItem& book);

    const Rows& operator[](CommentPool pool) const;

    // By the book's length, its score and how long its readers have waited.
    CommentPool Choose(const TheUpdateingBookItem& book) const;
    static CommentPool RedBagPool(const TheUpdateingBookItem& book);

    // The site before the present one; -1 for none.
    int lastBookNetSettingId = -1;

private:
    void WalkSiteHistory();
    bool IsExcluded(const CommentSetting& row, const TheUpdateingBookItem& book) const;
    bool Suits(CommentPool pool, int particularId, const TheUpdateingBookItem& book) const;
    CommentPool ChooseEveryday(const TheUpdateingBookItem& book) const;
    CommentPool IfVariedEnough(CommentPool wanted, CommentPool otherwise) const;

    std::map<CommentPool, Rows> pools;
    bool firstBookOnSite = false;
};
