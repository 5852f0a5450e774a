// A user's worst afternoon, in about a minute: a seeded random session on the real main window,
// made as start-up makes it, driven only through key and mouse events and the menus. After every
// action the promises a user relies on are checked: the calculated field shows an error word or
// the value the solve produced, the numeric equation agrees with it, the graph paper's scale
// stays in range, the plot picture fits its canvas, and no modal dialog is left up.
//
// KW_RANDOM_SEED repeats a session; KW_RANDOM_ACTIONS sets its length (3000) and
// KW_RANDOM_SECONDS the time after which it stops early (75); fewer than KW_RANDOM_FLOOR actions
// (200, or all of a shorter session) in that time fail. A failure names the seed, the action and
// the actions before it.
#include "app/app.h"
#include "app/menubar.h"
#include "controlget.h"
#include "graphpaper/cqvp.h"
#include "menudriver.h"
#include "model/cequation.h"
#include "model/cvariable.h"
#include "model/measurement.h"
#include "platform/strval.h"
#include "testhttpserver.h"
#include "ui/dialogs/wndabout.h"
#include "ui/dialogs/wndgraphprops.h"
#include "ui/dialogs/wndupdates.h"
#include "ui/main/ccanvas.h"
#include "ui/main/wndgraph.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkProxy>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <deque>
#include <functional>
#include <random>

namespace {

// Texts no field expects.
const QStringList kAwkwardTexts = {"1e309",
                                   "-1e309",
                                   "nan",
                                   "inf",
                                   "-0",
                                   "1e-320",
                                   "0x1F",
                                   "1e308",
                                   "-1.79769313486232e308",
                                   "12abc",
                                   "1,5",
                                   "",
                                   " ",
                                   ".",
                                   "-",
                                   "1e",
                                   "0",
                                   "5",
                                   "-5",
                                   "0.001",
                                   "99999999",
                                   "6.6742e-11",
                                   "1e-300",
                                   "\u200F12",
                                   "\u200E-3\u200F",
                                   "\u202E42",
                                   "\u0661\u0662",
                                   "e5",
                                   "++3",
                                   "3..4",
                                   "\t7",
                                   "١٢٣"};

// Repeats the digit 9, so longNumber(10000) is a plain number without an exponent, far above the
// largest double of about 1.8e308.
QString longNumber(int digits) {
    return QString(digits, u'9');
}

// Draws every choice of the actions from one generator seeded with m_seed, so adding, removing or
// reordering a draw changes everything that follows for the same seed. Actions look up the window
// and its widgets afresh, because an earlier action may have closed the window or changed the
// equation.
class CRandomSession {
public:
    CRandomSession(quint64 seed, CTestHttpServer& server) : m_seed(seed), m_rng(seed), m_server(server) {}

    // Runs up to `count` actions, checking after each; stops early after `seconds`. Returns the
    // first broken promise with the session's record, empty when all held.
    QString run(int count, double seconds);
    // An action that breaks a promise is not counted: run returns before the loop increments
    // m_nDone.
    int doneGet() const { return m_nDone; }

private:
    using Action = std::function<void()>;
    // The weight is a share of the table's total, not a percentage; run adds the weights up before
    // it picks.
    struct Choice {
        int weight;
        const char* name;
        void (CRandomSession::*act)();
    };

    // randomness
    int pick(int n) { return n <= 1 ? 0 : int(m_rng() % quint64(n)); }
    // chance(15) holds for the draws 0 to 14 of 0 to 99. It takes one draw from the generator
    // whatever the answer.
    bool chance(int percent) { return pick(100) < percent; }
    // Null for an empty list. An empty list or one with a single entry takes no draw, since pick
    // returns 0 for n <= 1 without asking the generator.
    template <class T> T* pickOf(const QList<T*>& list) {
        return list.isEmpty() ? nullptr : list[pick(list.size())];
    }
    QString awkwardText();
    void note(const QString& what);

    // the window, as the user finds it
    wndGraph* wnd();
    CMenuBarMain* bar();
    void activate();
    QList<QLineEdit*> enteredFields();
    QList<QRadioButton*> radioButtons();
    void textEnter(QLineEdit* edit, const QString& text);

    // actions
    void typeIntoField();
    void pasteIntoField();
    void editKeys();
    void topicOrConceptChoose();
    void horizontalAxisChoose();
    void calculatedChoose();
    void showGraphClick();
    void toolbarClick();
    void zoomsInARow();
    void plotDrag();
    void plotArrowKeys();
    void scrollBarUse();
    void menuItemChoose();
    void graphPropertiesUse();
    void windowResize();
    void aboutUse();
    void updatesUse();
    void tabAround();

    // invariants
    QString check();
    QString checkCalculated(CEquation& equ);
    QString checkGraph();

