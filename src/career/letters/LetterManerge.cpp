#include "career/letters/LetterManerge.h"

#include "career/letters/LetterChose.h"
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/notices/MessageText.h"

REGISTER_COMPONENT(LetterManerge);

std::string LetterManerge::FullSender(const RoleData::letterData& letter) {
    const LetterSetting* kind = DataTable::FindLetterSetting(letter.settingid());
    return letter.belong() + (kind ? kind->belong : "");
}

void LetterManerge::Awake() {
    S = this;
}

void LetterManerge::LetterNew(int letterId, const std::string& belong, int yingzhangIndex) {
    const LetterSetting* kind = DataTable::FindLetterSetting(letterId);
    if (!kind) return;
    RoleManager::Instance().AddLetter(*kind, belong, yingzhangIndex);
    MessageText::S->CreatMessage(belong + "发来一条消息");
    AuditionManage::Instance().PlayEffect(AudioEffectType::message);
    EventCenter::Call<EventDef::PushTipOnOpenCellPhoneBtn>("收到了来自" + belong + kind->belong +
                                                           "的邮件！请打开手机查收！");
    Guide::S->GuideCharge(GuideId::Sign);
}

void LetterManerge::OpenLetterList(Node parent) {
    parent.DestroyChildren();
    Main::TimeFlow = false;
    obj_letterAllObj = Node::Instantiate(kTemplate, parent);
    const Node grid = obj_letterAllObj.Require("Letters/LetterMask/LetterScroll/grid");
    const auto& letters = RoleDataModel::Instance().GetBookData().letterdata();
    for (int index = letters.size() - 1; index >= 0; --index) {
        if (auto* row = Node::Instantiate(LetterChose::kTemplate, grid).Get<LetterChose>())
            row->Init(letters[index], index);
    }
}

void LetterManerge::UpdateLetter() {
    if (obj_letterAllObj) OpenLetterList(obj_letterAllObj.Parent());
}
