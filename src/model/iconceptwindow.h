#pragma once

#include "graphpaper/qvtypes.h"

#include <QRgb>

class CQVP;
class QGroupBox;
class QLabel;
class QLineEdit;
class CPlotScene;
class QRadioButton;
class QTextEdit;

// What a concept needs of the main window: new row controls made from the window's templates,
// the numeric-equation field, the horizontal-axis choice, the plot's drawing helpers and the
// graph paper. The main window implements it; tests use a light stand-in.
class IConceptWindow {
public:
    virtual ~IConceptWindow() = default;

    // controls
    virtual QGroupBox* ctrlGBEquationNew() = 0;
    virtual QRadioButton* ctrlRBVariableNew() = 0;
    virtual QLabel* ctrlLblNameNew() = 0;
    virtual QLineEdit* ctrlEditVariableNew() = 0;
    virtual QLabel* ctrlLblVariableNew() = 0;
    virtual QTextEdit* editEquationGet() = 0;

    // plot
    virtual qint32 canvasPlotWidthGet() const = 0;
    virtual qint32 canvasPlotHeightGet() const = 0;
    virtual qint32 pmGraphHorListIndexGet() const = 0;
    // One sample: a filled 2 x 2 dot with its corner at (x - 1, y - 1), in the fill colour of the
    // plot's description, which the concept sets for the root it draws.
    virtual void fillOval(CPlotScene& scene, qint32 x, qint32 y) = 0;
    // A steep curve's step from one column to the next: column x filled as wide as a dot, from
    // the dot at row yFrom (the sample of column x - 1) to the dot at row yTo, in the same colour.
    virtual void fillSpan(CPlotScene& scene, qint32 x, qint32 yFrom, qint32 yTo) = 0;
    virtual void labelPositionCalc(const CQVRealPoint& point, double nextY, bool& labelRight,
                                   bool& labelAbove) = 0;
    virtual void drawPoint(CPlotScene& scene, const CQVRealPoint& point, bool lineToVertical,
                           bool lineToHorizontal, QRgb colour, bool showLabel, bool labelRight,
                           bool labelAbove) = 0;
    virtual bool graphVisibleGet() const = 0;
    virtual void draw(bool present) = 0;
    virtual void uniRectUpdate() = 0;

    // The one graph paper object (null until the window has made it).
    virtual CQVP* qvpGet() = 0;
};
