/*
 * Prepares the panel at opening: the editor's picture comes from the gendered folder, and the text
 * is set back to progress 0.
 */
#include "flow/info/WalkThroughPanel.h"

#include "shell/helpers/GenderedPaths.h"

REGISTER_COMPONENT(WalkThroughPanel);

void WalkThroughPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    img_bianjiIcon.SetSprite(PathConstant::GetGenderedNPCFolderPath() + "img_renwu_bianji");
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(btn_close, [this] { Close(); });
    scroll_text.SetProgress(0);
    BlockTimeFlow();
}
