/*
 * Fills the card for one book, either the running serial or a finished one. Init chooses the book
 * and has to come before OnOpenIng, which blanks the card, has BestBookCard work out the texts and
 * copies them into the widgets. The serial is read live from the role's records, while a finished
 * book is read from the view's own copy. The description and main character bypass BestBookCard
 * and are set directly. Opening the serial's card can also write its missing description into the
 * role's record.
 */
#include "writing/details/BestBookIntroView.h"

#include "config/DataTable.h"
#include "rules/manager/RoleManager.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/helpers/TextFillers.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "writing/avatar/CharacterCustSingleView.h"
#include "writing/chooser/Book.h"
#include "writing/details/BestBookCard.h"
#include "writing/details/BookPanel.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"

REGISTER_COMPONENT(BestBookIntroView);

using WritingDesk::Books;

namespace {

constexpr const char* kLazyAuthor = "这位作者很懒，什么内容都没有留下。";

// An unknown site id gives an empty name and 0 words, so the card still opens, with a word total
// of 0.
BestBookCard::Site SiteOf(int siteId) {
    const BookNetSetting* site = DataTable::FindNetSetting(siteId);
    return site ? BestBookCard::Site{site->name, CommonUtil::ToInt32(site->words)} : BestBookCard::Site{};
}

std::string TypeName(int typeId) {
    const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(typeId);
    return type ? type->chineseName : "";
}

std::string ThemeName(int themeId) {
    const FitSetting* theme = DataTable::FindFitSetting(themeId);
    return theme ? theme->themeName : "";
}

}  // namespace

void BestBookIntroView::Init(bool current, const RoleData::FinishBookData* finished) {
    // A null finished book falls back to the running serial, which is what makes the dereference
    // below valid.
    isCurrentBook = current || !finished;
    // Resetting the copy for a serial keeps a reused view from holding on to the finished book it
    // showed before.
    finishedBook = isCurrentBook ? RoleData::FinishBookData{} : *finished;
}

void BestBookIntroView::FillSerialDescription() {
    RoleData::BookData& books = Books();
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    // An existing description is never overwritten. The presence check matters because reading an
    // unset message yields an empty default rather than failing.
    if (!serial || !books.bookdes().empty() || !books.has_curthemenoveldata()) return;
    const RoleData::ThemeNovelData& story = books.curthemenoveldata();
    // With this flag set no outline is looked up, and the stock line is stored as the serial's
    // description, not merely displayed.
    if (story.isselfcust()) {
        books.set_bookdes(kLazyAuthor);
        return;
    }
    const ThemeNovelSetting* novel = DataTable::GetThemeNovelByThemeId(serial->ThemeId);
    // If no novel is found for the theme, the description stays empty and the lookup is tried
    // again the next time the card opens.
    books.set_bookdes(novel ? UIUtil::ThemeNovelContentFilter(novel->characterOutline, story) : "");
}

void BestBookIntroView::OnOpenIng() {
    // Clearing comes before the early return, so a card without a running serial is left blank
    // instead of showing the previous book.
    Clear();
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    if (isCurrentBook && !serial) return;

    BestBookCard::Texts card;
    if (isCurrentBook) {
        // Has to run before the description is read further down, or the first opening would show
        // an empty one.
        FillSerialDescription();
        // A serial is shown under the role's present site; a finished book keeps the site id
        // stored with it.
        card = BestBookCard::ForSerial(*serial, Books(), SiteOf(RoleManager::Instance().CurNetSettingId()),
                                       TypeName(serial->TypeId), ThemeName(serial->ThemeId));
        img_bookTheme.SetSprite(Book::FitSprite(serial->ThemeId));
        img_bookType.SetSprite(Book::TypeSprite(serial->TypeId));
        txt_fitDes.Set(Books().bookdes());
        ShowMainCharacter(Books().curthemenoveldata());
    } else {
        card = BestBookCard::ForFinished(finishedBook, Books(), SiteOf(finishedBook.netsettingid()),
                                         TypeName(finishedBook.typeid_()), ThemeName(finishedBook.fitid()));
        img_bookTheme.SetSprite(Book::FitSprite(finishedBook.fitid()));
        img_bookType.SetSprite(Book::TypeSprite(finishedBook.typeid_()));
        txt_fitDes.Set(finishedBook.bookdes());
        ShowMainCharacter(finishedBook.curthemenoveldata());
    }
    // Clear leaves these two tags alone; setting them from opposite values guarantees that exactly
    // one is visible.
    lianzaiTag.SetActive(card.serialising);
    wanbenTag.SetActive(!card.serialising);
    trans_yiQianYue.SetActive(card.signedBadge);
    trans_yiShangJia.SetActive(card.shelfBadge);
    txt_bookNet.Set(card.bookNet);
    txt_bookName.Set(card.bookName);
    txt_bookThemeAndType.Set(card.themeAndType);
    txt_chapter.Set(card.chapter);
    txt_jiangCount.Set(card.jiangCount);
    txt_bookRank.Set(card.bookRank);
    txt_finishBookDingYue.Set(card.dingYue);
    txt_saleDes.Set(card.saleDes);
    txt_saleMoney.Set(card.saleMoney);
    txt_TVDes.Set(card.tvDes);
    txt_TVMoney.Set(card.tvMoney);
    txt_MovieDes.Set(card.movieDes);
    txt_MovieTime.Set(card.movieTime);

    // The listener reads the members when the tap comes, so the pointer it passes refers to this
    // view's own copy, and BookPanel copies the book in turn. The last argument keeps the
    // finishing reward hidden.
    AddBtnListener(btn, [this] {
        PanelMgr::Instance().OpenPanel<BookPanel>(PanelParentType::None, isCurrentBook,
                                                  isCurrentBook ? nullptr : &finishedBook, false);
    });
}

void BestBookIntroView::Clear() {
    for (const Text text : {txt_bookNet, txt_bookName, txt_bookThemeAndType, txt_chapter, txt_jiangCount, txt_fitDes,
                            txt_bookRank, txt_saleDes, txt_saleMoney, txt_TVDes, txt_TVMoney, txt_MovieDes,
                            txt_MovieTime, txt_mainCharacterName, txt_finishBookDingYue})
        text.Set("");
    // The avatar node is hidden along with the badges, because ShowMainCharacter only ever turns
    // it on.
    for (const Node badge : {trans_yiQianYue, trans_yiShangJia, obj_custCharacter}) badge.SetActive(false);
    PanelMgr::Instance().CloseAllSingle(trans_custCharacterSingle);
}

void BestBookIntroView::ShowMainCharacter(const RoleData::ThemeNovelData& story) {
    // Without a novel or characters, the name stays empty and the avatar hidden, as Clear left
    // them. The first character in the list is taken as the lead.
    if (story.themenovelid() == 0 || story.allcharacterdata_size() == 0) return;
    const RoleData::NovelCharacterData& lead = story.allcharacterdata(0);
    txt_mainCharacterName.Set(CommonUtil::GetCharacterFullNameByNovelCharacterData(lead));
    if (lead.has_custdata()) {
        obj_custCharacter.SetActive(true);
        SetCustCharacterSingle(lead.custdata());
    }
}

void BestBookIntroView::SetCustCharacterSingle(const RoleData::CharacterCustData& avatar) {
    // Closing first keeps a single avatar under the node even when this method is called
    // repeatedly without Clear.
    PanelMgr::Instance().CloseAllSingle(trans_custCharacterSingle);
    PanelMgr::Instance().OpenSingle<CharacterCustSingleView>(trans_custCharacterSingle, avatar);
}
