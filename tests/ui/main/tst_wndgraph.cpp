/*
 * Drives a real wndGraph through simulated keys and mouse clicks, then compares its controls,
 * geometry, graph paper and properties dialog with fixed expected values. Qt Test calls init() and
 * cleanup() around each test function and each data row, so a test starts with a newly built
 * window and leaves no window state to the next. A test normally picks a topic and concept in the
 * first two pop-ups, works on the rows found through equation() and row(), and reads back what the
 * window recalculated. State outside the window, such as the C locale or decimal separator, is put
 * back by the test that changes it.
 */
#include "controlget.h"
#include "graphpaper/cqvp.h"
#include "graphpaper/cqvpapp.h"
#include "model/cequation.h"
#include "model/ctopic.h"
#include "model/cvariable.h"
#include "model/resources.h"
#include "platform/strval.h"
#include "ui/dialogs/wndgraphprops.h"
#include "ui/main/ccanvas.h"
#include "ui/main/wndgraph.h"
#include "userinput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <QScopeGuard>

#include <clocale>
#include <memory>

namespace {

// Copies the entries in list order, so a comparison checks their order as well as their text.
QStringList pmItems(QComboBox* pm) {
    QStringList items;
    for (int i = 0; i < pm->count(); ++i)
        items << pm->itemText(i);
    return items;
}

// QColor::rgb() sets the alpha byte to 0xFF. Masking it off lets the result be compared with plain
// colours such as 0xEBEBE4.
QRgb baseColour(QWidget* w) {
    return w->palette().color(QPalette::Base).rgb() & 0xFFFFFF;
}

// These titles must match the pop-up entries character for character, because pmChoose() searches
// for them and equation() compares them. The symbols in parentheses do not give the row order:
// Displacement has xi, xf and d at rows 0, 1 and 2, and Average Velocity has xi at 0, the time at
// 2 and v at 3.
const QString kTopic1 = QStringLiteral("Kinematics in One Dimension");
const QString kTopic3 = QStringLiteral("Forces and Newton's Laws of Motion");
const QString kDisplacement = QStringLiteral("Displacement (d, xi, xf)");
const QString kAverageVelocity = QStringLiteral("Average Velocity (t, v, xi, xf)");
const QString kAverageAcceleration = QStringLiteral("Average Acceleration (a, t, vi, vf)");
const QString kFreeFall = QStringLiteral("Free-Fall Motion");
const QString kWeight = QStringLiteral("Weight (g, m, w)");

} // namespace

// Each private slot is run by Qt Test as a test, apart from init(), cleanup() and the _data()
// slots, which supply rows to the test of the same name. A new test therefore has to be declared
// in this section. The window's own members are read directly to check state that no control
// displays.
class TestWndGraph : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAt710x301WithFirstConceptFocused();
    void equationPicturesRenderedWhenFirstShown();
    void controlsAreCreatedInOrder();
    void outputFieldsAndHelpTags();
    void typingRecalculatesOnEveryKeystroke();
    void decimalCommaDesktopKeepsNumbersExact();
    void decimalCommaDesktopWritesCommas();
    void topicRemembersItsConcept();
    void switchingConceptsKeepsRows();
    void nameLabelSelectsRow_data();
    void nameLabelSelectsRow();
    void acceleratorSelectsRow();
    void errorWordBecomesZeroWhenEntered();
    void horizontalAxisList();
    void horizontalIndexOutOfRangeLeavesNoSelection();
    void conceptWithoutVariables();
    void notesBesideRowsOrFullWidth();
    void minimumSizes();
    void showGraphUsesLastTallHeight();
    void toolbarPositions();
    void restoreReturnsToLastHeightWithGraph();
    void resizeFollowsWidth();
    void equationFrameAndDrag();
    void graphPropertiesFollowTheWindow();
    void strRBToPM_data();
    void strRBToPM();

private:
    // Owned by the fixture and replaced for each test. Pointers taken from it through row() or
    // equation() die with it, so they must be looked up again after cleanup() and init().
    wndGraph* m_wnd = nullptr;
    CEquation* equation(const QString& topic, const QString& title) const;
    // The concept must exist, because equation() answers null for an unknown title and the result
    // is used at once. The index counts from 0 in m_variable, including a constant such as g.
    CVariable* row(const QString& topic, const QString& title, int index) const {
        return equation(topic, title)->m_variable.at(index).get();
    }
    // The topic has to come first: choosing it changes what the second pop-up offers, and the
    // concept's title is looked up there.
    void conceptChoose(const QString& topic, const QString& title) {
        pmChoose(m_wnd->pmList(1), topic);
        pmChoose(m_wnd->pmList(2), title);
    }
};

// Nothing here calls show(), so the window has to show itself while it is constructed. Waiting for
// exposure makes sure that it is on screen before a test sends it events or reads visibility.
void TestWndGraph::init() {
    m_wnd = new wndGraph;
    QVERIFY(QTest::qWaitForWindowExposed(m_wnd));
}

// Some tests call this themselves to rebuild the window under other settings. Qt Test's own call
// afterwards then deletes the replacement.
void TestWndGraph::cleanup() {
    delete m_wnd;
    m_wnd = nullptr;
}

