#pragma once

#include "graphpaper/plotscene.h"
#include "graphpaper/qvtypes.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QString>
#include <QStringList>

#include <vector>

class QPaintDevice;
class QPainter;

// The graph paper's default appearance: one table that the members' first values,
// prefsUseDefaults and the tests read. The frame's colour is the platform's, found when the
// defaults are applied.
struct CQVPDefaults {
    // A font as a constant.
    struct Font {
        const char16_t* face;
        qint32 weight;
        qint32 size;
        CQVFont get() const {
            return CQVFont(QString::fromUtf16(face), weight, false, size, false, false, 0x000000);
        }
    };
    QRgb background;
    QRgb grid;
    QRgb axes;
    bool axesVisible;
    bool gridVisible;
    qint32 axesThickness;
    qint32 gridThickness;
    double gridSpacing;
    bool axesShowLabels;
    bool axesShowValues;
    qint32 axesValuesDigits;
    Font axesLabelsFont;
    Font axesValuesFont;
    bool borderVisible;
    qint32 borderThickness;
    bool exportBorderVisible;
};
inline constexpr CQVPDefaults kQVPDefaults{
    .background = 0xFFFFFF,
    .grid = 0xE0F0FF,
    .axes = 0x4080FF,
    .axesVisible = true,
    .gridVisible = true,
    .axesThickness = 1,
    .gridThickness = 1,
    .gridSpacing = 15.0,
    .axesShowLabels = true,
    .axesShowValues = true,
    .axesValuesDigits = 2,
    .axesLabelsFont = {u"Arial", 400, 12},
    .axesValuesFont = {u"Arial", 400, 10},
    .borderVisible = true,
    .borderThickness = 1,
    .exportBorderVisible = false,
};

// The graph paper: which world rectangle is visible in the plot canvas, the mapping between
// world coordinates and canvas pixels, the description of the plot and its off-screen picture,
// and every appearance setting. Setters only store; the caller redraws.
class CQVP {
public:
    CQVP(qint32 w, qint32 h);
    ~CQVP();
    CQVP(const CQVP&) = delete;
    CQVP& operator=(const CQVP&) = delete;

    // Which axis a line, a tick, a label or a number belongs to: a tick on the horizontal axis
    // marks an x value, a number of the vertical axis is a y value.
    enum class Axis { Horizontal = 0, Vertical = 1 };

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

    // The plot of the last pass as a picture at scale 1 (copy as image, PNG, the tests), drawn
    // from its description by the painter backend; white before the first pass.
    QImage pictureGet() const;
    // The canvas has a size a picture can be made of.
    bool pictureValid() const { return !m_canvas.isEmpty(); }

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
    // One pass describes the whole plot in the canvas's logical pixels (CPlotScene):
    //   drawPre()   starts a new description with the background, grid, axes and tick marks,
    //               and leaves it open for the caller's own drawing (curves, marked points)
    //               through sceneGet().
    //   drawPost()  adds the axis labels, axis numbers or corner coordinates, and the frame over
    //               the caller's drawing.
    // drawPost() relies on the grid indices drawPre() found, so the world rectangle must not
    // change between the two. Nothing is described when there is no picture. The sunken frame
    // takes the application palette's Dark and Light colours at drawing time (#808080 and
    // #FFFFFF when there is no GUI application, which also leaves out all text).
    // The description is drawn by the painter backend (plotpainter.h): on the canvas when it
    // paints, into a picture, onto a printer or a file.
    void drawPre();
    void drawPost();
    // The description being made between drawPre() and drawPost(), and the last one after;
    // null when there is no picture.
    CPlotScene* sceneGet() { return pictureValid() ? &m_scene : nullptr; }
    const CPlotScene& sceneGet() const { return m_scene; }
    // While a ScenePass lives, passes describe the plot into another description (for a printer
    // or a file), and the graph paper's own description stays as it is.
    class ScenePass {
    public:
        ScenePass(CQVP& qvp, CPlotScene& into);
        ~ScenePass();
        ScenePass(const ScenePass&) = delete;
        ScenePass& operator=(const ScenePass&) = delete;

    private:
        CQVP& m_qvp;
        CPlotScene& m_into;
    };
    // The axis numbers the last pass drew along an axis, in drawing order, each as its text with
    // a raised exponent after a "^" ("1.5x10^3"); and the significant digits they were written
    // with.
    const QStringList& axisNumbersGet(Axis axis) const { return m_draw_numbers[int(axis)]; }
    qint32 axisDigitsGet(Axis axis) const { return m_draw_nDigits[int(axis)]; }
    // The canvas in logical pixels: what a pass describes; empty when there is none.
    QSize canvasSizeGet() const { return m_canvas; }

