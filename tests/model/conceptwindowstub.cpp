/*
 * Gives the model's equations the window they expect, without showing one: it hands out controls,
 * turns typed text and row choices into calculations and records what is drawn. Typing or choosing
 * a row makes an equation current and leads to calcRun(), which calls calc(true). draw() empties
 * the records and runs calc(false) on the current equation, so they describe the latest pass only.
 * The controls belong to a hidden root widget.
 */
#include "conceptwindowstub.h"

#include "model/cvariable.h"

#include "graphpaper/plotscene.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

// Qt Test calls this to print points in failed comparisons and frees the result with delete[],
// which is why it comes from qstrdup(). Seventeen digits are enough to tell any two doubles apart.
char* toString(const CQVRealPoint& p) {
    return qstrdup(
        QStringLiteral("(%1, %2)").arg(p.m_fX, 0, 'g', 17).arg(p.m_fY, 0, 'g', 17).toUtf8().constData());
}

CConceptWindowStub::CConceptWindowStub(qint32 canvasW, qint32 canvasH)
    : m_root(std::make_unique<QWidget>()), m_nCanvasW(canvasW), m_nCanvasH(canvasH) {
    m_editEquation = new QTextEdit(m_root.get());
    m_editEquation->setReadOnly(true);
    m_qvp = std::make_unique<CQVP>(canvasW, canvasH);
    m_qvp->uniRectUpdate(CQVIntRect(0, 0, canvasW, canvasH));
}

CConceptWindowStub::~CConceptWindowStub() {
    // The equations go first, while the paper and the controls they point to still exist. The root
    // widget is a member and is destroyed only after this body.
    m_topic.clear();
    m_qvp.reset();
}

void CConceptWindowStub::catalogueBuild() {
    // Equations are registered once the whole catalogue is built. Until then ownerFind() cannot
    // find them, so a radio button switched on during building selects no row.
    m_topic = catalogueCreate(*this);
    for (const auto& topic : m_topic)
        for (const auto& eq : topic->m_equation)
            conceptRegister(*eq);
}

CEquation* CConceptWindowStub::conceptFind(const QString& title) const {
    // The first exact match wins; an unknown title gives null.
    for (CEquation* eq : m_concepts)
        if (eq->m_strTitle == title) return eq;
    return nullptr;
}

void CConceptWindowStub::conceptShow(CEquation& eq) {
    m_current = &eq;
    // With no variables there is no row to select, so the equation supplies the picture itself and
    // is calculated directly.
    if (eq.m_variable.empty()) {
        m_picShown = eq.pictureGet();
        calcRun(eq);
        return;
    }
    rowSelect(eq);
}

qint32 CConceptWindowStub::varIdx(const CEquation& eq, const QString& symbol) {
    for (size_t i = 0; i < eq.m_variable.size(); ++i)
        if (eq.m_variable[i]->m_strSymbol == symbol) return qint32(i);
    return -1;
}

void CConceptWindowStub::fieldType(CEquation& eq, const QString& symbol, const QString& text) {
    m_current = &eq;
    const qint32 i = varIdx(eq, symbol);
    Q_ASSERT(i >= 0);
    // The current equation must be set before this line, as the text change calculates whichever
    // one is current. QLineEdit reports only real changes, so typing the same text again
    // calculates nothing.
    eq.m_variable[i]->m_edit->setText(text);
}

void CConceptWindowStub::rowSelect(CEquation& eq) {
    m_current = &eq;
    CVariable* calculated = eq.rowsSelect();
    // With no calculated variable the picture and list selection stay as they were and nothing is
    // calculated.
    if (!calculated) return;
    m_picShown = calculated->pictureGet();
    // The horizontal-axis list selects the remembered row when it is one of the list's rows.
    const qint32 idx = calculated->m_nGraphHorIdx;
    // The list has one row fewer than there are variables: with three, 0 and 1 are valid and 2
    // gives -1. The size is cast before 1 is taken off, because an unsigned 0 - 1 would wrap to a
    // huge number.
    m_nHorIdx = idx >= 0 && idx < qint32(eq.m_variable.size()) - 1 ? idx : -1;
    calcRun(eq);
}