// Searches the model rather than the pop-ups, so concepts that are not on screen are found too.
// The match needs both topic and title, and the result still belongs to the window.
CEquation* TestWndGraph::equation(const QString& topic, const QString& title) const {
    for (const auto& t : m_wnd->m_topic) {
        if (t->titleGet() != topic) continue;
        for (const auto& e : t->m_equation)
            if (e->m_strTitle == title) return e.get();
    }
    return nullptr;
}

void TestWndGraph::opensAt710x301WithFirstConceptFocused() {
    QCOMPARE(m_wnd->wndWidthGet(), 710);
    QCOMPARE(m_wnd->wndHeightGet(), 301);
    QCOMPARE(m_wnd->windowTitle(), CQVPApp::instance()->mainWindowTitleGet());
    QCOMPARE(m_wnd->pmList(1)->currentText(), kTopic1);
    QCOMPARE(m_wnd->pmList(2)->currentText(), kDisplacement);
    QCOMPARE(pmItems(m_wnd->pmList(1)).size(), 6);
    // Keyboard focus is reported for the active window, so the focus check has to wait for
    // activation.
    m_wnd->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_wnd));
    QCOMPARE(QApplication::focusWidget(), m_wnd->pmList(1));

    // Exactly the first concept's rows are on screen, its last variable calculated.
    CEquation* first = equation(kTopic1, kDisplacement);
    // isVisible() is false for a widget whose parent is hidden, so this counts the group boxes
    // that are really showing. Adding a bool adds 0 or 1.
    int shown = 0;
    for (QGroupBox* gb : m_wnd->contentGet()->findChildren<QGroupBox*>())
        shown += gb->isVisible();
    QCOMPARE(shown, 1);
    QVERIFY(first->m_gb->isVisible());
    QVERIFY(first->m_variable.back()->m_rb->isChecked());
    QCOMPARE(first->m_variable[0]->m_edit->text(), QStringLiteral("0"));
    QCOMPARE(m_wnd->editEquation->toPlainText(), QStringLiteral("0m = 0m - 0m"));
    QCOMPARE(m_wnd->canvasEquation->pictureGet(), *res::equ_displacement_d());

    // The graph starts hidden, with a graph paper the width of the plot and 192 high.
    QVERIFY(!m_wnd->m_bGraphVisible);
    QVERIFY(!m_wnd->canvasPlot->isVisible());
    QVERIFY(!m_wnd->bbGraph(1)->isVisible());
    QVERIFY(!m_wnd->bbShowGraph->isChecked());
    // The picture already has its size although the plot is hidden: 710 less two margins of 14 and
    // a 16 wide scroll bar is 666.
    QCOMPARE(m_wnd->qvpGet()->pictureGet().size(), QSize(666, 192));
    QCOMPARE(m_wnd->m_nHeightWithGraphLast, 530);
}

// Opening builds every concept's rows but renders only the equation picture it shows; another
// picture is rendered when its concept or variable first comes on screen.
void TestWndGraph::equationPicturesRenderedWhenFirstShown() {
    // The window from init() has already rendered pictures. Clearing the slots after deleting it
    // and before building the next one makes each filled slot the work of the new window.
    delete m_wnd;
    res::slotsClear();
    m_wnd = new wndGraph;
    // Lists the filled equation slots in table order, not in the order of rendering, so expected
    // lists must follow the table. The prefix keeps other resources out of the result.
    const auto rendered = [] {
        QStringList names;
        const auto table = res::table();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (QByteArray(table[i].name).startsWith("equ_") && res::slotFilled(i))
                names << QString::fromLatin1(table[i].name);
        return names;
    };
    QCOMPARE(rendered(), QStringList{QStringLiteral("equ_displacement_d")});
    conceptChoose(kTopic1, kAverageVelocity);
    QCOMPARE(rendered(),
             QStringList({QStringLiteral("equ_displacement_d"), QStringLiteral("equ_average_velocity_v")}));
    // Row 0 is xi. Making it the calculated variable needs a third picture, while the two rendered
    // earlier stay filled.
    radioClick(row(kTopic1, kAverageVelocity, 0)->m_rb);
    QCOMPARE(rendered().size(), 3);
    QCOMPARE(m_wnd->canvasEquation->pictureGet(), *res::equ_average_velocity_xi());
}

// children() lists widgets in creation order as long as none is raised or lowered, so this also
// guards against such restacking.
void TestWndGraph::controlsAreCreatedInOrder() {
    QStringList names;
    // Unnamed children are skipped and runs of one name are folded into a single entry. The group
    // boxes of all concepts, created one after another, thus appear as one "gbEquation"; one
    // created elsewhere would add a second entry.
    for (QObject* o : m_wnd->contentGet()->children())
        if (!o->objectName().isEmpty() && (names.isEmpty() || names.last() != o->objectName()))
            names << o->objectName();
    const QStringList expected = {"lblPMList_1", "pmList_1",  "lblPMList_2",  "pmList_2",    "canvasEquation",
                                  "gbEquation",  "editNotes", "editEquation", "bbShowGraph", "bbGraph_1",
                                  "bbGraph_2",   "bbGraph_3", "bbGraph_4",    "bbGraph_5",   "bbGraph_6",
                                  "bbGraph_7",   "bbGraph_8", "lblPMList_3",  "pmList_3",    "sbHor",
                                  "sbVer",       "canvasPlot"};
    QCOMPARE(names, expected);
    // 33 concepts, each with its own group box; every row's four controls inside it.
    QCOMPARE(m_wnd->contentGet()->findChildren<QGroupBox*>(QStringLiteral("gbEquation")).size(), 33);
    // Weight stands for the other concepts here. Its mass row shows that a row's controls are
    // children of the group box, which lets the box show or hide them together.
    CVariable* v = row(kTopic3, kWeight, 1);
    for (QWidget* w : v->ctrlsGet())
        QCOMPARE(w->parentWidget(), equation(kTopic3, kWeight)->m_gb);
    QCOMPARE(v->m_rb->objectName(), QStringLiteral("rbVariable"));
    QCOMPARE(v->m_edit->objectName(), QStringLiteral("editVariable"));
    // Buttons 7 and 8 are toggles that hold a state, axes and grid, whereas button 1 is a plain
    // push button.
    QVERIFY(m_wnd->bbGraph(7)->isCheckable() && m_wnd->bbGraph(8)->isCheckable());
    QVERIFY(!m_wnd->bbGraph(1)->isCheckable());
}

