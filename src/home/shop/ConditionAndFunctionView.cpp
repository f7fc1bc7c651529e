/*
 * Splits a text at "|" and opens one view per part in the grid, with a flag on its node that tells
 * conditions from functions.
 */
#include "home/shop/ConditionAndFunctionView.h"

#include "shell/panels/PanelMgr.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(ConditionAndFunctionView);

void ConditionAndFunctionView::AddLines(Node grid, const std::string& lines, Kind kind) {
    // An empty text leaves the grid as it is.
    if (lines.empty()) return;
    for (const std::string& line : Utf8::Split(lines, '|')) {
        PanelMgr::Instance().OpenSingle<ConditionAndFunctionView>(grid, line, kind);
    }
}

void ConditionAndFunctionView::Init(const std::string& line, Kind kind) {
    txt_conditionAndFunction.Set(line);
    node.SetFlag("condition", kind == Kind::Condition);
}
