#pragma once

#include <QPointer>
#include <QQuickItem>
#include <deque>

#include "engine/core/Signal.h"

namespace engine {

// A tree of parts with Clip timelines among its children, or the host of another such template (`source`).
// Stepping only counts time; the parts are posed when a frame is drawn, 30 times a second unless `poses` says fewer.
// A figure that idles on a still screen poses a few times a second, since each pose costs a frame drawn anew: such
// slow figures pose on a shared beat, so that those with equal rates change in one frame.
class FigureItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Figure)
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY setUpChanged)
    Q_PROPERTY(QString autoplay MEMBER autoplay NOTIFY setUpChanged)
    Q_PROPERTY(qreal speed MEMBER speed NOTIFY setUpChanged)
    Q_PROPERTY(qreal poses MEMBER poses NOTIFY setUpChanged)

public:
    explicit FigureItem(QQuickItem* parent = nullptr);

    static void StepAll(float seconds);
    static void PresentAll();

    QString Source() const { return source; }
    void SetSource(const QString& path);

    void Queue(const QString& clip, bool loop, double delay = 0);
    void Stop();
    void Seek(double seconds) {
        time = seconds;
        if (!queue.empty()) queue.front().elapsed = seconds;
    }
    QString CurrentClip() const { return queue.empty() ? QString() : queue.front().name; }
    // Negative for a clip the figure lacks.
    double Duration(const QString& clip) const;
    void OnComplete(Lifetime owner, Action action);

    qreal speed = 1;
    qreal poses = 0;  // A second; none for the usual rate.

Q_SIGNALS:
    void setUpChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    struct Entry {
        QString name;
        QPointer<QObject> timeline;
        double duration;
        bool loop;
        bool finished = false;
        double elapsed = 0;      // Seconds since it began, all its rounds together.
        double givesWayAt = -1;  // The next clip starts when it has run this long, rather than at its end.
        Signal<> completed;
    };

    QObject* FindClip(const QString& clip) const;
    double PoseRate() const;
    double StartTime() const;
    void LoadGuest();
    void FitGuest();
    void Step(float seconds);
    void Present();

    QString source;
    QString autoplay;
    std::unique_ptr<QQuickItem> guest;
    std::deque<Entry> queue;
    double time = 0;
    QPointer<QObject> posedBy;
};

}  // namespace engine
