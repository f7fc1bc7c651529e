/*
 * Fills a mailbox row from a letter and answers its tap. The row keeps its own copy of the letter,
 * so a tap judges the status as it was at the last Init.
 */
#include "career/letters/LetterChose.h"

#include "career/letters/Hetong.h"
#include "career/letters/LetterManerge.h"
#include "records/RecordEnums.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/panels/PanelMgr.h"
#include "shell/redpoints/RedPointManager.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(LetterChose);

void LetterChose::Awake() {
    btn.OnClick(this, [this] { MakerHT(); });
}

void LetterChose::Init(const RoleData::letterData& letter, int index) {
    letterData = letter;
    const std::string sender = LetterManerge::FullSender(letter);
    RedPointManager::Instance().SetRedPointUI(obj_redPoint, RedPointType::SingleLetter, index);
    node.SetNumber("status", letter.status());
    txt_letterTitle.Set(sender);
    txt_writerName.Set(Role::Name);
    // Without a running serial there is no book to offer a contract for, so the row reads as
    // expired.
    txt_content.Set(TheUpdatingBook::Running()
                        ? Role::Name + "老师，您好：\n这里是" + sender + "我们注意到老师您的......"
                        : "信件已过期。");
    txt_time.Set(letter.timestr());
}

void LetterChose::MakerHT() const {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    // Set before CreatHetong, which reads it; it is replaced even when the paper does not open.
    Hetong::S->Letter = letterData;
    const auto status = static_cast<LetterStatus>(letterData.status());
    if (status == LetterStatus::UnSign && TheUpdatingBook::Running()) return Hetong::S->CreatHetong();
    // An unsigned letter gets here too when no serial runs, and is then reported as lapsed.
    PanelMgr::Instance().OpenFloatWindow(status == LetterStatus::Signed ? "该合同已签约" : "该合同已过期");
}
