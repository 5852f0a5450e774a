#include "model/cequation.h"

#include "graphpaper/cqvp.h"
#include "model/ccurvetable.h"
#include "model/cvariable.h"
#include "model/iconceptwindow.h"
#include "model/measurement.h"
#include "model/resources.h"
#include "platform/looks.h"
#include "platform/strval.h"

#include "graphpaper/plotscene.h"
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <utility>

using kw::Str;
using kw::Val;

namespace {

constexpr QRgb kClrFirstRoot = 0xFF0000;
constexpr QRgb kClrSecondRoot = 0x00FF00;

bool isFinite(const CQVRealPoint& p) {
    return std::isfinite(p.m_fX) && std::isfinite(p.m_fY);
}

} // namespace

CEquation::CEquation(IConceptWindow& wnd) : m_wnd(wnd) {
    m_gb = m_wnd.ctrlGBEquationNew();
    m_strTitle.clear();
    m_strNotes.clear();
    m_picEquation = nullptr;
    m_nNumSolutions = 0;
    m_pt1 = CQVRealPoint(0, 0);
    m_pt2 = CQVRealPoint(0, 0);
}

CEquation::~CEquation() = default;

// rows

void CEquation::variableNew(CPicture picture, const QString& name, const QString& unit, qint32 horIdx,
                            bool constant, const QString& symbol, double constantValue) {
    // The working values have room for eleven variables; a row beyond them could not be solved.
    if (m_variable.size() >= m_fVal.size()) return;
    m_variable.push_back(std::make_unique<CVariable>(m_wnd, m_gb, constant, picture, name, unit, horIdx,
                                                     symbol, constantValue));
}

void CEquation::variablesDefine(std::initializer_list<CRowDef> rows) {
    for (const CRowDef& r : rows)
        variableNew(r.picture, QCoreApplication::translate("Concept", r.name), QString::fromUtf8(r.unit),
                    r.horIdx, r.constant, QString::fromUtf8(r.symbol), r.value);
}

void CEquation::branchesDefine(std::initializer_list<CBranchDef> branches) {
    std::vector<QString> symbols;
    for (const auto& v : m_variable)
        symbols.push_back(v->m_strSymbol);
    for (const CBranchDef& def : branches)
        m_branch.push_back({def, numEquParse(QString::fromUtf8(def.numEqu), symbols, def.var)});
}

void CEquation::noSpecificEquationSet() {
    m_picEquation = res::equ_no_specific_equation;
    numEquFixedSet({{CRunKind::Unit, QCoreApplication::translate("Concept", "No Specific Equation")}});
}

const CEquation::CBranch* CEquation::branchGet(qint32 var) const {
    for (const CBranch& b : m_branch)
        if (b.def.var == var) return &b;
    return nullptr;
}

qint32 CEquation::curveRootsGet() const {
    const qint32 calculated = calcIdxGet();
    const CBranch* b = calculated >= 0 ? branchGet(calculated) : nullptr;
    return b ? (b->def.calcRoots ? 2 : 1) : 0;
}

qint32 CEquation::graphHorVarGet() const {
    const qint32 calculated = calcIdxGet();
    return calculated >= 0 ? gphToVar(calculated, m_wnd.pmGraphHorListIndexGet()) : -1;
}

qint32 CEquation::calcIdxGet() const {
    for (size_t i = 0; i < m_variable.size(); ++i)
        if (m_variable[i]->m_rb && m_variable[i]->m_rb->isChecked()) return qint32(i);
    return -1;
}

std::vector<qint32> CEquation::graphHorListGet(qint32 calculated) const {
    std::vector<qint32> list;
    for (qint32 i = 0; i < qint32(m_variable.size()); ++i)
        if (i != calculated) list.push_back(i);
    return list;
}

qint32 CEquation::gphToVar(qint32 calculated, qint32 position) const {
    if (position < 0) return 0;
    for (qint32 i = 0; i < qint32(m_variable.size()); ++i) {
        if (i == calculated) continue;
        if (position-- == 0) return i;
    }
    return 0;
}

