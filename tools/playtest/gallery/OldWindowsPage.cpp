#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "shell/audio/AuditionManage.h"

// The volume sliders, reached from the phone's settings, over a serial under way. The music was turned halfway down.
GALLERY_PAGE(volumeSliders) {
    Setups::StartSerial({.name = "长夜行舟"});
    Setups::WriteChapters(12);
    Setups::DismissNotices();
    AuditionManage::Instance().audioSource_bgm.SetVolume(AuditionManage::defaultVolume / 2);
    Player::Tap("btn_openCellPhonePanel");
    Player::Tap("btn_setting");
    Player::Wait(0.5F);
    Player::Tap("btn_volume");
    Player::Wait(0.5F);
    Gallery::Shot("window");
}

// The word of encouragement over the new-book window.
GALLERY_PAGE(motive) {
    Setups::StartRole();
    Player::Tap("btn_createNew");
    Player::Wait(0.5F);
    Gallery::Shot("opener");
    Player::Tap("btn_motive");
    Player::Wait(0.5F);
    Gallery::Shot("overlay");
}
