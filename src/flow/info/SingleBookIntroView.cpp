/*
 * Fills one book card from either of two sources: the running serial, read from TheUpdatingBook
 * and the role's book data, or a finished book's saved record. Init sets the tags, hides the
 * avatar and hands over to ShowSerial or ShowFinished, which write the same labels and share
 * ShowMarks, ShowKind and ShowLeader. A card may show one book after another, so a branch with
 * nothing to report still blanks or hides its labels. The reprint and film data in the role's book
 * data describe one book at a time, so ShowFinished compares ids before using them.
 */
#include "flow/info/SingleBookIntroView.h"

#include "config/DataTable.h"
#include "flow/info/BookIntroTexts.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/display/LanguageUtil.h"
#include "shell/display/UIUtil.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "writing/avatar/CharacterCustSingleView.h"
#include "writing/chooser/Book.h"
#include "writing/details/BookPanel.h"
#include "writing/serial/TheUpdateingBookItem.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(SingleBookIntroView);

namespace {

RoleData::BookData& Books() {
    return RoleDataModel::Instance().GetBookData();
}

// An id without a setting gives an empty name, so the card shows no site instead of failing.
std::string SiteName(int siteId) {
    const BookNetSetting* site = DataTable::FindNetSetting(siteId);
    return site ? site->name : "";
}

// A slot past the end of the list counts as 0, so a record with a short income list can still be
// shown. Only the upper end is checked: the index must not be negative.
std::int64_t At(const google::protobuf::RepeatedField<std::int64_t>& list, int index) {
    return index < list.size() ? list[index] : 0;
}

}  // namespace

void SingleBookIntroView::Init(bool isCurrent, const RoleData::FinishBookData* record) {
    isCurrentBook = isCurrent;
    finishedBook.reset();
    // The card keeps its own copy, since the tap handler below needs the record after this call
    // has returned.
    if (record) finishedBook = *record;
    // Hidden before the Show calls, because ShowLeader turns it on again only for a lead with an
    // avatar.
    obj_avatarRoot.SetActive(false);
    obj_serialTag.SetActive(isCurrentBook);
    obj_finishedTag.SetActive(!isCurrentBook);

    if (isCurrentBook) {
        if (const TheUpdateingBookItem* serial = TheUpdatingBook::Running()) ShowSerial(*serial);
        AddBtnListener(btn_card,
                       [] { PanelMgr::Instance().OpenPanel<BookPanel>(PanelParentType::None, true, nullptr, false); });
    } else if (finishedBook) {
        ShowFinished(*finishedBook);
        // BookPanel gets the address of the card's own copy, which holds only until the next Init
        // resets it.
        AddBtnListener(btn_card, [this] {
            PanelMgr::Instance().OpenPanel<BookPanel>(PanelParentType::None, false, &*finishedBook, false);
        });
    }
}

// Closes the avatar view that ShowLeader opened inside this card.
void SingleBookIntroView::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_avatar);
}

