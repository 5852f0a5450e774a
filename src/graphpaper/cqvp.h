#pragma once

#include "graphpaper/cqvtiles.h"
#include "graphpaper/qvtypes.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRegion>
#include <QStaticText>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;

// The graph paper: which world rectangle is visible in the plot canvas, the mapping between
// world coordinates and canvas pixels, the off-screen picture the plot is drawn into, and
// every appearance setting. Setters only store; the caller redraws.
class CQVP {
public:
    CQVP(qint32 w, qint32 h);
    ~CQVP();
    CQVP(const CQVP&) = delete;
    CQVP& operator=(const CQVP&) = delete;

    // state
    const CQVRealPoint& uniCenterGet() const { return m_ptUniCenter; }
    void uniCenterSet(const CQVRealPoint& centre);
    const CQVRealRect& uniRectGet() const { return m_rtUni; }
    void uniRectUpdate(const CQVIntRect& canvas);
    static CQVRealRect uniRectCalc(const CQVRealPoint& centre, double pixelSize, const CQVIntRect& canvas);
    double uniPixelSizeGet() const { return m_fUniPixelSize; }
    // The pixel size never leaves [kUniPixelSizeMin, kUniPixelSizeMax] (see cqvp.cpp).
    static constexpr double kUniPixelSizeMin = 1e-300;
    static constexpr double kUniPixelSizeMax = 99999.99;
    void uniPixelSizeUpdate(double size);
    const CQVIntRect& wndRectGet() const { return m_rtWnd; }
    bool pictureRectUpdate();
    void canvasHasFocusSet(bool focus) { m_bCanvasHasFocus = focus; }
    bool canvasHasFocusGet() const { return m_bCanvasHasFocus; }

    // The off-screen picture and its drawing surface. surfaceGet() opens a painter on the
    // picture when none is open (null when there is no picture); surfaceEnd() closes it so the
    // picture can be copied or replaced.
    // Whoever may write into the picture takes it through the non-const accessor: the next pass
    // then redraws all of it.
    QImage& pictureGet() {
        pictureCompose();
        m_draw_bPictureIntact = false;
        return m_picture;
    }
    const QImage& pictureGet() const {
        // Putting a picture together that is due changes none of what the graph paper shows.
        const_cast<CQVP*>(this)->pictureCompose();
        return m_picture;
    }
    bool pictureValid() const { return !m_picture.isNull(); }
    // Gives another picture the picture's format-independent resolution, so that text drawn
    // onto it measures as on the picture (without putting a picture that is due together).
    void pictureResolutionApply(QImage& other) const {
        other.setDotsPerMeterX(m_picture.dotsPerMeterX());
        other.setDotsPerMeterY(m_picture.dotsPerMeterY());
    }
    QPainter* surfaceGet();
    void surfaceEnd();

    // zoom and scroll
    void zoom(double factor);
    void scrollLeft(double fraction);
    void scrollRight(double fraction);
    void scrollUp(double fraction);
    void scrollDown(double fraction);

    // mapping
    double mapWndXToUniX(qint32 x) const;
    double mapWndYToUniY(qint32 y) const;
    qint32 mapUniXToWndX(double x) const;
    qint32 mapUniYToWndY(double y) const;
    static double linearScaleX(qint32 pixel, const CQVIntRect& canvas, const CQVRealRect& world);
    static double linearScaleY(qint32 pixel, const CQVIntRect& canvas, const CQVRealRect& world);
    static qint32 linearScaleX(double value, const CQVRealRect& world, const CQVIntRect& canvas);
    static qint32 linearScaleY(double value, const CQVRealRect& world, const CQVIntRect& canvas);
    static double linearScale(qint32 n, qint32 start, qint32 end, double u, double v);
    static qint32 linearScale(double f, double u, double v, qint32 start, qint32 end);

    // preferences
    void prefsUseDefaults();
    void prefsRead() {}
    void prefsWrite() {}

