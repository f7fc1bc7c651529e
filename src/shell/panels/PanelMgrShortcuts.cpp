/*
 * Opens the game's ready-made dialogs and draws star ratings. The dialog methods mostly pick a
 * layer and pack their arguments; OpenPanel then finds or takes the object, registers it and runs
 * Init and OnOpenIng. When it finds the dialog already open, it hands that one back before Init,
 * so the new text and callbacks are dropped. The tutorial overlay and the rating icons skip that
 * path and come straight from the temporary pools.
 */
#include <ranges>

#include "flow/tutorial/NewGuideCanvas.h"
#include "platform/ads/AdvertisementHintPanel.h"
#include "platform/consent/TapTapLoginPanel.h"
#include "platform/identity/RealNamePanel.h"
#include "platform/identity/RealNameTipHintPanel.h"
#include "shell/dialogs/CommonHintPanel.h"
#include "shell/dialogs/FloatWindowPanel.h"
#include "shell/dialogs/ForceHintPanel.h"
#include "shell/dialogs/LoadingPanel.h"
#include "shell/dialogs/PushTipPanel.h"
#include "shell/dialogs/TipHintPanel.h"
#include "shell/dialogs/TipsPanel.h"
#include "shell/dialogs/ToggleHintPanel.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/PathConstant.h"

namespace {

// The node name is what ClearStars hands to FindPoolKind, so it has to be the name of `kind`;
// otherwise the icon goes back to a different pool from the one it was taken from.
struct RatingIcon {
    ObjectPoolSingle kind;
    const char* name;
    const char* path;
};
constexpr RatingIcon star{ObjectPoolSingle::FitStar, "FitStar", PathConstant::FitStarPath};
constexpr RatingIcon moon{ObjectPoolSingle::FitMoon, "FitMoon", PathConstant::FitMoonPath};
constexpr RatingIcon sun{ObjectPoolSingle::FitSun, "FitSun", PathConstant::FitSunPath};

// A count of zero or less appends nothing. CreateStars relies on this when a rating needs one sort
// of icon only: 10 with five places gives 5 moons and 0 stars.
void AppendIcons(const RatingIcon& icon, int count, Node parent) {
    for (int i = 0; i < count; ++i) {
        ObjectPoolManager::Instance().GetObjcectFromPool(icon.kind, icon.path, true, parent).SetName(icon.name);
    }
}

}  // namespace

void PanelMgr::OpenFloatWindow(const std::string& str) {
    OpenPanel<FloatWindowPanel>(PanelParentType::FloatWindow, str);
}

void PanelMgr::OpenCommonHint(const std::string& content, const std::string& title, Action okCb, Action cancelCb,
                              const std::string& okBtnTxt, const std::string& cancelBtnTxt) {
    OpenPanel<CommonHintPanel>(PanelParentType::CommonHint,
                               HintData{content, title, std::move(okCb), std::move(cancelCb), okBtnTxt, cancelBtnTxt});
}

void PanelMgr::OpenForceHint(const std::string& content, Action okCb, Action cancelCb, const std::string& okBtnTxt,
                             const std::string& cancelBtnTxt) {
    OpenPanel<ForceHintPanel>(PanelParentType::CommonHint,
                              HintData{content, "", std::move(okCb), std::move(cancelCb), okBtnTxt, cancelBtnTxt});
}

void PanelMgr::OpenToggleHintPanel(PanelParent trans, const std::string& content, Action okCb, Action cancelCb,
                                   ToggleParam toggled, const std::string& toggleTxt, const std::string& okBtnTxt,
                                   const std::string& cancelBtnTxt) {
    HintData question{content, "", std::move(okCb), std::move(cancelCb), okBtnTxt, cancelBtnTxt};
    // The dialog shares the pool kind of ForceHintPanel. Objects of different templates can wait
    // in one pool, because PooledObject::Fits compares the template path before one is reused.
    OpenPanelByType<ToggleHintPanel>(ObjectPoolSingle::ForceHintPanel, trans, std::move(question), toggleTxt, toggled);
}

void PanelMgr::OpenAdvertisementHint(const std::string& content, Action okCb, Action cancelCb,
                                     const std::string& okBtnTxt, const std::string& cancelBtnTxt) {
    HintData offer{content, "", std::move(okCb), std::move(cancelCb), okBtnTxt, cancelBtnTxt};
    OpenPanel<AdvertisementHintPanel>(PanelParentType::CommonHint, std::move(offer));
}

