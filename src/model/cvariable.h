#pragma once

#include <QRgb>
#include <QString>

#include <array>

struct CMeasurement;

class IConceptWindow;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

using CPicture = const QImage* (*)();

// One variable row of a concept: a radio button marking the calculated variable, a name label,
// the value field and the unit label. The four controls are made by the main window and
// belong to the concept's group box; the row only refers to them.
class CVariable {
public:
    // Asks the window for the row's controls (radio button, name label, value field, unit label,
    // in that order) and puts them into the concept's group box.
    CVariable(IConceptWindow& wnd, QGroupBox* gb, bool constant, CPicture picture, const QString& name,
              const QString& unit, qint32 horIdx, const QString& symbol, double constantValue);
    CVariable(const CVariable&) = delete;
    CVariable& operator=(const CVariable&) = delete;

    // Shows the row as the calculated variable (read-only, grey, bold) or as an entered one
    // (editable, white, plain; an error word left in the field becomes "0").
    void ctrlRowSelect(bool calculated);

    // The unit label's text, as used in the numeric equation.
    QString unitGet() const;
    // The field's text as read in the field's unit (the one reader of a value field).
    CMeasurement measurementGet() const;
    // The unit the field shows its result in while the variable is calculated: the row's own
    // unit until the student chooses another of its quantity. Kept for the run only.
    QString resultUnitGet() const;
    void resultUnitSet(const QString& unit);
    // The row's four controls: radio button, name label, value field, unit label.
    std::array<QWidget*, 4> ctrlsGet() const;

    // Accessor of the picture shown while this variable is calculated; null for constants.
    CPicture m_picEquation = nullptr;
    // That picture, fetched (and on the first call rendered) through the accessor.
    const QImage* pictureGet() const { return m_picEquation ? m_picEquation() : nullptr; }
    QString m_strNotes;
    QRadioButton* m_rb = nullptr;
    QLineEdit* m_edit = nullptr;
    QLabel* m_lbl = nullptr;
    // Row of the horizontal-axis list to select while this variable is calculated; -1 for none.
    // The window stores the user's choice here.
    qint32 m_nGraphHorIdx = -1;
    QLabel* m_lblName = nullptr;
    bool m_bIsConstant = false;
    // The symbol the formulas and numeric-equation templates use ("xi", "Fnet").
    QString m_strSymbol;
    // A constant's value, written into its field by init.
    double m_fConstant = 0;

private:
    QString m_strResultUnit; // empty: the row's own unit
};

// The error words a formula can leave in the calculated field.
inline constexpr const char* kErrDivByZero = QT_TRANSLATE_NOOP("Concept", "div by zero");
inline constexpr const char* kErrSqrtOfNeg = QT_TRANSLATE_NOOP("Concept", "sqrt of neg");
inline constexpr const char* kErrNoAngle = QT_TRANSLATE_NOOP("Concept", "no angle");
inline constexpr const char* kErrWrongUnit = QT_TRANSLATE_NOOP("Concept", "wrong unit");
