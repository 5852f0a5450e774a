// What a screen reader is told during a student's session, as the events it receives: the items
// of the pop-ups, the result once typing pauses, the plot's ranges once the view settles, the
// tab order of the rows, and a quiet start. The reader itself (Orca) is checked from outside by
// scripts/check-orca.sh.
#include "app/app.h"
#include "app/language.h"
#include "app/menubar.h"
#include "menudriver.h"
#include "model/cequation.h"
#include "model/cvariable.h"
#include "platform/accessible.h"
#include "ui/dialogs/wndgraphprops.h"
#include "ui/main/ccanvas.h"
#include "ui/main/wndgraph.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

namespace {

// The announcements made while a Listening lives, in order: the screen reader is told one when
// the window's notification is shown (the offscreen platform has no accessibility bus to watch).
class Listening : public QObject {
public:
    Listening() { qApp->installEventFilter(this); }
    ~Listening() override { qApp->removeEventFilter(this); }
    QStringList announced() const { return m_said; }
    QWidget* note = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("kwAnnouncement")) {
            note = static_cast<QWidget*>(watched);
            m_said << note->accessibleName();
        }
        return false;
    }

private:
    QStringList m_said;
};

QAccessibleInterface* accessible(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void announcementIsANotificationInAStatusArea();
    void popUpsSayLabelValueAndEachNewItem();
    void propertiesPopUpsSayEachNewItem();
    void resultIsSaidOnceTypingPauses_data();
    void resultIsSaidOnceTypingPauses();
    void rowsAreTabbedRadioThenField();
    void radioButtonNamedOnce();
    void plotRangesSaidOnceTheZoomSettles();
    void showGraphKeySaysStateAndPlot();
    void plotSaidInGerman();
    void coloursHaveNames_data();
    void coloursHaveNames();

private:
    wndGraph* m_wnd = nullptr;
    CMenuBarMain* m_bar = nullptr;
    void conceptChoose(int topic, int conceptIdx) {
        m_wnd->pmList(1)->setCurrentIndex(topic);
        m_wnd->pmList(2)->setCurrentIndex(conceptIdx);
    }
};

void TestScreenReader::init() {
    m_wnd = mainWindowOpen();
    QVERIFY(QTest::qWaitForWindowExposed(m_wnd));
    m_bar = qobject_cast<CMenuBarMain*>(m_wnd->menuWidget());
    QVERIFY(m_bar);
    m_wnd->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_wnd));
}

void TestScreenReader::cleanup() {
    QVERIFY(windowsCloseAll());
    m_wnd = nullptr;
}

// An announcement is a notification inside a status area (so a reader speaks no role word), shown
// from hidden each time, so the same text said twice is heard twice; it takes no focus.
void TestScreenReader::announcementIsANotificationInAStatusArea() {
    const Listening listen;
    QWidget* focus = QApplication::focusWidget();
    kw::accessibleAnnounce(m_wnd->pmList(2), QStringLiteral("one"));
    kw::accessibleAnnounce(m_wnd->pmList(2), QStringLiteral("one"));
    kw::accessibleAnnounce(m_wnd->pmList(2), QString());
    kw::accessibleAnnounce(nullptr, QStringLiteral("nowhere"));
    QCOMPARE(listen.announced(), QStringList({"one", "one"}));
    QCOMPARE(QApplication::focusWidget(), focus);
    QWidget* note = listen.note;
    QVERIFY(note);
    QCOMPARE(accessible(note)->role(), QAccessible::Notification);
    QCOMPARE(accessible(note)->text(QAccessible::Name), QStringLiteral("one"));
    QAccessibleInterface* parent = accessible(note)->parent();
    QVERIFY(parent);
    QCOMPARE(parent->role(), QAccessible::StatusBar);
    QCOMPARE(note->window(), m_wnd);
    QCOMPARE(note->focusPolicy(), Qt::NoFocus);
}

