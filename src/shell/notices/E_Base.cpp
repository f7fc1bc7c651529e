#include "shell/notices/E_Base.h"

#include "shell/notices/EventMake.h"

void E_Base::CloseEvent() {
    // A notice queued behind the scene may already be on screen over it; then the dialog has moved on, and a tap
    // here would only turn that notice's page.
    if (EventMake::S && EventMake::S->IsBusy() && !EventMake::S->IsOnScreen()) EventMake::S->TongzhiPre->Clseo();
}