    // getters and setters
    QRgb backgroundColorGet() const { return m_clrBackground; }
    void backgroundColorSet(QRgb c) { m_clrBackground = c; }
    QRgb gridColorGet() const { return m_clrGrid; }
    void gridColorSet(QRgb c) { m_clrGrid = c; }
    QRgb axesColorGet() const { return m_clrAxes; }
    void axesColorSet(QRgb c) { m_clrAxes = c; }
    bool axesVisibleGet() const { return m_bShowAxes; }
    void axesVisibleSet(bool b) { m_bShowAxes = b; }
    bool gridVisibleGet() const { return m_bShowGrid; }
    void gridVisibleSet(bool b) { m_bShowGrid = b; }
    qint32 axesThicknessGet() const { return m_nAxesThickness; }
    void axesThicknessSet(qint32 n) { m_nAxesThickness = n; }
    qint32 gridThicknessGet() const { return m_nGridThickness; }
    void gridThicknessSet(qint32 n) { m_nGridThickness = n; }
    double gridSpacingGet() const { return m_fGridSpacing; }
    void gridSpacingSet(double f) { m_fGridSpacing = f; }
    bool axesShowLabelsGet() const { return m_bAxesShowLabels; }
    void axesShowLabelsSet(bool b) { m_bAxesShowLabels = b; }
    bool axesShowValuesGet() const { return m_bAxesShowValues; }
    void axesShowValuesSet(bool b) { m_bAxesShowValues = b; }
    const QString& axesLabelHorizontalGet() const { return m_strAxesLabelHorizontal; }
    void axesLabelHorizontalSet(const QString& s) { m_strAxesLabelHorizontal = s; }
    const QString& axesLabelVerticalGet() const { return m_strAxesLabelVertical; }
    void axesLabelVerticalSet(const QString& s) { m_strAxesLabelVertical = s; }
    const QString& axesLabelHorizontalDefaultGet() const { return m_strAxesLabelHorizontalDefault; }
    void axesLabelHorizontalDefaultSet(const QString& s) { m_strAxesLabelHorizontalDefault = s; }
    const QString& axesLabelVerticalDefaultGet() const { return m_strAxesLabelVerticalDefault; }
    void axesLabelVerticalDefaultSet(const QString& s) { m_strAxesLabelVerticalDefault = s; }
    const CQVFont& axesLabelsFontGet() const { return m_qvFontAxesLabels; }
    void axesLabelsFontSet(const CQVFont& f) { m_qvFontAxesLabels = f; }
    const CQVFont& axesValuesFontGet() const { return m_qvFontAxesValues; }
    void axesValuesFontSet(const CQVFont& f) { m_qvFontAxesValues = f; }
    qint32 axesValuesDigitsGet() const { return m_nAxesValuesDigits; }
    void axesValuesDigitsSet(qint32 n) { m_nAxesValuesDigits = n; }
    bool borderVisibleGet() const { return m_bShowBorder; }
    void borderVisibleSet(bool b) { m_bShowBorder = b; }
    QRgb borderColorGet() const { return m_clrBorder; }
    void borderColorSet(QRgb c) { m_clrBorder = c; }
    bool exportBorderVisibleGet() const { return m_bShowExportBorder; }
    void exportBorderVisibleSet(bool b) { m_bShowExportBorder = b; }

    // drawing
    //
    // One pass draws the whole plot into the picture in window pixels, no antialiasing:
    //   drawPre()   ends any surface still open and opens a fresh one (so no state of an earlier
    //               pass survives), then draws background, grid, axes and tick marks. It leaves
    //               the surface open for the caller's own drawing (curves, marked points) through
    //               surfaceGet(), with the pen in the colour and width of the last lines drawn.
    //   drawPost()  draws axis labels, axis numbers or corner coordinates, and the frame over
    //               the caller's drawing, and leaves a surface open on the picture too.
    //   surfaceEnd() closes the surface; the caller calls it before it copies the picture.
    // drawPost() relies on the grid indices drawPre() found, so the world rectangle must not
    // change between the two. Nothing is drawn when there is no picture. The sunken frame takes
    // the application palette's Dark and Light colours at drawing time (#808080 and #FFFFFF
    // when there is no GUI application, which also leaves out all text).
    void drawPre();
    void drawPost();

