/*
 * Shows a line its caller has already formatted, such as "粉丝+5".
 */
#include "devtools/cheats/TestShowParamView.h"

REGISTER_COMPONENT(TestShowParamView);

void TestShowParamView::Init(const std::string& line) {
    txt.Set(line);
}