void CConceptWindowStub::calcRun(CEquation& eq) {
    // A calculation that writes into an edit field sets off textChanged and comes back here. Eight
    // nested calls are allowed; the ninth is refused and noted in m_bRunaway, which turns endless
    // recursion into something a test can check.
    if (m_nCalcDepth >= 8) {
        m_bRunaway = true;
        return;
    }
    ++m_nCalcs;
    ++m_nCalcDepth;
    m_nCalcDepthMax = std::max(m_nCalcDepthMax, m_nCalcDepth);
    eq.calc(true);
    --m_nCalcDepth;
}

CEquation* CConceptWindowStub::ownerFind(const QObject* rb) const {
    for (CEquation* eq : m_concepts)
        for (const auto& v : eq->m_variable)
            if (v->m_rb == rb) return eq;
    return nullptr;
}

QGroupBox* CConceptWindowStub::ctrlGBEquationNew() {
    m_gbLast = new QGroupBox(m_root.get());
    m_gbLast->setObjectName(QStringLiteral("gbEquation"));
    m_gbLast->hide();
    return m_gbLast;
}

QRadioButton* CConceptWindowStub::ctrlRBVariableNew() {
    // Made on the window itself: the eq puts its rows into its group box.
    auto* rb = new QRadioButton(m_root.get());
    rb->setObjectName(QStringLiteral("rbVariable"));
    // The button is also the connection's context object, so the connection ends when the button
    // is destroyed.
    QObject::connect(rb, &QRadioButton::toggled, rb, [this, rb](bool on) {
        // Only the button switched on counts; the one switched off reports too.
        if (!on) return;
        if (CEquation* eq = ownerFind(rb)) rowSelect(*eq);
    });
    return rb;
}

QLabel* CConceptWindowStub::ctrlLblNameNew() {
    auto* lbl = new QLabel(m_root.get());
    lbl->setObjectName(QStringLiteral("lblName"));
    return lbl;
}

QLineEdit* CConceptWindowStub::ctrlEditVariableNew() {
    auto* edit = new QLineEdit(m_root.get());
    edit->setObjectName(QStringLiteral("editVariable"));
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
        // This calculates the current equation, not necessarily the one that owns the field. It
        // also runs when a program sets the text, not just on typing.
        if (m_current) calcRun(*m_current);
    });
    return edit;
}

QLabel* CConceptWindowStub::ctrlLblVariableNew() {
    auto* lbl = new QLabel(m_root.get());
    lbl->setObjectName(QStringLiteral("lblVariable"));
    return lbl;
}

void CConceptWindowStub::fillOval(CPlotScene& scene, qint32 x, qint32 y) {
    m_dots.push_back({x, y, scene.fillColorGet() & 0xFFFFFF});
}

void CConceptWindowStub::fillSpan(CPlotScene& scene, qint32 x, qint32 yFrom, qint32 yTo) {
    m_spans.push_back({x, yFrom, yTo, scene.fillColorGet() & 0xFFFFFF});
}

void CConceptWindowStub::labelPositionCalc(const CQVRealPoint& point, double nextY, bool& labelRight,
                                           bool& labelAbove) {
    m_labelNextY.push_back(nextY);
    // The label goes right of the point for x >= 0 and left otherwise, on the side away from the
    // curve's next value. At (2, 5) with nextY 7 it goes right and below; at (-2, 5) with the same
    // nextY it goes left and above.
    labelRight = point.m_fX >= 0;
    labelAbove = labelRight ? nextY <= point.m_fY : nextY > point.m_fY;
}

void CConceptWindowStub::drawPoint(CPlotScene&, const CQVRealPoint& point, bool, bool, QRgb colour, bool,
                                   bool labelRight, bool labelAbove) {
    m_marks.push_back({point, colour, labelRight, labelAbove});
}

void CConceptWindowStub::draw(bool) {
    ++m_nDraws;
    // The records must be emptied before calc(false), or marks from the previous pass would be
    // mixed in. The draw counter keeps running, and m_nCalcs stays as it is because calcRun() is
    // bypassed.
    m_dots.clear();
    m_spans.clear();
    m_marks.clear();
    m_labelNextY.clear();
    if (m_current) m_current->calc(false);
}

void CConceptWindowStub::uniRectUpdate() {
    ++m_nUniRectUpdates;
    // Uses the canvas size given at construction, so the pixel area never changes.
    m_qvp->uniRectUpdate(CQVIntRect(0, 0, m_nCanvasW, m_nCanvasH));
}
