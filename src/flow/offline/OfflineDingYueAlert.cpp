/*
 * Shows offline earnings in a bubble that Update keeps above the bookcase. Init chooses between
 * stored light, a prompt to connect and an estimate of money. ShowAmount sets initOk, which lets
 * Update refresh the money once a minute and makes a tap open the claim panel. While initOk is
 * false, a tap asks for the server's time instead, accrues the money up to it and sets the alert
 * up again.
 */
#include "flow/offline/OfflineDingYueAlert.h"

#include <algorithm>
#include <array>

#include "flow/mainscreen/MainPanel.h"
#include "flow/offline/OfflineEarnGetPanel.h"
#include "home/state/HouseManage.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/display/UIUtil.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CGameTime.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(OfflineDingYueAlert);

namespace {

constexpr float refreshSeconds = 60;
// The bubble keeps this near the middle of the screen, clear of the side buttons.
constexpr float farthestFromCentre = 180;
// All bookcases are drawn on one canvas; this is how far up it each reaches, from the cartons to the tallest.
constexpr std::array bookcaseHeights = {0.46F, 0.77F, 0.9F, 0.97F};

const RoleData::TimeData& Stored() {
    return RoleDataModel::Instance().GetRoleInfo().timedata();
}

// Whole minutes since the stored stamp, both in seconds: 150 seconds give 2. A device clock set
// back makes this negative, which ShowAmount later raises to 0.
int MinutesAway() {
    const double seconds =
        static_cast<double>(CGameTime::GetTimeStamp()) - static_cast<double>(Stored().lastgetofflinemoneytime());
    return Arithmetic::Truncate(seconds / 60);
}

bool HasBookToEarnFrom() {
    return TheUpdatingBook::Uploading || RoleDataModel::Instance().GetBookData().finishbookdatalist_size() > 0;
}

}  // namespace

void OfflineDingYueAlert::Awake() {
    Button(node).OnClick(this, [this] { OnTap(); });
}

void OfflineDingYueAlert::Init() {
    const int storedLight = Stored().storedofflinelight();
    initOk = false;
    timer = 0;
    bookcase = Scene::Find("Bookcase");
    // Light already stored keeps the bubble even when no book is left to earn from.
    if (!bookcase || (storedLight <= 0 && !HasBookToEarnFrom())) {
        ObjectPoolManager::Instance().DisappearObjectToPool(ObjectPoolSingle::OfflineDingYueAlert, node, true);
        return;
    }

    // Behind the main screen's widgets, but in front of the night's shade.
    node.SetParent(MainPanel::S->node);
    node.SetSiblingIndex(0);
    StandOverBookcase();

    if (storedLight > 0) {
        RefreshOfflineEarnLightShow();
        // The claim panel receives the stored light itself, not the estimate shown in the bubble.
        PanelMgr::Instance().OpenPanel<OfflineEarnGetPanel>(PanelParentType::None, storedLight, true);
    } else if (Stored().lastgetofflinemoneytime() == RoleManager::neverAccrued) {
        // initOk stays false on this path, so Update does not overwrite the prompt and a tap goes
        // to OnTryConnectNet.
        txt_earnVal.Set("点击联网");
    } else {
        RefreshOfflineEarnMoneyShow();
    }
}

void OfflineDingYueAlert::Update() {
    // A move builds a new house, with its bookcase elsewhere.
    if (!bookcase) bookcase = Scene::Find("Bookcase");
    if (bookcase) StandOverBookcase();

    if (!initOk || !RoleDataModel::Instance().RoleInfo) return;
    timer += Frame::Delta();
    if (timer < refreshSeconds) return;
    timer = 0;
    RefreshOfflineEarnMoneyShow();
}

void OfflineDingYueAlert::StandOverBookcase() {
    const auto shelf = bookcase.WorldRect();
    const float x = std::clamp(shelf.Centre().x, -farthestFromCentre, farthestFromCentre);
    // The level is moved up by one, so -1 picks the first height; anything beyond the table uses
    // its nearest end.
    const int model = std::clamp<int>(HouseManage::S->GetBookCaseLevel() + 1, 0, bookcaseHeights.size() - 1);
    // For a shelf from 100 to 300 and level 1, the height is 0.9 and the top 280. A bubble 40 high
    // is then centred at 300, resting its lower edge on the bookcase.
    const float top = shelf.bottom + (shelf.top - shelf.bottom) * bookcaseHeights[model];
    node.SetWorldPosition({x, top + node.Size().y / 2});
}

void OfflineDingYueAlert::OnTap() {
    if (!initOk) return OnTryConnectNet();
    PanelMgr::Instance().OpenPanel<OfflineEarnGetPanel>(PanelParentType::None, curEarnValue, false);
}

void OfflineDingYueAlert::OnTryConnectNet() {
    RoleManager::Instance().SearchTimeStamp(this, [](std::int64_t milliseconds) {
        // The answer comes in milliseconds, while the accrual counts in seconds. It runs before
        // the alert is set up again, so that the alert reads the new balance.
        RoleManager::Instance().AccrueOfflineMoney(milliseconds / 1000);
        RoleManager::Instance().InitOfflineAlert();
    });
}

void OfflineDingYueAlert::RefreshOfflineEarnMoneyShow() {
    const std::int64_t accrued =
        RoleManager::Instance().CalcOffLineMoney(MinutesAway(), Stored().currenttitleofflineparam());
    ShowAmount(Arithmetic::Add(Stored().storedofflinemoney(), accrued));
}

void OfflineDingYueAlert::RefreshOfflineEarnLightShow() {
    const float accrued = RoleManager::Instance().CalcOffLineLight(MinutesAway(), Stored().currenttitleofflineparam());
    // A tenth of the accrued light counts, with ties going to the even number: 25 adds 2 and 35
    // adds 4. The stored part is widened first, so the sum is made in 64 bits.
    ShowAmount(std::int64_t{Stored().storedofflinelight()} + Arithmetic::RoundHalfEven(accrued / 10));
}

void OfflineDingYueAlert::ShowAmount(std::int64_t amount) {
    // The cap is applied first and the floor of 0 last: with a cap of 5000, 7200 becomes 5000 and
    // -30 becomes 0.
    curEarnValue = std::max<std::int64_t>(0, std::min(amount, RoleManager::Instance().OfflineCap()));
    txt_earnVal.Set(UIUtil::ShowBigCount(curEarnValue));
    initOk = true;
}
