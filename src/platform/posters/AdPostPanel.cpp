/*
 * Shows one of two kinds of picture at full size and opens the link that belongs to it. The kind
 * must be set through Init before the panel opens, because the opening step picks the texts, the
 * picture and the link from it. A default picture and link are put in place first and give way
 * only once the fetched picture is shown.
 */
#include "platform/posters/AdPostPanel.h"

#include "config/DataTable.h"
#include "platform/online/VersionManage.h"
#include "platform/posters/PosterCache.h"
#include "platform/services/Links.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(AdPostPanel);

void AdPostPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    AddBtnListener(btn_emptyClose, [this] { Close(); });
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_gotoUrl, [this] { GotoUrl(); });

    img_post.SetSprite(PathConstant::fullAdPostPath);
    const PushUrlSetting* defaultLink = DataTable::GetPushUrlByPostShowTypeAndGameChannel(0, 0);
    // The table may have no such row; the link is then empty and GotoUrl logs an error instead of
    // opening it.
    gotoUrl = defaultLink ? defaultLink->gotoUrl : "";

    if (postTypeIndex == poster) {
        txt_goto.Set("前往预约");
        txt_GotAward.Set("完成预约即可领取彩蛋奖励");
        const std::string url = Prefs::GetString(VersionManage::bigPostKey);
        if (url.empty()) return Log::Info("没有获取到小海报的信息，显示默认图片");
        ShowPicture(url, VersionManage::postLinkKey);
    } else if (postTypeIndex == promotion) {
        txt_goto.Set("前往下载");
        txt_GotAward.Set("兑换口令即可领取彩蛋奖励");
        const std::string url = Prefs::GetString(VersionManage::bigPropagandaKey);
        // Unlike the poster, which keeps the default picture without an address, a promotion
        // without one closes the panel.
        if (!url.empty()) return ShowPicture(url, VersionManage::propagandaLinkKey);
        Log::Info("没有获取到广告宣传图的信息，直接关闭");
        Close();
    }
}

void AdPostPanel::ShowPicture(const std::string& url, const char* linkKey) {
    // The stored link replaces the default only when the picture appears, so picture and link
    // change together; after a failed download both defaults stay.
    PosterCache::Show(WhileOpen(), url, img_post, [this, linkKey] { gotoUrl = Prefs::GetString(linkKey); });
}

void AdPostPanel::GotoUrl() {
    if (gotoUrl.empty()) {
        Log::Error("后台链接为空，或者并未获取到后台链接");
    } else {
        Links::Open(gotoUrl);
    }

    RoleData::AchievementData& statistics = RoleDataModel::Instance().GetAchievementData();
    // Each kind has its own flag in the saved statistics, so its achievement advances on the first
    // click and not again.
    if (postTypeIndex == poster && !statistics.iffirstgotnoad()) {
        AchievementManager::Instance().ChangeProcess(TaskType::ClickedPost);
        statistics.set_iffirstgotnoad(true);
    } else if (postTypeIndex == promotion && !statistics.iffirstgotnopropaganda()) {
        AchievementManager::Instance().ChangeProcess(TaskType::ClickedPropaganda);
        statistics.set_iffirstgotnopropaganda(true);
    }
}
