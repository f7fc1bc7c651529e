/*
 * Fires a burst of short comments, picked at random from the table rows of one award place.
 * StartFiringBullet gathers the rows and sets the pace; Update then counts the seconds and hands a
 * drawn text to SendBulletText until the burst is over. Each text takes a line from TakeLine and a
 * label from the object pool, and the label goes back to the pool when its flight ends.
 */
#include "career/bullets/BulletScreen.h"

#include "config/DataTable.h"
#include "shell/display/UIUtil.h"
#include "shell/helpers/TextFillers.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(BulletScreen);

namespace {

constexpr float kFiringSeconds = 7;
constexpr float kFlightSeconds = 6;
constexpr float kIntervalJitter = 0.1F;
constexpr int kFontSize = 30;

// With the jitter, first place waits 0.1 to 0.3 seconds between comments, so 7 seconds hold about
// 35 of them; third place, at 0.5 on average, gets about 14.
float MeanInterval(int place) {
    if (place == 1) return 0.2F;
    return place == 2 ? 0.3F : 0.5F;
}

}  // namespace

void BulletScreen::Awake() {
    freeLines = node.Children();
}

void BulletScreen::StartFiringBullet(int awardIndex) {
    _bulletOnLoadedList.clear();
    for (const BulletScreenSetting& row : DataTable::BulletScreenList()) {
        if (row.bulletType == "rewarded" && CommonUtil::ToInt32(row.bulletParticularId) == awardIndex) {
            _bulletOnLoadedList.push_back(row.des);
        }
    }
    durationTimer = 0;
    intervalTime = exceptedIntervalTime = MeanInterval(awardIndex);
    // Update draws from the list without checking it, so a place with no rows must not start a
    // burst.
    isFiring = !_bulletOnLoadedList.empty();
}

void BulletScreen::Update() {
    if (!isFiring) return;
    timer += Frame::Delta();
    durationTimer += Frame::Delta();
    if (timer >= intervalTime) {
        timer = 0;
        intervalTime = exceptedIntervalTime + Random::Range(-kIntervalJitter, kIntervalJitter);
        const int drawn = Random::Range(0, static_cast<int>(_bulletOnLoadedList.size()));
        SendBulletText(_bulletOnLoadedList[drawn], UIUtil::color_whiteTxt, kFontSize);
    }
    if (durationTimer >= kFiringSeconds) isFiring = false;
}

void BulletScreen::SendBulletText(const std::string& text, Color color, int fontSize) {
    const Node line = TakeLine();
    if (!line) return;
    const std::string comment = UIUtil::BulletFitter(text);
    const Text label = ObjectPoolManager::Instance().GetObjcectFromPool(ObjectPoolSingle::BulletText,
                                                                        PathConstant::BulletTextPath, true, line);
    label.Set(comment);
    label.SetColor(color);
    label.SetFontSize(fontSize);
    label.SetWidth(label.PreferredWidth());

    // It is steered by its right end, so a long comment starts further out and flies faster.
    const float halfWidth = node.Size().x / 2;
    label.SetPivot({1, 0.5F});
    label.SetPosition({offsetX + halfWidth + static_cast<float>(fontSize * std::ssize(comment)), 0});
    // The pivot is the right end, so a flight to -halfWidth takes the whole label past the left
    // edge before it is pooled.
    Tween::MoveX(label, -halfWidth, kFlightSeconds).SetEase(Ease::Linear).OnComplete(this, [label] {
        ObjectPoolManager::Instance().DisappearObjectToPool(ObjectPoolSingle::BulletText, label, true);
    });
}

Node BulletScreen::TakeLine() {
    if (freeLines.empty()) return {};
    const Node line = freeLines[Random::Range(0, static_cast<int>(freeLines.size()))];
    std::erase(freeLines, line);
    busyLines.push_back(line);
    // With a limit of 2 and three lines, the third comment makes busyLines 3 long, so the first
    // comment's line is free again. A line is released by this count, not by the end of a flight.
    if (std::ssize(busyLines) > busyLineIndexListMaxCount) {
        freeLines.push_back(busyLines.front());
        busyLines.pop_front();
    }
    return line;
}
