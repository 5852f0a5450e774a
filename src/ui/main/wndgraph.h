#pragma once

#include "graphpaper/cqvpwnd.h"
#include "model/iconceptwindow.h"

#include <QPointer>

#include <array>
#include <memory>
#include <vector>

namespace kw {
class AudioPlayer;
struct AudioSound;
} // namespace kw

class CCanvas;
class CFieldNotes;
class CResultUnits;
class CEquation;
struct CCurveTable;
class QMessageBox;
class QShortcut;
class CTopic;
class QComboBox;
class QKeyEvent;
class QMimeData;
class QPrinter;
class QScrollBar;
class QTimer;
class QToolButton;

// The program's main window: the topic and concept pop-ups, the symbolic equation, the current
// concept's variable rows, its notes and numeric equation in a fixed upper area, and the graph
// area (toolbar, horizontal-axis pop-up, plot and scroll bars) below it, shown or hidden as a
// whole. It builds the catalogue while it opens and is the window the concepts draw through.
//
// Control arrays are indexed from 1 (index 0 stands for the design template and holds nothing):
// pmList(1..3), lblPMList(1..3), bbGraph(1..8). Every control has an objectName ("pmList_2",
// "editNotes"; variable rows "rbVariable", "lblName", "editVariable", "lblVariable" inside their
// concept's group box "gbEquation").
class wndGraph : public CQVPWnd, public IConceptWindow {
    Q_OBJECT
public:
    // Builds the whole window (the opening sequence) and shows it.
    wndGraph();
    ~wndGraph() override;

    // The one main window, made and opened on first use. It deletes itself when closed; after
    // that instanceGet(false) gives null and instanceGet() opens a new one.
    static wndGraph* instanceGet(bool create = true);
    // Makes the toolkit ready for the window's controls without making any of them (the
    // start-up runs it while the splash window idles, so that opening takes less of a frame).
    static void toolkitWarmUp();

    // controls
    QLabel* lblPMList(int i) const { return m_lblPMList.at(i); }
    QComboBox* pmList(int i) const { return m_pmList.at(i); }
    QToolButton* bbGraph(int i) const { return m_bbGraph.at(i); }
    CCanvas* canvasEquation = nullptr;
    QTextEdit* editNotes = nullptr;
    QTextEdit* editEquation = nullptr;
    QToolButton* bbShowGraph = nullptr;
    QScrollBar* sbHor = nullptr;
    QScrollBar* sbVer = nullptr;
    CCanvas* canvasPlot = nullptr;

    static constexpr int kPMCount = 3;
    static constexpr int kBBGraphCount = 8;

    // fields
    bool m_bGraphVisible = false;
    qint32 m_nGBWidth = 412;
    qint32 m_nGBHeight = 0;
    qint32 m_nGBLeft = 14;
    qint32 m_nGBTop = 92;
    qint32 m_nHeightWithGraphLast = -1;
    qint32 m_nHeightMin = 0;
    qint32 m_nHeightWithGraphMin = 0;
    qint32 m_nWidthMin = 710;
    bool m_bGraphFirstTime = true;
    std::vector<std::unique_ptr<CTopic>> m_topic;

    // The current topic and concept (pmList(1) and pmList(2)); null without a selection.
    CTopic* topicCurrentGet() const;
    CEquation* equationCurrentGet() const;

    // IConceptWindow
    QGroupBox* ctrlGBEquationNew() override;
    QRadioButton* ctrlRBVariableNew() override;
    QLabel* ctrlLblNameNew() override;
    QLineEdit* ctrlEditVariableNew() override;
    QLabel* ctrlLblVariableNew() override;
    QTextEdit* editEquationGet() override { return editEquation; }
    qint32 canvasPlotWidthGet() const override;
    qint32 canvasPlotHeightGet() const override;
    qint32 pmGraphHorListIndexGet() const override;
    void fillOval(CPlotScene& scene, qint32 x, qint32 y) override;
    void fillSpan(CPlotScene& scene, qint32 x, qint32 yFrom, qint32 yTo) override;
    void labelPositionCalc(const CQVRealPoint& point, double nextY, bool& labelRight,
                           bool& labelAbove) override;
    void drawPoint(CPlotScene& scene, const CQVRealPoint& point, bool lineToVertical, bool lineToHorizontal,
                   QRgb colour, bool showLabel, bool labelRight, bool labelAbove) override;
    bool graphVisibleGet() const override { return m_bGraphVisible; }
    void draw(bool present) override;
    void plotPass(CQVP& qvp) override;
    void uniRectUpdate() override;
    CQVP* qvpGet() override { return CQVPWnd::qvpGet(); }