// A pop-up shows its label through its buddy and its item as read-only text (where a reader looks
// for a closed pop-up's value); Down and Up on it, closed, announce each new item; the program
// filling it while the user is elsewhere says nothing.
void TestScreenReader::popUpsSayLabelValueAndEachNewItem() {
    for (int i = 1; i <= wndGraph::kPMCount; ++i) {
        QComboBox* pm = m_wnd->pmList(i);
        QAccessibleInterface* iface = accessible(pm);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY2(text, qPrintable(pm->objectName()));
        QCOMPARE(text->text(0, text->characterCount()), pm->currentText());
        const auto labels = iface->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), m_wnd->lblPMList(i));
    }
    QComboBox* topic = m_wnd->pmList(1);
    topic->setFocus(Qt::TabFocusReason);
    const Listening listen;
    QTest::keyClick(topic, Qt::Key_Down);
    const QString second = topic->currentText();
    QTest::keyClick(topic, Qt::Key_Up);
    const QString first = topic->currentText();
    QVERIFY(first != second);
    QCOMPARE(listen.announced(), QStringList({second, first}));
    QCOMPARE(accessible(topic)->textInterface()->text(0, -1), first);
    m_wnd->bbShowGraph->setFocus(Qt::TabFocusReason);
    m_wnd->pmList(2)->setCurrentIndex(1);
    QCOMPARE(listen.announced().size(), 2);
}

// Graph Properties' pop-ups speak as the main window's do: their item as text, and each new
// item the arrow keys move them to.
void TestScreenReader::propertiesPopUpsSayEachNewItem() {
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QVERIFY(itemChoose(m_bar, itemFind(m_bar, QStringLiteral("itemGraphProperties"))));
    QTRY_VERIFY(wndGraphPaperProperties::instanceGet());
    wndGraphPaperProperties* props = wndGraphPaperProperties::instanceGet();
    props->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(props));
    for (const char* name : {"pmAxesThickness", "pmGridThickness", "pmAxesValuesDigits"}) {
        auto* pm = props->findChild<QComboBox*>(QString::fromLatin1(name));
        QVERIFY2(pm, name);
        // Enabled once the window's activation has reached it.
        QTRY_VERIFY2(pm->isEnabled(), name);
        pm->setFocus(Qt::TabFocusReason);
        const Listening listen;
        const int index = pm->currentIndex();
        QTest::keyClick(pm, index + 1 < pm->count() ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(pm->currentIndex() != index);
        QCOMPARE(listen.announced(), QStringList{pm->currentText()});
        QCOMPARE(accessible(pm)->textInterface()->text(0, -1), pm->currentText());
    }
}

void TestScreenReader::resultIsSaidOnceTypingPauses_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    // Average velocity: xi, xf, t in, v solved for.
    QTest::newRow("number") << "6" << "Average velocity (v) 0.1667 m/s";
    QTest::newRow("error word") << "0" << "Average velocity (v) div by zero";
    QTest::newRow("letters") << "abc" << "Average velocity (v) div by zero";
}

// Typing changes the result on every key; it is said once the typist pauses, with its unit (an
// error word alone), and a field the program fills says nothing.
void TestScreenReader::resultIsSaidOnceTypingPauses() {
    QFETCH(QString, typed);
    QFETCH(QString, said);
    conceptChoose(0, 1);
    CEquation* equ = m_wnd->equationCurrentGet();
    QVERIFY(equ && equ->m_variable.size() == 4);
    QLineEdit* xf = nullptr;
    QLineEdit* t = nullptr;
    for (const auto& v : equ->m_variable) {
        if (v->m_edit->accessibleName().startsWith("Final position")) xf = v->m_edit;
        if (v->m_edit->accessibleName().startsWith("Elapsed time")) t = v->m_edit;
    }
    QVERIFY(xf && t);
    xf->setText(QStringLiteral("1"));
    const Listening listen;
    t->setFocus(Qt::TabFocusReason);
    t->selectAll();
    // Nothing while the keys come (no event runs between them, so no pause can be mistaken
    // however loaded the machine), then the one result once they stop.
    for (const QChar c : typed) {
        QTest::keyClick(t, c.toLatin1());
        QCOMPARE(listen.announced(), QStringList());
    }
    QTRY_COMPARE_WITH_TIMEOUT(listen.announced(), QStringList({said}), 20000);
    QTest::qWait(1000);
    QCOMPARE(listen.announced().size(), 1);
    QCOMPARE(m_wnd->resultSpokenGet(), said);
}

