/*
 * Wires two buttons that close the panel and one that builds the store page's address from the
 * configured app id at each click.
 */
#include "platform/posters/PostView.h"

#include "platform/services/Links.h"
#include "platform/services/Settings.h"

REGISTER_COMPONENT(PostView);

void PostView::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_emptyClose, [this] { Close(); });
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_gotoUrl, [] { Links::Open(Links::StorePage(Settings::Current().store.appId)); });
}
