/*
 * Ends a list item's use before its cleanup hooks, so that a nested Closed stops at the first
 * check.
 */
#include "shell/panels/SingleViewBase.h"

void SingleViewBase::Closed() {
    if (!IsOpen()) return;
    EndUse();
    Clear();
    RemoveBtnClick();
    OnCloseIng();
    HideObj();
}