    // graph window hooks
    void bestFitCalc() override;
    void ctrlsUpdate() override;
    void wndEventResized() override;
    void wndEventRestore() override;
    void axesToggle() override;
    void gridToggle() override;
    void wndAboutClose() override;
    void dlgGraphPropertiesShow() override;
    void dlgGraphPropertiesClose() override;
    void dlgGraphPropertiesAxesUpdate(bool visible) override;
    void dlgGraphPropertiesGridUpdate(bool visible) override;
    kw::Sound* soundCopyGet() override;

    // structure and layout
    void ctrlsCreate();
    void wndMinSizesCalc();
    void wndMinSizeUpdate();
    void wndLayoutFixedControls();
    // Sizes the window so that the plot's canvas, the graph shown, is w x h.
    void plotCanvasSizeSet(qint32 w, qint32 h);
    void graphCtrlsVisibleUpdate(bool visible);
    void editNotesResize();

    // concept display
    void pmTopicInit();
    void pmEquationUpdate();
    void conceptUpdate();
    void pmGraphHorUpdate(CEquation& equ);
    void editNotesUpdate(const QString& text);
    // "Apparent &weight (w):" -> "Apparent Weight (w)": the label as a pop-up and axis text.
    static QString strRBToPM(const QString& label);

    // plot
    void graphToggle();
    void graphAxesLabelHorizontalUpdate(const QString& text, bool redraw);
    void graphAxesLabelVerticalUpdate(const QString& text, bool redraw);

    // printing (File menu and toolbar)
    //
    // dlgPrint: the print dialog, with the page setup of this run when there is one; on
    // confirmation the graph, with its black export frame, at the top-left of one page.
    // dlgPageSetup: the page setup dialog; a confirmed setup is kept in m_strPageSetup for every
    // later print of the run, a cancelled one leaves the previous setup.
    void dlgPrint();
    void dlgPageSetup();
    // Draws the graph as a printed page shows it, through the painter backend at the page's
    // resolution: at (0, 0), at the size it has on screen, with the black export outline.
    void graphPagePaint(QPainter& g);
    // The platform's modal print and page setup dialogs on printer; true when the user
    // confirmed. Tests put their own in.
    virtual bool dlgPrintRun(QPrinter& printer);
    virtual bool dlgPageSetupRun(QPrinter& printer);
    // Tells the user something went wrong (a modal message box). Tests put their own in.
    virtual void messageShow(const QString& text);

    // copy and export for lab reports (Edit and File > Export menus)
    //
    // solutionCopy: the current concept's symbolic and numeric equations as plain text, MathML
    // and HTML holding that MathML; solutionLatexCopy: the same lines as LaTeX. graphTableCopy:
    // the curve in view as CSV and as tab-separated text; graphTableExport: as a CSV file, asked
    // for with the save dialog. The table commands do nothing while the graph is hidden.
    void solutionCopy();
    void solutionLatexCopy();
    void graphTableCopy();
    void graphTableExport();
    // The curve in view, one row per pixel column the plot samples; no value columns while the
    // graph is hidden or nothing is plotted.
    CCurveTable graphTableGet();
    // Writes the table as CSV to path, replacing the file only once all of it is written.
    bool graphTableWrite(const QString& path, QString* error = nullptr);
    // The save dialog for the table file; empty when the user cancels. Tests put their own in.
    virtual QString dlgTableSaveRun(const QString& suggested);

