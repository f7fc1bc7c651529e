/*
 * Shoots the phone and the panels around it: home, mail, a site, settings, the profile and the
 * guides. Some pages tap their way in from the main screen, while others open a panel directly
 * through Open, which waits half a second so that the caller can shoot at once. WriterWithBooks
 * prepares a role with a finished book and a signed serial for the pages that list books, and the
 * other pages do with less.
 */
#include "career/letters/LetterManerge.h"
#include "flow/info/UserAgreementPanel.h"
#include "flow/info/WalkThroughPanel.h"
#include "flow/phone/CellPhonePanel.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/panels/PanelMgr.h"
#include "writing/hub/Setting.h"
#include "writing/serial/TheUpdateingBookItem.h"

namespace {

template <class T, class... Args>
void Open(Args&&... args) {
    // The caller names T, and the arguments are deduced and forwarded to the panel as they came.
    PanelMgr::Instance().OpenPanel<T>(PanelParentType::None, std::forward<Args>(args)...);
    Player::Wait(0.5F);
}

// A serial on the first site, on the shelf, with a finished book before it.
void WriterWithBooks() {
    Setups::StartSerial({.name = "雾港旧事"});
    Setups::WriteChapters(30);
    Setups::FinishBook();
    // The first book must be finished before this call starts the second. The reference belongs to
    // the second serial, so the contracts signed below are for the running book and not for the
    // finished one.
    TheUpdateingBookItem& serial = Setups::StartSerial({.theme = 10002, .name = "长夜行舟"});
    Setups::WriteChapters(24);
    serial.Sign1 = SignStage::kSigned;
    serial.Sign2 = SignStage::kSigned;
    serial.Sign3 = SignStage::kSigned;
    Setups::DismissNotices();
    // Portraits of the cast are drawn elsewhere; these cards show the lead by name.
    RoleData::BookData& books = RoleDataModel::Instance().GetBookData();
    for (auto& character : *books.mutable_curthemenoveldata()->mutable_allcharacterdata()) character.clear_custdata();
    // Finished books keep their own cast records, so they need the same clearing as the current
    // book. Both loops go by reference and change the stored data.
    for (auto& book : RoleDataModel::Instance().ChangeFinishBooks())
        for (auto& character : *book.mutable_curthemenoveldata()->mutable_allcharacterdata())
            character.clear_custdata();
}

}  // namespace

GALLERY_PAGE(phone) {
    Setups::StartRole();
    RoleDataModel::Instance().GetPublicData().mutable_goldfingerdata()->set_unlocked(true);
    // A site writes only about a serial under way.
    Setups::StartSerial({.name = "雾港旧事"});
    Setups::WriteChapters(6);
    Setups::DismissNotices();
    // The letter is sent before the phone is opened, so that the mail shot has something to list.
    LetterManerge::S->LetterNew(10001, "豆芽小站", 10001);
    Player::Tap("btn_openCellPhonePanel");
    Player::Wait(0.5F);
    Gallery::Shot("home");
    Player::Tap("folder_4/btn");
    Player::Wait(0.5F);
    Gallery::Shot("folder");
    Player::Tap("btn_folderClose");
    Player::Wait(0.5F);
    Player::Tap("btn_mail");
    Gallery::Shot("mail");
}

GALLERY_PAGE(phone_site) {
    WriterWithBooks();
    // The panel takes the site's id as text. The id is read only after WriterWithBooks has put a
    // serial in place.
    Open<CellPhonePanel>(CellPhoneOpenType::MoonCardRank, std::to_string(RoleManager::Instance().CurNetSettingId()));
    Gallery::Shot("moon-card");
    Player::Tap("btn_newBookTab");
    Player::Wait(0.3F);
    Gallery::Shot("new-book");
    Player::Tap("btn_recruitTab");
    Player::Wait(0.3F);
    Gallery::Shot("recruit");
}

GALLERY_PAGE(settings) {
    Setups::StartRole();
    Player::Tap("btn_openCellPhonePanel");
    Player::Tap("btn_setting");
    Player::Wait(0.5F);
    Gallery::Shot("panel");
    // Closes whatever is open under this parent, the phone included, so that the volume window is
    // shot without it behind.
    PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::None));
    Setting::S->OpenSetting();
    Player::Wait(0.5F);
    Gallery::Shot("volumes");
}

GALLERY_PAGE(profile) {
    WriterWithBooks();
    Player::Tap("btn_openCellPhonePanel");
    Player::Tap("btn_wiki");
    Player::Wait(0.5F);
    Gallery::Shot("books");
    Player::Tap("btn_rankTab");
    Gallery::Shot("wealth");
}

GALLERY_PAGE(profile_empty) {
    // The counterpart of the profile page: with no books set up, it shows what a new writer sees.
    Setups::StartRole({.gender = 1, .name = "江南烟雨小楼"});
    Player::Tap("btn_openCellPhonePanel");
    Player::Tap("btn_wiki");
    Player::Wait(0.5F);
    Gallery::Shot("new-writer");
}

GALLERY_PAGE(guides) {
    Setups::StartRole();
    Open<WalkThroughPanel>();
    Gallery::Shot("walkthrough");
    PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::None));
    Open<UserAgreementPanel>();
    Gallery::Shot("agreement");
    Player::Tap("btn_nextPage");
    Gallery::Shot("agreement-2");
}

GALLERY_PAGE(phone_first_day) {
    // The same home screen as on the phone page, but without a serial, a letter or the unlocked
    // gold finger.
    Setups::StartRole({.gender = 1});
    Player::Tap("btn_openCellPhonePanel");
    Player::Wait(0.5F);
    Gallery::Shot("home");
}
