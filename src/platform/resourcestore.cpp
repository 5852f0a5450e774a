/*
 * Finds the store's files by kind and number and turns them into images, cursors and sounds. The
 * first look-up walks the three kind folders and fills one index shared by the whole process;
 * setting another root discards it together with the pictures drawn so far. A loaded picture
 * carries its number and white flag as image texts, and the redraw functions read these back to
 * find the SVG again. Raster files are read at their own size, while SVGs are rendered for the
 * ratio or pixel size asked for.
 */
#include "platform/resourcestore.h"

#include "platform/sound.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>

namespace kw {

namespace {

// Identifies one redrawn picture. The white flag belongs to it because the same number gives
// different pixels with and without transparency.
struct RatioKey {
    int number;
    bool white;
    qreal ratio;
    bool operator==(const RatioKey&) const = default;
};

// Hashes the same three fields that operator== compares, so equal keys get equal hashes, as QHash
// requires.
size_t qHash(const RatioKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.number, k.white, k.ratio);
}

struct StoreIndex {
    QString root = QStringLiteral(":/store");
    bool built = false;
    QHash<QString, QString> paths; // "<kind>/<number>" -> file path
    QHash<RatioKey, QImage> drawn;  // pictures drawn for a screen other than the primary
};

// Built on the first call, so the index is ready whenever it is first asked for, even during
// static initialisation.
StoreIndex& storeIndex() {
    static StoreIndex index;
    return index;
}

QString keyOf(const QString& kind, int number) {
    return kind + u'/' + QString::number(number);
}

// The number at the head of "<number>-<name>.<ext>", or -1 when the file name has none.
int numberOfFileName(const QString& fileName) {
    // Zero is refused along with -1, since a leading dash leaves no digits before it:
    // "168-hand.svg" gives 168, "-5-x.png" and "readme.txt" give -1.
    const qsizetype dash = fileName.indexOf(u'-');
    if (dash <= 0) return -1;
    bool ok = false;
    const int n = fileName.left(dash).toInt(&ok);
    return ok && n >= 0 ? n : -1;
}

// The store is scanned once; look-ups afterwards are a hash probe.
void indexBuild(StoreIndex& index) {
    index.paths.clear();
    for (ResourceKind kind : {ResourceKind::Picture, ResourceKind::Cursor, ResourceKind::Sound}) {
        const QString kindName = resourceKindName(kind);
        // Only files directly in the kind's folder are listed; a folder that doesn't exist simply
        // yields none.
        QDirIterator it(index.root + u'/' + kindName, QDir::Files);
        while (it.hasNext()) {
            it.next();
            const int number = numberOfFileName(it.fileName());
            if (number < 0) continue;
            // Two files with one number: the first in name order wins, whatever the platform lists.
            const QString key = keyOf(kindName, number);
            const QString path = it.filePath();
            auto found = index.paths.find(key);
            // Both paths lie in the same folder, so comparing them compares file names: "12-a.svg"
            // wins over "12-b.png" in either order of listing.
            if (found == index.paths.end())
                index.paths.insert(key, path);
            else if (path < found.value())
                found.value() = path;
        }
    }
    index.built = true;
}

// Falls back to 1 without a GUI application or a screen, and never returns less than 1.
qreal primaryScreenRatio() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 1;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? std::max<qreal>(screen->devicePixelRatio(), 1) : 1;
}

// Where a picture came from: its number and whether its white was made transparent.
const QString kTextNumber = QStringLiteral("kw.number");
const QString kTextWhite = QStringLiteral("kw.white");

