#pragma once

#include <QImage>
#include <QWidget>

// A canvas of the main window: it paints a ready picture at its natural size from the top-left
// corner and reports the events its window handles. Nothing is computed while painting.
class CCanvas : public QWidget {
    Q_OBJECT
public:
    explicit CCanvas(QWidget* parent = nullptr);

    // The picture shown; a null picture shows nothing (the canvas background).
    void pictureSet(const QImage& picture);
    // The picture shown, of which only the changed region differs from the one shown before.
    void pictureSet(const QImage& picture, const QRegion& changed);
    void pictureClear() { pictureSet(QImage()); }
    // Drops the picture without a repaint: its owner redraws it in place and sets it again
    // before anything paints.
    void pictureRelease() { m_picture = QImage(); }
    const QImage& pictureGet() const { return m_picture; }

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
    void gotFocus();
    void lostFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage m_picture;
    bool m_bFrameSunken = false;
    bool m_bFocusRing = false;
    int m_nPaintCount = 0;
};