void CEquation::variablesInit(qint32 calculatedIdx) {
    for (const auto& v : m_variable) {
        if (v->m_bIsConstant) {
            v->m_rb->setEnabled(false);
            v->m_rb->setVisible(false);
            v->m_edit->setReadOnly(true);
            kw::fieldLookSet(v->m_edit, kw::FieldLook::ReadOnly);
        } else {
            v->m_edit->setText(QStringLiteral("0"));
            v->m_rb->setVisible(true);
            v->m_rb->setEnabled(true);
            v->m_edit->setReadOnly(false);
            kw::fieldLookSet(v->m_edit, kw::FieldLook::Entry);
        }
        v->m_edit->setVisible(true);
        for (QLabel* lbl : {v->m_lblName, v->m_lbl}) {
            lbl->setVisible(true);
            lbl->setEnabled(true);
        }
    }
    // The window reacts to the button as to a click: row looks, picture, axis list, calc(true).
    if (calculatedIdx >= 0 && calculatedIdx < qint32(m_variable.size()))
        m_variable[calculatedIdx]->m_rb->setChecked(true);
}

void CEquation::init() {
    for (const auto& v : m_variable)
        if (v->m_bIsConstant) v->m_edit->setText(Str(v->m_fConstant));
    if (!m_variable.empty()) variablesInit(qint32(m_variable.size()) - 1);
    calc(true);
}

void CEquation::calcPreflight(qint32 index, double x) {
    const qint32 calculated = calcIdxGet();
    m_bUnitWrong = false;
    for (size_t i = 0; i < m_variable.size(); ++i) {
        const CVariable& v = *m_variable[i];
        const CMeasurement m = v.measurementGet();
        m_fVal[i] = qint32(i) == index ? x : m.value;
        if (qint32(i) != calculated && !m.usable()) m_bUnitWrong = true;
    }
}

// solving

void CEquation::calcReset(bool numeric) {
    m_nNumSolutions = 0;
    m_strUnits.clear();
    m_fX = m_fY = 0;
    m_pt1 = CQVRealPoint(0, 0);
    m_pt2 = CQVRealPoint(0, 0);
    m_bLabelRight = m_bLabelAbove = true;
    // Only graph mode draws; numeric mode leaves the plot's description alone.
    CQVP* qvp = m_wnd.qvpGet();
    const bool canDraw = !numeric && qvp && qvp->pictureValid();
    m_nWidth = qvp && qvp->pictureValid() ? qvp->canvasSizeGet().width() - 1 : -1;
    m_scene = canDraw ? qvp->sceneGet() : nullptr;
    fillColorSet(kClrFirstRoot);
}

void CEquation::calc(bool numeric) {
    ++s_nCalcs;
    if (m_variable.empty()) {
        // A concept without variables only shows its fixed equation.
        numEquFixedBuild();
        return;
    }
    calcReset(numeric);
    if (!numeric) curveTableClear();
    calcPreflight(-1, 0);
    m_fEntered = m_fVal;
    const qint32 calculated = calcIdxGet();
    if (const CBranch* b = calculated >= 0 ? branchGet(calculated) : nullptr)
        numeric ? calcNumeric(calculated, *b) : calcGraph(calculated, *b);
    if (numeric && m_wnd.graphVisibleGet()) m_wnd.draw(true);
}

std::optional<CError> CEquation::errorFind(const CBranch& b) const {
    for (const CErrorTest& t : b.def.tests)
        if (t.holds(m_fVal)) return t.error;
    if (b.def.squareRoot && b.def.calc(m_fVal) < 0) return CError::SqrtOfNeg;
    return std::nullopt;
}

double CEquation::formulaCalc(const CBranch& b, qint32 index, double x, bool plus) {
    m_fVal = m_fEntered;
    if (index >= 0 && index < qint32(m_fVal.size())) m_fVal[index] = x;
    return b.def.calcRoots ? b.def.calcRoots(plus, m_fVal) : b.def.calc(m_fVal);
}