// Grey marks a field that the user cannot edit and white one that accepts input. In the opening
// concept d is calculated and xi is entered, so the two rows cover both looks and both radio
// button tips.
void TestWndGraph::outputFieldsAndHelpTags() {
    QCOMPARE(baseColour(m_wnd->editNotes), 0xEBEBE4u);
    QCOMPARE(baseColour(m_wnd->editEquation), 0xEBEBE4u);
    CVariable* d = row(kTopic1, kDisplacement, 2);
    CVariable* xi = row(kTopic1, kDisplacement, 0);
    QCOMPARE(baseColour(d->m_edit), 0xEBEBE4u);
    QCOMPARE(baseColour(xi->m_edit), 0xFFFFFFu);
    QVERIFY(d->m_edit->isReadOnly());
    QCOMPARE(d->m_lblName->toolTip(), QStringLiteral("Variable Name and Symbol"));
    QCOMPARE(xi->m_edit->toolTip(), QStringLiteral("Variable Value"));
    QCOMPARE(xi->m_lbl->toolTip(), QStringLiteral("Variable Unit"));
    QCOMPARE(m_wnd->canvasEquation->toolTip(), QStringLiteral("Symbolic Equation"));
    QCOMPARE(m_wnd->canvasEquation->accessibleName(), QStringLiteral("Symbolic Equation"));
    QCOMPARE(m_wnd->editNotes->toolTip(), QStringLiteral("Concept Notes"));
    QCOMPARE(m_wnd->editEquation->toolTip(), QStringLiteral("Numeric Equation"));
    QCOMPARE(m_wnd->bbGraph(4)->toolTip(), QStringLiteral("Best Fit"));
    QCOMPARE(d->m_rb->toolTip(), QStringLiteral("Calculated Variable"));
    QCOMPARE(xi->m_rb->toolTip(), QStringLiteral("Entered Variable"));
}

// Displacement is d = xf - xi, with xi at 0 to begin with. Typing 2 and then 5 gives 2 and 25, and
// 15 in xi then gives 25 - 15 = 10. The check after the first key proves that the result does not
// wait for Enter or a change of focus.
void TestWndGraph::typingRecalculatesOnEveryKeystroke() {
    CVariable* xf = row(kTopic1, kDisplacement, 1);
    CVariable* d = row(kTopic1, kDisplacement, 2);
    xf->m_edit->setFocus();
    // With the old text selected, the first digit replaces it instead of being added to it.
    xf->m_edit->selectAll();
    QTest::keyClick(xf->m_edit, Qt::Key_2);
    QCOMPARE(d->m_edit->text(), QStringLiteral("2"));
    QCOMPARE(m_wnd->editEquation->toPlainText(), QStringLiteral("2m = 2m - 0m"));
    QTest::keyClick(xf->m_edit, Qt::Key_5);
    QCOMPARE(d->m_edit->text(), QStringLiteral("25"));
    QCOMPARE(m_wnd->editEquation->toPlainText(), QStringLiteral("25m = 25m - 0m"));
    typeInto(row(kTopic1, kDisplacement, 0)->m_edit, QStringLiteral("15"));
    QCOMPARE(d->m_edit->text(), QStringLiteral("10"));
    QCOMPARE(m_wnd->editEquation->toPlainText(), QStringLiteral("10m = 25m - 15m"));
    // Letters read as 0; an emptied field too.
    typeInto(xf->m_edit, QStringLiteral("abc"));
    QCOMPARE(d->m_edit->text(), QStringLiteral("-15"));
    // Three presses remove "abc". With xf empty, d remains 0 - 15 = -15.
    QTest::keyClick(xf->m_edit, Qt::Key_Backspace);
    QTest::keyClick(xf->m_edit, Qt::Key_Backspace);
    QTest::keyClick(xf->m_edit, Qt::Key_Backspace);
    QCOMPARE(xf->m_edit->text(), QString());
    QCOMPARE(d->m_edit->text(), QStringLiteral("-15"));
}

