#include "model/cvariable.h"

#include "model/cequation.h"
#include "model/iconceptwindow.h"
#include "model/measurement.h"
#include "platform/looks.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Radio buttons are exclusive among siblings only, so every row control must be a child of
// its concept's group box whatever parent the window gave it.
void groupBoxAdopt(QWidget* w, QGroupBox* gb) {
    if (w && gb && w->parentWidget() != gb) w->setParent(gb);
}

void boldSet(QWidget* w, bool bold) {
    if (!w || w->font().bold() == bold) return;
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

void helpTagSet(QWidget* w, const QString& tag) {
    w->setToolTip(tag);
    w->setAccessibleDescription(tag);
}

} // namespace

CVariable::CVariable(IConceptWindow& wnd, QGroupBox* gb, bool constant, CPicture picture,
                     const QString& name, const QString& unit, qint32 horIdx, const QString& symbol,
                     double constantValue)
    : m_bIsConstant(constant), m_strSymbol(symbol), m_fConstant(constantValue) {
    m_rb = wnd.ctrlRBVariableNew();
    m_lblName = wnd.ctrlLblNameNew();
    m_edit = wnd.ctrlEditVariableNew();
    m_lbl = wnd.ctrlLblVariableNew();
    for (QWidget* w : ctrlsGet())
        groupBoxAdopt(w, gb);
    m_strNotes.clear();
    m_picEquation = picture;
    if (m_lblName) m_lblName->setText(name);
    if (m_lbl) m_lbl->setText(unit);
    m_nGraphHorIdx = horIdx;

    // Screen readers name the row by its variable rather than by the help tag.
    QString plainName = name;
    plainName.remove(plainName.indexOf(u'&'), plainName.contains(u'&') ? 1 : 0);
    if (m_rb) m_rb->setAccessibleName(plainName);
    if (m_edit) m_edit->setAccessibleName(plainName);
}

std::array<QWidget*, 4> CVariable::ctrlsGet() const {
    return {m_rb, m_lblName, m_edit, m_lbl};
}

QString CVariable::unitGet() const {
    return m_lbl ? m_lbl->text() : QString();
}

CMeasurement CVariable::measurementGet() const {
    return m_edit ? measurementRead(m_edit->text(), unitGet()) : CMeasurement();
}

QString CVariable::resultUnitGet() const {
    return m_strResultUnit.isEmpty() ? unitGet() : m_strResultUnit;
}

void CVariable::resultUnitSet(const QString& unit) {
    m_strResultUnit = unit == unitGet() ? QString() : unit;
}

void CVariable::ctrlRowSelect(bool calculated) {
    if (!m_edit) return;
    if (calculated) {
        m_edit->setReadOnly(true);
        kw::fieldLookSet(m_edit, kw::FieldLook::ReadOnly);
        if (m_rb) helpTagSet(m_rb, QCoreApplication::translate("Concept", "Calculated Variable"));
        for (QWidget* w : ctrlsGet())
            boldSet(w, true);
        return;
    }
    if (m_rb) helpTagSet(m_rb, QCoreApplication::translate("Concept", "Entered Variable"));
    for (QWidget* w : ctrlsGet())
        boldSet(w, false);
    kw::fieldLookSet(m_edit, kw::FieldLook::Entry);
    if (m_edit->isReadOnly()) m_edit->setReadOnly(false);
    // An error word cannot be edited back into a number, so the entered field restarts at 0. A
    // result shown in a chosen unit keeps that unit, so the entered value is the same one.
    const QString text = m_edit->text();
    if (CEquation::errorWordIs(text))
        m_edit->setText(QStringLiteral("0"));
    else if (!m_strResultUnit.isEmpty() && measurementGet().reading == CReading::Number)
        m_edit->setText(text + u' ' + m_strResultUnit);
}