    // Kept after seeding m_rng because the dialog generator in run derives from it and the failure
    // report names it.
    quint64 m_seed;
    std::mt19937_64 m_rng;
    // Not owned: the server has to outlive the session. Only updatesUse changes how it answers.
    CTestHttpServer& m_server;
    // Counts from zero while an action runs, so the log and the failure report add one to it.
    int m_nDone = 0;
    // A promise an action found broken half-way.
    QString m_strFailure;
    // The newest notes, oldest first, printed when a promise breaks.
    std::deque<QString> m_log;
    // KW_RANDOM_VERBOSE: every action is printed as it starts.
    const bool m_bVerbose = qEnvironmentVariableIsSet("KW_RANDOM_VERBOSE");
};

// Actions call this before they touch a widget, so the record already holds the step that goes
// wrong. An action that finds nothing to work on returns without a note, which leaves a gap in the
// numbers.
void CRandomSession::note(const QString& what) {
    m_log.push_back(QStringLiteral("%1: %2").arg(m_nDone + 1).arg(what));
    if (m_log.size() > 25) m_log.pop_front();
    if (m_bVerbose) qInfo("%s", qPrintable(m_log.back()));
}

// Makes a text for a field: in 15 of 100 cases a number with a unit, otherwise one of seven
// equally likely kinds. Draws 4 to 6 all reach the default branch, so the fixed list supplies
// three sevenths of those.
QString CRandomSession::awkwardText() {
    // A value with a unit: of the field's quantity or not, known or not, with or without a blank.
    static const char* const units[] = {"km/h", "g",     "min", "°",      "kN", "kWh",
                                        "mph",  "m/s^2", "N·s", "florbs", "%"};
    if (chance(15))
        return QString::number(pick(2000) - 1000) + (chance(50) ? QStringLiteral(" ") : QString()) +
               QString::fromUtf8(units[pick(int(std::size(units)))]);
    switch (pick(7)) {
    case 0:
        return longNumber(10000);
    case 1:
        // A value from -500 to just under 500 is scaled by a power of two from -1050 to 1049. That
        // covers the whole range of a double and beyond: 400 with 1049 overflows to infinity, and
        // 1 with -1050 is a subnormal.
        return kw::Str(std::ldexp(double(m_rng() % 1000000) / 1000.0 - 500, pick(2100) - 1050));
    case 2:
        return QString::number(pick(2000) - 1000);
    // The exponent runs from 290 to 309 or from -290 to -324. So 9e309 is too large for a double
    // and 1e-324 rounds to zero, while 1e290 and 1e-290 are still ordinary values.
    case 3:
        // At the edges of what a double holds, where results and the graph's scale run out.
        return QStringLiteral("%1%2e%3")
            .arg(chance(30) ? QStringLiteral("-") : QString())
            .arg(1 + pick(9))
            .arg(chance(50) ? -(290 + pick(35)) : 290 + pick(20));
    default:
        return kAwkwardTexts[pick(kAwkwardTexts.size())];
    }
}

// The result holds only until the next action that may close the window, so callers ask again
// instead of keeping the pointer between actions.
wndGraph* CRandomSession::wnd() {
    // Quit closes it; the next action finds a new one, as starting the program again would.
    wndGraph* w = mainWindowOpen();
    // A minimised window is restored first, because the actions skip widgets that are not visible.
    if (w->isMinimized()) w->showNormal();
    return w;
}

// Looked up through the current window at each call, so a menu bar of a window closed meanwhile is
// not used. A menu widget of another type gives null.
CMenuBarMain* CRandomSession::bar() {
    return qobject_cast<CMenuBarMain*>(wnd()->menuWidget());
}

// Called before a menu item is chosen. It waits up to a second for the window to become active; if
// that does not happen, the session goes on with a warning, since focus is in the window system's
// hands.
void CRandomSession::activate() {
    wndGraph* w = wnd();
    if (QApplication::activeWindow() == w) return;
    w->raise();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w, 1000)) qWarning("the main window did not become active");
}

// The fields a user could type into now: those of the current equation that are visible and not
// read-only. Without an equation the list is empty and the callers do nothing.
QList<QLineEdit*> CRandomSession::enteredFields() {
    QList<QLineEdit*> fields;
    if (CEquation* equ = wnd()->equationCurrentGet())
        for (const auto& v : equ->m_variable)
            if (v->m_edit && v->m_edit->isVisible() && !v->m_edit->isReadOnly()) fields << v->m_edit;
    return fields;
}

// The visible buttons in the order of the equation's variables. A hidden one is left out, so the
// row number calculatedChoose notes counts visible rows only.
QList<QRadioButton*> CRandomSession::radioButtons() {
    QList<QRadioButton*> buttons;
    if (CEquation* equ = wnd()->equationCurrentGet())
        for (const auto& v : equ->m_variable)
            if (v->m_rb && v->m_rb->isVisible()) buttons << v->m_rb;
    return buttons;
}

