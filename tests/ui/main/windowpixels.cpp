/*
 * Cuts a widget's rectangle out of its window's backing store, scaled to device pixels, and gives
 * a null image unless that store is a raster image.
 */
#include "windowpixels.h"

#include <QBackingStore>
#include <QWidget>

QImage windowPixels(const QWidget* w) {
    QBackingStore* store = w->window()->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return {};
    const qreal r = w->devicePixelRatioF();
    const QPoint at = (QPointF(w->mapTo(w->window(), QPoint(0, 0))) * r).toPoint();
    return static_cast<const QImage*>(device)->copy(QRect(at, (QSizeF(w->size()) * r).toSize()));
}
