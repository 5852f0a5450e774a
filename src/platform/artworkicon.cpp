/*
 * Draws an icon on demand rather than keeping ready-made sizes. Painting turns the rectangle into
 * device pixels and looks for a finished pixmap of that size, mode and button colour; only on a
 * miss is the picture sized, recoloured for a dark palette and handed to the style. The palette is
 * read at each request, so a theme change needs no call here.
 */
#include "platform/artworkicon.h"

#include "platform/looks.h"
#include "platform/resourcestore.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace kw {

namespace {

// Every colour of the picture kept readable on the button; transparency stays as drawn.
void iconColorsEnsure(QImage& image, const QColor& button) {
    // Keyed by the opaque colour, so one colour met at several alphas is worked out once:
    // 0x80FF0000 and 0xFFFF0000 share an entry. Pixels are read as premultiplied 32-bit values,
    // hence the conversion there and back, and each gets its own alpha again.
    QHash<QRgb, QRgb> adjusted;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = qUnpremultiply(line[x]);
            if (qAlpha(px) == 0) continue;
            const QRgb rgb = px | 0xFF000000u;
            auto found = adjusted.constFind(rgb);
            if (found == adjusted.constEnd())
                found = adjusted.insert(rgb, contrastEnsured(QColor::fromRgb(rgb), button).rgb());
            line[x] = qPremultiply((found.value() & 0xFFFFFFu) | (px & 0xFF000000u));
        }
    }
}

class ArtworkIconEngine : public QIconEngine {
public:
    explicit ArtworkIconEngine(const QImage& picture) : m_picture(picture) {}

    QIconEngine* clone() const override { return new ArtworkIconEngine(m_picture); }
    bool isNull() override { return m_picture.isNull(); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // Fits the picture inside the size asked for, enlarging if need be: 64x32 asked for at
        // 24x24 gives 24x12.
        return m_picture.deviceIndependentSize().toSize().scaled(size, Qt::KeepAspectRatio);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        QPixmap pm = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        // Changes this copy only; the cached pixmap keeps its ratio of 1.
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, pm);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }

    // The size asked for is in device pixels already.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal) override {
        const QSize pixels = actualSize(size, mode, QIcon::Off);
        // A very flat picture can round away to nothing: 100x1 at 16x16 gives a height of 0.
        if (pixels.isEmpty()) return {};
        const QPalette pal = QApplication::palette();
        const QColor button = pal.color(QPalette::Button);
        const bool dark = paletteIsDark(pal);
        // The state and the scale are left out, since neither changes what is drawn.
        const QString key = QStringLiteral("%1x%2/%3/%4/%5")
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(int(mode))
                                .arg(button.rgb(), 0, 16)
                                .arg(dark);
        auto found = m_drawn.constFind(key);
        if (found != m_drawn.constEnd()) return found.value();
        QPixmap pm = QPixmap::fromImage(artworkIconImage(m_picture, pixels, button, dark));
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption opt;
            opt.palette = pal;
            if (const QStyle* style = QApplication::style()) pm = style->generatedIconPixmap(mode, pm, &opt);
        }
        // Emptied whole at 32 entries, which bounds what earlier sizes and palettes leave behind.
        if (m_drawn.size() >= 32) m_drawn.clear();
        m_drawn.insert(key, pm);
        return pm;
    }

private:
    QImage m_picture;
    QHash<QString, QPixmap> m_drawn;
};

} // namespace

QImage artworkIconImage(const QImage& picture, QSize pixels, const QColor& button, bool dark) {
    QImage image = pictureAtSize(picture, pixels);
    if (image.isNull())
        image = picture.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A scaled image keeps the ratio of its source, while the size here counts device pixels.
    image.setDevicePixelRatio(1);
    if (dark) iconColorsEnsure(image, button);
    return image;
}

QIcon artworkIconGet(const QImage& picture) {
    if (picture.isNull()) return {};
    // The icon takes ownership of the engine.
    return QIcon(new ArtworkIconEngine(picture));
}

} // namespace kw