// Every row is two stops, its radio button and then its field, row after row, whichever variable
// is solved for, and the result's unit right after the calculated field where it can be chosen;
// Shift+Tab walks back the same way.
void TestScreenReader::rowsAreTabbedRadioThenField() {
    for (const int conceptIdx : {1, 3}) {
        conceptChoose(0, conceptIdx);
        CEquation* equ = m_wnd->equationCurrentGet();
        QVERIFY(equ && equ->m_variable.size() >= 3);
        for (const size_t solved : {size_t(0), equ->m_variable.size() - 1}) {
            equ->m_variable[solved]->m_rb->setChecked(true);
            QList<QWidget*> expected;
            for (const auto& v : equ->m_variable) {
                expected << v->m_rb << v->m_edit;
                if (v->m_rb->isChecked())
                    for (QComboBox* unit :
                         equ->m_gb->findChildren<QComboBox*>(QStringLiteral("pmResultUnit")))
                        if (unit->isVisible()) expected << unit;
            }
            m_wnd->pmList(2)->setFocus(Qt::TabFocusReason);
            QList<QWidget*> seen;
            for (qsizetype i = 0; i < expected.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                seen << QApplication::focusWidget();
            }
            QCOMPARE(seen, expected);
            for (qsizetype i = expected.size() - 2; i >= 0; --i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(QApplication::focusWidget(), expected[i]);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), m_wnd->pmList(2));
        }
    }
}

// The row's label names the radio button; the label is not also given as its relation, which a
// reader speaks as a group title before the name.
void TestScreenReader::radioButtonNamedOnce() {
    conceptChoose(0, 1);
    CEquation* equ = m_wnd->equationCurrentGet();
    QVERIFY(equ);
    for (const auto& v : equ->m_variable) {
        QAccessibleInterface* iface = accessible(v->m_rb);
        QCOMPARE(iface->role(), QAccessible::RadioButton);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        QVERIFY(iface->relations(QAccessible::Label).isEmpty());
        QCOMPARE(iface->state().checked, v->m_rb->isChecked());
        QVERIFY(iface->state().checkable);
    }
}

// +, -, the arrows and Best Fit animate or step the view; the new ranges are said once, after
// the last step.
void TestScreenReader::plotRangesSaidOnceTheZoomSettles() {
    m_bar->itemShowGraph->trigger();
    QVERIFY(m_wnd->graphVisibleGet());
    m_wnd->canvasPlot->setFocus(Qt::TabFocusReason);
    QTest::qWait(1000);
    for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Left}) {
        const Listening listen;
        QTest::keyClick(m_wnd->canvasPlot, key);
        QTRY_COMPARE(listen.announced().size(), 1);
        QTest::qWait(800);
        const QStringList said = listen.announced();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(". Horizontal "), qPrintable(said.first()));
        QCOMPARE(said.first(), m_wnd->canvasPlotDescriptionGet());
    }
}

// Show Graph from away from the button (its key, the menu): its new state, then the plot once
// drawn.
void TestScreenReader::showGraphKeySaysStateAndPlot() {
    m_wnd->pmList(1)->setFocus(Qt::TabFocusReason);
    const Listening listen;
    m_bar->itemShowGraph->trigger();
    QVERIFY(m_wnd->graphVisibleGet());
    QTRY_COMPARE(listen.announced().size(), 2);
    QCOMPARE(listen.announced().first(), QStringLiteral("Show Graph, pressed"));
    QVERIFY(listen.announced().last().contains(" against "));
}

