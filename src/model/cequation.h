#pragma once

#include "graphpaper/qvtypes.h"
#include "model/ccurvetable.h"

#include <QString>
#include <QTextCursor>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class CVariable;
class IConceptWindow;
class QGroupBox;
class QImage;
class CPlotScene;

// A picture's accessor (model/resources.h). The catalogue keeps accessors rather than pictures:
// a picture is rendered when it is first shown, not while the window opens.
using CPicture = const QImage* (*)();

// Working values of a concept's variables, indexed by row.
using CValues = std::array<double, 11>;

// A formula: the calculated variable's value from the working values (for a square-root branch,
// the value under the root).
using CFormula = double (*)(const CValues& v);
// A formula with two roots: the plus root or the minus root.
using CRootsFormula = double (*)(bool plus, const CValues& v);
// An error condition on the entered values.
using CCondition = bool (*)(const CValues& v);

// WrongUnit: an entered field holds a unit it cannot take, so nothing may be built on its value.
enum class CError { DivByZero, SqrtOfNeg, NoAngle, WrongUnit };

struct CErrorTest {
    CError error;
    CCondition holds;
};

// Whether the calculated variable's unit follows an error word in the numeric equation.
enum class CUnitRule { OnSuccess, Always };

// One variable row as a concept declares it.
struct CRowDef {
    const char* symbol;
    const char* name;
    const char* unit;
    CPicture picture; // the equation solved for this variable; null for constants
    qint32 horIdx;
    bool constant = false;
    double value = 0; // a constant's value
};

// How a concept solves for one of its variables.
struct CBranchDef {
    qint32 var;
    CFormula calc = nullptr;
    CRootsFormula calcRoots = nullptr;  // set instead of calc for a variable with two roots
    bool squareRoot = false;            // calc gives the value under the root; its root is the value
    std::vector<CErrorTest> tests = {}; // in the order they are made
    CUnitRule unitRule = CUnitRule::OnSuccess;
    qint32 skip = -1;        // divisor variable: no sample where it is the horizontal axis and x is 0
    const char* numEqu = ""; // template, e.g. "{xi} = {xf} - {d}"
};

// The five kinds of run of the numeric equation.
enum class CRunKind { Val, Unit, Op, Const, Bracket };

struct CNumEquRun {
    CRunKind kind;
    QString text;
};

// One item of a parsed numeric-equation template: fixed text of a kind, or a variable that is
// written as its value and unit.
struct CNumEquToken {
    static constexpr qint32 kText = -1;
    static constexpr qint32 kSecondSolution = -2;
    qint32 var = kText; // row index, kText or kSecondSolution
    CRunKind kind = CRunKind::Op;
    QString text;
};

// A concept of the catalogue: its title, notes, picture, variable rows and the one solving
// protocol every concept shares. A concept subclass only declares its rows and branches (or,
// without variables, its picture and fixed numeric equation).
class CEquation {
public:
    explicit CEquation(IConceptWindow& wnd);
    virtual ~CEquation();
    CEquation(const CEquation&) = delete;
    CEquation& operator=(const CEquation&) = delete;

    // Numeric mode (true): solve the calculated variable, write it and the numeric equation, and
    // have the window redraw a shown graph. Graph mode (false): plot the calculated variable
    // against the horizontal-axis variable into the graph paper and mark the solution.
    virtual void calc(bool numeric);
    // Constants into their fields, every other field "0", the last variable calculated, solved.
    virtual void init();
    // Centres the graph on the marked solution(s) and fits a square around them.
    void bestFitCalc();
    // The curve the last graph-mode pass drew, as numbers: the value each dot stands for, one
    // per pixel column of the graph paper, and the solution it marks. Kept by that pass, so the
    // table, the sound and the trace read the same samples and none of them solves again.
    // Empty (no value columns) when nothing was plotted.
    const CCurveTable& curveTableGet() const { return m_curveTable; }
    // A new choice of calculated variable: every row the user can pick but did not gets the
    // entered look, the picked one the calculated look. Constants come first, so the last row
    // that is not entered is the picked one; it is returned, null when there is none.
    CVariable* rowsSelect();

    // rows
    // Row of the calculated variable (the first radio button that is on), -1 when there is none.
    qint32 calcIdxGet() const;
    // How many curves graph mode draws for the calculated variable: 2 for a variable with a plus
    // and a minus root, 1 for any other, 0 when nothing is calculated.
    qint32 curveRootsGet() const;
    // The horizontal-axis variable graph mode plots against (-1 when nothing is calculated).
    qint32 graphHorVarGet() const;
    // The variables the horizontal-axis list offers while `calculated` is calculated, in row
    // order: list position n is element n.
    std::vector<qint32> graphHorListGet(qint32 calculated) const;
    // The variable at position `position` of that list; 0 for a position outside it.
    qint32 gphToVar(qint32 calculated, qint32 position) const;
    void variableNew(CPicture picture, const QString& name, const QString& unit, qint32 horIdx, bool constant,
                     const QString& symbol = QString(), double constantValue = 0);
    void variablesInit(qint32 calculatedIdx);
    // Fills m_fVal from the fields, each read in its own unit, with variable `index` replaced by x
    // (-1: none replaced); notes whether an entered field holds a unit it cannot take.
    void calcPreflight(qint32 index, double x);