void SingleBookIntroView::ShowSerial(const TheUpdateingBookItem& book) {
    const int siteId = RoleManager::Instance().CurNetSettingId();
    txt_net.Set(SiteName(siteId));
    LanguageUtil::SetText(txt_name, "《" + book.Name + "》", true);
    // At most one mark shows: a signed Sign1 counts only while Sign2 is kNone, and a signed Sign2
    // takes its place.
    ShowMarks(book.Sign1 == SignStage::kSigned && book.Sign2 == SignStage::kNone, book.Sign2 == SignStage::kSigned);
    // The word count uses the stored chapter number, not the doubled one of the chapter line: at 5
    // the card reads 第10章 but counts the words of five chapters.
    ShowKind(book.ThemeId, book.TypeId, book.Chapter, siteId);
    // The player's own blurb; a book without one shows none.
    txt_des.Set(Books().bookdes());
    ShowLeader(nullptr);
    // Each chapter of the story reaches the readers as two, and the card counts as they do.
    txt_chapter.Set("连载中：第" + std::to_string(2 * book.Chapter) + "章");
    txt_award.Set("获奖次数：" + std::to_string(book.Jiang) + "次");
    txt_rank.Set(BookIntroTexts::SerialRank(book.Rank));
    txt_lastDingYue.Set("上章订阅收入：" + std::to_string(Books().forechapterdingyueshouru()));
    txt_totalDingYue.Set("连载累计订阅收益：" + std::to_string(book.Shourus[IncomeSlot::kSubscription]));
    // A serial has two subscription lines and a finished book has one of its own. Both methods set
    // all three switches, so a reused card never mixes them.
    txt_totalDingYue.SetActive(true);
    txt_finishDingYue.SetActive(false);
    txt_lastDingYue.SetActive(true);

    const std::string name = "<" + book.Name + ">";
    const bool printed = book.Sign3 == SignStage::kSigned;
    txt_chuBan.Set(printed ? name + "第一册 已出版" : "未出版");
    txt_saleCount.Set(printed ? "销售册数：" + std::to_string(book.Shourus[IncomeSlot::kPrint]) : "");
    const bool onTv = book.Sign4 == SignStage::kSigned;
    txt_tv.Set(onTv ? name + "电视剧正在热播" : "未拍电视");
    txt_tvIncome.Set(onTv ? "有收入" : "");
    // Days left belong to a running film and box office to an ended one; a film that is only
    // signed has no figure yet. Other stages read as not filmed.
    switch (book.Sign5) {
        case SignStage::kShowing:
            txt_movie.Set(name + "电影正在热映：");
            txt_movieTime.Set(BookIntroTexts::DaysLeft(book.Xiaoshou[TheUpdateingBookItem::kMovieRun]));
            break;
        case SignStage::kSigned:
            txt_movie.Set(name + "电影即将上映：");
            txt_movieTime.Set("");
            break;
        case SignStage::kRunEnded:
            txt_movie.Set(name + "电影已下映：");
            txt_movieTime.Set(
                BookIntroTexts::BoxOfficeLine(book.Shourus[IncomeSlot::kMovie], Books().moviedata().curmovieshare()));
            break;
        default:
            txt_movie.Set("未拍电影");
            txt_movieTime.Set("");
    }
}

void SingleBookIntroView::ShowFinished(const RoleData::FinishBookData& book) {
    txt_net.Set(SiteName(book.netsettingid()));
    LanguageUtil::SetText(txt_name, "《" + book.bookname() + "》", true);
    txt_chapter.Set("章节·已完结");
    ShowMarks(book.ifqianyue() && !book.ifshangjia(), book.ifshangjia());
    ShowKind(book.fitid(), book.typeid_(), book.chapter(), book.netsettingid());
    txt_des.Set(book.bookdes());
    ShowLeader(&book);
    txt_rank.Set(BookIntroTexts::FinishedRank(book.rank()));
    txt_award.Set("获奖次数：" + std::to_string(book.awardcount()) + "次");
    txt_finishDingYue.Set("小说订阅累计收益：" + std::to_string(At(book.shourus(), IncomeSlot::kSubscription)));
    txt_finishDingYue.SetActive(true);
    txt_totalDingYue.SetActive(false);
    txt_lastDingYue.SetActive(false);

    const std::string name = "<" + book.bookname() + ">";
    const std::int64_t copies = At(book.shourus(), IncomeSlot::kPrint);
    if (book.ifchuban()) {
        const RoleData::SaleData& sale = Books().saledata();
        // The sale data covers a single book, so its extra copies count only when the id matches
        // and the sale is on: 5000 copies and 300 extra show as 5300.
        const bool reprinting = sale.bookonlyid() == book.bookonlyid() && sale.issaling();
        txt_chuBan.Set(name + "第一册 已出版");
        txt_saleCount.Set(reprinting ? "销售册数：" + std::to_string(copies + sale.addictivesales()) + "（加印热卖中）"
                                     : "销售册数：" + std::to_string(copies));
    } else {
        txt_chuBan.Set("未出版");
        txt_saleCount.Set("");
    }
    txt_tv.Set(book.iftv() ? name + "电视剧正在热播" : "未拍电视");
    txt_tvIncome.Set(book.iftv() ? "IP授权金：" + std::to_string(At(book.shourus(), IncomeSlot::kTv)) : "");

    // A filmed book is looked up here by id. When it is not the one on show, or is in neither
    // stage below, its run counts as over and the figures come from its own record.
    const RoleData::MovieData& movie = Books().moviedata();
    const bool showing = movie.bookonlyid() == book.bookonlyid() && movie.isshowing();
    if (!book.ifmovie()) {
        txt_movie.Set("未拍电影");
        txt_movieTime.Set("");
    } else if (showing && movie.sign5() == SignStage::kShowing) {
        txt_movie.Set("<" + movie.name() + ">电影正在热映：");
        txt_movieTime.Set(BookIntroTexts::DaysLeft(movie.xiaoshou()));
    } else if (showing && movie.sign5() == SignStage::kSigned) {
        txt_movie.Set(name + "电影即将上映：");
        txt_movieTime.Set("");
    } else {
        txt_movie.Set(name + "电影已下映：");
        txt_movieTime.Set(BookIntroTexts::BoxOfficeLine(At(book.shourus(), IncomeSlot::kMovie), book.movieshare()));
    }
}