// actions

void CRandomSession::typeIntoField() {
    QLineEdit* edit = pickOf(enteredFields());
    if (!edit) return;
    // One text in four is a plain number from 0 to 99, so that equations also get ordinary input.
    // The others are cut to 40 characters because each is typed key by key; the 10000 nines arrive
    // here as 40, and at full length only through pasteIntoField.
    const QString text = pick(4) == 0 ? QString::number(pick(100)) : awkwardText().left(40);
    note(QStringLiteral("type \"%1\" into %2").arg(text, edit->objectName()));
    // The click lands four pixels from the right edge and gives the field the focus as a mouse
    // does.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
    // With everything selected, the first typed key replaces the old text. Half the time Backspace
    // empties the field first, so the program also sees an empty field in between.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (chance(50)) QTest::keyClick(edit, Qt::Key_Backspace);
    textEnter(edit, text);
}

// Typed key by key; what a keyboard cannot type here (marks, other scripts) comes by the clipboard.
void CRandomSession::textEnter(QLineEdit* edit, const QString& text) {
    // Units such as "°" and "N·s" lie outside ASCII and therefore take the clipboard way. An empty
    // text passes this test and sends no key, so a selection made by the caller stays as it was.
    const bool typable = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (typable) {
        QTest::keyClicks(edit, text);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Unlike typing, this puts in the text at full length, the 10000 digits included, as one change of
// the field.
void CRandomSession::pasteIntoField() {
    QLineEdit* edit = pickOf(enteredFields());
    if (!edit) return;
    const QString text = awkwardText();
    note(QStringLiteral("paste \"%1\" (%2 characters) into %3")
             .arg(text.left(20))
             .arg(text.size())
             .arg(edit->objectName()));
    QGuiApplication::clipboard()->setText(text);
    // A line edit selects its whole text when it gets the focus by Tab but not by mouse. With the
    // mouse reason, a paste without Ctrl+A goes in at the cursor and mixes with the old text.
    edit->setFocus(Qt::MouseFocusReason);
    if (chance(50)) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Presses one editing key one to four times in a field, so that half-finished numbers arise, such
// as a lone minus or a trailing "e".
void CRandomSession::editKeys() {
    QLineEdit* edit = pickOf(enteredFields());
    if (!edit) return;
    static const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Backspace, {}},
                {Qt::Key_Delete, {}},
                {Qt::Key_Z, Qt::ControlModifier},
                {Qt::Key_X, Qt::ControlModifier},
                {Qt::Key_C, Qt::ControlModifier},
                {Qt::Key_Home, {}},
                {Qt::Key_End, Qt::ShiftModifier},
                {Qt::Key_Minus, {}},
                {Qt::Key_E, {}},
                {Qt::Key_Period, {}}};
    const auto& k = keys[pick(std::size(keys))];
    const int times = 1 + pick(4);
    note(QStringLiteral("key %1 (modifiers %2) x%3 in %4")
             .arg(int(k.key), 0, 16)
             .arg(int(k.modifiers), 0, 16)
             .arg(times)
             .arg(edit->objectName()));
    // Focus by Tab selects the whole text of a field that did not have it, so the first Backspace,
    // Delete or letter acts on all of it. In a field that already has the focus nothing is
    // selected anew.
    edit->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(edit, k.key, k.modifiers);
}

// Moves the choice in list 1 or 2 by one key. A key that leads nowhere, such as Up on the first
// entry, is still a valid action and is checked like the others.
void CRandomSession::topicOrConceptChoose() {
    QComboBox* pm = wnd()->pmList(1 + pick(2));
    static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown};
    const Qt::Key key = keys[pick(std::size(keys))];
    note(QStringLiteral("%1: key %2").arg(pm->objectName()).arg(int(key), 0, 16));
    pm->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pm, key);
}

void CRandomSession::horizontalAxisChoose() {
    QComboBox* pm = wnd()->pmList(3);
    if (!pm->isVisible()) return;
    note(QStringLiteral("horizontal axis: next"));
    pm->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pm, chance(50) ? Qt::Key_Down : Qt::Key_Up);
}

void CRandomSession::calculatedChoose() {
    QRadioButton* rb = pickOf(radioButtons());
    if (!rb) return;
    note(QStringLiteral("click radio button of row %1").arg(radioButtons().indexOf(rb)));
    // A radio button takes clicks on its indicator and label only. The point near the left edge
    // hits the indicator even if the widget is much wider than its label.
    QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(6, rb->height() / 2));
}

void CRandomSession::showGraphClick() {
    note(QStringLiteral("click Show Graph"));
    QTest::mouseClick(wnd()->bbShowGraph, Qt::LeftButton);
}