void PanelMgr::OpenTipsHint(const std::string& titleContent, const std::string& mainContent, bool isScroll, int align,
                            Action confirmCb) {
    OpenPanel<TipHintPanel>(PanelParentType::CommonHint, titleContent, mainContent, isScroll, align,
                            std::move(confirmCb));
}

void PanelMgr::OpenRealNameTipsHintPanel(const std::string& titleContent, const std::string& mainContent,
                                         const std::string& buttonContent, Action confirmCb) {
    OpenPanel<RealNameTipHintPanel>(PanelParentType::CommonHint, titleContent, mainContent, buttonContent,
                                    std::move(confirmCb));
}

void PanelMgr::OpenRealNamePanel() {
    // None is a real layer, the one at Canvas/Panel, and does not mean a missing parent.
    OpenPanel<RealNamePanel>(PanelParentType::None);
}

void PanelMgr::OpenLoginPanel() {
    OpenPanel<TapTapLoginPanel>(PanelParentType::None);
}

void PanelMgr::OpenLoadingPanel() {
    // OpenPanel also answers an overlay that is already open, so a second call brings it to the
    // front again. Without its layer or template the answer is null and nothing is moved.
    if (const LoadingPanel* overlay = OpenPanel<LoadingPanel>(PanelParentType::TopPanel)) overlay->node.MoveToFront();
}

TipsPanel* PanelMgr::OpenTips(const TipsData& data, Vec2 pos) {
    return OpenPanel<TipsPanel>(PanelParentType::None, data, pos);
}

PushTipPanel* PanelMgr::OpenPushTips(const std::string& content, PushTipDirection dir, Node targetRectT) {
    // Earlier bubbles are told to close before the new one exists; sent afterwards, the event
    // could reach the new bubble too.
    EventCenter::Call<EventDef::CloseOtherPushTips>();
    return OpenPanelByType<PushTipPanel>(ObjectPoolSingle::PushTipsPanel, PanelParentType::PushTips, content, dir,
                                         targetRectT);
}

// Goes around OpenDialog: the overlay is not registered, so each call takes another one, and only
// Init runs, not OnOpenIng. With no parent passed, it stands on top of the scene.
NewGuideCanvas* PanelMgr::OpenNewGuideCanvas(const NewGuideSetting& setting) {
    const Node obj = ObjectPoolManager::Instance().GetObjcectFromPool(ObjectPoolSingle::NewGuideCanvas,
                                                                      PathConstant::newGuideCanvasPath, true);
    if (!obj) return nullptr;
    NewGuideCanvas* overlay = obj.GetOrAdd<NewGuideCanvas>();
    overlay->Init(setting);
    return overlay;
}

// Fills the places with the lowest icons that reach the rating, the higher ones first. With five
// places, 3 gives 3 stars; 7 gives 2 moons and 3 stars (4 + 3); 12 gives 2 suns and 3 moons (6 +
// 6). Above five, each point past the last full row turns one icon into the next higher sort.
// Icons are appended, so call ClearStars before showing a new rating on the same node.
void PanelMgr::CreateStars(int starCount, Node trans, int maxStarOnShown) {
    if (!trans) return;
    if (starCount <= maxStarOnShown) {
        AppendIcons(star, starCount, trans);
    } else if (starCount <= 2 * maxStarOnShown) {
        AppendIcons(moon, starCount - maxStarOnShown, trans);
        AppendIcons(star, 2 * maxStarOnShown - starCount, trans);
    } else {
        AppendIcons(sun, starCount - 2 * maxStarOnShown, trans);
        AppendIcons(moon, 3 * maxStarOnShown - starCount, trans);
    }
}

void PanelMgr::ClearStars(Node trans) {
    // Works on a copy of the list, since each return moves an icon out of `trans`.
    const std::vector<Node> icons = trans.Children();
    for (const Node icon : icons | std::views::reverse) {
        // A child whose name matches no kind still leaves `trans`; it waits in the pool of kind
        // None. The `true` below matches the temporary pool that AppendIcons takes from.
        const ObjectPoolSingle kind = FindPoolKind(icon.Name()).value_or(ObjectPoolSingle::None);
        ObjectPoolManager::Instance().DisappearObjectToPool(kind, icon, true);
    }
}