    // Redrawing only what changed. A caller that reports every pixel it draws between drawPre()
    // and drawPost() with damageAdd() may switch this on. Its drawing then goes to a layer of its
    // own, laid over the paper by drawPost() before the labels and numbers, which have their own
    // layer too, and the frame, drawn on top. A pass over the same view with the same settings as
    // the complete pass before it then puts together only the tiles of the picture the last pass
    // or this one drew in, from the paper (kept from the first such pass), the two layers and the
    // frame; the picture ends up exactly as a full pass leaves it. Text drawn through the graph
    // paper between the two calls reports itself.
    void redrawChangesOnlySet(bool on) { m_bRedrawChangesOnly = on; }
    bool redrawChangesOnlyGet() const { return m_bRedrawChangesOnly; }
    void damageAdd(const QRect& r);
    // The next pass draws everything, whatever it could keep.
    void redrawAllNext() { m_draw_bPictureIntact = false; }
    // What the last pass changed in the picture: all of it after a full pass.
    const QRegion& changedRegionGet() const { return m_draw_changed; }
    // A full pass with layers (a drag, a scroll, a zoom) leaves the picture to be put together
    // when it is first needed: by pictureGet(), or by the next pass over the same view, which
    // builds on it. Until then composeInto() puts any part of it straight into another picture,
    // the window's own, with no copy of the whole in between.
    bool composePendingGet() const { return m_draw_bComposePending; }
    // Writes the part r of the picture (in its own pixels, clipped to it) into target with the
    // picture's top-left corner at `at`, exactly as the picture holds it or will hold it. False,
    // with nothing written, when target is not a 32-bit picture of ratio 1 that can take all of
    // the part there.
    bool composeInto(QImage& target, QPoint at, const QRect& r) const;
    // The axis numbers the last full pass drew along the x axis (which = 0) or the y axis
    // (which = 1), in drawing order, each as its text with a raised exponent after a "^"
    // ("1.5x10^3"); and the significant digits they were written with.
    const QStringList& axisNumbersGet(qint32 which) const { return m_draw_numbers[which == 0 ? 0 : 1]; }
    qint32 axisDigitsGet(qint32 which) const { return m_draw_nDigits[which == 0 ? 0 : 1]; }

    // Drawing onto any device: the vector route. While an OntoPass lives, drawPre() and
    // drawPost() draw the same paper, labels and frame through the caller's painter instead of
    // into the picture, every fill as a filled rectangle and every text as text, at the positions
    // the picture gets them, in the canvas's logical pixels. surfaceGet() lends that painter to
    // the caller's own drawing between the two, so the curves and points go the same way. The
    // painter is scaled for its device so that a logical pixel keeps its size on screen: on a
    // printer the graph has its physical size on screen, on a device of the screen's resolution
    // nothing is scaled. The picture and everything kept for redrawing the screen is left alone;
    // the picture must exist, as its size and resolution are the canvas's.
    class OntoPass {
    public:
        OntoPass(CQVP& qvp, QPainter& g);
        ~OntoPass();
        OntoPass(const OntoPass&) = delete;
        OntoPass& operator=(const OntoPass&) = delete;

    private:
        CQVP& m_qvp;
        QPainter& m_g;
        QPainter* m_previous;
        CQVTiles* m_sink;
    };
    // g is the painter an OntoPass draws through.
    bool drawingOnto(const QPainter& g) const { return &g == m_draw_onto; }
    // The plain picture an OntoPass's painter g draws on (the screen's pixels at another ratio
    // than 1), when a fill through it is a plain write of its pixels: a 32-bit picture, the
    // painter only scaled, clipped to the canvas alone, without blending. Null picture otherwise.
    struct OntoPixels {
        QImage* picture = nullptr;
        double scaleX = 1, scaleY = 1;
        // The canvas in the picture's pixels.
        QRect clip;
    };
    OntoPixels ontoPixelsOf(QPainter& g) const;
    // The pixels a fill of [left, right) x [top, bottom) in logical pixels covers there, its
    // edges rounded as the painter rounds them, cut to the canvas.
    static QRect ontoRectOf(const OntoPixels& onto, qint64 left, qint64 top, qint64 right, qint64 bottom);
    bool drawingOntoGet() const { return m_draw_onto != nullptr; }
    // The canvas in logical pixels: what the picture shows and what an OntoPass covers.
    QSize canvasSizeGet() const {
        return m_picture.devicePixelRatio() == 1 ? m_picture.size()
                                                 : m_picture.deviceIndependentSize().toSize();
    }

