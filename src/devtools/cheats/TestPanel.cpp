/*
 * Turns two gain events into two short columns of text. OnOpenIng subscribes to both, each event
 * goes to its own column through AddLine, and Clear closes the lines that are left.
 */
#include "devtools/cheats/TestPanel.h"

#include "devtools/cheats/TestShowParamView.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"

REGISTER_COMPONENT(TestPanel);

namespace {

constexpr int linesShown = 3;

void AddLine(Node column, const char* label, int gain) {
    PanelMgr& panels = PanelMgr::Instance();
    // With three lines already in the column, the first child is closed before the new line opens,
    // so a fourth gain pushes out the first.
    if (column.ChildCount() >= linesShown) panels.CloseSingle(column.Child(0).Get<SingleViewBase>());
    panels.OpenSingle<TestShowParamView>(column, fmt::format("{}+{}", label, gain));
}

}  // namespace

void TestPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_close, [this] { Close(); });
    EventCenter::AddListener<EventDef::ShowTestDingYue>(WhileOpen(),
                                                        [this](int gain) { AddLine(grid_testDingYue, "订阅", gain); });
    EventCenter::AddListener<EventDef::ShowTestFans>(WhileOpen(),
                                                     [this](int gain) { AddLine(grid_testFans, "粉丝", gain); });
}

void TestPanel::Clear() {
    PanelMgr::Instance().CloseAllSingle(grid_testDingYue);
    PanelMgr::Instance().CloseAllSingle(grid_testFans);
}
