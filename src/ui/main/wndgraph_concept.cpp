#include "ui/main/wndgraph.h"

#include "model/cequation.h"
#include "model/ctopic.h"
#include "model/cvariable.h"
#include "ui/main/ccanvas.h"
#include "ui/main/cfieldnotes.h"
#include "ui/main/cresultunits.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

// The current selection lives in the pop-ups: pmList(1) picks the topic, pmList(2) its equ.

CTopic* wndGraph::topicCurrentGet() const {
    const int i = pmList(1)->currentIndex();
    return i >= 0 && i < int(m_topic.size()) ? m_topic[i].get() : nullptr;
}

CEquation* wndGraph::equationCurrentGet() const {
    CTopic* topic = topicCurrentGet();
    const int i = pmList(2)->currentIndex();
    return topic && i >= 0 && i < int(topic->m_equation.size()) ? topic->m_equation[i].get() : nullptr;
}

qint32 wndGraph::pmGraphHorListIndexGet() const {
    return pmList(3)->currentIndex();
}

// Pop-ups are refilled with their change signal blocked: clearing a combo box reports a change
// to -1 and adding to an empty one selects its first row, and neither is a choice. The
// selection is then made from "none", so it always reports, even when it is the row selected
// before.

void wndGraph::pmTopicInit() {
    {
        const QSignalBlocker block(pmList(1));
        pmList(1)->clear();
        for (const auto& topic : m_topic)
            pmList(1)->addItem(topic->titleGet());
        pmList(1)->setCurrentIndex(-1);
    }
    pmList(1)->setCurrentIndex(0);
}

void wndGraph::pmEquationUpdate() {
    CTopic* topic = topicCurrentGet();
    {
        const QSignalBlocker block(pmList(2));
        pmList(2)->clear();
        if (topic)
            for (const auto& equ : topic->m_equation)
                pmList(2)->addItem(equ->m_strTitle);
        pmList(2)->setCurrentIndex(-1);
    }
    if (topic) pmList(2)->setCurrentIndex(topic->equationIdxGet());
    // A topic without a valid remembered concept shows nothing rather than the previous topic's.
    if (pmList(2)->currentIndex() < 0) conceptUpdate();
}

void wndGraph::conceptUpdate() {
    CTopic* topic = topicCurrentGet();
    if (topic) topic->equationIdxSet(pmList(2)->currentIndex());
    CEquation* current = equationCurrentGet();
    for (const auto& t : m_topic)
        for (const auto& equ : t->m_equation)
            if (equ.get() != current && !equ->m_gb->isHidden()) equ->m_gb->hide();
    if (!current) {
        canvasEquationPictureSet(nullptr);
        editNotes->clear();
        editEquation->clear();
        editNotes->verticalScrollBar()->setValue(0);
        return;
    }
    if (current->m_gb->isHidden()) current->m_gb->show();
    if (const QImage* pic = current->pictureGet()) canvasEquationPictureSet(pic);
    if (!current->m_strNotes.isEmpty()) editNotes->setPlainText(current->m_strNotes);
    editNotesResize();
    if (!current->m_variable.empty()) {
        for (const auto& v : current->m_variable)
            if (v->m_rb->isChecked()) rowSelect(*current);
    } else {
        current->m_gb->hide();
        current->calc(true);
        graphAxesLabelHorizontalUpdate(QStringLiteral("x"), true);
        graphAxesLabelVerticalUpdate(QStringLiteral("y"), true);
        if (m_bGraphVisible) draw(true);
        pmGraphHorUpdate(*current);
    }
    editNotes->verticalScrollBar()->setValue(0);
}

void wndGraph::rbVariableTemplate_Action() {
    if (CEquation* equ = equationCurrentGet()) rowSelect(*equ);
}

// Row selection: entered look for every row the user can pick but did not; calculated look for
// the picked one, whose picture, notes, horizontal-axis list and vertical label follow; solve.
void wndGraph::rowSelect(CEquation& equ) {
    CVariable* calculated = equ.rowsSelect();
    if (!calculated) return;
    canvasEquationPictureSet(calculated->pictureGet());
    if (!calculated->m_strNotes.isEmpty()) editNotesUpdate(calculated->m_strNotes);
    {
        // The axis labels ask for a redraw each; the solve below makes the one the user sees.
        const QScopedValueRollback defer(m_bDrawDeferred, true);
        pmGraphHorUpdate(equ);
        graphAxesLabelVerticalUpdate(strRBToPM(calculated->m_lblName->text()), true);
    }
    equationCalc(equ);
    // The result's unit first: it gives back the label it covered, which a note may take.
    if (m_resultUnits) m_resultUnits->conceptUpdate(equ);
    if (m_fieldNotes) m_fieldNotes->conceptUpdate(equ);
}

