#pragma once

#include "graphpaper/cqvpwnd.h"

#include <QPointer>
#include <QWidget>

class CQVP;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The "Graph Properties" window: a floating window, kept above the graph window that owns it, in
// which the user edits the graph paper's appearance (axes, grid, background). Every change goes
// straight into the application's graph paper object and the owner redraws; there is no OK or
// Cancel. At most one exists; it deletes itself when closed.
//
// The owner learns whether it is open through its m_bGraphPaperPropertiesVisible, which the
// window sets while it opens and clears when it closes. Every control has an objectName equal to
// its member's name, so tests and screen readers find it.
class wndGraphPaperProperties : public QWidget {
    Q_OBJECT
public:
    // Designed size; the layout rule resizes the window while it opens.
    static constexpr int kDesignWidth = 427;
    static constexpr int kDesignHeight = 429;

    // The Properties command: opens the window for owner (placing it over the owner) or, when it
    // is already open, brings it to the front.
    static wndGraphPaperProperties* showInstance(CQVPWnd* owner);
    // The open window, or null.
    static wndGraphPaperProperties* instanceGet();
    // Closes the window if it is open (owner minimised or closed, graph hidden).
    static void closeIfOpen();
    // The owner toggled the axes or the grid from its menu or toolbar: the check box follows.
    static void axesVisibleUpdate(bool visible);
    static void gridVisibleUpdate(bool visible);
    // The owner changed the axis labels (another plotted variable): the label fields follow.
    static void axesLabelsUpdate();

    // Sets every control from the graph paper, in a fixed order.
    void ctrlsUpdate();
    // Enables the controls by the current settings and whether this window is the active one.
    void ctrlsAvailUpdate();
    void ctrlAxesThicknessUpdate();
    void ctrlGridThicknessUpdate();
    // The layout rule: places every control from the real text widths and sizes the window.
    void wndMinSizeUpdate();
    // Placement: centred over the owner the first time, then at the position recorded then.
    void prefsUseDefaults();
    void prefsRead() {}
    void prefsWrite() {}

    CQVPWnd* ownerGet() const { return m_owner; }
    // Whether this window is the active window (its controls are enabled only then).
    bool wndActiveGet() const { return m_bWndActive; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    explicit wndGraphPaperProperties(CQVPWnd* owner);

    // handlers
    void bbUseDefaults_Action();
    void cbShowAxes_Action();
    void cbShowGrid_Action();
    void pmAxesThickness_Change(int index);
    void pmGridThickness_Change(int index);
    void pmAxesValuesDigits_Change(int index);
    void cbAxesShowLabels_Action();
    void cbAxesShowValues_Action();
    void editAxesLabelHor_TextChange();
    void editAxesLabelVer_TextChange();
    void editGridSpacing_TextChange();
    void bbAxesColor_Action();
    void bbGridColor_Action();
    void bbBackgroundColor_Action();
    void bbAxesLabelsFont_Action();
    void bbAxesValuesFont_Action();

    // This window is the active window.
    bool m_bWndActive = false;

    // controls, in creation order
    QToolButton* bbUseDefaults = nullptr;
    QGroupBox* gbAxes = nullptr;
    QCheckBox* cbShowAxes = nullptr;
    QLabel* lblAxesThickness = nullptr;
    QComboBox* pmAxesThickness = nullptr;
    QToolButton* bbAxesColor = nullptr;
    QFrame* sepAxes1 = nullptr;
    QCheckBox* cbAxesShowLabels = nullptr;
    QLabel* lblAxesLabelHor = nullptr;
    QLineEdit* editAxesLabelHor = nullptr;
    QLabel* lblAxesLabelVer = nullptr;
    QLineEdit* editAxesLabelVer = nullptr;
    QToolButton* bbAxesLabelsFont = nullptr;
    QFrame* sepAxes2 = nullptr;
    QCheckBox* cbAxesShowValues = nullptr;
    QLabel* lblAxesValuesDigits = nullptr;
    QComboBox* pmAxesValuesDigits = nullptr;
    QToolButton* bbAxesValuesFont = nullptr;
    QGroupBox* gbGrid = nullptr;
    QCheckBox* cbShowGrid = nullptr;
    QLabel* lblGridThickness = nullptr;
    QComboBox* pmGridThickness = nullptr;
    QLabel* lblGridSpacing = nullptr;
    QLineEdit* editGridSpacing = nullptr;
    QToolButton* bbGridColor = nullptr;
    QGroupBox* gbBackground = nullptr;
    QToolButton* bbBackgroundColor = nullptr;

    void ctrlsCreate();
    void ctrlsSizeDesign();
    void ctrlsConnect();
    void swatchesUpdate();
    void labelFieldsSet(const CQVP* qvp);
    // The owner renders the plot anew with the changed setting.
    void redraw();
    // The colour procedure around the platform's colour chooser, for one of the three colours.
    enum class ColorTarget { Axes, Grid, Background };
    void colorChoose(ColorTarget which);
    void fontChoose(bool labels);

    QPointer<CQVPWnd> m_owner;
    // The modal colour chooser is up; the window was closed under it and goes once it returns.
    bool m_bChooserRunning = false;
    bool m_bDeletePending = false;
    // The control that had the keyboard focus when the window was greyed out.
    QPointer<QWidget> m_focusBeforeDisable;

    static QPointer<wndGraphPaperProperties> s_instance;
};
