/*
 * Draws one director's seat and passes a tap on to the panel. The seat marks itself as chosen, and
 * the panel unmarks the one chosen before.
 */
#include "career/movie/DirectorSingleView.h"

#include "career/movie/DirectorChoosePanel.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"

REGISTER_COMPONENT(DirectorSingleView);

void DirectorSingleView::Init(const DirectorSetting& row, DirectorChoosePanel* owner) {
    director = row;
    panel = owner;
}

void DirectorSingleView::OnOpenIng() {
    SetChosen(false);
    PanelMgr::Instance().CreateStars(CommonUtil::ToInt32(director.initStar), trans_stars);
    img_icon.SetSprite("ICON/directors/" + director.icon);
    // The panel decides, so the lock matches the answer given on a tap. A seat without a panel
    // shows no lock.
    const bool refuses = panel && !panel->Accepts(director);
    img_locked.SetActive(refuses);
    img_chosenMark.SetGrey(refuses);
    txt_name.Set(director.name);
    AddBtnListener(btn_choose, [this] { OnDirectorChoosen(); });
}

void DirectorSingleView::Clear() {
    PanelMgr::Instance().ClearStars(trans_stars);
}

void DirectorSingleView::SetChosen(bool chosen) const {
    img_chosenFrame.SetActive(chosen);
    img_chosenMark.SetActive(chosen);
}

void DirectorSingleView::OnDirectorChoosen() {
    if (!panel) return;
    // The notice does not end the tap: a refusing director is still chosen, so the panel can show
    // his details and his refusal.
    if (!panel->Accepts(director)) Tongzhi::S->CreatTongzhi("该导演拒绝了您的剧本！");
    SetChosen(true);
    panel->OnDirectorChosen(this);
}
