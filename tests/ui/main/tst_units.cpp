// Values with units in the main window, as a student types them: the note beside a field, the
// reason for a unit a field cannot take, the result in a chosen unit, and the copies.

#include "model/cequation.h"
#include "model/cequationforms.h"
#include "model/ctopic.h"
#include "model/cvariable.h"
#include "ui/main/wndgraph.h"
#include "userinput.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// The visible widget of a kind and name inside a concept's group box (the notes and the result's
// unit are made on first need, so they are found by name as a screen reader would).
template <class T> T* shownChild(QWidget* parent, const char* name) {
    for (T* w : parent->findChildren<T*>(QString::fromLatin1(name)))
        if (w->isVisible()) return w;
    return nullptr;
}

} // namespace

class TestUnits : public QObject {
    Q_OBJECT
    wndGraph* m_wnd = nullptr;

    CEquation* conceptShow(const QString& topic, const QString& title) {
        pmChoose(m_wnd->pmList(1), topic);
        pmChoose(m_wnd->pmList(2), title);
        return m_wnd->equationCurrentGet();
    }
    static CVariable* row(CEquation* equ, const QString& symbol) {
        for (const auto& v : equ->m_variable)
            if (v->m_strSymbol == symbol) return v.get();
        return nullptr;
    }

private slots:
    void init();
    void cleanup();
    void conversionShownBesideTheField();
    void wrongUnitToldAtTheField();
    void resultInAChosenUnit();
    void copiesCarryWhatWasTyped();
};

void TestUnits::init() {
    m_wnd = new wndGraph;
    QVERIFY(QTest::qWaitForWindowExposed(m_wnd));
}

void TestUnits::cleanup() {
    delete m_wnd;
    m_wnd = nullptr;
}

void TestUnits::conversionShownBesideTheField() {
    CEquation* work = conceptShow("Work and Energy", "Work (d, F, theta, W)");
    typeInto(row(work, "F")->m_edit, "10");
    typeInto(row(work, "d")->m_edit, "2");
    QVERIFY(!shownChild<QLabel>(work->m_gb, "lblFieldNote"));
    typeInto(row(work, "theta")->m_edit, "60°");
    QCOMPARE(row(work, "W")->m_edit->text(), QStringLiteral("10"));
    QLabel* note = shownChild<QLabel>(work->m_gb, "lblFieldNote");
    QVERIFY(note);
    QCOMPARE(note->text(), QStringLiteral("= 1.047 rad"));
    QCOMPARE(note->toolTip(), QStringLiteral("60° = 1.0471975511966 rad"));
    // In the row's unit label's place, inside the group's frame, in the field's colours.
    const QRect lbl = row(work, "theta")->m_lbl->geometry();
    QCOMPARE(note->geometry().topLeft(), lbl.topLeft());
    QVERIFY(note->geometry().right() <= lbl.right() && note->geometry().right() <= work->m_gb->width() - 4);
    QCOMPARE(note->palette().color(note->backgroundRole()),
             row(work, "theta")->m_edit->palette().color(QPalette::Base));
    QCOMPARE(note->palette().color(note->foregroundRole()),
             row(work, "theta")->m_edit->palette().color(QPalette::Text));
    // A bare number again: the unit label shows.
    typeInto(row(work, "theta")->m_edit, "1");
    QVERIFY(!shownChild<QLabel>(work->m_gb, "lblFieldNote"));
}

