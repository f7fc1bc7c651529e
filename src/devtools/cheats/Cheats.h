#pragma once

#include <cstdint>

// What the cheat panels do to the running game. All of it needs a loaded role.
namespace Cheats {

// The running serial: these bring it to the eve of a milestone, and do nothing without one.
void GetRewardCount();
void OnChuBanStatus();
void OnTVStatus();
void OnMovieStatus(int chapters);
void GainCardMoonCard(int tickets);

// The role.
void AddSkill(int index);
void Conclusion();

// Items.
void OnGetBuji();
void OnGetFreeAD();
void OnClearFreeAD();
void OnGetTheme();

// Home and world.
void OnHouseUp();
void OnJiaJuUp();
void OnColdDownAndRemainTimesCharge();
void UnlockDiff_1();

}  // namespace Cheats