// Qt sets the C library's locale from the desktop at start-up; a German one writes "9,8" through
// printf and reads it back as 9. The window's numbers must not depend on it.
void TestWndGraph::decimalCommaDesktopKeepsNumbersExact() {
    // The locale must be installed on the machine; otherwise the test fails here with a message
    // instead of passing without having tested anything.
    QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8"), "de_DE.UTF-8 is not generated (locale -a)");
    // A failing QCOMPARE returns from the test at once, so the reset sits in a guard that runs on
    // every way out. Otherwise later tests would inherit the German locale.
    const auto restore = qScopeGuard([] { std::setlocale(LC_ALL, "C"); });
    // The window from init() was built before the locale changed. Rebuilding it puts the values
    // written during construction, such as 9.8 for g, under test as well.
    cleanup();
    init();
    conceptChoose(kTopic3, kWeight);
    radioClick(row(kTopic3, kWeight, 2)->m_rb);
    // With w calculated, a mass of 2 gives 2 * 9.8 = 19.6. Had g been read back as 9, the result
    // would be 18.
    typeInto(row(kTopic3, kWeight, 1)->m_edit, QStringLiteral("2"));
    QCOMPARE(row(kTopic3, kWeight, 0)->m_edit->text(), QStringLiteral("9.8"));
    QCOMPARE(row(kTopic3, kWeight, 2)->m_edit->text(), QStringLiteral("19.6"));
    QCOMPARE(m_wnd->editEquation->toPlainText(), QStringLiteral("19.6N = 2kg * 9.8m/s\u00b2"));
}

// A German desktop's window writes every number with a comma and reads both "2,5" and "2.5".
void TestWndGraph::decimalCommaDesktopWritesCommas() {
    // This is the program's own separator for numbers, separate from the C locale that the
    // previous test changes. It must be set before the window is rebuilt, so that the constant is
    // written with a comma from the start.
    kw::decimalSeparatorSet(u',');
    const auto restore = qScopeGuard([] { kw::decimalSeparatorSet(u'.'); });
    cleanup();
    init();
    conceptChoose(kTopic3, kWeight);
    radioClick(row(kTopic3, kWeight, 2)->m_rb);
    QCOMPARE(row(kTopic3, kWeight, 0)->m_edit->text(), QStringLiteral("9,8"));
    // Both spellings must be read as two and a half, giving 2.5 * 9.8 = 24.5. The equation shows a
    // comma even when a dot was typed.
    for (const QString& typed : {QStringLiteral("2,5"), QStringLiteral("2.5")}) {
        typeInto(row(kTopic3, kWeight, 1)->m_edit, typed);
        QCOMPARE(row(kTopic3, kWeight, 2)->m_edit->text(), QStringLiteral("24,5"));
        QCOMPARE(m_wnd->editEquation->toPlainText(), QStringLiteral("24,5N = 2,5kg * 9,8m/s\u00b2"));
    }
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    // The description lists mass and then weight. A semicolon parts the coordinates, since a comma
    // already serves as the decimal sign.
    QVERIFY2(m_wnd->canvasPlotDescriptionGet().contains(QStringLiteral("(2,5; 24,5)")),
             qPrintable(m_wnd->canvasPlotDescriptionGet()));
}

// Each topic keeps its own last concept. Leaving topic 1 at Average Acceleration and topic 3 at
// Weight, then going back to each in turn, shows that neither choice overwrites the other.
void TestWndGraph::topicRemembersItsConcept() {
    pmChoose(m_wnd->pmList(2), kAverageAcceleration);
    QVERIFY(equation(kTopic1, kAverageAcceleration)->m_gb->isVisible());
    pmChoose(m_wnd->pmList(1), kTopic3);
    // The first visit of a topic shows its first concept.
    QCOMPARE(m_wnd->pmList(2)->currentIndex(), 0);
    pmChoose(m_wnd->pmList(2), kWeight);
    pmChoose(m_wnd->pmList(1), kTopic1);
    QCOMPARE(m_wnd->pmList(2)->currentText(), kAverageAcceleration);
    QVERIFY(equation(kTopic1, kAverageAcceleration)->m_gb->isVisible());
    QVERIFY(!equation(kTopic3, kWeight)->m_gb->isVisible());
    pmChoose(m_wnd->pmList(1), kTopic3);
    QCOMPARE(m_wnd->pmList(2)->currentText(), kWeight);
    QVERIFY(equation(kTopic3, kWeight)->m_gb->isVisible());
}

void TestWndGraph::switchingConceptsKeepsRows() {
    CVariable* xi = row(kTopic1, kDisplacement, 0);
    CVariable* xf = row(kTopic1, kDisplacement, 1);
    // With xi calculated the relation becomes xi = xf - d, so 7 in xf and 0 in d give 7.
    radioClick(xi->m_rb);
    QVERIFY(xi->m_rb->isChecked());
    typeInto(xf->m_edit, QStringLiteral("7"));
    QCOMPARE(xi->m_edit->text(), QStringLiteral("7"));
    // The horizontal choice follows the click on xi because d is left out of the list while it is
    // the calculated variable.
    pmChoose(m_wnd->pmList(3), QStringLiteral("Displacement (d)"));
    QCOMPARE(m_wnd->qvpGet()->axesLabelHorizontalGet(), QStringLiteral("Displacement (d)"));

    pmChoose(m_wnd->pmList(2), kAverageVelocity);
    // Average velocity divides by a time that is still 0. Its equation text therefore begins with
    // the error words, which are 11 characters long.
    QCOMPARE(m_wnd->editEquation->toPlainText().left(11), QStringLiteral("div by zero"));
    // Coming back must restore the calculated row, the typed values, the horizontal choice, the
    // picture and the axis labels together, since they all describe one state of the concept.
    pmChoose(m_wnd->pmList(2), kDisplacement);
    QVERIFY(xi->m_rb->isChecked());
    QCOMPARE(xf->m_edit->text(), QStringLiteral("7"));
    QCOMPARE(xi->m_edit->text(), QStringLiteral("7"));
    QCOMPARE(m_wnd->editEquation->toPlainText(), QStringLiteral("7m = 7m - 0m"));
    QCOMPARE(m_wnd->pmList(3)->currentText(), QStringLiteral("Displacement (d)"));
    QCOMPARE(m_wnd->canvasEquation->pictureGet(), *res::equ_displacement_xi());
    QCOMPARE(m_wnd->qvpGet()->axesLabelVerticalGet(), QStringLiteral("Initial Position (xi)"));
}

