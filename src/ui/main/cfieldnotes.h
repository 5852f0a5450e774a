#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class CEquation;
class CVariable;
class QLabel;
class QLineEdit;
class QWidget;

// What an entered field's text says beside it. A value typed with a unit shows what it converts
// to ("= 10 m/s") over the row's unit label, in the field's own colours; a unit the field cannot
// take marks the unit label and, while the field has the focus, shows its reason beside the row,
// over the concept's notes ("km/h is a speed; this field takes a mass in kg"). The notes are made on first
// need, so rows typed as bare numbers cost nothing.
class CFieldNotes : public QObject {
    Q_OBJECT
public:
    explicit CFieldNotes(QWidget* window);

    // Follows the rows of a concept as the student types into them.
    void conceptAdopt(CEquation& equ);
    // Brings the notes of a concept's rows up to date: its calculated row changed, or it is shown.
    void conceptUpdate(const CEquation& equ);
    // The note of the field as a screen reader says it, empty when it has none.
    QString noteSpokenGet(const QWidget* field) const;

private:
    struct Row {
        CVariable* variable = nullptr;
        QLabel* note = nullptr;
    };

    void rowUpdate(Row& row);
    void messageUpdate();
    Row* rowOf(const QWidget* field);
    const Row* rowOf(const QWidget* field) const;

    QWidget* m_window;
    QHash<const QWidget*, Row> m_rows; // by value field
    QLabel* m_lblMessage = nullptr;    // the reason beside the focused field
};
