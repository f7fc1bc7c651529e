#include "shell/panels/PanelBase.h"

#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/ClassName.h"
#include "shell/panels/PanelMgr.h"

namespace {

// Looks two levels down and no further, since a deeper node of that name belongs to some part of the dialog.
Node FindContent(Node root) {
    constexpr const char* name = "trans_content";
    if (const Node content = root.Find(name)) return content;
    for (const Node child : root.Children()) {
        if (const Node content = child.Find(name)) return content;
    }
    return {};
}

}  // namespace

PanelBase::PanelBase() : trans_content(FindContent(node)) {}

void PanelBase::OnOpenIng() {
    if (trans_content) UIUtil::PanelScale(trans_content, tanChuangStyle);
}

void PanelBase::Close() {
    PanelMgr::Instance().ClosePanel(this);
}

void PanelBase::Closed() {
    if (!IsOpen()) return;
    if (blockedUse.Alive()) Log::Info("{}取消时停", ClassName(typeid(*this)));
    EndUse();
    RemoveBtnClick();
    EventCenter::Call<EventDef::RemovedPanelFromPanelMgrDic>(this);
    // A dialog whose closing step fails must still leave the screen.
    engine::Shielded([this] { OnCloseIng(); });
    HideObj();
}

void PanelBase::OpenInPlace() {
    BeginUse();
    node.SetActive(true);
    OnOpenIng();
}

void PanelBase::BlockTimeFlow() {
    if (!blockedUse.Alive()) Log::Info("{}调用时停", ClassName(typeid(*this)));
    blockedUse = WhileOpen();
    PanelMgr::Instance().BlockTimeFlowWhile(blockedUse);
}

void PanelBase::RunThenClose(Action callback) {
    // The callback may close this dialog and open the same object again, for another purpose.
    const Lifetime use = WhileOpen();
    if (callback) engine::Shielded(callback);
    if (use.Alive()) Close();
}