// Weight starts with w, row 2, as its calculated variable. Clicking the mass label moves the
// calculation to row 1, while clicking the label of the constant g changes nothing, so row 2 is
// still expected.
void TestWndGraph::nameLabelSelectsRow_data() {
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("calculated");
    QTest::newRow("mass") << 1 << 1;
    QTest::newRow("constant g") << 0 << 2;
}

void TestWndGraph::nameLabelSelectsRow() {
    QFETCH(int, clicked);
    QFETCH(int, calculated);
    conceptChoose(kTopic3, kWeight);
    QTest::mouseClick(row(kTopic3, kWeight, clicked)->m_lblName, Qt::LeftButton);
    CEquation* weight = equation(kTopic3, kWeight);
    QCOMPARE(weight->calcIdxGet(), calculated);
    QVERIFY(weight->m_variable[calculated]->m_edit->isReadOnly());
    // Focus moves to the radio button just when the click selects a row; a click on the constant's
    // label selects none.
    if (clicked == calculated) QCOMPARE(QApplication::focusWidget(), weight->m_variable[calculated]->m_rb);
    // The constant stays grey and read-only whatever is clicked.
    QVERIFY(weight->m_variable[0]->m_rb->isHidden());
    QCOMPARE(baseColour(weight->m_variable[0]->m_edit), 0xEBEBE4u);
    QCOMPARE(weight->m_variable[0]->m_edit->text(), QStringLiteral("9.8"));
}

void TestWndGraph::acceleratorSelectsRow() {
    // Shortcuts are delivered to the active window, so without this wait the Alt keys could go
    // unanswered.
    m_wnd->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_wnd));
    CVariable* xi = row(kTopic1, kDisplacement, 0);
    // The key goes to the window, not to the row, as the accelerator must work wherever the focus
    // is. It has to both select the row and focus its radio button.
    QTest::keyClick(m_wnd, Qt::Key_I, Qt::AltModifier);
    QVERIFY(xi->m_rb->isChecked());
    QCOMPARE(QApplication::focusWidget(), xi->m_rb);
    // The pop-up labels' accelerators give their pop-up the focus.
    QTest::keyClick(m_wnd, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), m_wnd->pmList(2));
}

void TestWndGraph::errorWordBecomesZeroWhenEntered() {
    pmChoose(m_wnd->pmList(2), kAverageVelocity);
    CEquation* av = equation(kTopic1, kAverageVelocity);
    CVariable* v = av->m_variable[3].get();
    QCOMPARE(v->m_edit->text(), QStringLiteral("div by zero"));
    // Row 2 is the time, the divisor. Both positions are 0, so a time of 2 gives 0 / 2 = 0, and a
    // time of 0 brings the error words back.
    typeInto(av->m_variable[2]->m_edit, QStringLiteral("2"));
    QCOMPARE(v->m_edit->text(), QStringLiteral("0"));
    typeInto(av->m_variable[2]->m_edit, QStringLiteral("0"));
    QCOMPARE(v->m_edit->text(), QStringLiteral("div by zero"));
    // Calculating xi turns v into an input. The words left in its field are no number to calculate
    // with, so they must become 0 when the field turns editable.
    radioClick(av->m_variable[0]->m_rb);
    QCOMPARE(v->m_edit->text(), QStringLiteral("0"));
    QVERIFY(!v->m_edit->isReadOnly());
    QCOMPARE(baseColour(v->m_edit), 0xFFFFFFu);
}

void TestWndGraph::horizontalAxisList() {
    conceptChoose(kTopic3, kWeight);
    // The calculated weight is missing; the constant is listed.
    QCOMPARE(pmItems(m_wnd->pmList(3)), QStringList({"Acceleration Due To Gravity (g)", "Mass (m)"}));
    // List indexes skip the calculated row. With w calculated, mass has index 1, and with m
    // calculated the same index means weight.
    QCOMPARE(m_wnd->pmList(3)->currentIndex(), 1);
    QCOMPARE(m_wnd->qvpGet()->axesLabelHorizontalGet(), QStringLiteral("Mass (m)"));
    QCOMPARE(m_wnd->qvpGet()->axesLabelVerticalGet(), QStringLiteral("Weight (w)"));
    radioClick(row(kTopic3, kWeight, 1)->m_rb);
    QCOMPARE(pmItems(m_wnd->pmList(3)), QStringList({"Acceleration Due To Gravity (g)", "Weight (w)"}));
    // The choice is kept per calculated variable.
    pmChoose(m_wnd->pmList(3), QStringLiteral("Acceleration Due To Gravity (g)"));
    // Going back to w must bring up mass again, although g was chosen while m was calculated. Both
    // choices survive the switching.
    radioClick(row(kTopic3, kWeight, 2)->m_rb);
    QCOMPARE(m_wnd->pmList(3)->currentText(), QStringLiteral("Mass (m)"));
    radioClick(row(kTopic3, kWeight, 1)->m_rb);
    QCOMPARE(m_wnd->pmList(3)->currentText(), QStringLiteral("Acceleration Due To Gravity (g)"));
}