double CEquation::valueCalc(const CBranch& b, qint32 index, double x, bool plus) {
    const double f = formulaCalc(b, index, x, plus);
    return b.def.squareRoot ? std::sqrt(f) : f;
}

void CEquation::calcNumeric(qint32 calculated, const CBranch& b) {
    m_fVal = m_fEntered;
    const QString unit = m_variable[calculated]->unitGet();
    const bool canFail = !b.def.tests.empty() || b.def.squareRoot;
    const bool unitOnSuccess = canFail && b.def.unitRule == CUnitRule::OnSuccess;
    QString text1;
    QString text2;
    m_nSolved = 0;
    if (m_bUnitWrong) {
        text1 = text2 = errorWordGet(CError::WrongUnit);
    } else if (const std::optional<CError> err = errorFind(b)) {
        text1 = text2 = errorWordGet(*err);
    } else if (b.def.calcRoots) {
        m_fSolved = {b.def.calcRoots(true, m_fVal), b.def.calcRoots(false, m_fVal)};
        text1 = Str(m_fSolved[0]);
        text2 = Str(m_fSolved[1]);
        m_nNumSolutions = m_nSolved = 2;
    } else {
        const double f = b.def.calc(m_fVal);
        m_fSolved[0] = b.def.squareRoot ? std::sqrt(f) : f;
        text1 = Str(m_fSolved[0]);
        m_nNumSolutions = m_nSolved = 1;
    }
    if (unitOnSuccess && m_nNumSolutions > 0) m_strUnits = unit;
    // A unit the field cannot take leaves no result to have a unit.
    numEquBuild(b, calculated, text1, text2, m_bUnitWrong ? QString() : unitOnSuccess ? m_strUnits : unit);
    // The field shows the result in the unit the student chose for it; the numeric equation
    // stays in the fields' units, so that it holds.
    const CVariable& v = *m_variable[calculated];
    const QString shown = m_nSolved > 0 ? Str(unitConvert(m_fSolved[0], unit, v.resultUnitGet())) : text1;
    // Last, because writing the field makes the window solve again, reusing m_fVal and the
    // results; a text that did not change raises no notification, so that pass ends here.
    QLineEdit* edit = v.m_edit;
    if (edit && edit->text() != shown) edit->setText(shown);
}

void CEquation::calcGraph(qint32 calculated, const CBranch& b) {
    const qint32 c = gphToVar(calculated, m_wnd.pmGraphHorListIndexGet());
    const CQVP* qvp = m_wnd.qvpGet();
    curveTableReset(calculated, c, b);
    // A column without a sample (a skipped divisor, a value under the root below 0, a result
    // that is not a number) breaks the curve: only neighbouring columns are joined.
    CTrace first, second;
    // No curve is built on a value whose unit the field cannot take.
    for (qint32 i = 0; !m_bUnitWrong && m_scene && qvp && i <= m_nWidth; ++i) {
        m_fX = qvp->mapWndXToUniX(i);
        const double x = m_fX;
        if (const std::optional<double> y = sampleCalc(b, c, x, true))
            sampleDraw(i, x, *y, first, b, c, true);
        if (!b.def.calcRoots) continue;
        fillColorSet(kClrSecondRoot);
        if (const std::optional<double> y = sampleCalc(b, c, x, false))
            sampleDraw(i, x, *y, second, b, c, false);
        fillColorSet(kClrFirstRoot);
    }

    CQVRealPoint p1, p2;
    const qint32 found = solutionsFind(b, c, p1, p2);
    m_pt1 = p1;
    if (b.def.calcRoots) m_pt2 = p2;
    if (m_curveTable.roots > 0) {
        m_curveTable.marked = found;
        m_curveTable.markedX = p1.m_fX;
        m_curveTable.markedY = {p1.m_fY, p2.m_fY};
    }
    if (found == 0) return;
    m_nNumSolutions = 1;
    pointMark(b, c, m_pt1, true, kClrFirstRoot);
    if (found < 2) return;
    m_nNumSolutions = 2;
    pointMark(b, c, m_pt2, false, kClrSecondRoot);
}

