/*
 * Draws an SVG file or a given bitmap through the hooks of RasterItem. SetSource and SetBitmap
 * replace one another and set the native size, from which PaintedRect works out the place. Render
 * then paints the picture at the pixel size asked for and applies mirroring, colour, sector and
 * shine in turn. Straight fills leave the picture whole and only narrow ShownPart, while a
 * clockwise fill is cut into the pixels.
 */
#include "engine/quick/SpriteItem.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cmath>
#include <span>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/quick/Convert.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

constexpr double shinePeriod = 1.8;

// Holds plain pointers, each sprite once and only while its shine is on. SetShine and the
// destructor keep it so; a sprite left here after its end would be a dangling pointer in
// PresentAll.
std::vector<SpriteItem*> shining;

QString FileOf(const QString& path) {
    return ToQt(Files::AssetDir()) + '/' + path + ".svg";
}

// Reads only the head of the file: most pictures that are named are never drawn.
QSizeF ReadViewBox(const QString& path) {
    static const QRegularExpression viewBox(R"(viewBox=["'][-\d.]+[ ,]+[-\d.]+[ ,]+([\d.]+)[ ,]+([\d.]+))");
    QFile file(FileOf(path));
    if (path.contains("..") || !file.open(QIODevice::ReadOnly)) return {};
    const QRegularExpressionMatch match = viewBox.match(QString::fromUtf8(file.read(1024)));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QImage BlankPicture(QSize pixels) {
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

void Recolour(QImage& picture, const QColor& tint, bool grey) {
    const int alpha = tint.alpha();
    // The pixels are premultiplied, so the tint must be too, or colour could exceed alpha. White
    // at alpha 128 becomes 128 in each channel and turns an opaque white pixel into 128
    // throughout.
    const int red = tint.red() * alpha / 255, green = tint.green() * alpha / 255, blue = tint.blue() * alpha / 255;
    for (int y = 0; y < picture.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(picture.scanLine(y)), picture.width())) {
            if (grey) pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
            pixel = qRgba(qRed(pixel) * red / 255, qGreen(pixel) * green / 255, qBlue(pixel) * blue / 255,
                          qAlpha(pixel) * alpha / 255);
        }
    }
}

void KeepSector(QImage& picture, qreal share) {
    constexpr int fullTurn = 360 * 16;
    const int reach = picture.width() + picture.height();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.translate(QRectF(picture.rect()).center());
    // Qt counts angles anticlockwise from three o'clock in sixteenths of a degree, so a quarter
    // turn starts at the top. A share of 0.25 clears 270 degrees anticlockwise and leaves the
    // quarter from twelve to three o'clock.
    painter.drawPie(QRect(-reach, -reach, 2 * reach, 2 * reach), fullTurn / 4, qRound((1 - share) * fullTurn));
}

void AddShine(QImage& picture) {
    // The centre runs from one width left of the picture to one width past its right edge, so the
    // light is away for part of each period. At 0.9 seconds, in a picture 100 wide, it stands at
    // 50 and the band reaches from 30 to 70 along the top.
    const qreal centre = (std::fmod(Frame::Time(), shinePeriod) / shinePeriod * 3 - 1) * picture.width();
    const qreal half = picture.width() * 0.2;
    QLinearGradient band(centre - half, 0, centre + half, half);
    band.setStops({{0, QColor(255, 255, 255, 0)}, {0.5, QColor(255, 255, 255, 170)}, {1, QColor(255, 255, 255, 0)}});
    QPainter painter(&picture);
    // SourceAtop keeps the picture's own alpha, so no light falls on its transparent parts.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(picture.rect(), band);
}

}  // namespace

SpriteItem::SpriteItem(QQuickItem* parent) : RasterItem(parent) {
    // Properties bound straight to a member have no setter here; their change signal is what asks
    // for a repaint.
    connect(this, &SpriteItem::lookChanged, this, &QQuickItem::update);
}

SpriteItem::~SpriteItem() {
    if (shine) std::erase(shining, this);
}

QSizeF SpriteItem::NativeSize(const QString& path) {
    static QHash<QString, QSizeF> sizes;
    const auto known = sizes.constFind(path);
    // A failed read is remembered as well, so a missing file is not opened again at each call.
    return known != sizes.constEnd() ? *known : sizes[path] = ReadViewBox(path);
}

