#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class CEquation;
class QComboBox;
class QLabel;

// The calculated variable's unit as a choice among its quantity's common units (speed: m/s, km/h,
// mph): a pop-up over the calculated row's unit label, one per concept, made when the concept
// first needs it, and in the rows' Tab order right after the calculated field. The result field
// shows the value in the chosen unit; the choice holds for the run. A quantity with one common
// unit keeps its plain label.
class CResultUnits : public QObject {
    Q_OBJECT
public:
    // solve: what to run when the student chooses another unit (the concept's solve, so that the
    // field shows the result in it).
    CResultUnits(QObject* parent, std::function<void(CEquation&)> solve);

    // Puts the concept's pop-up on its calculated row, or hides it; after the calculated row
    // changed or the concept is shown.
    void conceptUpdate(CEquation& equ);

private:
    QComboBox* comboFor(CEquation& equ);

    std::function<void(CEquation&)> m_solve;
    QHash<const CEquation*, QComboBox*> m_combo;
    // The unit label each concept's pop-up covers (hidden while it does).
    QHash<const CEquation*, QPointer<QLabel>> m_covered;
};