void SingleBookIntroView::ShowKind(int themeId, int typeId, int chapters, int siteId) {
    img_theme.SetSprite(Book::FitSprite(themeId));
    img_type.SetSprite(Book::TypeSprite(typeId));
    const FitSetting* theme = DataTable::FindFitSetting(themeId);
    const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(typeId);
    const BookNetSetting* site = DataTable::FindNetSetting(siteId);
    // Widening chapters first makes the product 64-bit, so a long book cannot overflow an int. 30
    // chapters at 3000 words give 90000; an unknown site gives 0.
    const std::int64_t words = std::int64_t{chapters} * (site ? CommonUtil::ToInt32(site->words) : 0);
    txt_themeTypeWords.Set((theme ? theme->themeName : "") + "·" + (type ? type->chineseName : "") + "·" +
                           UIUtil::ShowBigCount(words) + "字");
}

// A reused card shows no mark that this book lacks.
void SingleBookIntroView::ShowMarks(bool isSigned, bool isOnShelf) {
    obj_signed.SetActive(isSigned);
    obj_onShelf.SetActive(isOnShelf);
}

// The lead of a ready-made cast, with the avatar the player drew for it.
void SingleBookIntroView::ShowLeader(const RoleData::FinishBookData* book) {
    // A null book means the serial, whose cast lies in the role's book data.
    const RoleData::ThemeNovelData& novel = book ? book->curthemenoveldata() : Books().curthemenoveldata();
    const bool hasNovel = book ? book->has_curthemenoveldata() : Books().has_curthemenoveldata();
    // Closed before the early returns, so a book without a lead does not keep the avatar of the
    // one before.
    PanelMgr::Instance().CloseAllSingle(trans_avatar);
    if (!hasNovel || novel.themenovelid() == 0 || novel.allcharacterdata().empty()) {
        txt_leader.Set("");
        return;
    }
    const RoleData::NovelCharacterData& leader = novel.allcharacterdata(0);
    txt_leader.Set("主角：" + CommonUtil::GetCharacterFullNameByNovelCharacterData(leader));
    // Without avatar data the name stands alone and the root stays hidden, as Init left it.
    if (!leader.has_custdata()) return;
    obj_avatarRoot.SetActive(true);
    PanelMgr::Instance().OpenSingle<CharacterCustSingleView>(ObjectPoolSingle::CharacterCustSingleView, trans_avatar,
                                                             leader.custdata());
}