    // number formatting and point labels
    static void realPartsGet(double value, qint32 digits, QString& mantissa, QString& exponent);
    // The text a number is drawn as: the mantissa alone (exponent 0 or a value of 0), or with
    // "x10" appended; raised is the exponent drawn raised after it, empty when there is none.
    static void realDisplayGet(double value, qint32 digits, QString& text, QString& raised);
    // Added to a description; or drawn through a painter at once, as the picture shows it.
    void drawRealNumber(CPlotScene& scene, const CQVRealPoint& anchor, double value, qint32 digits,
                        Axis axis);
    void drawRealPoint(CPlotScene& scene, const CQVRealPoint& point, bool labelRight, bool labelAbove,
                       qint32 offset);
    void drawPointLabel(CPlotScene& scene, const CQVRealPoint& point, qint32 offset, bool labelRight,
                        bool labelAbove);
    void drawRealNumber(QPainter& g, const CQVRealPoint& anchor, double value, qint32 digits, Axis axis);
    void drawRealPoint(QPainter& g, const CQVRealPoint& point, bool labelRight, bool labelAbove,
                       qint32 offset);
    void drawPointLabel(QPainter& g, const CQVRealPoint& point, qint32 offset, bool labelRight,
                        bool labelAbove);

private:
    // drawing steps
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
    void drawGridLineVer(double x);
    void drawGridLineHor(double y);
    void drawPreAxis(Axis axis);
    void drawPreTick(Axis axis, double value, bool major);
    void drawTick(Axis axis, double value, qint32 extra);
    struct CachedFont;
    qint32 getRealNumberExtents(CachedFont& font, double value, qint32 digits);
    void drawLabels();
    void drawPostAxis(Axis axis);
    void drawPostTick(Axis axis, double value);
    void drawBounds();
    void drawBorder();
    // What describe adds to a description of g's device, drawn through g at once.
    template <typename Describe> void paintNow(QPainter& g, Describe describe);
    // A filled rectangle given in 64-bit pixels; the description cuts it to the canvas.
    void fillClipped(qint64 left, qint64 top, qint64 width, qint64 height, QRgb clr);

    // Text. Fonts are kept between passes with the texts lately measured, each with its width
    // and the pixels its glyphs cover: axis numbers repeat from pass to pass. A font is rebuilt,
    // and its texts forgotten, when its description or the picture's resolution changes.
    struct CachedText {
        qint32 width = 0;
        // The pixels its glyphs cover, from the top-left corner it is drawn at, and the glyphs
        // laid out, which every description that draws the text shares.
        QRect ink;
        QStaticText glyphs;
        bool laidOut = false;
    };
    struct CachedFont {
        // The description, the font resolved for the device, its resolution and ascent, as the
        // plot's description takes them.
        CPlotScene::Font face;
        qint32 height = 0;
        QHash<QString, CachedText> texts;
        bool valid = false;
    };
    // The cached font for a description of the canvas (or on m_textDevice while a label is
    // drawn straight through a painter); null when text cannot be drawn (no GUI application).
    CachedFont* fontGet(const CQVFont& font);
    const QPaintDevice* m_textDevice = nullptr;
    CachedText& textGet(CachedFont& font, const QString& text);
    qint32 textWidth(CachedFont& font, const QString& text);
    // Finds a text's ink, once.
    static void textLayOut(const CachedFont& font, CachedText& t, const QString& text);
    // Adds text with its left end and baseline at (x, baseline), clamped like every position.
    void textDraw(CPlotScene& scene, CachedFont& font, double x, double baseline, const QString& text);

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
    // Under the horizontal axis, centred on the anchor; left of the vertical axis, ending there.
    NumberPlace numberPlaceCalc(CachedFont& font, const NumberText& number, const CQVRealPoint& anchor,
                                Axis axis);
    void numberDraw(CPlotScene& scene, CachedFont& font, const NumberText& number, const NumberPlace& place);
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

    // The description of the last pass (of this one between drawPre and drawPost), of a canvas
    // of m_canvas; texts are measured on m_picText, a picture of the canvas's resolution.
    CPlotScene m_scene;
    QSize m_canvas;
    QImage m_picText;

    CQVRealPoint m_ptUniCenter;
    CQVRealRect m_rtUni{-100, -100, 100, 100};
    double m_fUniPixelSize = 1;
    CQVIntRect m_rtWnd;
    QRgb m_clrBackground = kQVPDefaults.background;
    QRgb m_clrGrid = kQVPDefaults.grid;
    QRgb m_clrAxes = kQVPDefaults.axes;
    bool m_bShowAxes = kQVPDefaults.axesVisible;
    bool m_bShowGrid = kQVPDefaults.gridVisible;
    bool m_bCanvasHasFocus = false;
    qint32 m_nGridThickness = kQVPDefaults.gridThickness;
    double m_fGridSpacing = kQVPDefaults.gridSpacing;
    qint32 m_nAxesValuesDigits = kQVPDefaults.axesValuesDigits;
    // The grid of the pass at hand: its step, the indices of the first and last lines each way
    // (64-bit: far from the origin they outgrow int32 long before doubles stop telling
    // neighbouring lines apart), and every how many lines a tick is long and numbered.
    double m_draw_fGridDelta = 0;
    qint64 m_draw_nLeftGridLineInd = 0;
    qint64 m_draw_nRightGridLineInd = 0;
    qint64 m_draw_nBottomGridLineInd = 0;
    qint64 m_draw_nTopGridLineInd = 0;
    qint32 m_draw_nVerticalTickRepeat = 1;
    qint32 m_draw_nHorizontalTickRepeat = 1;
    qint32 m_nAxesThickness = kQVPDefaults.axesThickness;
    bool m_bAxesShowValues = kQVPDefaults.axesShowValues;
    bool m_bAxesShowLabels = kQVPDefaults.axesShowLabels;
    QString m_strAxesLabelHorizontal = QStringLiteral("x");
    QString m_strAxesLabelVertical = QStringLiteral("y");
    CQVFont m_qvFontAxesLabels = kQVPDefaults.axesLabelsFont.get();
    CQVFont m_qvFontAxesValues = kQVPDefaults.axesValuesFont.get();
    bool m_bShowBorder = kQVPDefaults.borderVisible;
    QRgb m_clrBorder = 0x000000;
    QString m_strAxesLabelHorizontalDefault = QStringLiteral("x");
    QString m_strAxesLabelVerticalDefault = QStringLiteral("y");
    qint32 m_nBorderThickness = kQVPDefaults.borderThickness;
    bool m_bShowExportBorder = kQVPDefaults.exportBorderVisible;
};