QImage svgRender(const QString& path, QSize pixels, qreal ratio) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return {};
    const QSize size = renderer.defaultSize();
    if (size.isEmpty()) return {};
    // An empty size means the SVG's own size times the ratio: 16 x 16 at 1.5 becomes 24 x 24
    // pixels, still 16 x 16 logically.
    if (pixels.isEmpty()) pixels = (QSizeF(size) * ratio).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    {
        // The painter must finish before the ratio is set below; with the ratio already set it
        // would scale its coordinates, and a target rectangle in pixels would overshoot the image.
        QPainter g(&image);
        renderer.render(&g, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage svgRender(const QString& path, qreal ratio) {
    return svgRender(path, QSize(), ratio);
}

bool isSvg(const QString& path) {
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

} // namespace

QString resourceKindName(ResourceKind kind) {
    switch (kind) {
    case ResourceKind::Picture:
        return QStringLiteral("picture");
    case ResourceKind::Cursor:
        return QStringLiteral("cursor");
    case ResourceKind::Sound:
        return QStringLiteral("sound");
    }
    return {};
}

QString resourceStoreRootGet() {
    return storeIndex().root;
}

void resourceStoreRootSet(const QString& root) {
    StoreIndex& index = storeIndex();
    index.root = root;
    index.built = false;
    index.paths.clear();
    // These were drawn from the old root's files, and their keys don't include the root.
    index.drawn.clear();
}

QString resourcePath(ResourceKind kind, int number) {
    StoreIndex& index = storeIndex();
    if (!index.built) indexBuild(index);
    return index.paths.value(keyOf(resourceKindName(kind), number));
}

// Matches opaque pure white only, so near-white antialiased edges stay. In the premultiplied
// format a zero pixel is fully transparent.
QImage whiteToTransparent(const QImage& image) {
    if (image.isNull()) return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (line[x] == 0xFFFFFFFFu) line[x] = 0;
    }
    return out;
}

QImage pictureLoad(int number, bool whiteTransparent, qreal ratio) {
    const QString path = resourcePath(ResourceKind::Picture, number);
    if (path.isEmpty()) return {};
    // Written as a negation so that NaN takes the primary screen's ratio too, like zero and
    // negative values.
    if (!(ratio > 0)) ratio = primaryScreenRatio();
    QImage image = isSvg(path) ? svgRender(path, ratio) : QImage(path);
    if (whiteTransparent) image = whiteToTransparent(image);
    if (image.isNull()) return image;
    image.setText(kTextNumber, QString::number(number));
    image.setText(kTextWhite, whiteTransparent ? QStringLiteral("1") : QStringLiteral("0"));
    return image;
}

// Reads the number and flag from the picture's texts, then serves the drawn copy or makes one
// through pictureLoad. That copy is tagged in turn, so it can itself be redrawn for yet another
// ratio.
QImage pictureAtRatio(const QImage& picture, qreal ratio) {
    if (picture.isNull() || !(ratio > 0) || qFuzzyCompare(picture.devicePixelRatio(), ratio)) return picture;
    bool ok = false;
    const int number = picture.text(kTextNumber).toInt(&ok);
    if (!ok || !isSvg(resourcePath(ResourceKind::Picture, number))) return picture;
    const RatioKey key{number, picture.text(kTextWhite) == QLatin1String("1"), ratio};
    QHash<RatioKey, QImage>& drawn = storeIndex().drawn;
    auto found = drawn.constFind(key);
    if (found != drawn.constEnd()) return found.value();
    const QImage image = pictureLoad(number, key.white, ratio);
    // A failed redraw hands back the caller's picture and isn't stored, so the next call tries
    // again.
    if (image.isNull()) return picture;
    // A handful of screens and pictures: the list stays short, but not without bound.
    if (drawn.size() >= 256) drawn.clear();
    drawn.insert(key, image);
    return image;
}

bool pictureIsStored(const QImage& picture) {
    return !picture.isNull() && !picture.text(kTextNumber).isEmpty();
}

// Renders anew on each call, with device pixel ratio 1 and without the source texts, so
// pictureIsStored is false for the result.
QImage pictureAtSize(const QImage& picture, QSize pixels) {
    bool ok = false;
    const int number = picture.text(kTextNumber).toInt(&ok);
    if (!ok || pixels.isEmpty()) return {};
    const QString path = resourcePath(ResourceKind::Picture, number);
    if (!isSvg(path)) return {};
    QImage image = svgRender(path, pixels, 1);
    return picture.text(kTextWhite) == QLatin1String("1") ? whiteToTransparent(image) : image;
}

std::optional<QCursor> cursorLoad(int number) {
    const QString path = resourcePath(ResourceKind::Cursor, number);
    if (!path.isEmpty() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QImage image = isSvg(path) ? svgRender(path, primaryScreenRatio()) : QImage(path);
        // Without an explicit hot spot QCursor takes the pixmap's centre.
        if (!image.isNull()) return QCursor(QPixmap::fromImage(image));
    }
    if (number == 168) return QCursor(Qt::ClosedHandCursor);
    if (number == 169) return QCursor(Qt::OpenHandCursor);
    return std::nullopt;
}

std::unique_ptr<Sound> soundLoad(int number) {
    const QString path = resourcePath(ResourceKind::Sound, number);
    // Only a missing index entry gives null; the file itself isn't opened here.
    if (path.isEmpty()) return nullptr;
    return std::make_unique<Sound>(path);
}

} // namespace kw
