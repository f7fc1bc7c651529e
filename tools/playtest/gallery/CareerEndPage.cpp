/*
 * Pictures what a writer meets at the end of a book or a career: the auction and its recaps, the
 * career summary, the viewer of finished books and the end scene. The pages write the figures
 * straight into the role's records, the running serial or the list of finished books, and open the
 * panel only afterwards. The auction page plays a sale through by taps and waits, while the
 * summary page rests on the career that SetUpCareer makes up.
 */
#include "career/auction/AuctionPanel.h"
#include "career/finished/FinshBook.h"
#include "career/recap/ReviewPanel.h"
#include "career/summary/GameSummaryPanel.h"
#include "config/DataTable.h"
#include "home/state/HouseManage.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"
#include "writing/avatar/AvatarRules.h"
#include "writing/serial/TheUpdatingBook.h"

GALLERY_PAGE(auction) {
    Setups::StartSerial({.siteLevel = 3, .name = "青梅煮酒录"});
    Setups::DismissNotices();
    HouseManage::S->WorkTimeNoticeControl = 3;  // An alarm clock good enough for the speed button.
    PanelMgr::Instance().OpenPanel<AuctionPanel>(PanelParentType::None, 23400);
    Player::Wait(0.5F);
    Gallery::Shot("bidding");
    Player::Tap("btn_offer");
    Player::Wait(0.3F);
    Gallery::Shot("player-bid");
    // The auction moves on by itself from here; the page only waits for the second and third call,
    // then another 3.7 seconds for the hammer.
    Player::Until("第二次");
    Gallery::Shot("calls");
    Player::Until("第三次");
    Player::Wait(3.7F);
    Gallery::Shot("hammer");
    Player::Until("收下奖励");
    Player::Wait(2);
    Gallery::Shot("recap");
    Player::Tap("收下奖励");
    Setups::DismissNotices();

    // The recap of a signing sale that sold 160 % of what was expected.
    TheUpdateingBookItem& serial = *TheUpdatingBook::Running();
    // The reference leads to the running serial itself, so these writes change the book that the
    // recap is about. 12'800 copies against the 8'000 passed to the panel below give 12'800 /
    // 8'000 = 1.6, the 160 %. The award carries the same 12'800, so change these numbers together.
    serial.San[TheUpdateingBookItem::kSaleCopies] = 12'800;
    serial.Shourus[IncomeSlot::kPrint] = 31'200;
    RoleDataModel::Instance().AddChuBanNum();
    RoleDataModel::Instance().AddChuBanNum();
    // The two figures are spelled as std::int64_t because a bare literal would be passed on as an
    // int.
    PanelMgr::Instance().OpenPanel<ReviewPanel>(PanelParentType::None, ReviewType::Sales, std::int64_t{8'000},
                                                std::int64_t{16},
                                                std::vector<AwardData>{{AwardType::Item, 10001, 12'800}});
    // The first recap's button of this name was tapped above, so this waits for the one on the new
    // recap.
    Player::Until("收下奖励");
    Player::Wait(2);
    Gallery::Shot("recap-sale");
}

namespace {

// Five years of a fair career: a prize on a level-5 site, a film, and a flat of one's own.
void SetUpCareer() {
    Setups::StartRole();
    Setups::DismissNotices();
    Role::Fans = 2'400'000;
    // Protobuf's add_ functions append an empty entry and return a pointer to it. The setters
    // below therefore write straight into the role's records, and nothing has to be stored back at
    // the end.
    RoleData::FinishBookData& book = *RoleDataModel::Instance().GetBookData().add_finishbookdatalist();
    book.set_bookname("长夜行舟");
    // The site record further down carries the same id, so that the book and the record speak of
    // one site.
    book.set_netsettingid(10006);
    book.set_fufei(182'000);
    book.set_typeid_(0);
    book.set_fitid(10001);
    book.set_chapter(240);
    book.set_scoerwhenfinish("8.6");
    book.set_user(3'260'000);
    book.set_skillstarcount(3);
    RoleData::BookHonourData& honours = *book.mutable_bookhonourdata();
    for (const auto& [day, honour] :
         {std::pair{"2年4月1日", "看过人数突破一百万"}, std::pair{"3年1月1日", "获得九霄书城月度第一"}}) {
        // Days and honours are two parallel lists, matched by index. Both must grow in the same
        // step, or a day would stand beside the wrong honour.
        honours.add_timestr(day);
        honours.add_content(honour);
    }
    book.set_rank("3");
    book.set_awardcount(3);
    book.set_ifqianyue(true);
    book.set_ifshangjia(true);
    book.set_ifmovie(true);
    book.set_ifchuban(true);
    // The place in the list tells which income it is: 86'000 goes to index 2 and 3'600'000 to
    // index 4. The zeros hold the other places, and dropping one would shift all that follow.
    for (const std::int64_t income : {0, 0, 86'000, 0, 3'600'000, 0}) book.add_shourus(income);
    book.set_movieshare(7);
    book.set_bookdes(
        "江南小城的更夫沈知遥，夜夜敲梆子报时，却在一个起雾的三更天，听见河上有人喊他的名字。"
        "一条没有船夫的乌篷船，载着他驶向十年前那场大火。");
    RoleData::ThemeNovelData& novel = *book.mutable_curthemenoveldata();
    novel.set_themenovelid(1);
    RoleData::NovelCharacterData& lead = *novel.add_allcharacterdata();
    lead.set_lastname("沈");
    lead.set_firstname("知遥");
    lead.set_gender(1);
    *lead.mutable_custdata() = AvatarRules::NewAvatar(1);
    RoleData::RecordData& record = RoleDataModel::Instance().GetRecordData();
    RoleData::NetRecordData& site = *record.add_netrecorddata();
    site.set_netsettingid(10006);
    site.set_bookuploadtimes(3);
    site.set_firstpricenum(1);
    RoleData::DirectorData& director = *record.add_directordata();
    // The best film below names the same director id, so keep the two alike.
    director.set_directorid(10007);
    RoleData::BestMovieData& movie = *record.mutable_playerbestmovie();
    movie.set_bookname("长夜行舟");
    movie.set_highestpiaof(386'000'000);
    movie.set_directorid(10007);
    movie.set_directorcomment("这部戏我等了三年的云，值了。下一部，还找你。");
    RoleData::HoldHouseData& house = *RoleDataModel::Instance().GetRoleInfo().mutable_housedata()->add_holdhousedata();
    house.set_holdhouseid(10003);
}

}  // namespace

GALLERY_PAGE(summary) {
    SetUpCareer();
    PanelMgr::Instance().OpenPanel<GameSummaryPanel>(PanelParentType::None);
    Player::Wait(0.5F);
    Gallery::Shot("first");
    // The summary is longer than the screen. Each drag takes hold of a text by name and pulls the
    // page along, so the text must be in view at that moment.
    Player::Drag("txt_bestFufeiBookNetName", 0, -320);
    Player::Wait(0.5F);
    Gallery::Shot("best-book");
    // A bare "btn" says little about which button is meant, so it is looked up inside its own
    // view. The close button below is found within BookPanel in the same way.
    Player::Tap(Scene::Find("BestBookIntroView").Require("btn"));
    Player::Wait(0.5F);
    Gallery::Shot("best-book-details");
    Player::Tap(Scene::Find("BookPanel").Require("btn_close"));
    Player::Drag("txt_bestMovieName", 0, -800);
    Player::Wait(1);
    Gallery::Shot("lower");
    Player::Tap("btn_confirmAndClose");
    Player::Wait(0.5F);
    Gallery::Shot("reward");
}

namespace {

// The id of the row with the longest name.
template <class Row>
int LongestNamed(const std::vector<Row>& rows, std::string Row::*name) {
    // Utf8::Length is used rather than size(), since a Chinese character takes three bytes in
    // UTF-8. When several names are equally long, max_element keeps the first of them.
    const auto longest = std::ranges::max_element(rows, {}, [&](const Row& row) { return Utf8::Length(row.*name); });
    // An empty table gives 0 instead of reading past its end.
    return longest == rows.end() ? 0 : CommonUtil::ToInt32(longest->id);
}

}  // namespace

GALLERY_PAGE(finished) {
    // The newest book is finished by the game, so that its row is the one a player gets; the extreme run takes the
    // longest type and theme names. The older one comes from a file written before rows kept the two.
    Setups::StartRole();
    Setups::DismissNotices();
    Setups::BookOptions options{.type = 0, .theme = 10001};
    if (Setups::UsingExtremes()) {
        options.type = LongestNamed(DataTable::WriteTypeList(), &WriteTypeSetting::chineseName);
        options.theme = LongestNamed(DataTable::FitList(), &FitSetting::themeName);
    }
    Setups::StartSerial(options);
    Setups::FinishBook();
    // This is a copy, so the changes below reach the viewer only when the list is replaced.
    // FinishBook must have run before it, as at(0) throws on an empty list.
    FinshedBooks newest = FinshBook::S->F_books.at(0);
    newest.Money = 1'860'000;
    newest.Dingyue = "182000";
    newest.Zishu = "124.0万";
    newest.Chuban = 86'000;
    newest.Piaofang = 2'400'000;
    newest.Award = 3;
    newest.Scoer = "9.2";
    newest.Qianyue = 3;
    // The new list holds the older book first and the changed copy second. Fields not named in the
    // older row keep their defaults, which is how it comes to lack a type and a theme.
    FinshBook::S->F_books = {
        {.Name = "第一次写小说", .Money = 8'400, .Dingyue = "120", .Zishu = "18.0万", .Scoer = "无评分"}, newest};
    FinshBook::S->Creat();
    Player::Wait(0.3F);
    Gallery::Shot("viewer");
    Player::Tap("btn_next");
    Gallery::Shot("viewer-plain");
    Player::Tap("btn_close");

    // The end scene sums up one book of a higher site.
    RoleDataModel::Instance().GetBookData().clear_finishbookdatalist();
    // The list was cleared just above, so this book is the only one the end scene finds. Name,
    // site and fans have to be set before CreatEE starts it.
    RoleData::FinishBookData& book = *RoleDataModel::Instance().GetBookData().add_finishbookdatalist();
    book.set_bookname("长夜行舟");
    book.set_netsettingid(10006);
    Role::Fans = 2'400'000;
    FinshBook::S->CreatEE();
    Player::Until("五年时间已经过去了");
    Setups::DismissNotices();
    Player::Wait(2.6F);
    Gallery::Shot("end-scene");
}