void CRandomSession::toolbarClick() {
    // The toolbar buttons are numbered from 1, hence the range 1 to kBBGraphCount.
    const int i = 1 + pick(wndGraph::kBBGraphCount);
    QToolButton* bb = wnd()->bbGraph(i);
    if (!bb->isVisible()) return;
    note(QStringLiteral("click toolbar button %1 (%2)").arg(i).arg(bb->toolTip()));
    QTest::mouseClick(bb, Qt::LeftButton);
}

// Clicks one of the two buttons 5 to 64 times. The promises are checked only after the last click,
// and checkGraph then tells whether the scale stopped within its bounds.
void CRandomSession::zoomsInARow() {
    QToolButton* bb = wnd()->bbGraph(chance(50) ? 5 : 6);
    if (!bb->isVisible()) return;
    const int times = 5 + pick(60);
    note(QStringLiteral("%1 x%2").arg(bb->toolTip()).arg(times));
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(bb, Qt::LeftButton);
}

void CRandomSession::plotDrag() {
    CCanvas* canvas = wnd()->canvasPlot;
    if (!canvas->isVisible()) return;
    const auto somewhere = [&] {
        // Mostly on the canvas, now and then far outside it.
        const int spread = chance(20) ? 4000 : 1;
        // With a spread of 1 on a canvas 400 wide, x runs from 0 to 400, so it may lie one pixel
        // past the edge. With a spread of 4000 it runs from -799800 to 800200, centred on the
        // canvas.
        return QPoint(pick(canvas->width() * spread + 1) - (spread - 1) * canvas->width() / 2,
                      pick(canvas->height() * spread + 1) - (spread - 1) * canvas->height() / 2);
    };
    // The press has to be on the canvas for a drag to begin there; only the moves and the release
    // may lie outside.
    const QPoint from(pick(canvas->width()), pick(canvas->height()));
    const int moves = 1 + pick(8);
    note(QStringLiteral("drag the plot from (%1, %2), %3 moves").arg(from.x()).arg(from.y()).arg(moves));
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    for (int i = 0; i < moves; ++i) {
        // The event names no button as its cause but the left one as held, which is how a widget
        // sees a drag. Sent straight to the canvas, it arrives even for points outside it. The
        // global position is the canvas corner for each move, so only the local position changes.
        QMouseEvent move(QEvent::MouseMove, somewhere(), canvas->mapToGlobal(QPoint()), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, somewhere());
}

// Presses one arrow key up to 30 times with the focus on the plot, with no check between the
// presses.
void CRandomSession::plotArrowKeys() {
    CCanvas* canvas = wnd()->canvasPlot;
    if (!canvas->isVisible()) return;
    static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    const Qt::Key key = keys[pick(4)];
    const int times = 1 + pick(30);
    note(QStringLiteral("arrow %1 x%2 on the plot").arg(int(key), 0, 16).arg(times));
    canvas->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(canvas, key);
}

void CRandomSession::scrollBarUse() {
    QScrollBar* sb = chance(50) ? wnd()->sbHor : wnd()->sbVer;
    if (!sb->isVisible()) return;
    const bool horizontal = sb->orientation() == Qt::Horizontal;
    const int length = horizontal ? sb->width() : sb->height();
    // A place along the bar's length. Depending on it, the click meets an arrow, the groove or the
    // slider.
    const int at = pick(std::max(length, 1));
    note(QStringLiteral("click %1 at %2 of %3").arg(sb->objectName()).arg(at).arg(length));
    if (chance(30)) {
        static const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                       Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
        QTest::keyClick(sb, keys[pick(std::size(keys))]);
        return;
    }
    const QPoint p = horizontal ? QPoint(at, sb->height() / 2) : QPoint(sb->width() / 2, at);
    QTest::mouseClick(sb, Qt::LeftButton, {}, p);
}

// Picks evenly among the items of all menus under the bar, submenus included. An entry that merely
// opens a submenu is left out, since the submenu's own items are collected from its own QMenu.
void CRandomSession::menuItemChoose() {
    CMenuBarMain* b = bar();
    QList<QAction*> items;
    for (QMenu* menu : b->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && !a->menu()) items << a;
    QAction* item = pickOf(items);
    note(QStringLiteral("menu item %1").arg(item->objectName()));
    activate();
    itemChoose(b, item, 1000);
}

// Opens the properties window if there is none, and a later call works in it. Of six draws, two
// edit a field, and one each clicks a check box, steps a list, clicks a button or closes the
// window.
void CRandomSession::graphPropertiesUse() {
    wndGraphPaperProperties* dlg = wndGraphPaperProperties::instanceGet();
    if (!dlg) {
        // The window is only asked for while a graph is shown.
        if (!wnd()->m_bGraphVisible) return;
        note(QStringLiteral("menu item itemGraphProperties"));
        activate();
        itemChoose(bar(), bar()->itemGraphProperties, 1000);
        return;
    }
    switch (pick(6)) {
    case 0:
    case 1: {
        // The grid spacing is listed twice, so it gets half of the edits and each axis label a
        // quarter.
        QLineEdit* edit = pickOf(QList<QLineEdit*>{
            ctl<QLineEdit>(dlg, "editGridSpacing"), ctl<QLineEdit>(dlg, "editGridSpacing"),
            ctl<QLineEdit>(dlg, "editAxesLabelHor"), ctl<QLineEdit>(dlg, "editAxesLabelVer")});
        static const QStringList spacings = {"0",   "-5",     "99999999", "abc", "1e309",
                                             "nan", "0.0001", "15",       ""};
        const QString text = chance(70) ? spacings[pick(spacings.size())] : awkwardText().left(30);
        note(QStringLiteral("Graph Properties: \"%1\" into %2").arg(text, edit->objectName()));
        // The attempt stays in the log, but a disabled field is not typed into, as a user could
        // not do it either.
        if (!edit->isEnabled()) return;
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        textEnter(edit, text);
        return;
    }
    case 2: {
        QCheckBox* cb = pickOf(QList<QCheckBox*>{
            ctl<QCheckBox>(dlg, "cbShowAxes"), ctl<QCheckBox>(dlg, "cbShowGrid"),
            ctl<QCheckBox>(dlg, "cbAxesShowLabels"), ctl<QCheckBox>(dlg, "cbAxesShowValues")});
        note(QStringLiteral("Graph Properties: click %1").arg(cb->objectName()));
        // The click aims at the box at the left edge, for the same reason as with the radio
        // buttons.
        QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(6, cb->height() / 2));
        return;
    }
    case 3: {
        QComboBox* pm = pickOf(QList<QComboBox*>{ctl<QComboBox>(dlg, "pmAxesThickness"),
                                                 ctl<QComboBox>(dlg, "pmGridThickness"),
                                                 ctl<QComboBox>(dlg, "pmAxesValuesDigits")});
        note(QStringLiteral("Graph Properties: next in %1").arg(pm->objectName()));
        pm->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pm, chance(50) ? Qt::Key_Down : Qt::Key_Up);
        return;
    }
    case 4: {
        QToolButton* bb = pickOf(QList<QToolButton*>{
            ctl<QToolButton>(dlg, "bbUseDefaults"), ctl<QToolButton>(dlg, "bbAxesColor"),
            ctl<QToolButton>(dlg, "bbGridColor"), ctl<QToolButton>(dlg, "bbBackgroundColor"),
            ctl<QToolButton>(dlg, "bbAxesLabelsFont"), ctl<QToolButton>(dlg, "bbAxesValuesFont")});
        note(QStringLiteral("Graph Properties: click %1").arg(bb->objectName()));
        // If the click brings up a modal dialog, the ModalWatch in run answers it, so the session
        // does not wait for a user.
        QTest::mouseClick(bb, Qt::LeftButton);
        return;
    }
    default:
        note(QStringLiteral("Graph Properties: Escape, or its close box"));
        if (chance(50))
            QTest::keyClick(dlg, Qt::Key_Escape);
        else
            dlg->close();
    }
}