    // number formatting and point labels
    static void realPartsGet(double value, qint32 digits, QString& mantissa, QString& exponent);
    // The text a number is drawn as: the mantissa alone (exponent 0 or a value of 0), or with
    // "x10" appended; raised is the exponent drawn raised after it, empty when there is none.
    static void realDisplayGet(double value, qint32 digits, QString& text, QString& raised);
    void drawRealNumber(QPainter& g, const CQVRealPoint& anchor, double value, qint32 digits,
                        qint32 orientation);
    void drawRealPoint(QPainter& g, const CQVRealPoint& point, bool labelRight, bool labelAbove,
                       qint32 offset);
    void drawPointLabel(QPainter& g, const CQVRealPoint& point, qint32 offset, bool labelRight,
                        bool labelAbove);

private:
    // drawing steps
    //
    // drawPre's flat fills (background, grid, axes, ticks) go straight into the picture's
    // pixels before its surface opens; drawPost draws through the surface.
    double gridDeltaCalc();
    // The step divided by ten until at least two grid lines cross the canvas each way, far
    // enough inside for their numbers to show.
    double gridDeltaInView(double step, double minimum);
    // Whether the number of the grid line at value, along the horizontal axis (vertical line)
    // or the vertical one, would show whole inside the frame; true where no number is drawn.
    bool numberFitsAt(double value, bool vertical);
    // The fewest significant digits, from digits up to 15, that write every two
    // neighbouring numbers i * step (every repeat-th index from first to last, 0 left out)
    // differently.
    // Returns digits itself when they already do.
    static qint32 digitsDistinctCalc(qint64 first, qint64 last, qint32 repeat, double step, qint32 digits);
    void gridIndicesCalc();
    void tickRepeatsCalc();
    void drawPaper();
    void drawBackground();
    void drawGridLineVer(double x);
    void drawGridLineHor(double y);
    void drawPreAxes(qint32 which);
    void drawPreTick(qint32 which, double value, bool major);
    void drawTick(qint32 which, double value, qint32 extra);
    struct CachedFont;
    struct CachedText;
    qint32 getRealNumberExtents(CachedFont& font, double value, qint32 digits);
    void drawPostAxis(QPainter& g, qint32 which);
    void drawPostTick(QPainter& g, qint32 which, double value);
    void drawBounds(QPainter& g);
    // The frame's edges as rectangles with their colours, as the view's settings and the
    // palette give them now.
    struct BorderEdge {
        qint64 left, top, width, height;
        QRgb clr;
    };
    std::vector<BorderEdge> borderEdgesCalc() const;
    // The frame within the clips; through the surface when it is open, otherwise straight into
    // the pixels.
    void drawBorder(const std::vector<QRect>& clips) { borderFill(borderEdgesCalc(), clips); }
    void borderFill(const std::vector<BorderEdge>& edges, const std::vector<QRect>& clips);
    // The part [left, right) x [top, bottom) of an edge within a clip, cut in 64 bits before any
    // pixel is touched; false when there is none.
    static bool borderEdgeCut(const BorderEdge& e, const QRect& clip, qint64& left, qint64& top,
                              qint64& right, qint64& bottom);
    // Pictures the fills and layers write directly: opaque 32-bit words.
    static bool isDirectFormat(QImage::Format f);
    // Makes the picture the sole owner of its pixels before a pass, without copying them.
    void pictureDetach();
    // The pen the caller finds on the surface after drawPre(): the colour and width of the last
    // lines drawn.
    void surfacePenSet(QPainter& g) const;

