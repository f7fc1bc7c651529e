/*
 * Turns a book into the strings and badge flags of its card, without touching any widget or stored
 * record. A running serial goes through ForSerial and a finished book through ForFinished. The two
 * read different records but share the helpers for word counts, film gross and days left, so equal
 * figures read alike on both cards. No state is kept between calls: the result is a fresh Texts,
 * and a field that neither path sets stays empty for the view to show as blank.
 */
#include "writing/details/BestBookCard.h"

#include <algorithm>

#include "shell/display/UIUtil.h"
#include "shell/util/Arithmetic.h"
#include "writing/serial/TheUpdateingBookItem.h"

namespace BestBookCard {

namespace {

// A whole run, a share of 1.0, counts as 10 days, so 0.34 of a run gives 3.4 and is shown as 3.
constexpr double kDaysPerRunShare = 10;
// Percentage points added to a film's share before the income is divided by it.
constexpr float kMovieShareBase = 5;
// Also compared with the rank text of a finished book, so rewording it would stop records that
// hold this text from being recognised.
constexpr const char* kUnranked = "未入榜";

// The word count is widened to 64 bits before the multiplication, because words per chapter times
// chapters could overflow an int. A site with 0 words gives a total of 0.
std::string ThemeAndType(const std::string& theme, const std::string& type, const Site& site, int chapters) {
    return theme + "·" + type + "·" + UIUtil::ShowBigCount(static_cast<std::int64_t>(site.words) * chapters) + "字";
}

std::string BoxOffice(std::int64_t income, float share) {
    // In single precision, as the film's own figures are.
    const float boxOffice = static_cast<float>(income) / ((share + kMovieShareBase) / 100.0F);
    return "历史票房：" + std::to_string(Arithmetic::Truncate64(boxOffice));
}

std::string Bracketed(const std::string& name) {
    return "<" + name + ">";
}

}  // namespace

int DaysLeft(double runLeft) {
    // A negative share left would give negative days, which the lower bound turns into 0.
    return std::max(0, Arithmetic::RoundHalfEven(runLeft * kDaysPerRunShare));
}

Texts ForSerial(const TheUpdateingBookItem& book, const RoleData::BookData& books, const Site& site,
                const std::string& typeName, const std::string& themeName) {
    Texts card;
    card.serialising = true;
    card.bookNet = site.name;
    card.bookName = "《" + book.Name + "》";
    // The signed badge gives way once Sign2 is signed, so the two badges never show together. Any
    // other Sign2 value except kNone hides both.
    card.signedBadge = book.Sign1 == SignStage::kSigned && book.Sign2 == SignStage::kNone;
    card.shelfBadge = book.Sign2 == SignStage::kSigned;
    card.themeAndType = ThemeAndType(themeName, typeName, site, book.Chapter);
    card.chapter = "连载中：第" + std::to_string(book.Chapter) + "章";
    card.jiangCount = "获奖次数：" + std::to_string(book.Jiang) + "次";
    // The limit is tested before the fraction is dropped: 20 reads as NO.20, but 20.5 is already
    // unranked.
    card.bookRank = book.Rank > kLowestRankedPlace ? std::string("书榜：") + kUnranked
                                                   : "书榜：NO." + std::to_string(Arithmetic::Truncate(book.Rank));

    const std::string name = Bracketed(book.Name);
    if (book.Sign3 == SignStage::kSigned) {
        card.saleDes = name + "第一册 已出版";
        card.saleMoney = "销售册数：" + std::to_string(book.Shourus[IncomeSlot::kPrint]);
    } else {
        card.saleDes = "未出版";
    }
    card.tvDes = book.Sign4 == SignStage::kSigned ? name + "电视剧正在热播" : "未拍电视";
    if (book.Sign4 == SignStage::kSigned) card.tvMoney = "有收入";
    // Only a showing film and an ended one fill movieTime; an announced film has a title line and
    // nothing below it.
    switch (book.Sign5) {
        case SignStage::kShowing:
            card.movieDes = name + "电影正在热映：";
            card.movieTime =
                "距离下映还有" + std::to_string(DaysLeft(book.Xiaoshou[TheUpdateingBookItem::kMovieRun])) + "天";
            break;
        case SignStage::kSigned:
            card.movieDes = name + "电影即将上映：";
            break;
        case SignStage::kRunEnded:
            card.movieDes = name + "电影已下映：";
            // The serial's film share is kept in the role's film record, whereas a finished book
            // carries its own.
            card.movieTime = BoxOffice(book.Shourus[IncomeSlot::kMovie], books.moviedata().curmovieshare());
            break;
        default:
            card.movieDes = "未拍电影";
    }
    return card;
}

Texts ForFinished(const RoleData::FinishBookData& book, const RoleData::BookData& books, const Site& site,
                  const std::string& typeName, const std::string& themeName) {
    Texts card;
    card.bookNet = site.name;
    card.bookName = "《" + book.bookname() + "》";
    card.shelfBadge = book.ifshangjia();
    // Keeps the same precedence as for a serial: a book on the shelf does not also show the signed
    // badge.
    card.signedBadge = book.ifqianyue() && !book.ifshangjia();
    card.themeAndType = ThemeAndType(themeName, typeName, site, book.chapter());
    card.chapter = "章节·已完结";
    card.jiangCount = "获奖次数：" + std::to_string(book.awardcount()) + "次";
    card.bookRank =
        book.rank().empty() || book.rank() == kUnranked ? std::string("书榜：") + kUnranked : "书榜：NO." + book.rank();
    card.dingYue = "订阅数：" + std::to_string(book.fufei());

    // The income list may be shorter than the slot asked for, and indexing a repeated field past
    // its end is not allowed, so a missing slot counts as 0.
    const auto income = [&book](int slot) { return slot < book.shourus_size() ? book.shourus(slot) : 0; };
    const std::string name = Bracketed(book.bookname());
    if (book.ifchuban()) {
        std::int64_t copies = income(IncomeSlot::kPrint);
        const RoleData::SaleData& sale = books.saledata();
        // The sale record belongs to one book at a time, so its figures are added only when the
        // ids match and the sale is still on. With 500 copies stored, 30 in the sale and 20
        // additive, the card shows 550.
        if (sale.bookonlyid() == book.bookonlyid() && sale.issaling()) copies += sale.shouru() + sale.addictivesales();
        card.saleDes = name + "第一册 已出版";
        card.saleMoney = "销售册数：" + std::to_string(copies);
    } else {
        card.saleDes = "未出版";
    }
    card.tvDes = book.iftv() ? name + "电视剧正在热播" : "未拍电视";
    if (book.iftv()) card.tvMoney = "IP授权金：" + std::to_string(income(IncomeSlot::kTv));

    const RoleData::MovieData& movie = books.moviedata();
    if (!book.ifmovie()) {
        card.movieDes = "未拍电影";
    } else if (movie.bookonlyid() == book.bookonlyid() && movie.isshowing()) {
        if (movie.sign5() == SignStage::kShowing) {
            card.movieDes = Bracketed(movie.name()) + "电影正在热映：";
            card.movieTime = "距离下映还有" + std::to_string(DaysLeft(movie.xiaoshou())) + "天";
        } else if (movie.sign5() == SignStage::kSigned) {
            card.movieDes = name + "电影即将上映：";
        }
    } else {
        card.movieDes = name + "电影已下映：";
        card.movieTime = BoxOffice(income(IncomeSlot::kMovie), book.movieshare());
    }
    return card;
}

}  // namespace BestBookCard
