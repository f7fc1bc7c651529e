/*
 * Opens, registers and closes dialogs, and counts what blocks game time. TakeView draws a view
 * from the pool under a cached scene layer; panels that may exist only once are also registered by
 * class name. Closing runs through the view's own Closed, whose event comes back to
 * RemovePanelFromDic, which drops the entry and ends a question asked above all. Time blocks come
 * from a plain counter and from lifetimes that expire by themselves. Instance also offers the
 * login panel once, when it is owed and the game scene is up.
 */
#include "shell/panels/PanelMgr.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/Stillness.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/ClassName.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/startup/Game.h"
#include "shell/util/PathConstant.h"

namespace {

enum class Login { NotRequired, Owed, Offered };
Login login = Login::NotRequired;

const char* LayerPath(PanelParentType type) {
    switch (type) {
        case PanelParentType::PushTips:
            return "Canvas/Tips";
        case PanelParentType::TopPanel:
            return "TopCanvas/TopPanel";
        case PanelParentType::UploadingPosition:
            return "Canvas/UI2/UploadingPosition";
        case PanelParentType::GMPanel:
            return "TopCanvas/GMPanel";
        default:
            return "Canvas/Panel";
    }
}

bool GameSceneIsUp() {
    return Scene::Name() == Game::gameScene && Scene::Find(LayerPath(PanelParentType::None));
}

template <class View>
void CloseChildren(Node parent) {
    // Walks a copied list, last child first, so a view may leave the parent as it closes without
    // upsetting the loop.
    const std::vector<Node> children = parent.Children();
    for (const Node child : children | std::views::reverse) {
        if (View* view = child.Get<View>()) view->Closed();
    }
}

}  // namespace

PanelParent::PanelParent(PanelParentType layer) : node(PanelMgr::Instance().GetPanelParent(layer)) {}

PanelMgr::PanelMgr() {
    EventCenter::AddListener<EventDef::RemovedPanelFromPanelMgrDic>(
        Lifetime::Forever(), [this](const PanelBase* panel) { RemovePanelFromDic(panel); });
    EventCenter::AddListener<EventDef::ClearPanelMgrDic>(Lifetime::Forever(), [this] { ClearPanelDic(); });
}

PanelMgr& PanelMgr::Instance() {
    static PanelMgr instance;
    if (login == Login::Owed && GameSceneIsUp()) {
        // Set before the panel opens, so that a call to Instance on the way does not open a second
        // one.
        login = Login::Offered;
        instance.OpenLoginPanel();
    }
    return instance;
}

void PanelMgr::RequireLogin() {
    // Moves only forward: once the panel is owed or offered, asking again changes nothing.
    if (login == Login::NotRequired) login = Login::Owed;
}

Node PanelMgr::GetPanelParent(PanelParentType type) {
    Node& layer = panelParentDic[type];
    // A cached layer that went with its scene tests empty and is looked up again.
    if (!layer) layer = Scene::Find(LayerPath(type));
    if (!layer) Log::Error("当前场景找不到该父物体{}", LayerPath(type));
    return layer;
}

Node PanelMgr::GetCanvas() {
    return Scene::Find("Canvas");
}

PooledView* PanelMgr::TakeView(const std::type_info& type, std::optional<ObjectPoolSingle> kind, Node parent,
                               PooledView* (*viewOf)(Node)) {
    if (!parent) return nullptr;
    const std::string name = ClassName(type);
    if (!kind) kind = FindPoolKind(name);
    if (!kind) {
        Log::Defect("no pool kind is named {}: pass its kind", name);
        return nullptr;
    }
    const Node obj =
        ObjectPoolManager::Instance().GetObjcectFromPool(*kind, PathConstant::GetPanelPath(name), false, parent);
    if (!obj) return nullptr;
    obj.SetName(name);
    // The result is used unchecked, so the template must carry the view that viewOf looks for.
    PooledView* view = viewOf(obj);
    view->ObjectType = *kind;
    return view;
}

PanelBase* PanelMgr::FindRegistered(const std::type_info& type) const {
    const auto found = panels.find(ClassName(type));
    // An entry whose panel is destroyed or closed counts as absent, even if it is still in the
    // map.
    return found != panels.end() && found->second && found->second->IsOpen() ? found->second.Get() : nullptr;
}

void PanelMgr::Register(const std::type_info& type, PanelBase* panel) {
    if (panel && !panel->isRepeatable) panels[ClassName(type)] = panel;
}

void PanelMgr::RemovePanelFromDic(const PanelBase* panel) {
    std::erase_if(panels, [panel](const auto& entry) { return entry.second.Get() == panel; });
    if (panel && panel == asking.Get()) EndAskingAboveAll();
}

void PanelMgr::AskAboveAll(PanelBase& question) {
    // Asked again, it stays where it is: a dialog that one of its answers opened stays in front of it.
    if (!question.IsOpen() || (asking.Get() == &question && IsAskingAboveAll())) return;
    // Ends any earlier question first, which lowers its layer before this one is raised.
    EndAskingAboveAll();
    asking = &question;
    askingUse = question.WhileOpen();
    question.node.MoveToFront();
    if (!raisedLayer) {
        raisedLayer = question.node.Parent();
        raisedLayer.Lift(Layer::Question);
    }
    Stillness::Hold(question.node, askingUse);
}

bool PanelMgr::IsAskingAboveAll() const {
    return askingUse.Alive();
}

void PanelMgr::EndAskingAboveAll() {
    Stillness::Release();
    std::exchange(raisedLayer, {}).Lower();
    asking = nullptr;
    askingUse = {};
}

void PanelMgr::ClearPanelDic() {
    // The map is emptied first, since Closed calls back into RemovePanelFromDic, which would
    // otherwise erase from the map under the loop.
    for (const auto& [name, panel] : std::exchange(panels, {})) {
        if (panel) panel->Closed();
    }
}

void PanelMgr::ClosePanel(PanelBase* panel) {
    if (!panel || !panel->IsOpen()) return;
    if (panel->ObjectType != ObjectPoolSingle::FloatWindowPanel) {
        AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    }
    panel->Closed();
}

void PanelMgr::CloseSingle(SingleViewBase* view) {
    if (view && view->IsOpen()) view->Closed();
}

void PanelMgr::CloseAllSingle(Node parent) {
    CloseChildren<SingleViewBase>(parent);
}

void PanelMgr::CloseAllPanel(Node parent) {
    CloseChildren<PanelBase>(parent);
}

int PanelMgr::GetBlockTimeFlowCount() const {
    // With the counter at 1 and three holders, one of them ended, the count is 3.
    return blockTimeFlowPageCount + static_cast<int>(std::ranges::count_if(blockHolders, &Lifetime::Alive));
}

void PanelMgr::BlockTimeFlowWhile(Lifetime holder) {
    // Drops the same holder along with the ended ones, so asking twice counts once.
    std::erase_if(blockHolders, [holder](Lifetime held) { return held == holder || !held.Alive(); });
    blockHolders.push_back(holder);
}

void PanelMgr::AddBlockTimeFlowCount() {
    ++blockTimeFlowPageCount;
}

void PanelMgr::DecreaseBlockTimeFlowCount() {
    // Stops at zero, so an unmatched decrease cannot swallow a later block.
    blockTimeFlowPageCount = std::max(blockTimeFlowPageCount - 1, 0);
}

void PanelMgr::ClearAllPanelBlock() {
    // Open panels stay open but no longer count, until one calls BlockTimeFlowWhile again.
    blockTimeFlowPageCount = 0;
    blockHolders.clear();
}