    // numeric equation
    void numEquClear();
    void numEquAppendVal(const QString& text);
    void numEquAppendUnit(const QString& text);
    void numEquAppendOp(const QString& text, bool spaced);
    void numEquAppendConst(const QString& text);
    void numEquAppendBracket(const QString& text);
    // Splits a template into runs: {s} variables, spaced operators " = ", brackets, numbers and
    // "²" as constants, function words and attached signs as operators. {X2} names the second
    // solution of the calculated variable X.
    static std::vector<CNumEquToken> numEquParse(const QString& tmpl, const std::vector<QString>& symbols,
                                                 qint32 calculated);
    static QRgb runColorGet(CRunKind kind);
    // The runs of the numeric equation as last written into its field.
    const std::vector<CNumEquRun>& numEquRunsGet() const { return m_numEquRuns; }
    static QString errorWordGet(CError error);
    // Whether a field's text is one of the error words, in the program's language.
    static bool errorWordIs(const QString& text);
    // How many solves (numeric or for the plot) the program has run: the plot's canvas is checked
    // to evaluate no formula while it paints.
    static qint64 calcCountGet() { return s_nCalcs; }

    QString m_strTitle;
    std::vector<std::unique_ptr<CVariable>> m_variable;
    QString m_strNotes;
    QGroupBox* m_gb = nullptr;
    CPicture m_picEquation = nullptr;
    // The concept's single picture (concepts without variables), fetched through its accessor;
    // null when there is none.
    const QImage* pictureGet() const { return m_picEquation ? m_picEquation() : nullptr; }
    qint32 m_nNumSolutions = 0;
    CQVRealPoint m_pt1;
    CQVRealPoint m_pt2;
    QString m_strUnits;
    CValues m_fVal{};
    // The values the last numeric solve wrote for the calculated variable (both roots of a
    // two-root branch), and how many: none after an error word.
    std::array<double, 2> m_fSolved{};
    qint32 m_nSolved = 0;
    qint32 m_nWidth = -1;
    CPlotScene* m_scene = nullptr;
    static inline qint64 s_nCalcs = 0;
    bool m_bLabelRight = true;
    bool m_bLabelAbove = true;
    double m_fX = 0;
    double m_fY = 0;

protected:
    void variablesDefine(std::initializer_list<CRowDef> rows);
    void branchesDefine(std::initializer_list<CBranchDef> branches);
    // The fixed numeric equation of a concept without variables.
    void numEquFixedSet(std::vector<CNumEquRun> runs) { m_numEquFixed = std::move(runs); }
    // Picture and numeric equation of the concepts that have no specific equation.
    void noSpecificEquationSet();

    IConceptWindow& m_wnd;

private:
    struct CBranch {
        CBranchDef def;
        std::vector<CNumEquToken> tokens;
    };

    const CBranch* branchGet(qint32 var) const;
    void calcReset(bool numeric);
    std::optional<CError> errorFind(const CBranch& b) const;
    double formulaCalc(const CBranch& b, qint32 index, double x, bool plus = true);
    double valueCalc(const CBranch& b, qint32 index, double x, bool plus = true);
    void calcNumeric(qint32 calculated, const CBranch& b);
    void calcGraph(qint32 calculated, const CBranch& b);
    // The last sample drawn of one root of the curve: the next column's sample joins it.
    struct CTrace {
        qint32 column = -2;
        qint32 row = 0;
        double x = 0;
        double y = 0;
    };
    // No curve: what a pass that draws nothing leaves.
    void curveTableClear();
    // The table of the pass about to draw: names, columns and no values yet.
    void curveTableReset(qint32 calculated, qint32 c, const CBranch& b);
    // One sample of a root (plus or minus) at world x in the given column, joined to the root's
    // sample of the column before when both are finite and no pole lies between them.
    void sampleDraw(qint32 column, double x, double y, CTrace& trace, const CBranch& b, qint32 c, bool plus);
    // Whether the curve runs off to infinity between two samples of a root rather than
    // through the values between them.
    bool poleBetween(const CBranch& b, qint32 c, bool plus, double x1, double y1, double x2, double y2);
    // The value one root's dot stands for at world x, or nothing where the column has no dot
    // (the divisor at 0, a value under the root below 0, a result that is not a number).
    std::optional<double> sampleCalc(const CBranch& b, qint32 c, double x, bool plus);
    // The solutions graph mode marks, from the entered values: how many (0 to 2), and where.
    qint32 solutionsFind(const CBranch& b, qint32 c, CQVRealPoint& p1, CQVRealPoint& p2);
    void pointMark(const CBranch& b, qint32 c, const CQVRealPoint& pt, bool plus, QRgb clr);
    void fillColorSet(QRgb clr);
    void numEquAppend(const QString& text, CRunKind kind);
    void numEquFixedBuild();
    void numEquBuild(const CBranch& b, qint32 calculated, const QString& text1, const QString& text2,
                     const QString& unit);

    std::vector<CBranch> m_branch;
    std::vector<CNumEquRun> m_numEquFixed;
    std::vector<CNumEquRun> m_numEquRuns;
    // Where the next run of the numeric equation goes: the end of what the last one wrote.
    QTextCursor m_numEquCursor;
    CCurveTable m_curveTable;
    // The fields as read once at the start of a solve; every evaluation of that solve starts
    // from them instead of parsing each field again for every pixel column.
    CValues m_fEntered{};
    // An entered field holds a unit it cannot take: the solve shows the error word, the plot no curve.
    bool m_bUnitWrong = false;
};