void TestWndGraph::horizontalIndexOutOfRangeLeavesNoSelection() {
    CVariable* xi = row(kTopic1, kDisplacement, 0);
    // The index is planted before the click because selecting xi is what reads it. Here d is still
    // the calculated variable, so nothing has used the value yet.
    xi->m_nGraphHorIdx = 2; // two rows in the list: 0 and 1
    const QString before = m_wnd->qvpGet()->axesLabelHorizontalGet();
    radioClick(xi->m_rb);
    QCOMPARE(m_wnd->pmList(3)->count(), 2);
    // QComboBox uses -1 for no selection. The stored 2 is neither clamped to 1 nor overwritten,
    // and the axis keeps its previous label.
    QCOMPARE(m_wnd->pmList(3)->currentIndex(), -1);
    QCOMPARE(m_wnd->pmGraphHorListIndexGet(), -1);
    QCOMPARE(m_wnd->qvpGet()->axesLabelHorizontalGet(), before);
    QCOMPARE(xi->m_nGraphHorIdx, 2);
}

// Free-Fall Motion has notes but no rows, so everything built from variables must cope with an
// empty list: no group box shows, the horizontal pop-up is empty and the axes fall back to "x" and
// "Y".
void TestWndGraph::conceptWithoutVariables() {
    pmChoose(m_wnd->pmList(2), kFreeFall);
    CEquation* ff = equation(kTopic1, kFreeFall);
    QVERIFY(!ff->m_gb->isVisible());
    for (QGroupBox* gb : m_wnd->contentGet()->findChildren<QGroupBox*>())
        QVERIFY(!gb->isVisible());
    QCOMPARE(m_wnd->canvasEquation->pictureGet(), *res::equ_no_specific_equation());
    QCOMPARE(m_wnd->editNotes->toPlainText(), ff->m_strNotes);
    QCOMPARE(m_wnd->pmList(3)->count(), 0);
    QCOMPARE(m_wnd->qvpGet()->axesLabelHorizontalGet(), QStringLiteral("x"));
    QCOMPARE(m_wnd->qvpGet()->axesLabelVerticalGet(), QStringLiteral("Y"));
    // The notes have to start at their first line rather than stay scrolled to where the text
    // insertion ended.
    QCOMPARE(m_wnd->editNotes->verticalScrollBar()->value(), 0);
}

// The notes keep a right margin of 14. Beside rows they start at 440, so 710 - 14 - 440 = 256;
// alone they start at 14 and are 710 - 28 = 682 wide. At 900 the widths become 446 and 872, which
// shows that both layouts follow the window.
void TestWndGraph::notesBesideRowsOrFullWidth() {
    QCOMPARE(m_wnd->editNotes->geometry(), QRect(440, 92, 256, 159));
    pmChoose(m_wnd->pmList(2), kFreeFall);
    QCOMPARE(m_wnd->editNotes->geometry(), QRect(14, 92, 682, 159));
    m_wnd->wndSizeSet(900, 301);
    QCOMPARE(m_wnd->editNotes->geometry(), QRect(14, 92, 872, 159));
    pmChoose(m_wnd->pmList(2), kDisplacement);
    QCOMPARE(m_wnd->editNotes->geometry(), QRect(440, 92, 446, 159));
}

// The minimum height depends on the graph: 301 without it and 530 with it. Hiding the graph must
// lower the minimum as well as the height, or the window could not shrink back.
void TestWndGraph::minimumSizes() {
    m_wnd->resize(300, 100);
    QCOMPARE(m_wnd->wndWidthGet(), 710);
    QCOMPARE(m_wnd->wndHeightGet(), 301);
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QVERIFY(m_wnd->m_bGraphVisible);
    m_wnd->resize(300, 100);
    QCOMPARE(m_wnd->wndWidthGet(), 710);
    QCOMPARE(m_wnd->wndHeightGet(), 530);
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QCOMPARE(m_wnd->wndHeightGet(), 301);
    QCOMPARE(m_wnd->wndMinHeightGet(), 301);
}

