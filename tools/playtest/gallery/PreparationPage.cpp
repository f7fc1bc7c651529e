#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "shell/panels/PanelMgr.h"
#include "writing/characters/NovelThanksToPanel.h"
#include "writing/prepare/NewBookPreparePanel.h"

GALLERY_PAGE(preparation) {
    Setups::StartDraft({.type = 1, .theme = 10012, .prepared = false});
    PanelMgr::Instance().OpenPanel<NewBookPreparePanel>(PanelParentType::None);
    Player::Wait(0.5F);
    Setups::DismissNotices();
    Gallery::Shot("readyMade");

    Player::Tap("btn_xuZuo");
    Gallery::Shot("noSequel");
    Player::Tap("btn_cancel");

    Player::Tap("btn_mode_selfCust");
    Player::Tap("确定");
    Player::Tap("btn_addNewSelfCharacters");
    Gallery::Shot("newCharacter");
    Player::Tap("input_career");
    Player::Type("落魄剑客");
    Player::Key("return");
    Player::Tap("btn_confirm");
    Player::Wait(0.5F);
    Gallery::Shot("selfMade");

    PanelMgr::Instance().OpenPanel<NovelThanksToPanel>(PanelParentType::None, "檐下听驴", "此镖无物",
                                                       "https://example.com/book", "武侠小说");
    Player::Wait(0.5F);
    Gallery::Shot("thanks");
}