void TestUnits::wrongUnitToldAtTheField() {
    CEquation* weight = conceptShow("Forces and Newton's Laws of Motion", "Weight (g, m, w)");
    QLineEdit* m = row(weight, "m")->m_edit;
    typeInto(m, "36 km/h");
    QCOMPARE(row(weight, "w")->m_edit->text(), CEquation::errorWordGet(CError::WrongUnit));
    const QString reason = QStringLiteral("km/h is a speed; this field takes a mass in kg");
    auto* message = shownChild<QLabel>(m_wnd, "lblFieldMessage");
    QVERIFY(message);
    QCOMPARE(message->text(), reason);
    // Level with the field, right of the rows, within the window; the rows below stay in view.
    const QPoint field = m->mapTo(message->parentWidget(), QPoint(0, 0));
    QCOMPARE(message->y(), field.y());
    QVERIFY(message->x() > weight->m_gb->geometry().right());
    QVERIFY(message->geometry().right() < message->parentWidget()->width());
    QCOMPARE(shownChild<QLabel>(weight->m_gb, "lblFieldNote")->toolTip(), reason);
    // Leaving the field keeps the mark on its unit and hides the message.
    row(weight, "w")->m_rb->setFocus();
    QVERIFY(!shownChild<QLabel>(m_wnd, "lblFieldMessage"));
    QVERIFY(shownChild<QLabel>(weight->m_gb, "lblFieldNote"));
    typeInto(m, "2 kg");
    QCOMPARE(row(weight, "w")->m_edit->text(), QStringLiteral("19.6"));
    QVERIFY(!shownChild<QLabel>(m_wnd, "lblFieldMessage"));
}

void TestUnits::resultInAChosenUnit() {
    CEquation* ke = conceptShow("Work and Energy", "Kinetic Energy (KE, m, v)");
    radioClick(row(ke, "KE")->m_rb);
    typeInto(row(ke, "m")->m_edit, "500 g");
    typeInto(row(ke, "v")->m_edit, "36 km/h");
    QLineEdit* result = row(ke, "KE")->m_edit;
    QCOMPARE(result->text(), QStringLiteral("25"));
    // The result's unit is the next Tab stop after its field, and chosen by keys.
    result->setFocus();
    QTest::keyClick(result, Qt::Key_Tab);
    auto* unit = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(unit);
    QCOMPARE(unit->objectName(), QStringLiteral("pmResultUnit"));
    QCOMPARE(unit->accessibleName(), QStringLiteral("Result Unit"));
    QCOMPARE(unit->currentText(), QStringLiteral("J"));
    QTest::keyClick(unit, Qt::Key_Down);
    QCOMPARE(unit->currentText(), QStringLiteral("kJ"));
    QCOMPARE(result->text(), QStringLiteral("0.025"));
    // Another calculated row with one common unit shows its plain label.
    radioClick(row(ke, "m")->m_rb);
    QCOMPARE(row(ke, "KE")->m_edit->text(), QStringLiteral("0.025 kJ"));
    QCOMPARE(row(ke, "m")->m_edit->text(), QStringLiteral("0.5"));
    QVERIFY(shownChild<QComboBox>(ke->m_gb, "pmResultUnit"));
    QCOMPARE(shownChild<QComboBox>(ke->m_gb, "pmResultUnit")->currentText(), QStringLiteral("kg"));
    CEquation* a = conceptShow("Kinematics in One Dimension", "Average Acceleration (a, t, vi, vf)");
    QVERIFY(!shownChild<QComboBox>(a->m_gb, "pmResultUnit"));
}

void TestUnits::copiesCarryWhatWasTyped() {
    CEquation* ke = conceptShow("Work and Energy", "Kinetic Energy (KE, m, v)");
    radioClick(row(ke, "KE")->m_rb);
    typeInto(row(ke, "m")->m_edit, "500 g");
    typeInto(row(ke, "v")->m_edit, "36 km/h");
    const CSolutionForms forms = solutionFormsGet(*ke);
    const QStringList lines = forms.plain.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() >= 4, qPrintable(forms.plain));
    QCOMPARE(lines[0], QStringLiteral("m = 500 g = 0.5 kg"));
    QCOMPARE(lines[1], QStringLiteral("v = 36 km/h = 10 m/s"));
    QVERIFY2(forms.latex.startsWith(QStringLiteral("m &= 500\\,\\mathrm{g} = 0.5\\,\\mathrm{kg} \\\\\n"
                                                   "v &= 36\\,\\mathrm{km/h} = 10\\,\\mathrm{m/s}")),
             qPrintable(forms.latex));
}

QTEST_MAIN(TestUnits)
#include "tst_units.moc"