    // handlers
    void pmList_Change(int index);
    void rbVariableTemplate_Action();
    void editVariableTemplate_TextChange();
    void lblNameTemplate_MouseDown(int index);
    void lblNameTemplate_AcceleratorKey(int index);
    void canvasEquation_MouseDown(QPoint pos);
    void canvasEquation_MouseDrag(QPoint pos);
    void bbShowGraph_Action();
    void bbGraph_Open(int index);
    void bbGraph_Action(int index);
    void canvasPlot_Open();
    void canvasPlot_GotFocus();
    void canvasPlot_LostFocus();
    // Arrow keys scroll the plot by 1 %, + (or =) and - zoom as the toolbar does, the Copy keys
    // copy the graph; each accepts the event. Other keys are left unaccepted.
    void canvasPlot_KeyDown(QKeyEvent* event);
    // Claims the plot's own keys before the window's shortcuts see them (Copy is the Edit menu's
    // shortcut as well, for text fields).
    void canvasPlot_KeyOverride(QKeyEvent* event);
    void canvasPlot_MouseDown(QPoint pos);
    void canvasPlot_MouseDrag(QPoint pos);
    void canvasPlot_MouseUp(QPoint pos);
    void canvasPlot_MouseEnter();
    void sbHor_Open();
    void sbVer_Open();
    void sbHor_ValueChanged(int value);
    void sbVer_ValueChanged(int value);

    // What dragging the equation picture out carries: the picture, null when there is none.
    QMimeData* canvasEquationDragDataGet() const;

    // The curve the last redraw drew, as its concept kept it: one sample per pixel column of the
    // canvas, from column 0, with the column's world x and the value of each root there, and the
    // marked solution. The curve table, Listen and the trace all read it. Empty when no concept
    // plots anything.
    const CCurveTable& curveSamplesGet() const;

    // hearing the graph (Graph menu and the plot's keys)
    //
    // graphListen: plays the curve in view as sound, after telling a screen reader what is
    // coming (the plot's description); while it plays, it stops it. traceToggle: a cursor on the
    // plot that the keys move column by column, the point's coordinates drawn beside it, spoken
    // and heard. Escape stops both.
    void graphListen();
    bool graphListeningGet() const;
    void traceToggle();
    bool traceOnGet() const { return m_bTracing; }
    qint32 traceColumnGet() const { return m_nTraceColumn; }
    // What the trace says of its column: "xf 4 m, d 5 m", "no value" for a root not drawn there.
    QString traceReadoutGet() const;
    // The sound of the curve in view, as Listen plays it.
    kw::AudioSound graphSoundGet() const;
    // Tells a screen reader text, once.
    void plotAnnounce(const QString& text);
    static QString soundMissingMessageGet();
    // Plays a sound, replacing whatever plays; false when there is no sound output. Tests put
    // their own in.
    virtual bool soundPlay(const kw::AudioSound& sound);
    virtual void soundStop();
    virtual bool soundPlayingGet() const;
    // Tells the user something without waiting for an answer (a message box that does not
    // block the window). Tests put their own in.
    virtual void noticeShow(const QString& text);

    // What a screen reader says of the plot: both axis labels, the visible range of each axis and
    // the marked solutions. Made when asked, from the last redraw.
    QString canvasPlotDescriptionGet() const;

    // What a screen reader says once typing pauses: the calculated variable's name, its value and
    // unit ("Elapsed time (t) 0.1667 s"), or its error word.
    QString resultSpokenGet() const;

