/*
 * Shoots the preparation of a new book: the panel with finished books to continue and with none,
 * the making of a character, and a list of liked characters. The finished books are written into
 * the records before the panel opens, so that it finds them there. After that the main page is one
 * long walk in which each tap relies on the window left by the one before.
 */
#include "config/DataTable.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "shell/panels/PanelMgr.h"
#include "writing/characters/NovelCast.h"
#include "writing/characters/NovelCharacterLikedSingleView.h"
#include "writing/prepare/NewBookPreparePanel.h"
#include "writing/serial/WritingDesk.h"

namespace {

void AddFinishedBook(const char* name, int type, int sequels) {
    // The add call appends an empty record and returns a pointer to it, so the book is filled in
    // inside the list itself.
    RoleData::FinishBookData& book = *WritingDesk::Books().add_finishbookdatalist();
    book.set_bookname(name);
    book.set_typeid_(type);
    // The sequels are left empty, so only their number tells one book from another.
    for (int i = 0; i < sequels; ++i) book.add_xuzuobook();
}

}  // namespace

GALLERY_PAGE(preparation) {
    Setups::StartDraft({.type = 1, .theme = 10012, .prepared = false});
    // Two of the three books share the draft's type 1 and one has type 0. Only the first already
    // has sequels.
    AddFinishedBook("群星慢递", 1, 2);
    AddFinishedBook("此镖无物", 0, 0);
    AddFinishedBook("欠资两分的信", 1, 0);
    PanelMgr::Instance().OpenPanel<NewBookPreparePanel>(PanelParentType::None);
    Player::Wait(0.5F);
    Setups::DismissNotices();
    Gallery::Shot("readyMade");
    Player::Tap("btn_thanksTip");
    Player::Wait(0.5F);
    Gallery::Shot("thanks");
    Player::Tap("btn_emptyClose");

    Player::Tap("btn_xuZuo");
    Gallery::Shot("sequels");
    Player::Tap("btn_confirm");
    Gallery::Shot("sequelNamed");

    Player::Tap("LeadingCharacterSingleView/btn_avatar");
    Gallery::Shot("leaderAvatar");
    Player::Tap("btn_close");

    Player::Tap("btn_mode_selfCust");
    Gallery::Shot("askSelfMade");
    // Agrees to the switch to self-made characters, which has to be answered before one can be
    // added.
    Player::Tap("确定");
    Player::Tap("btn_addNewSelfCharacters");
    Player::Tap("btn_showOrHideNationalityChoser");
    Gallery::Shot("newCharacter");
    Player::Tap("btn_ENG");
    Player::Tap("btn_female");
    Player::Tap("input_career");
    Player::Type("星港领航员");
    // Ends the typing, so that the career is entered before the tap on confirm.
    Player::Key("return");
    Player::Tap("btn_confirm");
    Player::Wait(0.5F);
    Gallery::Shot("selfMade");
}

GALLERY_PAGE(likedCharacters) {
    Setups::StartRole();
    NovelCast cast;
    cast.BuildReadyMade(*DataTable::GetThemeNovelBySettingId(10012));
    const Node list = Node::Instantiate("Kit/Samples/RowList", Scene::Find("Canvas/Panel"));
    int likes = 98765432;
    for (const RoleData::NovelCharacterData& character : cast.ReadyMade()) {
        PanelMgr::Instance().OpenSingle<NovelCharacterLikedSingleView>(list.Require("rows"), character, likes);
        // Integer division gives each row a shorter number: 98765432, then 14109347, 2015621,
        // 287945 and so on, which shows the layout at many widths.
        likes /= 7;
    }
    Player::Wait(0.3F);
    Gallery::Shot("rows");
}

GALLERY_PAGE(noSequels) {
    Setups::StartDraft({.type = 1, .theme = 10012, .prepared = false});
    PanelMgr::Instance().OpenPanel<NewBookPreparePanel>(PanelParentType::None);
    Player::Wait(0.5F);
    Setups::DismissNotices();
    Player::Tap("btn_xuZuo");
    Gallery::Shot("empty");
}