std::optional<double> CEquation::sampleCalc(const CBranch& b, qint32 c, double x, bool plus) {
    if (b.def.skip == c && x == 0) return std::nullopt;
    m_fY = formulaCalc(b, c, x, plus);
    if (b.def.squareRoot && m_fY < 0) return std::nullopt;
    const double y = b.def.squareRoot ? std::sqrt(m_fY) : m_fY;
    if (!std::isfinite(y)) return std::nullopt;
    return y;
}

qint32 CEquation::solutionsFind(const CBranch& b, qint32 c, CQVRealPoint& p1, CQVRealPoint& p2) {
    m_fVal = m_fEntered;
    const double x = m_fVal[c];
    p1 = p2 = CQVRealPoint(x, 0);
    if (m_bUnitWrong || errorFind(b)) return 0;
    const CQVRealPoint s1(x, valueCalc(b, -1, 0, true));
    const CQVRealPoint s2(x, b.def.calcRoots ? valueCalc(b, -1, 0, false) : 0.0);
    // A solution that is not a finite number cannot be placed on the paper.
    if (!isFinite(s1) || !isFinite(s2)) return 0;
    p1 = s1;
    if (!b.def.calcRoots) return 1;
    p2 = s2;
    return 2;
}

void CEquation::curveTableClear() {
    // Emptied, keeping the room of its columns for the next pass.
    m_curveTable.roots = m_curveTable.marked = 0;
    m_curveTable.x.clear();
    m_curveTable.y.clear();
}

void CEquation::curveTableReset(qint32 calculated, qint32 c, const CBranch& b) {
    const CQVP* qvp = m_wnd.qvpGet();
    if (!m_scene || !qvp) return;
    m_curveTable.horName = m_variable[c]->m_strSymbol;
    m_curveTable.horUnit = m_variable[c]->unitGet();
    m_curveTable.calcName = m_variable[calculated]->m_strSymbol;
    m_curveTable.calcUnit = m_variable[calculated]->unitGet();
    m_curveTable.roots = b.def.calcRoots ? 2 : 1;
    const qint32 columns = std::max(m_nWidth + 1, 0);
    m_curveTable.x.resize(size_t(columns));
    m_curveTable.y.assign(size_t(columns), {});
    for (qint32 i = 0; i < columns; ++i)
        m_curveTable.x[size_t(i)] = qvp->mapWndXToUniX(i);
}

void CEquation::sampleDraw(qint32 column, double x, double y, CTrace& trace, const CBranch& b, qint32 c,
                           bool plus) {
    if (!std::isfinite(y)) return;
    const CQVP* qvp = m_wnd.qvpGet();
    // A dot far off the picture stays just outside it, so pixel arithmetic cannot overflow.
    const qint32 row = std::clamp(qvp->mapUniYToWndY(y), -2, qvp->canvasSizeGet().height() + 1);
    // Dots two rows apart still touch; further apart, a steep curve would fall into dots.
    if (trace.column == column - 1 && std::abs(row - trace.row) > 2 &&
        !poleBetween(b, c, plus, trace.x, trace.y, x, y))
        m_wnd.fillSpan(*m_scene, column, trace.row, row);
    m_wnd.fillOval(*m_scene, column, row);
    if (column >= 0 && size_t(column) < m_curveTable.y.size())
        m_curveTable.y[size_t(column)][plus ? 0 : 1] = y;
    trace = {column, row, x, y};
}