void CRandomSession::windowResize() {
    wndGraph* w = wnd();
    switch (pick(5)) {
    case 0:
        note(QStringLiteral("resize to 1 x 1"));
        // Qt holds the window to its minimum size, so this is the smallest layout the program
        // allows.
        w->resize(1, 1);
        break;
    case 1: {
        // Larger than any screen (much larger only measures the platform's window buffer); the
        // window is checked there and goes back, since every redraw at that size is slow.
        const QSize s = chance(50) ? QSize(5000, 5000) : QSize(8000, 6000);
        const QSize before = w->size();
        note(QStringLiteral("resize to %1 x %2 and back").arg(s.width()).arg(s.height()));
        w->resize(s);
        // Layout and redraw at the new size have to happen before the check, or it would look at
        // the old state.
        QCoreApplication::processEvents();
        // An action returns nothing, so the result is left in m_strFailure, where run looks before
        // it makes its own check. By then the window is back at its old size and the finding could
        // no longer be repeated.
        m_strFailure = check();
        w->resize(before);
        break;
    }
    case 2:
        note(QStringLiteral("minimise and restore"));
        w->showMinimized();
        // A turn of the event loop lets the window system act on the first change before the
        // second is asked for.
        QTest::qWait(1);
        w->showNormal();
        break;
    case 3:
        note(QStringLiteral("maximise and back"));
        w->showMaximized();
        QTest::qWait(1);
        w->showNormal();
        break;
    default: {
        const QSize s(300 + pick(1500), 200 + pick(1200));
        note(QStringLiteral("resize to %1 x %2").arg(s.width()).arg(s.height()));
        w->resize(s);
    }
    }
}