    // The vector route's passes and primitives (see OntoPass).
    void drawPreOnto();
    void drawPostOnto();
    void fillOnto(qint64 left, qint64 top, qint64 width, qint64 height, QRgb clr);
    // The paper through a painter that only scales onto a plain picture (the screen's pixels at
    // another ratio than 1) goes into the picture's rows directly, each row written once: the
    // fills as the painter would place them, those over every row into one row kept aside, the
    // others into the rows they touch, which become rows of their own.
    struct RowsOnto {
        OntoPixels pixels;
        std::vector<quint32> common;
        std::vector<unsigned char> own;
        std::vector<int> ownRows;
        bool started = false;
    };
    RowsOnto m_draw_rowsOnto;
    void rowsOntoOpen(const OntoPixels& pixels);
    // The rows not of their own get the kept row.
    void rowsOntoClose();
    // The fill of [left, right) x [top, bottom) in logical pixels, cut to the canvas; false when
    // the paper does not go into the rows.
    bool rowsOntoFill(qint64 left, qint64 top, qint64 right, qint64 bottom, QRgb clr);
    // The font applied for text drawn onto the device: measured as on the picture, sized so that
    // under the pass's scale it covers the same logical pixels.
    CachedFont* fontApplyOnto(QPainter& g, const CQVFont& font);

    // Everything drawPre() and drawPost() draw depends on; two passes with equal keys draw the
    // same paper, labels, numbers and frame.
    struct ViewKey {
        CQVRealRect uni;
        CQVIntRect wnd;
        QSize size;
        int dotsPerMeterX = 0;
        int dotsPerMeterY = 0;
        double pixelSize = 0;
        QRgb background = 0, grid = 0, axes = 0, border = 0, bevelDark = 0, bevelLight = 0;
        bool showAxes = false, showGrid = false, showValues = false, showLabels = false;
        bool showBorder = false, showExportBorder = false, canvasHasFocus = false;
        qint32 gridThickness = 0, axesThickness = 0, borderThickness = 0, digits = 0;
        double gridSpacing = 0;
        QString labelHorizontal, labelVertical;
        CQVFont fontLabels, fontValues;
        bool operator==(const ViewKey&) const = default;
    };
    ViewKey viewKeyCalc() const;
    // drawPre's fills on the picture at hand: background, grid, axes and ticks.
    void drawPaperLayer();
    // The paper of the view as a full pass draws it, kept for putting the picture together
    // (once per view; false when there is no memory for it). Only the rows a fill of less than
    // the canvas's height touched are kept as they are; every other row looks like one more row
    // kept below them, so keeping the paper costs a few rows however large the picture.
    bool paperKeep();
    // A view moved up or down only leaves the rows without lines of their own as they were,
    // when the row they all look like is unchanged. paperRowsRemember() notes the last paper's
    // rows before the new one is kept; paperRowsMovedCalc() then tells whether the common row
    // is the same and marks the rows of their own, then and now, in m_draw_rowsMoved.
    void paperRowsRemember();
    bool paperRowsMovedCalc();
    // Marks the tiles the listed labels cover.
    void labelTilesAdd(CQVTiles& tiles) const;
    // A fill of the rectangle [left, right) x [top, bottom), clipped, into the kept paper.
    void paperFill(qint64 left, qint64 top, qint64 right, qint64 bottom, quint32 pixel);
    // The labels and numbers (or corner coordinates) of the view, listed with their pixels
    // rather than drawn: they are laid over the picture last.
    void drawLabelsListed();
    void drawLabels(QPainter& g);
    // Lays the listed labels over the part band of a picture whose pixel (x, y) is at
    // row(y)[x]: everywhere in it, or only within the tiles.
    template <typename Row> void labelsLay(const CQVTiles* within, const QRect& band, Row row) const;
    // Makes the curve layer ready (clear) and lends it to the caller as the picture until
    // drawPost(); false when there is no memory for it.
    bool curveLayerOpen();
    void curveLayerClose();
    // Puts the picture together within the tiles (all of it with all): the kept paper
    // (fromPaper) or what the picture holds, the curve layer where curveTiles has it (cleared
    // there for the next pass; none without curveTiles) and the listed labels over that (over
    // all of the picture unless only the tiles are put back from the paper).
    void layersCompose(const CQVTiles& tiles, bool all, bool fromPaper, const CQVTiles* curveTiles);
    // Puts together the picture a full pass left due, with its frame; nothing when none is due.
    // Left due, the picture holds none of what the pass drew.
    void pictureCompose();
    // Forgets the picture that was due: a pass that draws all of it anew follows. The curve
    // layer is cleared where that pass drew.
    void composeDrop();
    // Clears the curve layer within the tiles.
    void curveLayerClearTiles(const CQVTiles& tiles);
    // The pixels a text drawn by textDraw at (x, top) covers, glyphs reaching past their advance
    // included.
    static QRect textBounds(const CachedText& text, qint64 x, qint64 top);
    // int(v) of a pixel position: the fraction dropped toward zero; NaN and positions far outside
    // any canvas are clamped to where the painter's float arithmetic is still exact.
    static qint64 pixelTrunc(double v);
    // Fills a rectangle given in 64-bit pixels, clipped to the picture (and to the rows below
    // m_draw_nFillBottom) first, so that no far-off position reaches int32 arithmetic. Through
    // the surface when it is open, otherwise straight into the pixels.
    void fillClipped(qint64 left, qint64 top, qint64 width, qint64 height, QRgb clr);