void wndGraph::editVariableTemplate_TextChange() {
    if (m_bCalcRunning) return;
    if (CEquation* equ = equationCurrentGet()) equationCalc(*equ);
}

void wndGraph::equationCalc(CEquation& equ) {
    if (m_bCalcRunning) {
        equ.calc(true);
        return;
    }
    m_bCalcRunning = true;
    {
        // The numeric equation is rebuilt run by run: lay it out once, when it is complete. The
        // redraw the solve asks for waits until then, so the repaint shows the new equation too.
        QTextCursor block(editEquation->document());
        block.beginEditBlock();
        equ.calc(true);
        // Keep the shaped glyphs of the layout for painting it, rather than shaping the
        // equation's coloured runs a second time.
        for (QTextBlock b = editEquation->document()->begin(); b.isValid(); b = b.next())
            b.layout()->setCacheEnabled(true);
        block.endEditBlock();
    }
    m_bCalcRunning = false;
    // A result longer than its field shows from its start, like every other number.
    const qint32 calculated = equ.calcIdxGet();
    if (calculated >= 0)
        if (QLineEdit* edit = equ.m_variable[size_t(calculated)]->m_edit; edit && !edit->hasFocus())
            edit->setCursorPosition(0);
    if (m_bDrawPending) draw(true);
}

void wndGraph::editNotesUpdate(const QString& text) {
    editNotes->setPlainText(text);
}

void wndGraph::pmGraphHorUpdate(CEquation& equ) {
    qint32 remembered = -1;
    {
        const QSignalBlocker block(pmList(3));
        pmList(3)->clear();
        for (const auto& v : equ.m_variable) {
            if (!v->m_rb->isChecked())
                pmList(3)->addItem(strRBToPM(v->m_lblName->text()));
            else
                remembered = v->m_nGraphHorIdx;
        }
        pmList(3)->setCurrentIndex(-1);
    }
    if (remembered >= 0 && remembered < qint32(equ.m_variable.size()) - 1)
        pmList(3)->setCurrentIndex(remembered);
}

void wndGraph::pmList_Change(int index) {
    if (index == 1) {
        pmEquationUpdate();
    } else if (index == 2) {
        conceptUpdate();
    } else if (index == 3) {
        CEquation* equ = equationCurrentGet();
        if (!equ) return;
        for (const auto& v : equ->m_variable) {
            if (!v->m_rb->isChecked()) continue;
            v->m_nGraphHorIdx = pmList(3)->currentIndex();
            graphAxesLabelHorizontalUpdate(pmList(3)->currentText(), true);
            return;
        }
    }
}

QString wndGraph::strRBToPM(const QString& label) {
    const qsizetype open = label.indexOf(u'(');
    QString head = open < 0 ? label : label.left(open);
    QString rest = label;
    rest.remove(rest.indexOf(head), head.size());
    const qsizetype amp = head.indexOf(u'&');
    if (amp >= 0) head.remove(amp, 1);
    // English capitalises every word of the name; languages that write titles otherwise
    // capitalise only its first, and their translation of this switch says so.
    //: "every word" capitalises each word of a variable's name in pop-ups and axis labels; "first word" only
    //: the first
    const bool everyWord = tr("every word") != QLatin1String("first word");
    for (qsizetype i = 0; i < head.size(); ++i)
        if (i == 0 || (everyWord && head[i - 1].isSpace())) head[i] = head[i].toUpper();
    const qsizetype colon = rest.indexOf(u':');
    return head + (colon < 0 ? rest : rest.left(colon));
}

// Dragging the equation picture out: a drag starts once the mouse has moved far enough from
// where the button went down on the canvas.

void wndGraph::canvasEquation_MouseDown(QPoint pos) {
    m_ptEquationPress = pos;
    m_bEquationPress = true;
}

void wndGraph::canvasEquation_MouseDrag(QPoint pos) {
    if (!m_bEquationPress || (pos - m_ptEquationPress).manhattanLength() < QApplication::startDragDistance())
        return;
    m_bEquationPress = false;
    QMimeData* data = canvasEquationDragDataGet();
    if (!data) return;
    auto* drag = new QDrag(canvasEquation);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(canvasEquation->pictureGet()));
    drag->setHotSpot(m_ptEquationPress);
    drag->exec(Qt::CopyAction);
}

QMimeData* wndGraph::canvasEquationDragDataGet() const {
    const QImage& picture = canvasEquation->pictureGet();
    if (picture.isNull()) return nullptr;
    auto* data = new QMimeData;
    data->setImageData(picture);
    return data;
}