    // The message shown when the graph cannot be shown.
    static QString graphMemoryMessageGet();

signals:
    // The graph was shown or hidden, its axes or grid, or the trace started or ended: what the
    // Graph menu's items offer and check changed, also for a screen reader looking at them
    // while the menu is closed.
    void graphCommandsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void opening();
    void conceptsInit();
    void unitPartsCreate();
    template <class W> W* ctrlNew(W* w, const QString& name, bool visible = true);
    void rowSelect(CEquation& equ);
    void equationCalc(CEquation& equ);
    void rowHandlersConnect();
    void graphMemoryMessageShow();
    // A scroll bar's move, read as a step from its middle, and the bar put back there.
    void sbScroll(QScrollBar* sb, bool horizontal, int value);
    void plotCursorSet(bool grab);
    // The command a key runs on the focused plot, null for keys the plot leaves alone.
    using Command = void (wndGraph::*)();
    static Command plotKeyCommandGet(const QKeyEvent& event);
    // Names and descriptions for the controls that have no text of their own.
    void accessibleNamesSet();
    // The screen reader hears a result once typing pauses and the plot's ranges once the view
    // settles (after a zoom's animation, not each of its frames).
    void accessibleEventsConnect();
    void plotSpokenSchedule();
    void plotSpeak();
    QTimer* m_timerResultSpoken = nullptr;
    // The rows' unit notes and the result's unit choice.
    CFieldNotes* m_fieldNotes = nullptr;
    CResultUnits* m_resultUnits = nullptr;
    QTimer* m_timerPlotSpoken = nullptr;
    QString m_strPlotRangesSpoken;
    bool m_bPlotSpeakDue = false;
    // The symbolic equation's picture, and its plain text for screen readers.
    void canvasEquationPictureSet(const QImage* picture);

    std::array<QLabel*, kPMCount + 1> m_lblPMList{};
    std::array<QComboBox*, kPMCount + 1> m_pmList{};
    std::array<QToolButton*, kBBGraphCount + 1> m_bbGraph{};
    // Variable-row controls, in creation order, indexed from 1 like the other arrays.
    std::vector<QRadioButton*> m_rbVariable{nullptr};
    std::vector<QLabel*> m_lblName{nullptr};
    std::vector<QLineEdit*> m_editVariable{nullptr};
    std::vector<QLabel*> m_lblVariable{nullptr};
    QGroupBox* m_gbLast = nullptr;
    QPoint m_ptEquationPress;
    bool m_bEquationPress = false;
    bool m_bOpened = false;
    // A solve started by the window is running. The calculated field it writes reports its
    // change before the solve is over; solving (and redrawing) again then would only give the
    // same result, so a keystroke costs one solve and one render.
    bool m_bCalcRunning = false;
    // Redraws wait for the solve that follows (choosing the calculated variable).
    bool m_bDrawDeferred = false;
    // The solve asked for a redraw; it is made when the solve is over.
    bool m_bDrawPending = false;
    // The points the last redraw marked (the solutions), for the plot's description.
    std::vector<CQVRealPoint> m_ptMarked;
    // Hearing the graph: the trace and its column, Listen's sweep playing, the player (made on
    // the first sound), Escape while either is on, the last notice shown.
    bool m_bTracing = false;
    qint32 m_nTraceColumn = 0;
    bool m_bListening = false;
    kw::AudioPlayer* m_player = nullptr;
    QShortcut* m_scEscape = nullptr;
    QPointer<QMessageBox> m_msgNotice;
    // Trace keys on the focused plot; false for keys the trace leaves alone.
    bool traceKeyDown(QKeyEvent* event);
    void traceStep(qint32 column);
    // The cursor drawn over the canvas for the trace's column (cleared without the trace).
    void traceOverlayUpdate();
    void hearingStop();
    void escapeShortcutUpdate();
    // A pass of the window's own is running: its marked points and curve samples are kept.
    bool m_bPlotPass = false;
    // One pass of the plot: the paper, the current concept's curves and marked points, then
    // labels, numbers and frame, described into the graph paper's description at hand.
    void plotRender(CQVP& qvp);
    // Column x of the curve, two pixels wide (x - 1 and x), from row y0 to row y1, both ends one
    // pixel taller: a dot when y0 = y1, a dot's column joined to the last one otherwise.
    void curveFill(CPlotScene& scene, qint32 x, qint32 y0, qint32 y1);

    static QPointer<wndGraph> s_instance;
};