    // Text. Fonts are kept between passes with the texts lately measured or drawn in them, each
    // with its width and its laid-out glyphs: axis numbers repeat from pass to pass, and shaping
    // them again is most of the cost of the text. A font is rebuilt, and its texts forgotten,
    // when its description or the picture's resolution changes.
    struct CachedText {
        qint32 width = 0;
        QStaticText glyphs;
        // The pixels its glyphs cover, from the top-left corner it is drawn at.
        QRect ink;
        bool laidOut = false;
        // Its glyphs drawn once over the ink's rectangle in the font's colour (premultiplied,
        // clear around them), for laying over the picture wherever it goes.
        QImage pixels;
        // The same drawn by an OntoPass onto plain pixels of another scale (a screen's ratio),
        // at a fraction of a device pixel right of and below whole ones: a few of them, as the
        // fractions a scale such as 1.25 gives come round again. `at` is where the pixels' corner
        // goes from the whole device pixel the text's origin falls in; no pixels, no ink.
        struct Scaled {
            double scale = 0, fractionX = 0, fractionY = 0;
            int dotsPerMeterX = 0, dotsPerMeterY = 0;
            QImage pixels;
            QPoint at;
        };
        std::vector<Scaled> scaled;
    };
    struct CachedFont {
        CQVFont key;
        QFont font;
        int dpiX = 0;
        int dpiY = 0;
        qint32 ascent = 0;
        qint32 height = 0;
        QHash<QString, CachedText> texts;
        // How many CachedText::Scaled its texts hold.
        qsizetype scaledCount = 0;
        bool valid = false;
    };
    // The cached font for a description on a device; null when text cannot be drawn (no GUI
    // application).
    CachedFont* fontGet(const CQVFont& font, const QPaintDevice& device);
    // fontGet, then the font and its text colour applied to the surface.
    CachedFont* fontApply(QPainter& g, const CQVFont& font);
    CachedText& textGet(CachedFont& font, const QString& text);
    qint32 textWidth(CachedFont& font, const QString& text);
    // Lays out a text's glyphs and finds its ink, once.
    static void textLayOut(const CachedFont& font, CachedText& t, const QString& text);
    // Draws text with its left end and baseline at (x, baseline), clamped like every position.
    void textDraw(QPainter& g, CachedFont& font, double x, double baseline, const QString& text);
    // While an OntoPass draws onto plain pixels (see ontoPixelsOf): those pixels, where its texts
    // are laid from glyphs drawn once at their scale, as the picture's are.
    OntoPixels m_draw_ontoText;
    // Lays text with its origin at logical pixel (left, baseline) into m_draw_ontoText's pixels,
    // in g's font and pen; false when it must be drawn through g instead.
    bool textLayOnto(QPainter& g, CachedFont& font, const QString& text, qint64 left, qint64 baseline);
    const CachedText::Scaled* textScaledGet(QPainter& g, CachedFont& font, CachedText& t, const QString& text,
                                            double fractionX, double fractionY);

