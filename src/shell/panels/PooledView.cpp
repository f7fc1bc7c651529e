/*
 * Ties a view's buttons, handlers and tweens to one use of its pooled object. The use itself is
 * kept by the PooledObject on the same node, so the view and the pool agree on when it ends.
 */
#include "shell/panels/PooledView.h"

#include <algorithm>

#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/pools/PooledObject.h"

// A node that never came from a pool gets its PooledObject here; that starts in use, so such a
// view counts as open until it is closed.
Lifetime PooledView::WhileOpen() const {
    return node ? node.GetOrAdd<PooledObject>()->Use() : Lifetime();
}

void PooledView::BeginUse() {
    if (node) node.GetOrAdd<PooledObject>()->BeginUse();
}

void PooledView::EndUse() {
    if (node) node.GetOrAdd<PooledObject>()->EndUse();
    Tween::KillAll(this);
}

void PooledView::AddBtnListener(Button btn, Action listener, bool changeScale) {
    // An object that went straight back to its pool, without closing, still lists the buttons of that use.
    std::erase_if(boundButtons, [](const BoundButton& bound) { return !bound.use.Alive() || !bound.button; });
    if (std::ranges::any_of(boundButtons, [&](const BoundButton& bound) { return bound.button == btn; })) return;

    const Lifetime use = WhileOpen();
    btn.OnClick(use, [btn, use, changeScale, listener = std::move(listener)] {
        if (listener) listener();
        // The listener may have closed the view, which resets its scales and returns it to the
        // pool. The press effect must not start after that, while the sound still plays.
        if (changeScale && use.Alive()) UIUtil::BtnScale(btn);
        AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    });
    boundButtons.push_back({btn, use});
}

void PooledView::RemoveBtnClick() {
    for (const BoundButton& bound : boundButtons) bound.button.RemoveAllListeners();
    boundButtons.clear();
}

void PooledView::HideObj() {
    if (!node) return;
    const PooledObject& pooled = *node.GetOrAdd<PooledObject>();
    // ObjectType changes only the kind; normal or temporary still follows where the object was
    // made. When both kinds are None there is no pool to go to.
    const ObjectPoolSingle kind = ObjectType == ObjectPoolSingle::None ? pooled.homeKind : ObjectType;
    if (kind == ObjectPoolSingle::None) {
        node.SetActive(false);
    } else {
        ObjectPoolManager::Instance().DisappearObjectToPool(kind, node, pooled.homeIsTemp);
    }
}
