/*
 * Keeps one unit pop-up per concept over its calculated row's unit label. Each conceptUpdate finds
 * the calculated variable again, fills the pop-up with that variable's unit choices and swaps it
 * in for the label. A pick by the user goes the other way: it is stored in the variable, then
 * m_solve runs so the field is written anew.
 */
#include "ui/main/cresultunits.h"

#include "model/cequation.h"
#include "model/cvariable.h"
#include "model/measurement.h"
#include "platform/accessible.h"
#include "ui/main/unitplace.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

CResultUnits::CResultUnits(QObject* parent, std::function<void(CEquation&)> solve)
    : QObject(parent), m_solve(std::move(solve)) {}

QComboBox* CResultUnits::comboFor(CEquation& equ) {
    if (QComboBox* combo = m_combo.value(&equ)) return combo;
    auto* combo = new QComboBox(equ.m_gb);
    combo->setObjectName(QStringLiteral("pmResultUnit"));
    combo->setToolTip(tr("Result Unit"));
    combo->setAccessibleName(combo->toolTip());
    kw::accessibleComboBoxFollow(combo);
    // The calculated row is looked up when a unit is picked, since the pop-up outlives a change of
    // that row.
    connect(combo, &QComboBox::activated, this, [this, &equ, combo] {
        const qint32 calculated = equ.calcIdxGet();
        if (calculated < 0) return;
        equ.m_variable[size_t(calculated)]->resultUnitSet(combo->currentText());
        m_solve(equ);
    });
    m_combo.insert(&equ, combo);
    return combo;
}

void CResultUnits::conceptUpdate(CEquation& equ) {
    const qint32 calculated = equ.calcIdxGet();
    CVariable* v = calculated >= 0 ? equ.m_variable[size_t(calculated)].get() : nullptr;
    const std::vector<QString> choices =
        v && v->m_lbl ? unitChoicesGet(v->unitGet()) : std::vector<QString>();
    // The list is also empty when no row is calculated or the row has no label, so v and its label
    // can be used freely below.
    if (choices.size() < 2) {
        if (QComboBox* combo = m_combo.value(&equ)) combo->hide();
        return;
    }
    QComboBox* combo = comboFor(equ);
    {
        // Clearing and refilling moves the current index; blocked, that is not reported as a
        // change.
        const QSignalBlocker block(combo);
        combo->clear();
        for (const QString& unit : choices)
            combo->addItem(unit);
        combo->setCurrentText(v->resultUnitGet());
    }
    // In the unit label's place, as high as the field beside it.
    const QRect place = unitPlaceGet(*v);
    combo->setGeometry(place.x(), v->m_edit->y(), place.width(), v->m_edit->height());
    combo->setFont(v->m_lbl->font());
    kw::tabChainInsert(v->m_edit, combo);
    combo->show();
    v->m_lbl->hide();
    m_covered.insert(&equ, v->m_lbl);
}
