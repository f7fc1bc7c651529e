// The advertisements on the walls.

#include "home/state/HouseManage.h"
#include "platform/online/VersionManage.h"
#include "platform/posters/AdPostPanel.h"
#include "platform/posters/PosterCache.h"
#include "platform/services/Links.h"
#include "platform/services/Settings.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"

// Sets up both wall advertisements for a newly built house, from addresses kept in the
// preferences. In censored mode both are hidden and nothing is wired or loaded.
void HouseManage::PlacePosters() {
    const bool allowed = !Game::Instance().censored;
    const Button btn_post = HouseIns.Require("btn_post");
    const Button btn_propaganda = HouseIns.Find("btn_propaganda");  // Only the basement has the board.
    const std::string posterUrl = Prefs::GetString(VersionManage::smallPostKey);
    const std::string promotionUrl = Prefs::GetString(VersionManage::smallPropagandaKey);
    btn_post.SetActive(allowed);
    // Without an address the board is hidden, whereas the small poster stays and keeps its default
    // picture.
    btn_propaganda.SetActive(allowed && !promotionUrl.empty());
    if (!allowed) return;

    btn_post.OnClick(this, [] { ShowPost(AdPostPanel::poster); });
    btn_propaganda.OnClick(this, [] { ShowPost(AdPostPanel::promotion); });
    // The site link hangs under the poster button and is created only when a download page is
    // configured, as its click builds the address from that.
    if (!Settings::Current().hosts.downloadPage.empty()) {
        Button(Node::Instantiate("House/SiteLink", btn_post)).OnClick(this, ShowMorvaleUrl);
    }
    if (btn_propaganda) ShowPoster(Node(btn_propaganda), promotionUrl, "没有获取到广告的信息，被隐藏");
    ShowPoster(Node(btn_post), posterUrl, "没有获取到小海报的信息，显示默认图片");
    // Set after both pictures have been requested; earlier, the first house would also take the
    // cache branch of ShowPoster. A censored build of the house returns above and leaves it unset.
    postInited = true;
}

// Only the first house of a run asks the network; later ones make do with the cache.
void HouseManage::ShowPoster(Image image, const std::string& url, const char* logWithoutUrl) {
    if (url.empty()) {
        Log::Info("{}", logWithoutUrl);
    } else if (postInited) {
        PosterCache::ShowCached(url, image);
    } else {
        PosterCache::Show(this, url, image);
    }
}

void HouseManage::ShowPost(int index) {
    // The address is read again at the click, not taken from when the house was built. A promotion
    // without one gets a short notice, and an index that is neither type does nothing.
    if (index == AdPostPanel::promotion && Prefs::GetString(VersionManage::smallPropagandaKey).empty()) {
        PanelMgr::Instance().OpenFloatWindow("未能获取广告信息。");
    } else if (index == AdPostPanel::poster || index == AdPostPanel::promotion) {
        PanelMgr::Instance().OpenPanel<AdPostPanel>(PanelParentType::None, index);
    }
}

void HouseManage::ShowMorvaleUrl() {
    Links::Open(Settings::Current().hosts.downloadPage + "/api/recordDownload");
    // The page opens on each click, but the achievement counts once: the flag set below is kept in
    // the achievement data and ends later calls here.
    if (RoleDataModel::Instance().GetAchievementData().iffirstgotnopropaganda()) return;
    AchievementManager::Instance().ChangeProcess(TaskType::ClickedPropaganda);
    RoleDataModel::Instance().GetAchievementData().set_iffirstgotnopropaganda(true);
}
