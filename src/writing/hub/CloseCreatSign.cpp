// The contract paper's sign button: what each kind of letter sets going.

#include <algorithm>

#include "career/auction/AuctionPanel.h"
#include "career/letters/Hetong.h"
#include "career/movie/DirectorChoosePanel.h"
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/notices/EventMake.h"
#include "shell/notices/MessageText.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "writing/card/UploadingShow.h"
#include "writing/hub/CloseCreat.h"
#include "writing/serial/SerialRules.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"

using WritingDesk::Books;

namespace {

// Multiplies the site's pay for one chapter, so a site that pays 30 brings 300 at signing. As a
// float it keeps the whole product a float until it is cut to a whole number.
constexpr float kChaptersPaidOnSigning = 10;

// What one signing works with. The book is a reference to the running serial, so a stage written
// through it stays; the sender is a copy of its own.
struct Deal {
    TheUpdateingBookItem& book;
    const BookNetSetting& site;
    std::string sender;

    void Announce(const char* contract) const {
        MessageText::S->CreatMessage(fmt::format("《{}》已经和{}签订了{}", book.Name, sender, contract));
    }
};

void CountOne(TaskType statistic) {
    AchievementManager::Instance().ChangeProcess(statistic, 1);
}

// The fraction is dropped once, after the multiplication: a pay of 12.5 brings 125 and not 120.
void SignWithSite(const Deal& deal) {
    deal.book.Sign1 = SignStage::kSigned;
    Main::AddMoney(Arithmetic::Truncate(CommonUtil::ToFloat(deal.site.pay) * kChaptersPaidOnSigning));
    EventCenter::Call<EventDef::CreateNewBtnRedPoint>();
    deal.Announce("更新合同");
    CountOne(TaskType::SignTime);
    RoleManager::Instance().Honour(HonourType::Sign1Time);
}

// The stage is written first, so whatever the card's two calls read from the book already shows
// the shelf contract.
void SignForShelf(const Deal& deal) {
    deal.book.Sign2 = SignStage::kSigned;
    deal.Announce("分成合同");
    UploadingShow::S->ShowMoonCardRankBtn(true);
    UploadingShow::S->InitShouCangShow();
    CountOne(TaskType::ShangJiaTimes);
}

void SignForPrint(const Deal& deal) {
    deal.book.Sign3 = SignStage::kSigned;
    deal.Announce("销售合同");
    CountOne(TaskType::PublishNum);
}

// The auction settles the contract itself.
void SignForTv(const Deal& deal) {
    // The book's own best pay per chapter is added to the site's before the factor applies. With
    // 30, 20 and a TVParam of 4 the price is 200.
    const float perChapter = CommonUtil::ToFloat(deal.site.pay) + static_cast<float>(Books().higheastpayperchapter());
    const int price = Arithmetic::Truncate(perChapter * CommonUtil::ToFloat(deal.site.TVParam));
    MessageText::S->CreatMessage(fmt::format("《{}》已经拿到了{}电视改编合同的签约金", deal.book.Name, deal.sender));

    // The price is captured by value, because the guide may run this after the function has
    // returned.
    const auto openAuction = [price] { PanelMgr::Instance().OpenPanel<AuctionPanel>(PanelParentType::None, price); };
    if (Guide::S->HasShown(GuideId::Auction)) {
        openAuction();
    } else {
        // The first time, the guide receives the opening as its follow-up; once that guide has
        // been shown, the panel opens directly.
        Guide::S->GuideCharge(GuideId::Auction, openAuction);
    }
}

void SignForMovie(const Deal& deal) {
    deal.book.Sign5 = SignStage::kSigned;
    PanelMgr::Instance().OpenPanel<DirectorChoosePanel>(PanelParentType::None);
    deal.Announce("电影分红合同");
    CountOne(TaskType::MovieNum);

    // The premiere is reckoned from today's month and day. Both parts go under the same index, and
    // the event is switched on only after they are in place.
    const SerialRules::Date premiere = SerialRules::PremiereDate({Main::Moon, Main::Day});
    EventMake::S->Days[EventMake::premiereDate] = premiere.day;
    EventMake::S->Moon[EventMake::premiereDate] = premiere.month;
    EventMake::S->Bevent[EventIndex::moviePremiere] = true;
}

// The texts must match the titles in the letter table exactly. They all differ, so at most one
// branch runs, and any other title sets nothing going here.
void Conclude(const Deal& deal, std::string_view kind) {
    if (kind == "签约合同") SignWithSite(deal);
    if (kind == "上架合同") SignForShelf(deal);
    if (kind == "出版合同") SignForPrint(deal);
    if (kind == "电视改编") SignForTv(deal);
    if (kind == "电影改编") SignForMovie(deal);
}

// Turns the letter's lasting id into its present place in the list, which is what the status
// change takes: the third letter gives 2. An id that is no longer listed changes nothing.
void MarkSigned(uint64_t letterOnlyId) {
    const auto& letters = Books().letterdata();
    const auto letter = std::ranges::find(letters, letterOnlyId, &RoleData::letterData::onlyid);
    if (letter == letters.end()) return;
    RoleManager::Instance().ChangeLetterStatus(LetterStatus::Signed, static_cast<int>(letter - letters.begin()));
}

}  // namespace

// A paper that is signed already, holds no letter or has no running serial ignores the button, so
// a second press cannot pay twice.
void CloseCreat::Sign() {
    Hetong& paper = *Hetong::S;
    TheUpdateingBookItem* book = TheUpdatingBook::Running();
    if (paper.Sign || !paper.Letter || !book) return;
    // A copy, so the id and the sender stay at hand whatever the steps below do to the letter
    // list.
    const RoleData::letterData letter = *paper.Letter;
    const LetterSetting* kind = DataTable::FindLetterSetting(letter.settingid());
    const BookNetSetting* site = DataTable::FindNetSetting(Books().curnetsettingid());
    // Both table rows are needed before anything changes; if one is missing, the paper stays
    // unsigned.
    if (!kind || !site) return;

    AuditionManage::Instance().PlayEffect(AudioEffectType::signName);
    // The Deal is a temporary that ends with this call, so nothing that runs later may keep a
    // reference to it.
    Conclude({*book, *site, letter.belong()}, kind->title);
    MarkSigned(letter.onlyid());
    TheUpdatingBook::ReportReaders(*book);
    paper.Sign = true;
    paper.tip.SetActive(false);
    paper.Pen.SetActive(true);
}
