// Variable rows: the calculated and entered looks, the radio group of each concept, and the
// bounded re-solve when the calculated field is written.

#include "conceptwindowstub.h"

#include "model/cvariable.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

class TestRows : public QObject {
    Q_OBJECT
    std::unique_ptr<CConceptWindowStub> m_wnd;

private slots:
    void init();
    void calculatedLook();
    void enteredLook_data();
    void enteredLook();
    void radioGroupPerConcept();
    void constantsNeverCalculated();
    void keystrokeSolvesBoundedly();
};

void TestRows::init() {
    m_wnd = std::make_unique<CConceptWindowStub>();
    m_wnd->catalogueBuild();
    for (const auto& topic : m_wnd->m_topic)
        for (const auto& eq : topic->m_equation)
            eq->init();
}

void TestRows::calculatedLook() {
    CEquation& eq = *m_wnd->conceptFind("Work (d, F, W)");
    CVariable& v = *eq.m_variable[0];
    v.m_edit->setText("7");
    v.ctrlRowSelect(true);
    QVERIFY(v.m_edit->isReadOnly());
    QCOMPARE(v.m_edit->palette().color(QPalette::Base), QColor(0xEBEBE4));
    QCOMPARE(v.m_rb->toolTip(), QStringLiteral("Calculated Variable"));
    for (QWidget* w : v.ctrlsGet())
        QVERIFY(w->font().bold());
    QCOMPARE(v.m_edit->text(), QStringLiteral("7"));
}

void TestRows::enteredLook_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("div by zero") << "div by zero"
                                 << "0";
    QTest::newRow("sqrt of neg") << "sqrt of neg"
                                 << "0";
    QTest::newRow("no angle") << "no angle"
                              << "0";
    QTest::newRow("a number stays") << "12.5"
                                    << "12.5";
    QTest::newRow("other text stays") << "div by zero!"
                                      << "div by zero!";
}

void TestRows::enteredLook() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    CEquation& eq = *m_wnd->conceptFind("Work (d, F, W)");
    CVariable& v = *eq.m_variable[0];
    v.ctrlRowSelect(true);
    v.m_edit->setText(before);
    v.ctrlRowSelect(false);
    QVERIFY(!v.m_edit->isReadOnly());
    QCOMPARE(v.m_edit->palette().color(QPalette::Base), QColor(0xFFFFFF));
    QCOMPARE(v.m_rb->toolTip(), QStringLiteral("Entered Variable"));
    for (QWidget* w : v.ctrlsGet())
        QVERIFY(!w->font().bold());
    QCOMPARE(v.m_edit->text(), after);
}

void TestRows::radioGroupPerConcept() {
    CEquation& a = *m_wnd->conceptFind("Work (d, F, W)");
    CEquation& b = *m_wnd->conceptFind("Kinetic Energy (KE, m, v)");
    m_wnd->conceptShow(a);
    a.m_variable[0]->m_rb->setChecked(true);
    // Switching the calculated variable of one concept leaves the other's alone, and within the
    // concept exactly one button is on.
    QCOMPARE(a.calcIdxGet(), 0);
    QCOMPARE(b.calcIdxGet(), 2);
    QVERIFY(!a.m_variable[2]->m_rb->isChecked());
    QVERIFY(!a.m_variable[2]->m_edit->isReadOnly());
    QVERIFY(a.m_variable[0]->m_edit->isReadOnly());
    // W was 0 and d is 0: F = W / d fails; the equation picture follows the calculated row.
    QCOMPARE(a.m_variable[0]->m_edit->text(), QStringLiteral("div by zero"));
    QCOMPARE(m_wnd->m_picShown, a.m_variable[0]->pictureGet());
}

void TestRows::constantsNeverCalculated() {
    CEquation& eq = *m_wnd->conceptFind("Newton's Law of Universal Gravitation (F, G, m1, m2, r)");
    CVariable& g = *eq.m_variable[0];
    QVERIFY(g.m_bIsConstant);
    QVERIFY(g.m_rb->isHidden() && !g.m_rb->isEnabled());
    QVERIFY(!g.m_picEquation);
    QCOMPARE(g.m_nGraphHorIdx, -1);
    QCOMPARE(g.m_edit->text(), QStringLiteral("6.6742e-11"));
    // The row selection keeps the constant read-only and grey while another row is calculated.
    m_wnd->conceptShow(eq);
    eq.m_variable[3]->m_rb->setChecked(true);
    QVERIFY(g.m_edit->isReadOnly());
    QCOMPARE(g.m_edit->palette().color(QPalette::Base), QColor(0xEBEBE4));
    QCOMPARE(eq.calcIdxGet(), 3);
    // The horizontal-axis list starts with the constant.
    QCOMPARE(eq.graphHorListGet(3).front(), 0);
}

void TestRows::keystrokeSolvesBoundedly() {
    CEquation& eq = *m_wnd->conceptFind("Displacement (d, xi, xf)");
    m_wnd->conceptShow(eq);
    m_wnd->m_nCalcs = 0;
    m_wnd->m_nCalcDepthMax = 0;
    // A keystroke that changes the result solves twice: for the typed text, and once more when
    // the result is written; that second pass writes the same text and stops.
    m_wnd->fieldType(eq, "xf", "5");
    QCOMPARE(eq.m_variable[2]->m_edit->text(), QStringLiteral("5"));
    QCOMPARE(m_wnd->m_nCalcs, 2);
    QCOMPARE(m_wnd->m_nCalcDepthMax, 2);
    // A keystroke that leaves the result as it was solves once.
    m_wnd->m_nCalcs = 0;
    m_wnd->fieldType(eq, "xf", "5.0");
    QCOMPARE(m_wnd->m_nCalcs, 1);
    QVERIFY(!m_wnd->m_bRunaway);
}

QTEST_MAIN(TestRows)
#include "tst_rows.moc"