    // An axis number's text (realDisplayGet), kept: a drag or a zoom draws most of the same
    // numbers again. Forgotten when there are many.
    struct NumberText {
        QString text, raised;
    };
    QHash<QPair<quint64, qint32>, NumberText> m_draw_numberTexts;
    const NumberText& numberTextGet(double value, qint32 digits);
    // Where a tick's number goes: its text's left end and baseline, the raised exponent's left
    // end, and the box both cover.
    struct NumberPlace {
        double left, baseline, raisedLeft;
        QRectF box;
    };
    NumberPlace numberPlaceCalc(CachedFont& font, const NumberText& number, const CQVRealPoint& anchor,
                                qint32 orientation);
    void numberDraw(QPainter& g, CachedFont& font, const NumberText& number, const NumberPlace& place);
    // The part of the canvas inside the frame, where a number shows whole.
    QRectF frameInsideGet() const;

    CachedFont m_draw_fontLabels;
    CachedFont m_draw_fontValues;
    // The widest x-axis number of the last pass and everything it depended on: redrawing the
    // same view, as every keystroke does, skips measuring all the numbers again.
    struct NumberWidthMemo {
        qint64 first = 1;
        qint64 last = 0;
        double step = 0;
        qint32 digits = 0;
        CQVFont font;
        int dotsPerMeter = 0;
        qint32 width = 0;
        // The digits the x numbers need to differ and the repeat that width gives.
        qint32 digitsUsed = 0;
        qint32 repeat = 1;
        bool valid = false;
    };
    NumberWidthMemo m_draw_widestNumber;
    // The significant digits the x and the y numbers of this pass are written with.
    qint32 m_draw_nDigits[2] = {2, 2};
    QStringList m_draw_numbers[2];
    qint32 m_draw_nFillBottom = 0;
    // The other picture buffer: the window keeps showing the last picture while the next pass
    // draws, and drawing into a picture still shared would first copy it.
    QImage m_draw_pictureSpare;