void SpriteItem::PresentAll() {
    for (SpriteItem* sprite : shining) {
        if (sprite->isVisible()) sprite->update();
    }
}

void SpriteItem::SetSource(const QString& path) {
    if (path == source && bitmap.isNull()) return;
    source = path;
    bitmap = {};
    native = path.isEmpty() ? QSizeF() : NativeSize(path);
    if (!path.isEmpty() && !native.isValid()) Log::Defect("missing picture: {}", path.toStdString());
    if (native.isValid()) setImplicitSize(native.width(), native.height());
    update();
    Q_EMIT sourceChanged();
}

void SpriteItem::SetBitmap(const QImage& picture) {
    // Clears the path and the old size first, so it must come before the new bitmap and size are
    // set.
    SetSource({});
    bitmap = picture;
    native = picture.size();
    setImplicitSize(native.width(), native.height());
    update();
}

void SpriteItem::SetShine(bool on) {
    if (std::exchange(shine, on) == on) return;
    std::erase(shining, this);
    if (on) shining.push_back(this);
    Q_EMIT lookChanged();
}

QRectF SpriteItem::PaintedRect() const {
    if (native.isEmpty()) return {};
    if (stretch || slice > 0) return boundingRect();
    // A native size of 100 by 50 in an item of 80 by 80 becomes 80 by 40, centred with 20 units
    // free above and below.
    QRectF fitted({0, 0}, native.scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(boundingRect().center());
    return fitted;
}

QRectF SpriteItem::ShownPart() const {
    const qreal share = fill > 0 ? std::min(fill, 1.0) : 0;
    switch (fillMode) {
        case FromLeft:
            return {0, 0, share, 1};
        case FromRight:
            return {1 - share, 0, share, 1};
        case FromBottom:
            return {0, 1 - share, 1, share};
        case FromTop:
            return {0, 0, 1, share};
        case Clockwise:
            break;
    }
    return share > 0 ? QRectF(0, 0, 1, 1) : QRectF();
}

QString SpriteItem::LookKey() const {
    // A shine changes with time, a bitmap has no path to tell it by, and a part sector would need
    // a picture for each fill. Straight fills stay out of the key because they do not alter the
    // picture.
    if (shine || !bitmap.isNull() || (fillMode == Clockwise && fill < 1)) return {};
    return source + QString::asprintf(" %x %d %d %g", tint.rgba(), grey, mirror, slice);
}

QImage SpriteItem::Render(QSize pixels, QSizeF units) const {
    QImage picture = slice > 0 ? RenderSliced(pixels, units) : RenderSource(pixels);
    // Mirroring comes first, so that the sector still turns clockwise and the light still moves to
    // the right. The shine comes last and is not tinted.
    if (mirror) picture.mirror(true, false);
    if (grey || tint != Qt::white) Recolour(picture, tint, grey);
    if (fillMode == Clockwise && fill < 1) KeepSector(picture, fill);
    if (shine) AddShine(picture);
    return picture;
}

QImage SpriteItem::RenderSource(QSize pixels) const {
    QImage picture = BlankPicture(pixels);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (bitmap.isNull()) {
        QSvgRenderer(FileOf(source)).render(&painter, picture.rect());
    } else {
        painter.drawImage(picture.rect(), bitmap);
    }
    return picture;
}

QImage SpriteItem::RenderSliced(QSize pixels, QSizeF units) const {
    const qreal density = pixels.width() / units.width();
    const QImage whole = RenderSource((native * density).toSize().expandedTo({3, 3}));
    const int shortest = std::min({whole.width(), whole.height(), pixels.width(), pixels.height()});
    // Leaves at least one pixel between the corners of both source and target. A slice of 12 at
    // density 2 asks for 24, but with a shortest side of 40 it gets 19, and the middle keeps 2.
    const int corner = std::min(qRound(slice * density), (shortest - 1) / 2);
    const auto cell = [corner](QSize size, int column, int row) {
        const int xs[] = {0, corner, size.width() - corner, size.width()};
        const int ys[] = {0, corner, size.height() - corner, size.height()};
        return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    };
    QImage picture = BlankPicture(pixels);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Corners are copied at equal size, while the edges and the middle stretch to fill
            // what is left.
            painter.drawImage(cell(pixels, column, row), whole, cell(whole.size(), column, row));
        }
    }
    return picture;
}

}  // namespace engine
