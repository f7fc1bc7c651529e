/*
 * Announces new contract letters and lists the saved ones in the mailbox. LetterNew stores a
 * letter through RoleManager and does not touch the list; OpenLetterList reads the letters from
 * the book data at each call, and UpdateLetter runs it again for a mailbox on show. `mailbox`
 * lasts between openings, while `obj_letterAllObj` is set only while it is shown.
 */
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
    // An unknown kind stores nothing and announces nothing.
    if (!kind) return;
    RoleManager::Instance().AddLetter(*kind, belong, yingzhangIndex);
    MessageText::S->CreatMessage(belong + "发来一条消息");
    AuditionManage::Instance().PlayEffect(AudioEffectType::message);
    EventCenter::Call<EventDef::PushTipOnOpenCellPhoneBtn>("收到了来自" + belong + kind->belong +
                                                           "的邮件！请打开手机查收！");
    Guide::S->GuideCharge(GuideId::Sign);
}

void LetterManerge::OpenLetterList(Node parent) {
    // Built anew only for the first opening or another parent.
    if (!mailbox || mailbox.Parent() != parent) {
        mailbox.Destroy();
        parent.DestroyChildren();
        mailbox = Node::Instantiate(kTemplate, parent);
    }
    Main::TimeFlow = false;
    obj_letterAllObj = mailbox;
    mailbox.SetActive(true);
    mailbox.MoveToFront();
    Scroll(mailbox.Require("LetterScroll")).SetProgress(0);

    // The rows of earlier openings serve again; those beyond the letters hide.
    const Node grid = mailbox.Require("Letters/LetterMask/LetterScroll/grid");
    const auto& letters = RoleDataModel::Instance().GetBookData().letterdata();
    const int count = letters.size();
    // Adds only the rows that are lacking, before the list of children is taken below.
    for (int place = grid.ChildCount(); place < count; ++place) Node::Instantiate(LetterChose::kTemplate, grid);
    const std::vector<Node> rows = grid.Children();
    for (int place = 0; place < static_cast<int>(rows.size()); ++place) {
        rows[place].SetActive(place < count);
        // Turns the order round: with 3 letters and 5 rows, place 0 shows letter 2, place 2 shows
        // letter 0, and places 3 and 4 are hidden. The letter's own index goes to the row, as its
        // red dot is named by it.
        const int index = count - 1 - place;
        if (auto* row = rows[place].Get<LetterChose>(); row && place < count) row->Init(letters[index], index);
    }
}

void LetterManerge::CloseLetterList() {
    mailbox.SetActive(false);
    obj_letterAllObj = {};
}

void LetterManerge::UpdateLetter() {
    // Passing the mailbox's present parent keeps it from being rebuilt, though the list does
    // scroll back to progress 0.
    if (obj_letterAllObj) OpenLetterList(obj_letterAllObj.Parent());
}
