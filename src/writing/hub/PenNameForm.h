#pragma once

#include <string_view>

#include "engine/Engine.h"

// The short way to make a writer: a pen name, and a tick under the two agreements.
class PenNameForm : public Component {
public:
    static constexpr const char* kTemplate = "Windows/PenName/RoleCreat";

    void Start() override;

    static bool CheckName(std::string_view name);

private:
    void BindAgreement(std::string_view link, Node page);
    void RandomName();
    void RoleCreat();

    Input Pname = Bind("Pname");
    Toggle AgreeCheckbox = Bind("AgreeCheckbox");
    Node UserServiceAgreement = Bind("UserServiceAgreement");
    Node PrivacyAgreement = Bind("PrivacyAgreement");
};
