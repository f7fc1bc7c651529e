#pragma once

#include <QColor>

#include "engine/quick/RasterItem.h"

namespace engine {

// An SVG picture by resource path: at its own size, fitted into the item, stretched over it, or cut in nine with
// corners of `slice` units.
class SpriteItem : public engine::RasterItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SvgPicture)
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY lookChanged)
    Q_PROPERTY(bool grey MEMBER grey NOTIFY lookChanged)
    Q_PROPERTY(bool mirror MEMBER mirror NOTIFY lookChanged)
    Q_PROPERTY(bool stretch MEMBER stretch NOTIFY lookChanged)
    Q_PROPERTY(qreal slice MEMBER slice NOTIFY lookChanged)
    Q_PROPERTY(qreal fill MEMBER fill NOTIFY lookChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode NOTIFY lookChanged)
    Q_PROPERTY(bool shine READ Shine WRITE SetShine NOTIFY lookChanged)

public:
    enum FillMode { FromLeft, FromRight, FromBottom, FromTop, Clockwise };
    Q_ENUM(FillMode)

    explicit SpriteItem(QQuickItem* parent = nullptr);
    ~SpriteItem() override;

    // The size of a packaged picture; invalid when there is none.
    static QSizeF NativeSize(const QString& path);
    // Moves the light of the shining sprites on, before a frame is drawn.
    static void PresentAll();

    QString Source() const { return source; }
    void SetSource(const QString& path);
    void SetBitmap(const QImage& picture);
    bool Shine() const { return shine; }
    void SetShine(bool on);

Q_SIGNALS:
    void sourceChanged();
    void lookChanged();

protected:
    QRectF PaintedRect() const override;
    QRectF ShownPart() const override;
    QString LookKey() const override;
    QImage Render(QSize pixels, QSizeF units) const override;

private:
    QImage RenderSource(QSize pixels) const;
    QImage RenderSliced(QSize pixels, QSizeF units) const;

    QString source;
    QImage bitmap;
    QSizeF native;
    QColor tint = Qt::white;
    bool grey = false;
    bool mirror = false;
    bool stretch = false;
    bool shine = false;
    qreal slice = 0;
    qreal fill = 1;
    FillMode fillMode = FromLeft;
};

}  // namespace engine
