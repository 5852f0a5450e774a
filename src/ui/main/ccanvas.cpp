#include "ui/main/ccanvas.h"

#include "graphpaper/plotpainter.h"
#include "platform/accessible.h"
#include "platform/resourcestore.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Registered before any canvas is made: a screen reader may ask about one while it is built.
const bool kAccessibleRole = [] {
    kw::accessibleRoleRegister(CCanvas::staticMetaObject, QAccessible::Graphic);
    return true;
}();

} // namespace

CCanvas::CCanvas(QWidget* parent) : QWidget(parent) {}

QString CCanvas::accessibleDescriptionGet() const {
    return m_descriptionSource ? m_descriptionSource() : QString();
}

void CCanvas::accessibleAnnounce(const QString& text) {
    ++m_nAnnouncements;
    m_strAnnouncementLast = text;
    kw::accessibleAnnounce(this, text);
}

void CCanvas::accessibleDescriptionChangedNotify() {
    ++m_nDescriptionNotices;
    // Dropped at once when no screen reader listens.
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

bool CCanvas::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        key->ignore();
        emit keyOverride(key);
        if (key->isAccepted()) return true;
    }
    if (event->type() == QEvent::ScreenChangeInternal) screenChanged();
    return QWidget::event(event);
}

void CCanvas::screenChanged() {
    // Moved to a screen of another pixel density: the store's picture is drawn again for it; a
    // description draws itself at any.
    if (!m_pictureStored.isNull()) {
        m_picture = kw::pictureAtRatio(m_pictureStored, devicePixelRatioF());
        update();
    } else if (!m_scene.isEmpty()) {
        update();
    }
}

QRect CCanvas::overlayLineRectGet() const {
    return m_nOverlayLineX >= 0 ? QRect(m_nOverlayLineX, 0, 1, height()) : QRect();
}

void CCanvas::overlaySet(int lineX, const QColor& clr, const QImage& overlay, QPoint at) {
    QRegion dirty = QRegion(overlayLineRectGet()) | overlayRectGet();
    m_nOverlayLineX = lineX;
    m_clrOverlayLine = clr;
    m_picOverlay = overlay;
    m_ptOverlay = at;
    dirty |= QRegion(overlayLineRectGet()) | overlayRectGet();
    update(dirty);
}

void CCanvas::sceneShow(const CPlotScene& scene) {
    const bool fromPicture = m_scene.isEmpty();
    m_pictureStored = QImage();
    m_picture = QImage();
    const QRegion changed = fromPicture ? QRegion(rect()) : scene.changedRegionFrom(m_scene);
    m_scene = scene;
    update(changed);
}

void CCanvas::pictureSet(const QImage& picture) {
    m_scene = CPlotScene();
    m_pictureStored = kw::pictureIsStored(picture) ? picture : QImage();
    m_picture = kw::pictureAtRatio(picture, devicePixelRatioF());
    update();
}

void CCanvas::paintEvent(QPaintEvent* event) {
    ++m_nPaintCount;
    QPainter g(this);
    if (!m_scene.isEmpty()) {
        // The items that meet the region asked for; the painter is clipped to it.
        plotSceneDraw(m_scene, g, event->region());
    } else if (!m_picture.isNull()) {
        // A picture of another ratio than 1 is drawn whole at its logical size, one device pixel
        // to one, and the painter's clip keeps to the parts asked for: cut into parts at a ratio
        // such as 1.25, each part would be rounded to device pixels on its own.
        if (m_picture.devicePixelRatio() == 1) {
            for (const QRect& r : event->region())
                g.drawImage(r.topLeft(), m_picture, r);
        } else {
            g.drawImage(QPointF(0, 0), m_picture);
        }
    }
    const int w = width();
    const int h = height();
    if (m_nOverlayLineX >= 0) g.fillRect(overlayLineRectGet(), m_clrOverlayLine);
    if (!m_picOverlay.isNull()) g.drawImage(m_ptOverlay, m_picOverlay);
    if (m_bFocusRing && hasFocus()) {
        const QColor ring = palette().color(QPalette::Highlight);
        g.fillRect(0, 0, w, 2, ring);
        g.fillRect(0, h - 2, w, 2, ring);
        g.fillRect(0, 2, 2, h - 4, ring);
        g.fillRect(w - 2, 2, 2, h - 4, ring);
    }
    if (!m_bFrameSunken) return;
    g.setPen(palette().color(QPalette::Dark));
    g.drawLine(0, 0, w - 1, 0);
    g.drawLine(0, 0, 0, h - 1);
    g.setPen(palette().color(QPalette::Light));
    g.drawLine(1, h - 1, w - 1, h - 1);
    g.drawLine(w - 1, 1, w - 1, h - 1);
}

void CCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit mouseDown(event->position().toPoint());
}

void CCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) emit mouseDrag(event->position().toPoint());
}

void CCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit mouseUp(event->position().toPoint());
}

void CCanvas::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    emit mouseEnter();
}

void CCanvas::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    emit keyDown(event);
    if (!event->isAccepted()) QWidget::keyPressEvent(event);
}

void CCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit gotFocus();
}

void CCanvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    emit lostFocus();
}
