#pragma once

#include <string>

#include "shell/panels/SingleViewBase.h"

// A line of a purchase dialog: something that the goods require, or something that they give.
class ConditionAndFunctionView : public SingleViewBase {
public:
    enum class Kind { Condition, Function };

    // Appends a line for each part of a text joined by "|".
    static void AddLines(Node grid, const std::string& lines, Kind kind);

    void Init(const std::string& line, Kind kind);

private:
    Text txt_conditionAndFunction = Bind("txt_conditionAndFunction");
};