// An open window is closed half the time. Otherwise the menu item is chosen, also while the window
// is up, which tries the item a second time.
void CRandomSession::aboutUse() {
    if (wndAbout* about = wndAbout::instanceGet(); about && chance(50)) {
        note(QStringLiteral("close About"));
        about->close();
        return;
    }
    note(QStringLiteral("menu item itemAbout"));
    activate();
    itemChoose(bar(), bar()->itemAbout, 1000);
}

// Closes an open update window in 60 of 100 cases, otherwise starts a check. The server's mode and
// answer are set before the item is chosen, so that they apply to the request it starts.
void CRandomSession::updatesUse() {
    if (wndUpdates* w = wndUpdates::instanceGet(); w && chance(60)) {
        note(QStringLiteral("close the update window"));
        QTest::keyClick(w, chance(50) ? Qt::Key_Escape : Qt::Key_Return);
        return;
    }
    // A well-formed version, one whose first number does not fit 32 bits, a text that is no
    // version file, and an empty body. The status is drawn separately, so a 404 may carry a
    // well-formed version.
    static const QByteArray answers[] = {
        "<PAD><Program_Info><Program_Version>1.0.2</Program_Version></Program_Info></PAD>",
        "<PAD><Program_Info><Program_Version>99999999999.1</Program_Version></Program_Info></PAD>",
        "<html>not a version file", ""};
    const int answer = pick(std::size(answers));
    m_server.modeSet(chance(25) ? CTestHttpServer::Mode::Pause : CTestHttpServer::Mode::Reply);
    m_server.replySet(chance(20) ? 404 : 200, answers[answer]);
    note(QStringLiteral("menu item itemCheckForUpdates, answer %1").arg(answer));
    activate();
    itemChoose(bar(), bar()->itemCheckForUpdates, 1000);
}

void CRandomSession::tabAround() {
    static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape,
                                   Qt::Key_Space};
    const Qt::Key key = keys[pick(std::size(keys))];
    // The focus may be in the main window or in another one, such as the graph properties; without
    // any focus the main window gets the key.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : wnd();
    note(QStringLiteral("key %1 on %2").arg(int(key), 0, 16).arg(target->objectName()));
    QTest::keyClick(target, key);
}

// invariants

QString CRandomSession::checkCalculated(CEquation& equ) {
    const qint32 idx = equ.calcIdxGet();
    if (idx < 0) return QStringLiteral("no calculated variable");
    const CVariable& v = *equ.m_variable[idx];
    const QString text = v.m_edit->text();
    const bool errorWord = CEquation::errorWordIs(text);
    // Both directions count: an error word after a solve that wrote values is as wrong as a number
    // after a solve that wrote none.
    if (errorWord != (equ.m_nSolved == 0))
        return QStringLiteral("the calculated field shows \"%1\" after a solve that wrote %2 values")
            .arg(text.left(40))
            .arg(equ.m_nSolved);
    // The field shows the result in the unit chosen for it, the numeric equation in the field's.
    const QString solvedText = errorWord ? text : kw::Str(equ.m_fSolved[0]);
    if (!errorWord) {
        // The solve's number is in the variable's unit, while the field may show another. It is
        // converted before the comparison, whereas the numeric equation below is compared with the
        // unconverted value.
        const double solved = unitConvert(equ.m_fSolved[0], v.unitGet(), v.resultUnitGet());
        const double back = kw::Val(text);
        if (text != kw::Str(solved))
            return QStringLiteral("the calculated field shows \"%1\", the solve gave %2")
                .arg(text.left(40), QString::number(solved, 'g', 17));
        // Reading the text back may lose the last digits: for 250 a difference up to 2.5e-12
        // passes. A result of 0 has to read back as exactly 0. An infinite result is not compared,
        // as the difference of two infinities is not a number.
        if (std::isfinite(solved) &&
            (!std::isfinite(back) || std::fabs(back - solved) > 1e-14 * std::fabs(solved)))
            return QStringLiteral("the calculated field \"%1\" reads back as %2, the solve gave %3")
                .arg(text, QString::number(back, 'g', 17), QString::number(solved, 'g', 17));
    }
    // The result is the first value run of the numeric equation (after an opening bracket).
    const QColor valueColour = QColor::fromRgb(CEquation::runColorGet(CRunKind::Val));
    // The result is recognised by its text colour alone, so no run before it may have the value
    // colour. The first match decides and ends the search; later values are not looked at.
    for (QTextBlock block = wnd()->editEquation->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().foreground().color() == valueColour) {
                if (it.fragment().text() != solvedText)
                    return QStringLiteral(
                               "the numeric equation's result \"%1\" differs from the solve's \"%2\"")
                        .arg(it.fragment().text().left(40), solvedText.left(40));
                return QString();
            }
    // Reached only when no run of the document has the value colour.
    return QStringLiteral("the numeric equation \"%1\" has no result")
        .arg(wnd()->editEquation->toPlainText());
}

