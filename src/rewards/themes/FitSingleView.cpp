/*
 * Draws a book type's name with a row of symbols for its stars, and animates the star gained in an
 * upgrade. Init stores the values and has to come before OnOpenIng, which draws them. The children
 * of the three grids serve as the running count: AddAStar looks at how full each one is to pick
 * the next symbol, and Clear gives the symbols back to their pools.
 */
#include "rewards/themes/FitSingleView.h"

#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/effects/CommonParticleController.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(FitSingleView);

namespace {

constexpr int symbolsPerTier = 9;
constexpr float popScale = 1.5F;
constexpr float popSeconds = 0.3F;

Node TakeTemporary(ObjectPoolSingle pool, const char* path, Node parent) {
    return ObjectPoolManager::Instance().GetObjcectFromPool(pool, path, true, parent);
}

void PopIn(Node symbol, int gamut) {
    // The symbol grows from nothing to one and a half times its size in 0.3 seconds and settles to
    // normal in another 0.3.
    symbol.SetScale(0);
    Tween::Scale(symbol, popScale, popSeconds).OnComplete(symbol, [symbol] { Tween::Scale(symbol, 1, popSeconds); });
    AuditionManage::Instance().PlayEffectWithGamut(AudioEffectType::starAppear, gamut);

    const Node sparkle = TakeTemporary(ObjectPoolSingle::Particle_ShowStar, PathConstant::particle_showStar, symbol);
    sparkle.SetPosition({});
    if (auto* particle = sparkle.Get<CommonParticleController>()) particle->Init(CommonParticleType::ShowStar, false);
}

void ClearTier(Node tier, ObjectPoolSingle pool) {
    // A sparkle that is still playing must not ride into the pool on its symbol.
    for (const Node symbol : tier.Children()) UIUtil::ClearChildren(symbol, ObjectPoolSingle::Particle_ShowStar, true);
    UIUtil::ClearChildren(tier, pool, true);
}

}  // namespace

void FitSingleView::Init(const std::string& name, int stars) {
    theName = name;
    starCount = stars;
}

void FitSingleView::OnOpenIng() {
    // Leftover symbols would be counted by AddAStar and push the new ones into a higher tier.
    Clear();
    txt_name.Set(theName);
    for (int star = 0; star < starCount; ++star) AddAStar();
    obj_plusOne.SetActive(false);
}

void FitSingleView::Clear() {
    ClearTier(trans_grid, ObjectPoolSingle::FitStar);
    ClearTier(trans_higherGrid, ObjectPoolSingle::FitMoon);
    ClearTier(trans_highestGrid, ObjectPoolSingle::FitSun);
}

void FitSingleView::Upgrade(bool isThisUpgrade, int gamut) {
    obj_plusOne.SetActive(isThisUpgrade);
    // This star is added to the grids only; starCount keeps the value from Init.
    if (isThisUpgrade) PopIn(AddAStar(), gamut);
}

Node FitSingleView::AddAStar() {
    // Full tiers stay on show beside the next one. 12 stars give nine stars and three moons, and
    // 20 give nine stars, nine moons and two suns. The last tier has no limit.
    if (trans_grid.ChildCount() < symbolsPerTier) {
        return TakeTemporary(ObjectPoolSingle::FitStar, PathConstant::FitStarPath, trans_grid);
    }
    if (trans_higherGrid.ChildCount() < symbolsPerTier) {
        return TakeTemporary(ObjectPoolSingle::FitMoon, PathConstant::FitMoonPath, trans_higherGrid);
    }
    return TakeTemporary(ObjectPoolSingle::FitSun, PathConstant::FitSunPath, trans_highestGrid);
}
