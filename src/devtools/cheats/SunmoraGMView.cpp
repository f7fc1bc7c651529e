/*
 * Binds four buttons whose names the full panel also uses, each with another action or amount:
 * btn_getBuJi runs OnGetFreeAD here, not OnGetBuji.
 */
#include "devtools/cheats/SunmoraGMView.h"

#include "career/finished/FinshBook.h"
#include "devtools/cheats/Cheats.h"

REGISTER_COMPONENT(SunmoraGMView);

void SunmoraGMView::BindOwnButtons() {
    BindCheat("btn_getBuJi", Cheats::OnGetFreeAD);
    BindCheat("btn_movie", [] { Cheats::OnMovieStatus(100); });
    BindCheat("btn_gainCurMoonCard", [] { Cheats::GainCardMoonCard(3'000); });
    BindCheat("btn_conclusion", [] { FinshBook::S->CreatEE(); });
}