QString CRandomSession::checkGraph() {
    // Without graph paper there is nothing to check, and that counts as a success.
    const CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp) return QString();
    const double size = qvp->uniPixelSizeGet();
    // Written as a negated range so that NaN fails as well: both comparisons are false for it,
    // while testing for too small or too large would let it through.
    if (!(size >= CQVP::kUniPixelSizeMin && size <= CQVP::kUniPixelSizeMax))
        return QStringLiteral("pixel size %1 out of its bounds").arg(size, 0, 'g', 17);
    const CQVRealRect& r = qvp->uniRectGet();
    // Panning and zooming compute these edges from one another, so a single infinite or NaN edge
    // would spoil later ones.
    if (!std::isfinite(r.m_fLeft) || !std::isfinite(r.m_fRight) || !std::isfinite(r.m_fTop) ||
        !std::isfinite(r.m_fBottom))
        return QStringLiteral("the world rectangle is not finite");
    wndGraph* w = wnd();
    // The sizes are compared only when a picture can be seen: the graph is on, the canvas is
    // visible and the scene is not empty. A difference means that the plot was not redrawn after a
    // resize.
    const QSize shown = w->canvasPlot->sceneGet().canvasGet();
    if (w->m_bGraphVisible && w->canvasPlot->isVisible() && !w->canvasPlot->sceneGet().isEmpty() &&
        shown != w->canvasPlot->size())
        return QStringLiteral("the plot shown is %1 x %2, its canvas %3 x %4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(w->canvasPlot->width())
            .arg(w->canvasPlot->height());
    return QString();
}

// Stops at the first broken promise: modal windows first, then the calculated field, then the
// graph. As it goes through wnd(), a window closed by the last action is opened again here and the
// new one is checked.
QString CRandomSession::check() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->isModal())
            return QStringLiteral("a modal window is left open: %1 \"%2\"")
                .arg(QString::fromLatin1(top->metaObject()->className()), top->windowTitle());
    // An equation without variables has no calculated field, so only the graph is checked then.
    if (CEquation* equ = wnd()->equationCurrentGet(); equ && !equ->m_variable.empty())
        if (QString why = checkCalculated(*equ); !why.isEmpty()) return why;
    return checkGraph();
}

// Picks an action by weight, performs it, lets the event queue run and checks, until the count or
// the time is used up or a promise breaks. The time is looked at between actions only, so a slow
// action may overrun it.
QString CRandomSession::run(int count, double seconds) {
    // The weights add up to 94, so typing has 20 of 94 draws, about 21 percent. A changed weight
    // or order gives an old seed another session.
    static const Choice choices[] = {
        {20, "type", &CRandomSession::typeIntoField},
        {6, "paste", &CRandomSession::pasteIntoField},
        {6, "edit keys", &CRandomSession::editKeys},
        {5, "topic or concept", &CRandomSession::topicOrConceptChoose},
        {3, "horizontal axis", &CRandomSession::horizontalAxisChoose},
        {6, "calculated variable", &CRandomSession::calculatedChoose},
        {3, "show graph", &CRandomSession::showGraphClick},
        {8, "toolbar", &CRandomSession::toolbarClick},
        {2, "zooms in a row", &CRandomSession::zoomsInARow},
        {6, "drag", &CRandomSession::plotDrag},
        {4, "arrow keys", &CRandomSession::plotArrowKeys},
        {4, "scroll bars", &CRandomSession::scrollBarUse},
        {8, "menu item", &CRandomSession::menuItemChoose},
        {6, "graph properties", &CRandomSession::graphPropertiesUse},
        {2, "resize", &CRandomSession::windowResize},
        {1, "about", &CRandomSession::aboutUse},
        {1, "updates", &CRandomSession::updatesUse},
        {3, "tab around", &CRandomSession::tabAround},
    };
    int total = 0;
    for (const Choice& c : choices)
        total += c.weight;

    // Modal dialogs (file, print, page setup, colour, messages) are closed as they come up; a
    // page setup or a colour is now and then confirmed.
    std::mt19937_64 dialogRng(m_seed ^ 0x9E3779B97F4A7C15ull);
    // In force until run returns. It refers to dialogRng, which is declared before it and
    // therefore outlives it.
    ModalWatch watch([&](QDialog* dialog) {
        const QString type = QString::fromLatin1(dialog->metaObject()->className());
        const bool harmless =
            type == QLatin1String("QPageSetupDialog") || type == QLatin1String("QColorDialog");
        // A random bit is drawn only for the two named types; other dialogs are rejected without
        // one.
        if (harmless && dialogRng() % 2)
            dialog->accept();
        else
            dialog->reject();
    });

    QElapsedTimer clock;
    clock.start();
    for (m_nDone = 0; m_nDone < count && clock.elapsed() < seconds * 1000; ++m_nDone) {
        // A draw of 27 passes typing (27 - 20 = 7) and pasting (7 - 6 = 1) and stops at the edit
        // keys, since 1 is below their 6. The draw is below the total, so the walk ends inside the
        // table.
        int r = pick(total);
        const Choice* c = choices;
        while (r >= c->weight)
            r -= (c++)->weight;
        const qint64 start = clock.elapsed();
        // A pop-up list opened from the keyboard (Space on a pop-up menu) is closed as a user
        // would close it before going on.
        while (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
        (this->*c->act)();
        // processEvents leaves objects given to deleteLater alone, so their deletion is sent
        // separately. Otherwise closed windows would pile up during the session and still exist
        // when the check runs.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 acted = clock.elapsed();
        // A failure found in the middle of an action comes first. It needs no reset, because it
        // ends the run.
        const QString why = m_strFailure.isEmpty() ? check() : m_strFailure;
        if (m_bVerbose) qInfo("    %lld ms, checked in %lld ms", acted - start, clock.elapsed() - acted);
        if (!why.isEmpty()) {
            // The action count in the advice is the number of the failed action. After a failure
            // at action 42, a repeat with 42 actions ends right at it.
            qWarning(
                "random session: seed %llu, failed after action %d: %s\n(repeat with KW_RANDOM_SEED=%llu "
                "KW_RANDOM_ACTIONS=%d); the last actions:",
                m_seed, m_nDone + 1, qPrintable(why), m_seed, m_nDone + 1);
            for (const QString& line : m_log)
                qWarning("    %s", qPrintable(line));
            return QStringLiteral("seed %1, action %2: %3").arg(m_seed).arg(m_nDone + 1).arg(why);
        }
    }
    return QString();
}

// Gives the fallback when the variable is unset, empty, negative or no whole number. Zero is a
// valid value and is passed on.
quint64 envNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

} // namespace