bool CEquation::poleBetween(const CBranch& b, qint32 c, bool plus, double x1, double y1, double x2,
                            double y2) {
    // Between two neighbouring samples a curve stays within their values, turns back by a
    // little at a turning point, or runs off towards a pole. Halving the interval towards where
    // it leaves the values between its ends tells them apart: a turning point is soon passed,
    // while towards a pole the curve leaves ever further, before long by more than the view's
    // height (a rational curve always leaves the values of an interval that holds its pole).
    const double lo = std::min(y1, y2), hi = std::max(y1, y2);
    const double reach = std::fabs(m_wnd.qvpGet()->uniRectGet().heightGet());
    const auto outside = [](double y, double a, double b) {
        return y < std::min(a, b) || y > std::max(a, b);
    };
    double xm = x1 + (x2 - x1) / 2;
    double ym = valueCalc(b, c, xm, plus);
    if (!std::isfinite(ym)) return true;
    if (!outside(ym, y1, y2)) return false;
    // Each step keeps the half whose middle still lies outside the values of its ends.
    for (int step = 0; step < 64; ++step) {
        if (ym < lo - reach || ym > hi + reach) return true;
        const double halves[2][2] = {{x1, xm}, {xm, x2}};
        const double ends[2][2] = {{y1, ym}, {ym, y2}};
        bool found = false;
        for (int h = 0; h < 2 && !found; ++h) {
            const double m = halves[h][0] + (halves[h][1] - halves[h][0]) / 2;
            if (m == halves[h][0] || m == halves[h][1]) continue;
            const double v = valueCalc(b, c, m, plus);
            if (!std::isfinite(v)) return true;
            if (!outside(v, ends[h][0], ends[h][1])) continue;
            x1 = halves[h][0];
            y1 = ends[h][0];
            x2 = halves[h][1];
            y2 = ends[h][1];
            xm = m;
            ym = v;
            found = true;
        }
        if (!found) return false;
    }
    return false;
}

void CEquation::pointMark(const CBranch& b, qint32 c, const CQVRealPoint& pt, bool plus, QRgb clr) {
    const double nextY = valueCalc(b, c, pt.m_fX + 1, plus);
    m_wnd.labelPositionCalc(pt, nextY, m_bLabelRight, m_bLabelAbove);
    if (m_scene) m_wnd.drawPoint(*m_scene, pt, true, true, clr, true, m_bLabelRight, m_bLabelAbove);
}

void CEquation::fillColorSet(QRgb clr) {
    if (m_scene) m_scene->fillColorSet(clr);
}

CVariable* CEquation::rowsSelect() {
    CVariable* calculated = nullptr;
    for (const auto& v : m_variable) {
        if (!v->m_rb->isHidden() && !v->m_rb->isChecked())
            v->ctrlRowSelect(false);
        else
            calculated = v.get();
    }
    if (calculated) calculated->ctrlRowSelect(true);
    return calculated;
}

// best fit

void CEquation::bestFitCalc() {
    CQVP* qvp = m_wnd.qvpGet();
    if (!qvp) return;
    CQVRealPoint p(0, 0);
    if (m_nNumSolutions == 1) p = m_pt1;
    if (m_nNumSolutions == 2) p = CQVRealPoint((m_pt1.m_fX + m_pt2.m_fX) / 2, (m_pt1.m_fY + m_pt2.m_fY) / 2);
    if (!isFinite(p)) p = CQVRealPoint(0, 0);
    double b = 25;
    if (p != CQVRealPoint(0, 0)) b = std::max(std::fabs(p.m_fX), std::fabs(p.m_fY));
    const double side = 4 * b;
    const double w = std::max(m_wnd.canvasPlotWidthGet(), 1);
    const double h = std::max(m_wnd.canvasPlotHeightGet(), 1);
    qvp->uniCenterSet(p);
    qvp->uniPixelSizeUpdate(std::max(side / w, side / h));
    m_wnd.uniRectUpdate();
}

QString CEquation::errorWordGet(CError error) {
    switch (error) {
    case CError::DivByZero:
        return QCoreApplication::translate("Concept", kErrDivByZero);
    case CError::SqrtOfNeg:
        return QCoreApplication::translate("Concept", kErrSqrtOfNeg);
    case CError::NoAngle:
        return QCoreApplication::translate("Concept", kErrNoAngle);
    case CError::WrongUnit:
        return QCoreApplication::translate("Concept", kErrWrongUnit);
    }
    return QString();
}

bool CEquation::errorWordIs(const QString& text) {
    for (CError e : {CError::DivByZero, CError::SqrtOfNeg, CError::NoAngle, CError::WrongUnit})
        if (text == errorWordGet(e)) return true;
    return false;
}
