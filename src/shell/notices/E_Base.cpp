/*
 * Closes the NPC dialog for a finishing scene, if it is busy.
 */
#include "shell/notices/E_Base.h"

#include "shell/notices/EventMake.h"

void E_Base::CloseEvent() {
    if (EventMake::S && EventMake::S->IsBusy()) EventMake::S->TongzhiPre->Clseo();
}