// Owns the server for the whole test and keeps the program's own update address until
// cleanupTestCase puts it back.
class TestRandomSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void session();
    void cleanupTestCase();

private:
    CTestHttpServer m_server;
    QString m_strUpdateAddress;
};

void TestRandomSession::initTestCase() {
    // Run under a desktop locale (LC_ALL), the session must really have it: Qt handed it to the
    // C library at start-up, unless it is not generated on this machine.
    const QByteArray locale = qgetenv("LC_ALL");
    // With a null second argument setlocale only reports the locale in force and changes nothing.
    if (!locale.isEmpty()) QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), locale);
    // Nothing leaves the machine: the help links are only recorded and the update check asks a
    // server on the loopback address, with a short deadline.
    CQVPApp::instance()->urlOpenerSet([](const QString&) {});
    // The server has to run before its address is handed to the program below.
    QVERIFY(m_server.start());
    App* app = App::instance();
    m_strUpdateAddress = app->m_strURLUpdateCheck;
    app->m_strURLUpdateCheck = m_server.urlGet();
    // Read, changed and written back, so the other parameters keep their values.
    wndUpdates::Params params = wndUpdates::paramsGet();
    params.nTimeoutMs = 1000;
    wndUpdates::paramsSet(params);
    QVERIFY(QTest::qWaitForWindowExposed(mainWindowOpen()));
}

void TestRandomSession::session() {
    const quint64 seed = envNumber("KW_RANDOM_SEED", std::random_device()());
    const int count = int(envNumber("KW_RANDOM_ACTIONS", 3000));
    const double seconds = double(envNumber("KW_RANDOM_SECONDS", 75));
    // Printed before the first action, so the seed is known even if the session crashes and never
    // reports.
    qInfo("random session: seed %llu, up to %d actions in %.0f s", seed, count, seconds);
    CRandomSession session(seed, m_server);
    QElapsedTimer clock;
    clock.start();
    const QString why = session.run(count, seconds);
    qInfo("random session: seed %llu, %d actions in %.1f s", seed, session.doneGet(),
          clock.elapsed() / 1000.0);
    // Tested before the number of actions, because a broken promise also ends the session early
    // and is the more useful message.
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // A time box that runs out after a handful of actions checked next to nothing: the sanitizer
    // build on a loaded machine still runs several hundred in its 40 s.
    const int floor = int(envNumber("KW_RANDOM_FLOOR", std::min(count, 200)));
    QVERIFY2(session.doneGet() >= floor,
             qPrintable(QStringLiteral("%1 actions ran, fewer than the %2 a session needs")
                            .arg(session.doneGet())
                            .arg(floor)));
}

// Closes pop-ups before the windows, then deletes what was marked for deletion while the
// application object still exists.
void TestRandomSession::cleanupTestCase() {
    popupsClose();
    App::instance()->m_strURLUpdateCheck = m_strUpdateAddress;
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.open();
    // Requests to the loopback server must go there directly and not through a proxy set on the
    // machine.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    TestRandomSession test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_randomsession.moc"