// In German: the ranges are said once after a move, as in English, and the marked solution is
// said rounded as a result is, with the decimal comma ("0,1667", not "0,166666666666667").
void TestScreenReader::plotSaidInGerman() {
    QVERIFY(windowsCloseAll());
    kw::languageInstall(QLocale(QLocale::German, QLocale::Germany));
    const auto english =
        qScopeGuard([] { kw::languageInstall(QLocale(QLocale::English, QLocale::UnitedStates)); });
    QCOMPARE(kw::languageGet(), QStringLiteral("de"));
    m_wnd = mainWindowOpen();
    QVERIFY(QTest::qWaitForWindowExposed(m_wnd));
    m_bar = qobject_cast<CMenuBarMain*>(m_wnd->menuWidget());
    m_wnd->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_wnd));
    conceptChoose(0, 1); // Average Velocity: xi, xf, t, v
    CEquation* equ = m_wnd->equationCurrentGet();
    QVERIFY(equ && equ->m_variable.size() == 4);
    equ->m_variable[1]->m_edit->setFocus();
    QTest::keyClicks(equ->m_variable[1]->m_edit, QStringLiteral("1"));
    equ->m_variable[2]->m_edit->setFocus();
    QTest::keyClicks(equ->m_variable[2]->m_edit, QStringLiteral("6"));
    QCOMPARE(equ->m_variable[3]->m_edit->text().left(6), QStringLiteral("0,1666"));

    m_bar->itemShowGraph->trigger();
    QVERIFY(m_wnd->graphVisibleGet());
    const QString description = m_wnd->canvasPlotDescriptionGet();
    QVERIFY2(description.contains(QStringLiteral(" bis ")), qPrintable(description));
    QVERIFY2(description.contains(QStringLiteral("(6; 0,1667)")), qPrintable(description));

    m_wnd->canvasPlot->setFocus(Qt::TabFocusReason);
    QTest::qWait(1000);
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Plus}) {
        const Listening listen;
        QTest::keyClick(m_wnd->canvasPlot, key);
        QTRY_COMPARE(listen.announced().size(), 1);
        QTest::qWait(800);
        QCOMPARE(listen.announced(), QStringList{m_wnd->canvasPlotDescriptionGet()});
        QVERIFY(listen.announced().first().contains(QStringLiteral("vertikal")));
    }
    // Best Fit a second time leaves the ranges as they are said: nothing is said again.
    QToolButton* bestFit = m_wnd->bbGraph(4);
    QCOMPARE(bestFit->objectName(), QStringLiteral("bbGraph_4"));
    bestFit->setFocus(Qt::TabFocusReason);
    {
        const Listening listen;
        QTest::keyClick(bestFit, Qt::Key_Space);
        QTRY_COMPARE(listen.announced().size(), 1);
    }
    QTest::qWait(800);
    const Listening listen;
    QTest::keyClick(bestFit, Qt::Key_Space);
    QTest::qWait(1200);
    QCOMPARE(listen.announced(), QStringList{});
}

void TestScreenReader::coloursHaveNames_data() {
    QTest::addColumn<QRgb>("clr");
    QTest::addColumn<QString>("name");
    QTest::newRow("axes blue") << QRgb(0x4080FF) << "blue";
    QTest::newRow("grid") << QRgb(0xE0F0FF) << "light blue";
    QTest::newRow("white") << QRgb(0xFFFFFF) << "white";
    QTest::newRow("black") << QRgb(0x000000) << "black";
    QTest::newRow("grey") << QRgb(0x808080) << "grey";
    QTest::newRow("dark grey") << QRgb(0x303030) << "dark grey";
    QTest::newRow("red") << QRgb(0xC02010) << "red";
    QTest::newRow("red past the wheel's end") << QRgb(0xFF0020) << "red";
    QTest::newRow("brown") << QRgb(0x804010) << "brown";
    QTest::newRow("yellow") << QRgb(0xFFE020) << "yellow";
    QTest::newRow("dark green") << QRgb(0x006400) << "dark green";
    QTest::newRow("purple") << QRgb(0x8020C0) << "purple";
    QTest::newRow("alpha ignored") << QRgb(0x004080FF) << "blue";
}

// Colours are said as a person names them, before their code.
void TestScreenReader::coloursHaveNames() {
    QFETCH(QRgb, clr);
    QFETCH(QString, name);
    QCOMPARE(kw::colorSpokenName(clr), name);
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.open();
    TestScreenReader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenreader.moc"
