/*
 * Pictures the windows in which a writer chooses: a new book, a site, the next chapter and the
 * strategy combinations. Each page sets up the role or book it needs before it opens the window.
 */
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "rewards/items/ItemManager.h"
#include "rules/role/Role.h"
#include "shell/panels/PanelMgr.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/sites/BookNet.h"
#include "writing/strategy/UnlockCeluePanel.h"

GALLERY_PAGE(newBook) {
    Setups::StartRole();
    // The two cards are handed out before the tap, so the chooser opens with them already owned.
    for (const int card : {20011, 20016}) ItemManager::Instance().GetItem(card, 1, false);
    Player::Tap("btn_createNew");
    Gallery::Shot("chooser");
}

GALLERY_PAGE(sites) {
    Setups::StartDraft({.type = 2, .theme = 10016});
    BookNet::S->Creat();
    Player::Wait(0.5F);
    Gallery::Shot("open");
    for (int level = 0; level < 3; ++level) Player::Tap("NextNet1");
    // A writer with every site open, as in the widest run, has no locked one to show.
    if (!Player::CanTap("btnGroup/btn2")) return;
    Player::Tap("btnGroup/btn2");
    Gallery::Shot("locked");
}

GALLERY_PAGE(nextChapter) {
    Setups::StartSerial();
    // Set before the draft is opened, so that there is inspiration to spend on the choices below.
    Role::SetLight(200);
    Player::Tap("btn_Draft");
    Player::Tap("btn_single1");
    Gallery::Shot("halves");
    Player::Tap("btn_single3");
    Player::Tap("btn_showFunction");
    Gallery::Shot("effects");
    Player::Tap("option1/btn_confirm");
    Setups::DismissNotices();
    Player::Wait(0.5F);
    Gallery::Shot("inspiration");
}

GALLERY_PAGE(combinations) {
    Setups::StartRole();
    // The flags are written directly, with the second one off, so that the list shows a mixture.
    // Create comes after and finds them in place.
    TheUpdatingBook::S->Celues = {true, false, true, true};
    PanelMgr::Instance().OpenPanel<UnlockCeluePanel>(PanelParentType::None)->Create();
    Player::Wait(0.5F);
    Gallery::Shot("list");
}
