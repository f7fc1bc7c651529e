#pragma once

#include "shell/panels/SingleViewBase.h"

// One line of the statistics overlay.
class TestShowParamView : public SingleViewBase {
public:
    void Init(const std::string& line);

private:
    Text txt = Bind("txt");
};
