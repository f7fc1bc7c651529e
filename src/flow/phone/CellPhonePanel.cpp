#include "flow/phone/CellPhonePanel.h"

REGISTER_COMPONENT(CellPhonePanel);

void CellPhonePanel::Init(CellPhoneOpenType, const std::string&) {
    engine::NotBuilt();
}