void TestWndGraph::showGraphUsesLastTallHeight() {
    // The height is set while the graph is still hidden, and it must nevertheless be remembered as
    // the height to use with the graph.
    m_wnd->wndSizeSet(710, 600);
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QVERIFY(m_wnd->bbShowGraph->isChecked());
    QCOMPARE(m_wnd->wndHeightGet(), 600);
    QVERIFY(m_wnd->canvasPlot->isVisible());
    QVERIFY(m_wnd->sbHor->isVisible() && m_wnd->sbVer->isVisible() && m_wnd->pmList(3)->isVisible());
    // The plot starts at 330 and leaves 30 below for a 16 high scroll bar and a margin of 14. At
    // 600 this makes it 240 high, with the bar at 570.
    QCOMPARE(m_wnd->canvasPlot->geometry(), QRect(14, 330, 666, 600 - 330 - 30));
    QCOMPARE(m_wnd->sbHor->geometry(), QRect(14, 570, 666, 16));
    QCOMPARE(m_wnd->sbVer->geometry(), QRect(680, 330, 16, 240));
    QCOMPARE(m_wnd->qvpGet()->pictureGet().size(), QSize(666, 240));
    // The canvas shows the graph paper as drawn, fitted around the solution at the origin.
    QCOMPARE(m_wnd->canvasPlot->grab().toImage().convertToFormat(QImage::Format_RGB32),
             m_wnd->qvpGet()->pictureGet());
    QVERIFY(!m_wnd->m_bGraphFirstTime);
    QCOMPARE(m_wnd->qvpGet()->uniCenterGet(), CQVRealPoint(0, 0));

    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QCOMPARE(m_wnd->wndHeightGet(), 301);
    QVERIFY(!m_wnd->canvasPlot->isVisible());
    QCOMPARE(m_wnd->canvasPlot->height(), 192);
    // Hiding and showing again keeps the view.
    m_wnd->qvpGet()->uniCenterSet(CQVRealPoint(5, 5));
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QCOMPARE(m_wnd->wndHeightGet(), 600);
    QCOMPARE(m_wnd->qvpGet()->uniCenterGet(), CQVRealPoint(5, 5));
}

void TestWndGraph::toolbarPositions() {
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    // Buttons are 24 wide. A step of 23 makes neighbours share one pixel column, while a step of
    // 30 leaves a gap of 6 between groups: two, one, three and two buttons.
    const QList<int> expected = {14, 37, 67, 97, 120, 143, 173, 196};
    for (int i = 1; i <= 8; ++i) {
        // bbGraph() counts from 1 and the list from 0.
        QCOMPARE(m_wnd->bbGraph(i)->geometry(), QRect(expected[i - 1], 301, 24, 22));
        QVERIFY(m_wnd->bbGraph(i)->isVisible());
    }
    QCOMPARE(m_wnd->pmList(3)->geometry().topLeft(), QPoint(504, 301));
    // QRect::right() is the last column inside the rectangle, so adding 1 gives the true edge, 2
    // pixels before the pop-up at 504.
    QCOMPARE(m_wnd->lblPMList(3)->geometry().right() + 1, 502);
    QCOMPARE(m_wnd->bbShowGraph->geometry(), QRect(604, 265, 92, 22));
    QCOMPARE(m_wnd->editEquation->geometry(), QRect(14, 265, 576, 22));
    // The axes and grid buttons show the graph paper's settings and toggle them.
    QVERIFY(m_wnd->bbGraph(7)->isChecked() && m_wnd->bbGraph(8)->isChecked());
    QTest::mouseClick(m_wnd->bbGraph(7), Qt::LeftButton);
    QVERIFY(!m_wnd->qvpGet()->axesVisibleGet());
    QVERIFY(!m_wnd->bbGraph(7)->isChecked());
    // The toggle is called without the button this time, and the button must still follow the
    // graph paper's setting.
    m_wnd->axesToggle();
    QVERIFY(m_wnd->qvpGet()->axesVisibleGet());
    QVERIFY(m_wnd->bbGraph(7)->isChecked());
}

void TestWndGraph::restoreReturnsToLastHeightWithGraph() {
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    m_wnd->wndSizeSet(710, 640);
    // Going up to 640 and then down to 560 shows that the latest height is remembered, not the
    // greatest.
    m_wnd->wndSizeSet(710, 560);
    QCOMPARE(m_wnd->m_nHeightWithGraphLast, 560);
    m_wnd->setWindowState(Qt::WindowMinimized);
    // Restoring has to give back the window height and lay out the plot again: 560 - 330 - 30 =
    // 170.
    m_wnd->setWindowState(Qt::WindowNoState);
    QCOMPARE(m_wnd->wndHeightGet(), 560);
    QCOMPARE(m_wnd->canvasPlot->height(), 560 - 330 - 30);
}

void TestWndGraph::resizeFollowsWidth() {
    // The graph is hidden here, yet the plot, its picture and the pop-up must already follow the
    // new width, so that showing the graph later finds them in place. The plot becomes 800 - 28 -
    // 16 = 756 wide.
    m_wnd->wndSizeSet(800, 301);
    QCOMPARE(m_wnd->bbShowGraph->x(), 800 - 14 - 92);
    QCOMPARE(m_wnd->editEquation->width(), 800 - 92 - 42);
    QCOMPARE(m_wnd->canvasPlot->width(), 800 - 28 - 16);
    QCOMPARE(m_wnd->pmList(3)->x(), 800 - 14 - 192);
    QCOMPARE(m_wnd->qvpGet()->pictureGet().width(), 756);
    // The fixed upper area does not move.
    QCOMPARE(m_wnd->canvasEquation->geometry(), QRect(440, 14, 256, 64));
    QCOMPARE(m_wnd->pmList(1)->y(), 19);
    QCOMPARE(m_wnd->pmList(2)->y(), 53);
    QCOMPARE(equation(kTopic1, kDisplacement)->m_gb->geometry(), QRect(14, 92, 412, 159));
}

