/*
 * Gathers the writer's totals as nine texts and reveals them line by line on the screen. Totals
 * and JiangNum are static and build their texts from the game's records, so they work without an
 * open scene. Start pairs the texts with the child nodes by position, so the order in Totals must
 * match the order of the lines in the scene. Closing leaves a notice from the editor.
 */
#include "career/summary/E_Tv.h"

#include "career/finished/FinshBook.h"
#include "flow/clock/Main.h"
#include "platform/ads/ADController.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/notices/EventMake.h"
#include "writing/serial/TheUpdateingBookItem.h"

REGISTER_COMPONENT(E_Tv);

namespace {

constexpr std::int64_t kBoxOfficePerShare = 20;  // The writer's income from a film is a twentieth of its takings.

}  // namespace

std::array<std::string, E_Tv::kLines> E_Tv::Totals() {
    const auto& finished = RoleDataModel::Instance().GetBookData().finishbookdatalist();
    std::int64_t print = 0;
    std::int64_t film = 0;
    for (const RoleData::FinishBookData& book : finished) {
        // The income list of a book can be shorter than the slot asked for, so its size is checked
        // first; a missing slot adds nothing.
        if (book.shourus_size() > IncomeSlot::kPrint) print += book.shourus(IncomeSlot::kPrint);
        if (book.shourus_size() > IncomeSlot::kMovie) film += book.shourus(IncomeSlot::kMovie);
    }
    const std::vector<ShowBookData> best = RoleManager::Instance().GetBestFuFeiBook();
    // The film sum is income, so it is multiplied back into takings: 1500 earned shows as 30000.
    return {Role::Name,
            CommonUtil::GetRoleTitleNameByFansNum(Role::Fans),
            UIUtil::ShowBigCount(static_cast<std::int64_t>(Role::Fans)),
            UIUtil::ShowBigCount(Main::Money()),
            std::to_string(finished.size()),
            best.empty() ? "没有代表作" : "《" + best.front().name + "》",
            std::to_string(Role::JiangCount()),
            UIUtil::ShowBigCount(print),
            UIUtil::ShowBigCount(kBoxOfficePerShare * film)};
}

// Adds up the awards of the books in FinshBook, a different source from the Role::JiangCount that
// Totals shows.
std::string E_Tv::JiangNum() {
    int awards = 0;
    for (const FinshedBooks& book : FinshBook::S->F_books) awards += book.Award;
    return std::to_string(awards);
}

void E_Tv::Start() {
    const std::array<std::string, kLines> totals = Totals();
    const std::vector<Node> messages = msgTrans.Children();
    // Stops at the shorter of the two lists, so a scene with fewer lines drops the last totals.
    for (size_t i = 0; i < std::min(messages.size(), totals.size()); ++i) {
        const Node line = messages[i];
        Text(line.Require("txt_value")).Set(totals[i]);
        line.SetScale(0);
        // Each line starts a quarter of a second after the one before; the ninth starts at 2
        // seconds and is full size at 2.3.
        Tween::Scale(line, 1, 0.3F).SetDelay(0.25F * static_cast<float>(i)).SetEase(Ease::OutBack);
    }
    confetti.Play();
    btn_close.OnClick(this, [this] { CloseEvent(); });
}

void E_Tv::CloseEvent() {
    // A second tap would otherwise send the notice twice.
    if (closed) return;
    closed = true;
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    node.Destroy();
    EventMake::S->CreatTongzhi(EventMake::Pages{"您的高分已经记录下来了。", "您可以继续游戏，但是分数不再保存。"}, {},
                               EventIndex::none, false, {}, NPCType::bianji);
    ADController::S->HideBannerAD();
    E_Base::CloseEvent();
}
