#pragma once

#include "graphpaper/plotscene.h"
#include "platform/accessible.h"

#include <QImage>
#include <QWidget>

#include <functional>

// A canvas of the main window: it paints a ready picture at its natural size from the top-left
// corner, or the plot's ready description, and reports the events its window handles. Nothing
// is computed while painting.
// Screen readers see it as a picture with the name and description its window gives it.
class CCanvas : public QWidget, public kw::CAccessibleText {
    Q_OBJECT
public:
    explicit CCanvas(QWidget* parent = nullptr);

    // A description made only when a screen reader asks for it (the plot's changes with every
    // redraw); without a source, the accessibleDescription set on the canvas is read.
    void accessibleDescriptionSourceSet(std::function<QString()> source) {
        m_descriptionSource = std::move(source);
    }
    QString accessibleDescriptionGet() const override;
    // Tells screen readers, if any listen, that the description may have changed; counted, as
    // the paints are, for the window's at most once per redraw to be checked.
    void accessibleDescriptionChangedNotify();
    int descriptionNoticeCountGet() const { return m_nDescriptionNotices; }
    // Tells screen readers text, once, as the window's other announcements are told (a
    // description change would reach Orca without its text). Counted, with the last text told.
    void accessibleAnnounce(const QString& text);
    int announcementCountGet() const { return m_nAnnouncements; }
    const QString& announcementLastGet() const { return m_strAnnouncementLast; }

    // The picture shown; a null picture shows nothing (the canvas background). A picture of the
    // resource store is shown drawn for the canvas's screen, and drawn again when the canvas
    // moves to a screen of another pixel density. A picture the program made is shown as it is;
    // a picture of another ratio than 1 at its logical size.
    void pictureSet(const QImage& picture);
    void pictureClear() { pictureSet(QImage()); }
    // The plot: a description the canvas draws through the painter backend when it paints. Only
    // what differs from the description shown before is repainted (all of it after a picture).
    // The canvas keeps its own copy, so a pass that is not shown (copy, export, print) leaves
    // it as it is.
    void sceneShow(const CPlotScene& scene);
    // The description shown; empty while a picture is.
    const CPlotScene& sceneGet() const { return m_scene; }
    // The picture shown; null while the canvas shows a description.
    const QImage& pictureGet() const { return m_picture; }

    // Over the picture: a one-pixel vertical line in clr at column lineX (none when lineX < 0) and
    // a small ready picture with its top-left corner at `at` (logical pixels). Painting copies
    // them as they are; only what they covered and cover now is repainted.
    void overlaySet(int lineX, const QColor& clr, const QImage& overlay, QPoint at);
    void overlayClear() { overlaySet(-1, QColor(), QImage(), QPoint()); }
    // Where the overlay's line and picture are (empty when there is none).
    QRect overlayLineRectGet() const;
    QRect overlayRectGet() const {
        return m_picOverlay.isNull() ? QRect() : QRect(m_ptOverlay, m_picOverlay.size());
    }

    // A one-pixel sunken frame drawn over the picture.
    void frameSunkenSet(bool on) { m_bFrameSunken = on; }
    // A two-pixel ring in the highlight colour drawn round the edge while the canvas has the
    // keyboard focus.
    void focusRingSet(bool on) { m_bFocusRing = on; }

    // How many times the canvas has been painted (the graph window's immediate repaint is
    // checked with it).
    int paintCountGet() const { return m_nPaintCount; }

signals:
    void mouseDown(QPoint pos);
    void mouseDrag(QPoint pos);
    void mouseUp(QPoint pos);
    void mouseEnter();
    // The receiver accepts the event when it has handled the key; otherwise it goes on to the
    // window as usual.
    void keyDown(QKeyEvent* event);
    // A key press offered to the canvas before the window's shortcuts see it: the receiver
    // accepts it to have it arrive as keyDown instead.
    void keyOverride(QKeyEvent* event);
    void gotFocus();
    void lostFocus();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void screenChanged();

    QImage m_picture;
    int m_nOverlayLineX = -1;
    QColor m_clrOverlayLine;
    QImage m_picOverlay;
    QPoint m_ptOverlay;
    // The store's picture behind m_picture, kept to draw it for another screen; null for a
    // picture made by the program.
    QImage m_pictureStored;
    CPlotScene m_scene;
    bool m_bFrameSunken = false;
    bool m_bFocusRing = false;
    int m_nPaintCount = 0;
    int m_nDescriptionNotices = 0;
    int m_nAnnouncements = 0;
    QString m_strAnnouncementLast;
    std::function<QString()> m_descriptionSource;
};