void TestWndGraph::equationFrameAndDrag() {
    const QImage shot = m_wnd->canvasEquation->grab().toImage();
    const QPalette pal = m_wnd->canvasEquation->palette();
    // A grab is measured in device pixels. The sample points are logical positions and are
    // multiplied by the ratio to hit the same spot on a scaled screen.
    const qreal r = shot.devicePixelRatio();
    const QRgb dark = pal.color(QPalette::Dark).rgb();
    const QRgb light = pal.color(QPalette::Light).rgb();
    // The sunken look comes from dark top and left edges with light right and bottom ones. Each
    // edge is sampled away from the corners where two colours meet, except for the top left, where
    // both are dark.
    QCOMPARE(shot.pixel(0, 0), dark);
    QCOMPARE(shot.pixel(0, int(40 * r)), dark);
    QCOMPARE(shot.pixel(shot.width() - 1, int(40 * r)), light);
    QCOMPARE(shot.pixel(int(100 * r), shot.height() - 1), light);

    // The caller owns the returned data, since no drag takes it over here.
    std::unique_ptr<QMimeData> data(m_wnd->canvasEquationDragDataGet());
    QVERIFY(data && data->hasImage());
    // The dragged picture must be the plain equation without the frame that the canvas draws over
    // it.
    QCOMPARE(qvariant_cast<QImage>(data->imageData()), *res::equ_displacement_d());
}

void TestWndGraph::graphPropertiesFollowTheWindow() {
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    m_wnd->dlgGraphPropertiesShow();
    // A QPointer turns null if the dialog is destroyed, whereas a raw pointer would dangle.
    QPointer<wndGraphPaperProperties> dlg = wndGraphPaperProperties::instanceGet();
    QVERIFY(dlg && dlg->isVisible());
    QVERIFY(m_wnd->m_bGraphPaperPropertiesVisible);

    // Toolbar toggles and a new horizontal variable reach the dialog's controls.
    QTest::mouseClick(m_wnd->bbGraph(7), Qt::LeftButton);
    QVERIFY(!ctl<QCheckBox>(dlg, "cbShowAxes")->isChecked());
    QTest::mouseClick(m_wnd->bbGraph(7), Qt::LeftButton);
    QVERIFY(ctl<QCheckBox>(dlg, "cbShowAxes")->isChecked());
    // Making xi the calculated variable puts it on the vertical axis and leaves xf and d to choose
    // from for the horizontal one.
    radioClick(row(kTopic1, kDisplacement, 0)->m_rb);
    pmChoose(m_wnd->pmList(3), QStringLiteral("Final Position (xf)"));
    QCOMPARE(ctl<QLineEdit>(dlg, "editAxesLabelHor")->text(), QStringLiteral("Final Position (xf)"));
    QCOMPARE(ctl<QLineEdit>(dlg, "editAxesLabelVer")->text(), QStringLiteral("Initial Position (xi)"));

    // Minimising takes the dialog away and restoring brings it back.
    m_wnd->setWindowState(Qt::WindowMinimized);
    // The dialog may be hidden or already destroyed, and this may need the event loop, so either
    // outcome is accepted and the check is repeated until it holds or times out.
    QTRY_VERIFY(!wndGraphPaperProperties::instanceGet() ||
                !wndGraphPaperProperties::instanceGet()->isVisible());
    QVERIFY(!m_wnd->m_bGraphPaperPropertiesVisible);
    m_wnd->setWindowState(Qt::WindowNoState);
    QVERIFY(m_wnd->m_bGraphPaperPropertiesVisible);
    QVERIFY(wndGraphPaperProperties::instanceGet() && wndGraphPaperProperties::instanceGet()->isVisible());

    // Hiding the graph closes it, and so does closing the main window.
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QVERIFY(!m_wnd->m_bGraphPaperPropertiesVisible);
    // The dialog is opened again even though the graph is hidden, so that closing the main window
    // has something to close.
    m_wnd->dlgGraphPropertiesShow();
    QVERIFY(m_wnd->m_bGraphPaperPropertiesVisible);
    // The window is still read after close() and later deleted by cleanup(), so closing must not
    // destroy the object.
    m_wnd->close();
    QVERIFY(!m_wnd->m_bGraphPaperPropertiesVisible);
    QTRY_VERIFY(!wndGraphPaperProperties::instanceGet() ||
                !wndGraphPaperProperties::instanceGet()->isVisible());
}

// The rows fix the conversion rules: "&" disappears, words get a capital and the symbol in
// parentheses keeps its case. The colon goes after a symbol, as in "Apparent &weight (w):", but
// stays in "net force:", which has none.
void TestWndGraph::strRBToPM_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("accelerator inside") << "Apparent &weight (w):"
                                        << "Apparent Weight (w)";
    QTest::newRow("accelerator first") << "&Initial position (xi):"
                                       << "Initial Position (xi)";
    QTest::newRow("its own result") << "Mass (m)"
                                    << "Mass (m)";
    QTest::newRow("bare y") << "y"
                            << "Y";
    QTest::newRow("no symbol") << "net force:"
                               << "Net Force:";
    QTest::newRow("empty") << ""
                           << "";
}

void TestWndGraph::strRBToPM() {
    QFETCH(QString, label);
    QFETCH(QString, text);
    QCOMPARE(wndGraph::strRBToPM(label), text);
    // Converting a result again must leave it unchanged, so text that has already been converted
    // can be passed in without harm.
    QCOMPARE(wndGraph::strRBToPM(text), text);
}

// The program needs its own application class, which the window asks for its title, so main() is
// written out here. The application must exist before the first widget, and qExec() returns the
// number of failures as the exit code.
int main(int argc, char** argv) {
    CQVPApp app(argc, argv);
    TestWndGraph test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wndgraph.moc"
