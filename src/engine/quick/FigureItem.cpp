#include "engine/quick/FigureItem.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/quick/Stage.h"
#include "engine/quick/SteppedItems.h"
#include "engine/scene/Stillness.h"

namespace engine {
namespace {

// Figures are posed at film rate: half the drawing of the frame rate, and no less lively.
constexpr double posesPerSecond = 30;

SteppedItems<FigureItem> figures;
// The time that the figures have been stepped, on which the slow ones keep their beat.
double beatClock = 0;

}  // namespace

FigureItem::FigureItem(QQuickItem* parent) : QQuickItem(parent) {
    figures.Add(this);
}

void FigureItem::StepAll(float seconds) {
    beatClock += seconds;
    figures.ForEachVisible([seconds](FigureItem& figure) { figure.Step(Stillness::IsStill(&figure) ? 0 : seconds); });
}

void FigureItem::PresentAll() {
    figures.ForEachVisible([](FigureItem& figure) { figure.Present(); });
}

void FigureItem::SetSource(const QString& path) {
    const bool changed = path != source;
    source = path;
    if (!isComponentComplete()) return;
    if (changed) LoadGuest();
    Stop();
    const auto* inner = qobject_cast<FigureItem*>(guest.get());
    const QString first = autoplay.isEmpty() && inner ? inner->autoplay : autoplay;
    if (!first.isEmpty() && (guest || Duration(first) >= 0)) Queue(first, true);
    Q_EMIT setUpChanged();
}

void FigureItem::componentComplete() {
    QQuickItem::componentComplete();
    LoadGuest();
    SetSource(source);
}

void FigureItem::LoadGuest() {
    guest = source.isEmpty() ? nullptr : Stage::Instance().Build(source.toStdString(), this);
    if (!guest) return;
    if (auto* inner = qobject_cast<FigureItem*>(guest.get())) inner->Stop();
    guest->setZ(-1);
    setImplicitSize(guest->width(), guest->height());
    FitGuest();
}

void FigureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (guest) FitGuest();
}

void FigureItem::FitGuest() {
    if (guest->size().isEmpty()) return;
    guest->setTransformOrigin(Center);
    guest->setScale(std::min(width() / guest->width(), height() / guest->height()));
    guest->setPosition({(width() - guest->width()) / 2, (height() - guest->height()) / 2});
}

QObject* FigureItem::FindClip(const QString& clip) const {
    if (const auto* inner = qobject_cast<FigureItem*>(guest.get())) return inner->FindClip(clip);
    for (QObject* child : children()) {
        if (child->inherits("QQuickTimeline") && child->property("name") == clip) return child;
    }
    return nullptr;
}

double FigureItem::PoseRate() const {
    const auto* inner = qobject_cast<FigureItem*>(guest.get());
    const qreal own = poses > 0 || !inner ? poses : inner->poses;
    return own > 0 ? std::min<double>(own, posesPerSecond) : posesPerSecond;
}

// A slow figure begins on the last beat, as though it had started then.
double FigureItem::StartTime() const {
    const double rate = PoseRate();
    return rate < posesPerSecond ? beatClock - std::floor(beatClock * rate) / rate : 0;
}

double FigureItem::Duration(const QString& clip) const {
    const QObject* timeline = FindClip(clip);
    return timeline ? timeline->property("duration").toDouble() : -1;
}

void FigureItem::Queue(const QString& clip, bool loop, double delay) {
    QObject* timeline = FindClip(clip);
    // A missing clip still completes, so that nothing waits for it for ever.
    if (!timeline) Log::Defect("figure {} has no clip {}", (objectName() + source).toStdString(), clip.toStdString());
    // An ended clip gives way at once, unless the wait counted from its start is not over yet.
    if (!queue.empty() && queue.front().finished && (delay <= 0 || queue.front().elapsed >= delay)) Stop();
    if (queue.empty() && PoseRate() < posesPerSecond) time = StartTime();
    if (delay > 0 && !queue.empty()) queue.back().givesWayAt = delay;
    queue.push_back({clip, timeline, std::max(Duration(clip), 0.001), loop});
}

void FigureItem::Stop() {
    queue.clear();
    time = 0;
}

void FigureItem::OnComplete(Lifetime owner, Action action) {
    if (!queue.empty()) queue.back().completed.Add(owner, std::move(action));
}

void FigureItem::Step(float seconds) {
    if (queue.empty()) return;
    Entry& current = queue.front();
    const double step = seconds * speed;
    current.elapsed += step;
    // A clip queued with a wait starts by the clock, cutting short or holding the one before it.
    const bool timed = queue.size() > 1 && current.givesWayAt >= 0;
    if (timed && current.elapsed >= current.givesWayAt) {
        queue.pop_front();
        time = StartTime();
        return;
    }
    if (current.finished) return;
    time += step;
    if (time < current.duration) return;

    const Signal<> completed = current.completed;
    if (queue.size() > 1 && !timed) {
        queue.pop_front();
        time = StartTime();
    } else if (current.loop) {
        time = std::fmod(time, current.duration);
    } else {
        current.finished = true;
    }
    completed.Emit();
}

void FigureItem::Present() {
    QObject* timeline = queue.empty() ? nullptr : queue.front().timeline.data();
    if (posedBy && posedBy != timeline) posedBy->setProperty("enabled", false);
    posedBy = timeline;
    if (!timeline) return;
    const Entry& current = queue.front();
    const double rate = PoseRate();
    const double shown = current.finished ? current.duration : std::floor(time * rate) / rate;
    timeline->setProperty("currentFrame", shown * 1000);
    timeline->setProperty("enabled", true);
}

}  // namespace engine
