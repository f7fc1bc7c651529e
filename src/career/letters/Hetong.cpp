/*
 * Puts up the contract paper for the letter in hand and plays its signature. Whoever opens the
 * paper fills `Letter` first, since CreatHetong takes the title, seal and sender from it. From
 * then on Update drives the pen frame by frame for as long as the pen is active.
 */
#include "career/letters/Hetong.h"

#include <numbers>

#include "career/letters/LetterManerge.h"
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "rules/role/Role.h"
#include "shell/display/UIUtil.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/PathConstant.h"
#include "writing/hub/CloseCreat.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(Hetong);

namespace {

constexpr float signingSeconds = 2;
// The pen goes back and forth over the signature line.
constexpr float penStrokes = 4;
constexpr float penReach = 70;

}  // namespace

void Hetong::Awake() {
    S = this;
}

void Hetong::CreatHetong() {
    const LetterSetting* kind = Letter ? DataTable::FindLetterSetting(Letter->settingid()) : nullptr;
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    // A letter without a known kind, no running serial, or a paper already open ends the call
    // before any state changes.
    if (!kind || !book || hk) return;

    Main::TimeFlow = false;
    Sign = false;
    hk = Node::Instantiate(kTemplate, PanelMgr::Instance().GetPanelParent(PanelParentType::None));
    PanelMgr::Instance().BlockTimeFlowWhile(hk);
    UIUtil::PanelScale(hk.Require("Paper1"));
    Pen = hk.Require("Paper1/Pen");
    tip = hk.Require("Paper1/tip");
    SignName = hk.Require("Paper1/PenSign1");
    Button(hk.Require("btn_sign")).OnClick(hk, CloseCreat::Sign);
    Button(hk.Require("btn_close")).OnClick(hk, CloseCreat::CloseHetong);

    ShowSeal(Letter->yinzhangindex());
    Text(hk.Require("Paper1/hetong")).Set(kind->title);
    Text(hk.Require("Paper1/Text1"))
        .Set(fmt::format("{}老师，您好：\n　　这里是{}，我们注意到老师您的作品《{}》{}", Role::Name,
                         LetterManerge::FullSender(*Letter), book->Name, kind->content));
    Text(hk.Require("Paper1/Text2")).Set(Letter->belong());
    SignName.Set(Role::Name);
    // The name is there from the start but invisible, because its alpha is also the progress of
    // the signature.
    SignName.SetAlpha(0);
}

void Hetong::ShowSeal(int siteId) const {
    // Both kNoSeal and a site without a table row hide the seal.
    const BookNetSetting* site = siteId == LetterManerge::kNoSeal ? nullptr : DataTable::FindBookNet(siteId);
    hk.Require("Paper1/yingzhang").SetActive(site != nullptr);
    if (site) Image(hk.Require("img_yinzhang")).SetSprite(PathConstant::yinzhangPath + site->yinzhangIconName);
}

void Hetong::Update() {
    if (Pen.IsActive()) SignProcess();
}

void Hetong::SignProcess() {
    // No timer is kept: the name's alpha rises from 0 to 1 over two seconds, whatever the frame
    // rate, and is capped at 1.
    const float written = std::min(1.0F, SignName.Alpha() + Frame::Delta() / signingSeconds);
    // Four full swings between -1 and 1, which put the pen up to 70 to either side of the name. It
    // starts and ends at the left.
    const float stroke = -std::cos(written * penStrokes * 2 * std::numbers::pi_v<float>);
    SignName.SetAlpha(written);
    Pen.SetPosition(SignName.Position() + Vec2{stroke * penReach, 0});
    if (written >= 1) Pen.SetActive(false);
}
