#pragma once

#include "graphpaper/cqvp.h"
#include "model/cequation.h"
#include "model/ctopic.h"
#include "model/iconceptwindow.h"

#include <QWidget>

#include <memory>
#include <vector>

class QTextEdit;

// Readable world points in test failures.
char* toString(const CQVRealPoint& p);

// A light main window for the model tests: it makes real controls, records the plot calls, and
// reacts to a radio button being switched on as the main window does (row looks, picture,
// horizontal-axis list, calc(true)), and to a field's change with calc(true).
class CConceptWindowStub : public IConceptWindow {
public:
    struct Dot {
        qint32 x;
        qint32 y;
        QRgb clr;
    };
    struct Span {
        qint32 x;
        qint32 yFrom;
        qint32 yTo;
        QRgb clr;
    };
    struct Mark {
        CQVRealPoint pt;
        QRgb clr;
        bool labelRight;
        bool labelAbove;
    };

    // A 401-pixel-wide canvas centred on the origin puts world x = 0 exactly on column 200.
    explicit CConceptWindowStub(qint32 canvasW = 401, qint32 canvasH = 301);
    ~CConceptWindowStub() override;

    // The catalogue, built through this window and registered for the radio reaction.
    std::vector<std::unique_ptr<CTopic>> m_topic;
    void catalogueBuild();
    CEquation* conceptFind(const QString& title) const;
    // Makes a eq current and shows it as the window does when it is chosen.
    void conceptShow(CEquation& eq);
    void conceptRegister(CEquation& eq) { m_concepts.push_back(&eq); }

    // The row selection handling of the main window.
    void rowSelect(CEquation& eq);

    // Typing into a field of the current eq (the field's change makes the window solve).
    void fieldType(CEquation& eq, const QString& symbol, const QString& text);
    static qint32 varIdx(const CEquation& eq, const QString& symbol);

    // IConceptWindow
    QGroupBox* ctrlGBEquationNew() override;
    QRadioButton* ctrlRBVariableNew() override;
    QLabel* ctrlLblNameNew() override;
    QLineEdit* ctrlEditVariableNew() override;
    QLabel* ctrlLblVariableNew() override;
    QTextEdit* editEquationGet() override { return m_editEquation; }
    qint32 canvasPlotWidthGet() const override { return m_nCanvasW; }
    qint32 canvasPlotHeightGet() const override { return m_nCanvasH; }
    qint32 pmGraphHorListIndexGet() const override { return m_nHorIdx; }
    void fillOval(CPlotScene& scene, qint32 x, qint32 y) override;
    void fillSpan(CPlotScene& scene, qint32 x, qint32 yFrom, qint32 yTo) override;
    void labelPositionCalc(const CQVRealPoint& point, double nextY, bool& labelRight,
                           bool& labelAbove) override;
    void drawPoint(CPlotScene& scene, const CQVRealPoint& point, bool lineToVertical, bool lineToHorizontal,
                   QRgb colour, bool showLabel, bool labelRight, bool labelAbove) override;
    bool graphVisibleGet() const override { return m_bGraphVisible; }
    void draw(bool present) override;
    void uniRectUpdate() override;
    CQVP* qvpGet() override { return m_qvp.get(); }

    // state and records
    std::unique_ptr<QWidget> m_root;
    QTextEdit* m_editEquation = nullptr;
    std::unique_ptr<CQVP> m_qvp;
    qint32 m_nCanvasW;
    qint32 m_nCanvasH;
    qint32 m_nHorIdx = -1;
    bool m_bGraphVisible = false;
    CEquation* m_current = nullptr;
    const QImage* m_picShown = nullptr;
    std::vector<Dot> m_dots;
    std::vector<Span> m_spans;
    std::vector<Mark> m_marks;
    std::vector<double> m_labelNextY;
    qint32 m_nDraws = 0;
    qint32 m_nUniRectUpdates = 0;
    qint32 m_nCalcs = 0;
    qint32 m_nCalcDepth = 0;
    qint32 m_nCalcDepthMax = 0;
    // Set when solving nested deeper than any bounded pass can: the stub then stops recursing.
    bool m_bRunaway = false;

private:
    void calcRun(CEquation& eq);
    CEquation* ownerFind(const QObject* rb) const;
    QGroupBox* m_gbLast = nullptr;
    std::vector<CEquation*> m_concepts;
};
