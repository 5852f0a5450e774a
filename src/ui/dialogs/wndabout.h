#pragma once

#include "platform/accessible.h"

#include <QImage>
#include <QPointer>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <array>

class QTimer;

// A canvas of the About and splash windows: paints a ready picture at its natural size from the
// top-left corner, or nothing while the picture is missing. It never draws anything itself. A
// picture of the resource store is shown drawn for the canvas's screen, and drawn again when the
// window moves to a screen of another pixel density.
class wndAboutCanvas : public QWidget {
    Q_OBJECT
public:
    explicit wndAboutCanvas(QWidget* parent, const QImage* pic = nullptr);
    void pictureSet(const QImage* pic);
    const QImage* pictureGet() const { return m_pic; }
    // The picture as painted: the store's picture at the canvas's device pixel ratio.
    const QImage* pictureShownGet() const;
    // The title artwork carries the English subtitle in its lower band; another text (the
    // subtitle in the program's language) is written there in its place.
    void subtitleSet(const QString& subtitle);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void pictureShownUpdate();

    const QImage* m_pic = nullptr;
    QImage m_picShown; // null unless m_pic is the store's or a subtitle replaces the artwork's
    QString m_strSubtitle;
};

// The credits area: the scrolling lines' picture, and for the keyboard and screen readers the
// credits as read-only text, with a caret the arrow keys move through its lines and characters.
class wndAboutCredits : public wndAboutCanvas, public kw::CAccessibleReading {
    Q_OBJECT
public:
    wndAboutCredits(QWidget* parent, const QImage* pic);
    void creditsTextSet(const QString& text);

    QString accessibleReadingGet() const override { return m_strText; }
    int accessibleCaretGet() const override { return m_nCaret; }
    void accessibleCaretSet(int caret) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_strText;
    int m_nCaret = 0;
};

// The About window: the program artwork, the title artwork and the maker's logo around a credits
// area in which nine lines scroll upwards without end, each fading from white at the edges of the
// area to black in its middle. At most one exists; it deletes itself when closed.
class wndAbout : public QWidget {
    Q_OBJECT
public:
    // Fixed design sizes, in pixels.
    static constexpr int kWidth = 598;
    static constexpr int kHeight = 275;
    static constexpr int kCreditsLeft = 297;
    static constexpr int kCreditsTop = 102;
    static constexpr int kCreditsWidth = 281;
    static constexpr int kCreditsHeight = 98;
    // The credits block restarts with its first baseline this far below the area's top.
    static constexpr int kCreditsRestart = kCreditsHeight + 24;
    static constexpr int kTickMs = 48;
    static constexpr int kLineCount = 9;

    // The About command: creates the window centred over `over` (or the primary screen) on first
    // use; while it exists, only brings it to the front, so the credits run on undisturbed.
    static wndAbout* showInstance(QWidget* over);
    // The open window, or null.
    static wndAbout* instanceGet();
    // Closes the window if it is open (the main window's close sequence).
    static void closeIfOpen();

    // The fade: grey of a line whose baseline is at y in an area of the given height; black in
    // the middle, 4 levels lighter per pixel of distance, white from 64 pixels away.
    static QRgb yValToGrayVal(int y, int height = kCreditsHeight);

    // One animation frame: moves the credits up one pixel and renders them off-screen.
    // Driven by timerCredits every 48 ms; tests call it directly.
    void timerCredits_Action();

    const QString& creditsFontGet() const { return m_strCreditsFont; }
    const QImage& creditsPictureGet() const { return m_picCredits; }
    int yOffsetGet() const { return m_nYOffset; }
    bool creditsRunningGet() const;
    // The nine credit lines as shown, first to last.
    QStringList creditsLinesGet() const;
    // Baseline of the given credit line (0-based) in the frame last drawn; the lines' spacing
    // depends on the font, so tests ask here instead of assuming it.
    int lineBaselineGet(int line) const { return m_nLineBaseline[line]; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit wndAbout(QWidget* over);

    enum class LineStyle { Plain, Bold, Italic };
    struct CreditLine {
        QString m_strText;
        LineStyle m_style = LineStyle::Plain;
        int m_nAdvance = 0; // text heights to move down after the line
    };

    void controlsLayout();
    void windowPlace(QWidget* over);
    void creditsFontChoose();
    void creditLinesBuild();
    void creditsStart(qreal dpr);
    bool creditsPictureMake(qreal dpr);
    void creditsDraw();

    wndAboutCanvas* canvasIcon = nullptr;
    wndAboutCanvas* canvasTitle = nullptr;
    wndAboutCredits* canvasCredits = nullptr;
    wndAboutCanvas* canvasQV = nullptr;
    QTimer* timerCredits = nullptr;

    QString m_strCreditsFont;
    QImage m_picCredits; // null when it could not be made: the area then stays empty
    int m_nYOffset = 0;
    std::array<CreditLine, kLineCount> m_lines;
    std::array<int, kLineCount> m_nLineBaseline{};

    static QPointer<wndAbout> s_instance;
};