    // Redrawing only what changed (see redrawChangesOnlySet).
    bool m_bRedrawChangesOnly = false;
    // The picture holds exactly what the last complete pass drew.
    bool m_draw_bPictureIntact = false;
    // The current pass draws the caller's drawing and the labels into their layers, and puts
    // the picture together from the kept paper and the layers in drawPost().
    bool m_draw_bLayers = false;
    // The current pass started over the view of the last one and redraws only what changed.
    bool m_draw_bChangesOnly = false;
    // ...over a view moved up or down only: the rows of m_draw_rowsMoved and the labels changed too.
    bool m_draw_bRowsMoved = false;
    CQVTiles m_draw_rowsMoved;
    std::vector<qint32> m_draw_rowsOwnLast;
    std::vector<quint32> m_draw_commonRowLast;
    ViewKey m_draw_viewKey;
    bool m_draw_bViewKeyValid = false;
    // The paper of m_draw_viewKey's view, when kept: one row more than the picture. For each
    // picture row, the paper row it is copied from: its own when a partial fill touched it,
    // otherwise the last row, which holds the background, the vertical lines and the vertical
    // axis that every such row shows, and stays in the cache while the picture is put together.
    QImage m_draw_paper;
    bool m_draw_bPaperValid = false;
    std::vector<qint32> m_draw_paperRow;
    // The rows of their own, and whether fills go into the paper now (while it is kept).
    std::vector<qint32> m_draw_paperRowsOwn;
    bool m_draw_bPaperFilling = false;
    // The caller's layer (premultiplied, clear where nothing is drawn); while it stands in for
    // the picture, m_draw_bCurveLayerOpen is set.
    QImage m_draw_curve;
    bool m_draw_bCurveLayerOpen = false;
    bool m_draw_bCurveLayerClear = false;
    // The labels of the last full pass as they are laid over the picture: each text's pixels
    // and where they go. While m_draw_bLabelsListing is set, text drawn
    // through the graph paper is listed instead of drawn.
    struct PlacedText {
        QImage pixels;
        // Where the pixels go in the picture (not clipped).
        QRect at;
    };
    std::vector<PlacedText> m_draw_labelList;
    bool m_draw_bLabelsListing = false;
    // Every label of the last full pass is in the list (none was short of memory).
    bool m_draw_bLabelsListed = false;
    // The last full pass left the picture to be put together (see composePendingGet), from the
    // kept paper, the curve layer within m_draw_damageLast, the listed labels and this frame.
    bool m_draw_bComposePending = false;
    std::vector<BorderEdge> m_draw_borderPending;
    // The pixels of a text in a font, made when first needed; null when short of memory.
    const QImage& textPixelsGet(CachedFont& font, CachedText& text);
    // What the caller and the graph paper drew between drawPre() and drawPost(), this pass and
    // the last. The sink is where drawing reports to: the damage between the two calls, the
    // labels' tiles while they are drawn, nothing otherwise.
    CQVTiles m_draw_damage;
    CQVTiles m_draw_damageLast;
    CQVTiles* m_draw_sink = nullptr;
    QRegion m_draw_changed;

    CQVRealPoint m_ptUniCenter;
    CQVRealRect m_rtUni{-100, -100, 100, 100};
    QImage m_picture;
    std::unique_ptr<QPainter> m_g;
    // The painter of the OntoPass that lives, if any.
    QPainter* m_draw_onto = nullptr;
    double m_fUniPixelSize = 1;
    CQVIntRect m_rtWnd;
    QRgb m_clrBackground = 0xFFFFFF;
    QRgb m_clrGrid = 0xE0F0FF;
    QRgb m_clrAxes = 0x4080FF;
    bool m_bShowAxes = true;
    bool m_bShowGrid = true;
    bool m_bCanvasHasFocus = false;
    qint32 m_nGridThickness = 1;
    double m_fGridSpacing = 15.0;
    qint32 m_nAxesValuesDigits = 2;
    double m_draw_fGridDelta = 0;
    // Grid indices are 64-bit: far from the origin they outgrow int32 long before doubles stop
    // telling neighbouring lines apart.
    qint64 m_draw_nLeftGridLineInd = 0;
    qint64 m_draw_nRightGridLineInd = 0;
    qint64 m_draw_nBottomGridLineInd = 0;
    qint64 m_draw_nTopGridLineInd = 0;
    qint64 m_draw_nHorGridLineInd = 0;
    qint64 m_draw_nVerGridLineInd = 0;
    qint32 m_draw_nVerticalTickRepeat = 1;
    qint32 m_draw_nHorizontalTickRepeat = 1;
    qint32 m_nAxesThickness = 1;
    bool m_bAxesShowValues = true;
    bool m_bAxesShowLabels = true;
    QString m_strAxesLabelHorizontal = QStringLiteral("x");
    QString m_strAxesLabelVertical = QStringLiteral("y");
    CQVFont m_qvFontAxesLabels;
    CQVFont m_qvFontAxesValues{QStringLiteral("Arial"), 400, false, 10, false, false, 0x000000};
    bool m_bShowBorder = true;
    QRgb m_clrBorder = 0x000000;
    QString m_strAxesLabelHorizontalDefault = QStringLiteral("x");
    QString m_strAxesLabelVerticalDefault = QStringLiteral("y");
    qint32 m_nBorderThickness = 1;
    bool m_bShowExportBorder = false;
};
