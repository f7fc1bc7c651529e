/*
 * Lets the player type or draw a pen name, and turns it into a role once the name is short enough
 * and the agreements are ticked. Start wires all the buttons. A drawn name lands in the same input
 * as a typed one, so both pass the same check in RoleCreat.
 */
#include "writing/hub/PenNameForm.h"

#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/notices/Tongzhi.h"
#include "shell/util/Utf8.h"
#include "writing/hub/CloseCreat.h"
#include "writing/serial/WritingDesk.h"

REGISTER_COMPONENT(PenNameForm);

namespace {

// Measured by Utf8::Length and not in bytes: seven Chinese characters fit, although they take 21
// bytes.
constexpr size_t kLongestName = 7;
constexpr const char* kAgreedKey = "@2";  // 0 for agreed.

}  // namespace

void PenNameForm::Start() {
    AgreeCheckbox.SetOn(true);
    Prefs::SetInt(kAgreedKey, 0);
    Button(Bind("btn_random")).OnClick(this, [this] { RandomName(); });
    Button(Bind("btn_create")).OnClick(this, [this] { RoleCreat(); });
    Button(Bind("btn_close")).OnClick(this, [this] { CloseCreat::CloseSetting(node); });
    BindAgreement("btn_userAgreement", UserServiceAgreement);
    BindAgreement("btn_privacyAgreement", PrivacyAgreement);
}

// An open page covers the form, its close button included.
void PenNameForm::BindAgreement(std::string_view link, Node page) {
    Button(Bind(link)).OnClick(this, [page] { page.SetActive(true); });
    Button(page.Require("btn_closePage")).OnClick(this, [page] {
        AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
        page.SetActive(false);
    });
}

// Sets an upper limit only; an empty name passes.
bool PenNameForm::CheckName(std::string_view name) {
    return Utf8::Length(name) <= kLongestName;
}

void PenNameForm::RandomName() {
    Pname.Set(RoleManager::Instance().RandomPenName());
}

// The name is checked before the tick, so a player who fails both sees only the message about the
// name.
void PenNameForm::RoleCreat() {
    if (!CheckName(Pname.Get())) {
        Tongzhi::S->CreatTongzhi("您的名字太长\n请重新输入");
    } else if (!AgreeCheckbox.IsOn()) {
        Tongzhi::S->CreatTongzhi("需要同意用户和隐私协议\n才能继续游戏");
    } else {
        AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
        // The role is created before the book page is shown, so the page opens with a writer in
        // place.
        Role::S->CreatRole();
        WritingDesk::ShowBookPage();
    }
}
