// The menu bar on the real main window, made as start-up makes it, and used as a user uses it:
// menus opened by clicking their titles, items chosen by clicking them, shortcuts pressed.
#include "app/app.h"
#include "app/menubar.h"
#include "controlget.h"
#include "graphpaper/cqvp.h"
#include "menudriver.h"
#include "model/cequation.h"
#include "model/cvariable.h"
#include "ui/dialogs/wndabout.h"
#include "ui/dialogs/wndgraphprops.h"
#include "ui/dialogs/wndupdates.h"
#include "ui/main/ccanvas.h"
#include "ui/main/wndgraph.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

// What a menu shows once opened: enabled items and check marks.
struct ItemState {
    bool enabled;
    // Also false for an item that cannot be checked.
    bool checked;
};
// Opens the item's menu as a user would and reads the item there, because the states are worked
// out as a menu opens. If it does not open, the failure is recorded and both values come back
// false; qFail does not end the calling test.
ItemState stateSeen(CMenuBarMain* bar, QAction* item) {
    const QList<QMenu*> path = menuPath(item);
    if (!menuOpen(bar, path.last())) {
        QTest::qFail(qPrintable("menu did not open for " + item->objectName()), __FILE__, __LINE__);
        return {false, false};
    }
    // Read while the menu is still open, then the pop-ups are closed so that the next click
    // reaches the window.
    const ItemState state{item->isEnabled(), item->isChecked()};
    popupsClose();
    return state;
}

// Counts the visible top-level windows of a class or of one derived from it. Hidden ones are left
// out, so a result of 1 shows that a second request opened no second window.
int visibleWindowsOf(const char* className) {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->inherits(className) && w->isVisible();
    return count;
}

// Greyed out while the graph is hidden and enabled once it shows;
// enablingAtStartUpAndAfterShowGraph checks both sides.
const QStringList kGraphOnItems = {"itemPrintGraph",     "itemExportGraph", "itemCopyGraph", "itemBestFit",
                                   "itemZoomIn",         "itemZoomOut",     "itemUp10",      "itemDown10",
                                   "itemLeft10",         "itemRight10",     "itemShowAxes",  "itemShowGrid",
                                   "itemGraphProperties", "itemListen",    "itemTrace"};
// The lab-report items: the tables need the graph, the solution does not.
const QStringList kGraphOnReportItems = {"itemExportGraphTable", "itemCopyGraphTable"};
// Enabled in both states, since the solution comes from the typed values and not from the plot.
const QStringList kAlwaysReportItems = {"itemCopySolution", "itemCopySolutionLatex"};
// Two submenus are in this list: they can be opened even while items inside them are greyed out.
const QStringList kAlwaysItems = {
    "itemPageSetup", "itemEmailQV",    "itemVisitQV", "itemWhatIsQVP", "itemCheckForUpdates", "itemAbout",
    "itemProductKw", "itemProductQVP", "FileQuit",    "itemShowGraph", "menuExport",          "menuScroll"};

} // namespace

// Drives the one main window through its menu bar. QTest runs the slots in the order declared
// here, with init and cleanup around each slot and each data row, so every case starts from a
// freshly opened window with the graph hidden. The tests act by clicks and keys, then compare the
// window's state, the clipboard or the dialogs seen. App settings and the clipboard outlive a
// single test, so a test that changes an App setting has to put it back.
class TestMenuBar : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void installKeepsContentSize();
    void items_data();
    void items();
    void menuOrder_data();
    void menuOrder();
    void acceleratorsDistinct();
    void shortcutsClashWithNothing();
    void reportItemsEnabling();
    void copySolution();
    void graphTable();
    void enablingAtStartUpAndAfterShowGraph();
    void enablingFollowsTheToolbar();
    void showAxesFromMenuMovesTheToggleOnce();
    void printShortcutOnlyWithGraph();
    void traceShortcutAndCheckMark();
    void listenAfterTheMenuWasOpenedOnAHiddenGraph_data();
    void listenAfterTheMenuWasOpenedOnAHiddenGraph();
    void printItemsOpenTheirDialogs();
    void graphCommandsReachTheWindow();
    void editItemsOnFocusedField();
    void editItemsOnReadOnlyText();
    void editItemsFromTheKeyboard_data();
    void editItemsFromTheKeyboard();
    void helpAddresses_data();
    void helpAddresses();
    void aboutAndUpdatesOneWindowEach();
    // Ends the event loop; last.
    void quitClosesEverything();

private:
    // Both pointers are valid from init to cleanup only. The bar belongs to the window and goes
    // with it.
    wndGraph* m_wnd = nullptr;
    CMenuBarMain* m_bar = nullptr;
    QAction* item(const QString& name) const { return itemFind(m_bar, name); }
    // The first row's field. In the concept shown at opening the rows are xi, xf and d: the first
    // two are typed in and the last is calculated.
    QLineEdit* enteredField() const { return m_wnd->equationCurrentGet()->m_variable.front()->m_edit; }
    // Show Graph is a toggle, so this may be called only while the graph is hidden; otherwise it
    // would hide it and fail the second check. A failing check leaves this helper, not the test
    // that called it.
    void graphShow() {
        QVERIFY(itemChoose(m_bar, m_bar->itemShowGraph));
        QVERIFY(m_wnd->m_bGraphVisible);
    }
    // Shortcuts and focus work only in the active window, so this is called again after a dialog
    // or another window has come to the front.
    void activate() {
        m_wnd->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_wnd));
    }
};

void TestMenuBar::init() {
    m_wnd = mainWindowOpen();
    QVERIFY(QTest::qWaitForWindowExposed(m_wnd));
    // The window hands out its menu widget as a plain QWidget; the cast gives null if something
    // else sits there, and the test stops.
    m_bar = qobject_cast<CMenuBarMain*>(m_wnd->menuWidget());
    QVERIFY(m_bar);
    activate();
}

// Runs after a failed test too, so windows left open by one case do not reach the next.
void TestMenuBar::cleanup() {
    QVERIFY(windowsCloseAll());
    m_wnd = nullptr;
    m_bar = nullptr;
}

// The bar sits on top of the content; the content keeps its opening size and layout.
void TestMenuBar::installKeepsContentSize() {
    QCOMPARE(m_wnd->wndWidthGet(), m_wnd->m_nWidthMin);
    QCOMPARE(m_wnd->wndHeightGet(), m_wnd->m_nHeightMin);
    // The bar adds to the window's height and takes nothing from the content: a content 400 pixels
    // high under a bar of 25 makes a window of 425.
    QCOMPARE(m_wnd->height(), m_wnd->wndHeightGet() + m_bar->height());
    QVERIFY(m_bar->height() > 0);
    QCOMPARE(m_wnd->contentGet()->y(), m_bar->height());
    // A second install gives the same bar; a second open the same window.
    QCOMPARE(CMenuBarMain::install(*m_wnd), m_bar);
    QCOMPARE(mainWindowOpen(), m_wnd);
    // A repeated install must not leave a second bar hidden in the window.
    QCOMPARE(m_wnd->findChildren<QMenuBar*>().size(), 1);
    // Showing the graph still reaches its own height.
    graphShow();
    // Showing the graph grows the content to its remembered height with graph, and the bar again
    // comes on top of it.
    QCOMPARE(m_wnd->wndHeightGet(), m_wnd->m_nHeightWithGraphLast);
    QCOMPARE(m_wnd->height(), m_wnd->wndHeightGet() + m_bar->height());
}

// One row for each menu and item: object name, object name of the menu it sits in, caption with
// its "&" marker, and the shortcut as portable text, empty where there is none.
void TestMenuBar::items_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    // The object name also names the row, so a failure says which item is wrong.
    const auto row = [](const char* name, const char* parent, const QString& caption, const char* shortcut) {
        QTest::newRow(name) << name << parent << caption << shortcut;
    };
    // The platform's own keys: Ctrl here.
    row("menuFile", "menuBarMain", "&File", "");
    row("menuExport", "menuFile", "&Export", "");
    row("itemExportGraph", "menuExport", "Graph as &Picture...", "");
    row("itemExportGraphTable", "menuExport", "Graph as &Table...", "");
    row("itemPageSetup", "menuFile", "Page Set&up...", "");
    row("itemPrintGraph", "menuFile", "&Print Graph...", "Ctrl+P");
    row("FileQuit", "menuFile", "Quit", "Ctrl+Q");
    row("menuEdit", "menuBarMain", "&Edit", "");
    row("EditUndo", "menuEdit", "&Undo", "Ctrl+Z");
    row("EditCut", "menuEdit", "Cu&t", "Ctrl+X");
    row("EditCopy", "menuEdit", "&Copy", "Ctrl+C");
    row("EditPaste", "menuEdit", "&Paste", "Ctrl+V");
    row("EditClear", "menuEdit", "Clear", "");
    row("EditSelectAll", "menuEdit", "Select &All", "Ctrl+A");
    row("itemCopyGraph", "menuEdit", "Copy &Graph", "Ctrl+Shift+C");
    row("itemCopySolution", "menuEdit", "Copy &Solution", "Ctrl+Shift+M");
    row("itemCopySolutionLatex", "menuEdit", "Copy Solution as &LaTeX", "Ctrl+Shift+L");
    row("itemCopyGraphTable", "menuEdit", "Copy Graph as Ta&ble", "");
    row("menuView", "menuBarMain", "&View", "");
    row("itemBestFit", "menuView", "&Best Fit", "");
    row("menuScroll", "menuView", "&Scroll", "");
    row("itemUp10", "menuScroll", "&Up 10%", "");
    row("itemDown10", "menuScroll", "&Down 10%", "");
    row("itemLeft10", "menuScroll", "&Left 10%", "");
    row("itemRight10", "menuScroll", "&Right 10%", "");
    // The last plus sign is the key itself: Ctrl together with "+".
    row("itemZoomIn", "menuView", "Zoom &In", "Ctrl++");
    row("itemZoomOut", "menuView", "Zoom &Out", "Ctrl+-");
    row("menuGraph", "menuBarMain", "&Graph", "");
    row("itemShowGraph", "menuGraph", "Show Grap&h", "");
    row("itemShowAxes", "menuGraph", "Show &Axes", "");
    row("itemShowGrid", "menuGraph", "Show &Grid", "");
    row("itemListen", "menuGraph", "&Listen to Graph", "Ctrl+L");
    row("itemTrace", "menuGraph", "&Trace", "Ctrl+T");
    row("itemGraphProperties", "menuGraph", "P&roperties", "");
    row("menuHelp", "menuBarMain", "&Help", "");
    row("itemEmailQV", "menuHelp", "&E-mail Quorvane", "");
    // The site's short name is asked for at run time, so this caption follows the program's own
    // setting.
    row("itemVisitQV", "menuHelp", "&Visit " + CQVPApp::websiteShortNameGet(), "");
    row("menuProducts", "menuHelp", "&Products", "");
    row("itemProductKw", "menuProducts", "&Kwintrel", "");
    row("itemProductQVP", "menuProducts", "&Plotweave", "");
    row("itemWhatIsQVP", "menuHelp", "&What Is Plotweave?", "");
    row("itemCheckForUpdates", "menuHelp", "&Check For Updates", "");
    row("itemAbout", "menuHelp", "&About Kwintrel", "");
}

void TestMenuBar::items() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    // Finds submenus as well as items; for a submenu this is the action that opens it.
    QAction* action = item(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    // Portable text spells keys the same on each platform and in each language. An action without
    // shortcut gives an empty string, which matches the empty column.
    QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), shortcut);
    // The bar is not a menu, so its actions are taken directly; other parents are looked up by
    // object name and must exist, as the result is used at once. Only direct children count:
    // itemUp10 has to be in menuScroll, not just somewhere under menuView.
    const QList<QAction*> siblings =
        parent == "menuBarMain" ? m_bar->actions() : m_bar->findChild<QMenu*>(parent)->actions();
    QVERIFY(siblings.contains(action));
    // Holds in both directions: these four can be checked, and no other row's item can.
    QCOMPARE(action->isCheckable(), name == "itemShowGraph" || name == "itemShowAxes" ||
                                        name == "itemShowGrid" || name == "itemTrace");
    // The role tells macOS which items belong in its application menu.
    const QAction::MenuRole role = name == "FileQuit"    ? QAction::QuitRole
                                   : name == "itemAbout" ? QAction::AboutRole
                                                         : QAction::NoRole;
    // NoRole only marks rows without an expectation here. A QAction starts with a role guessed
    // from its text, so those items are not compared.
    if (role != QAction::NoRole) QCOMPARE(action->menuRole(), role);
}

// A "-" stands for a separator. The whole list is compared, so a missing, added or moved entry
// fails.
void TestMenuBar::menuOrder_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("bar") << "menuBarMain"
                         << QStringList{"menuFile", "menuEdit", "menuView", "menuGraph", "menuHelp"};
    QTest::newRow("File") << "menuFile" << QStringList{"menuExport",     "-", "itemPageSetup",
                                                       "itemPrintGraph", "-", "FileQuit"};
    QTest::newRow("Edit") << "menuEdit"
                          << QStringList{"EditUndo",
                                         "-",
                                         "EditCut",
                                         "EditCopy",
                                         "EditPaste",
                                         "EditClear",
                                         "-",
                                         "EditSelectAll",
                                         "-",
                                         "itemCopyGraph",
                                         "itemCopySolution",
                                         "itemCopySolutionLatex",
                                         "itemCopyGraphTable"};
    QTest::newRow("Export") << "menuExport" << QStringList{"itemExportGraph", "itemExportGraphTable"};
    QTest::newRow("View") << "menuView"
                          << QStringList{"itemBestFit", "-", "menuScroll", "itemZoomIn", "itemZoomOut"};
    QTest::newRow("Scroll") << "menuScroll"
                            << QStringList{"itemUp10", "itemDown10", "itemLeft10", "itemRight10"};
    QTest::newRow("Graph") << "menuGraph" << QStringList{"itemShowGraph", "-", "itemShowAxes",
                                                         "itemShowGrid",  "-", "itemListen",
                                                         "itemTrace",     "-", "itemGraphProperties"};
    QTest::newRow("Help") << "menuHelp"
                          << QStringList{
                                 "itemEmailQV", "itemVisitQV",         "-", "menuProducts", "itemWhatIsQVP",
                                 "-",           "itemCheckForUpdates", "-", "itemAbout"};
}

void TestMenuBar::menuOrder() {
    QFETCH(QString, menu);
    QFETCH(QStringList, expected);
    const QList<QAction*> actions =
        menu == "menuBarMain" ? m_bar->actions() : m_bar->findChild<QMenu*>(menu)->actions();
    QStringList names;
    // Separators are sorted out first. An entry that opens a submenu is listed by the menu's name,
    // the others by their own.
    for (QAction* a : actions)
        names << (a->isSeparator() ? QStringLiteral("-")
                  : a->menu()      ? a->menu()->objectName()
                                   : a->objectName());
    QCOMPARE(names, expected);
}

// Within one menu (and along the bar) no two items share an accelerator letter.
void TestMenuBar::acceleratorsDistinct() {
    // The bar is a group of its own, followed by each menu, submenus included.
    QList<QList<QAction*>> groups{m_bar->actions()};
    for (QMenu* menu : m_bar->findChildren<QMenu*>())
        groups << menu->actions();
    for (const QList<QAction*>& group : groups) {
        // Starts empty for each group, as a letter must be unique only within its menu: P serves
        // Print Graph under File and Paste under Edit.
        QSet<QKeySequence> seen;
        for (QAction* a : group) {
            // "&File" gives Alt+F. A caption without marker, such as "Quit", gives an empty
            // sequence; two of those would look like a clash, so they are skipped.
            const QKeySequence mnemonic = QKeySequence::mnemonic(a->text());
            if (mnemonic.isEmpty()) continue;
            QVERIFY2(!seen.contains(mnemonic), qPrintable(a->text()));
            seen.insert(mnemonic);
        }
    }
}

// No two items share a key; no item takes a key the platform gives a standard command (other
// than its own), nor one the common desktops and input methods keep for themselves.
void TestMenuBar::shortcutsClashWithNothing() {
    // Remembers which item holds each key, so that the failure message can name both items of a
    // clash.
    QHash<QKeySequence, QString> owner;
    for (QAction* a : m_bar->findChildren<QAction*>()) {
        for (const QKeySequence& keys : a->shortcuts()) {
            QVERIFY2(!owner.contains(keys),
                     qPrintable(keys.toString() + ": " + owner.value(keys) + ", " + a->objectName()));
            owner.insert(keys, a->objectName());
        }
    }
    const QList<QKeySequence> desktop = {
        QKeySequence("Ctrl+Alt+T"),   QKeySequence("Ctrl+Alt+L"),    QKeySequence("Ctrl+Alt+D"),
        QKeySequence("Ctrl+Alt+Del"), QKeySequence("Alt+Tab"),       QKeySequence("Alt+F4"),
        QKeySequence("Alt+F2"),       QKeySequence("Ctrl+Alt+Left"), QKeySequence("Ctrl+Alt+Right"),
        QKeySequence("Ctrl+Space"),   QKeySequence("Ctrl+Shift+E"),  QKeySequence("Ctrl+Shift+U"),
        QKeySequence("Ctrl+Esc")};
    // Only the two solution items are compared with these lists; items such as Copy and Quit hold
    // standard keys of their own.
    for (QAction* a : {m_bar->itemCopySolution, m_bar->itemCopySolutionLatex}) {
        // An empty shortcut would pass both checks below without proving anything.
        QVERIFY(!a->shortcut().isEmpty());
        QVERIFY2(!desktop.contains(a->shortcut()), qPrintable(a->shortcut().toString()));
        // Walks the enum's values from the first standard key to Cancel. One standard key can have
        // several bindings on a platform, and each is compared.
        for (int k = QKeySequence::HelpContents; k <= QKeySequence::Cancel; ++k)
            QVERIFY2(!QKeySequence::keyBindings(QKeySequence::StandardKey(k)).contains(a->shortcut()),
                     qPrintable(a->shortcut().toString() + " is standard key " + QString::number(k)));
    }
}

// init leaves the graph hidden, so the first two loops see the state at opening; the third sees
// the state with the graph.
void TestMenuBar::reportItemsEnabling() {
    for (const QString& name : kGraphOnReportItems)
        QVERIFY2(!stateSeen(m_bar, item(name)).enabled, qPrintable(name));
    for (const QString& name : kAlwaysReportItems)
        QVERIFY2(stateSeen(m_bar, item(name)).enabled, qPrintable(name));
    graphShow();
    for (const QString& name : kGraphOnReportItems + kAlwaysReportItems)
        QVERIFY2(stateSeen(m_bar, item(name)).enabled, qPrintable(name));
    // A disabled table item copies nothing.
    QVERIFY(itemChoose(m_bar, m_bar->itemShowGraph));
    // A known text on the clipboard shows that the refused click wrote nothing over it.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QVERIFY(!itemChoose(m_bar, m_bar->itemCopyGraphTable));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

// Typed values, then Copy Solution from the menu and Copy Solution as LaTeX by its keys.
void TestMenuBar::copySolution() {
    CEquation* eq = m_wnd->equationCurrentGet();
    // The expected texts below hold for this concept only, so the test first makes sure it is the
    // one shown at opening.
    QCOMPARE(eq->m_strTitle, QStringLiteral("Displacement (d, xi, xf)"));
    // Rows 0 and 1 are xi and xf, so the calculated d is 25 - 15 = 10.
    for (auto [row, text] : {std::pair{0, "15"}, std::pair{1, "25"}}) {
        QLineEdit* field = eq->m_variable[row]->m_edit;
        field->setFocus();
        // The field opens with a 0; selecting it lets the typed digits replace it. Without this
        // "15" would be added to the 0.
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(text));
    }
    QVERIFY(itemChoose(m_bar, m_bar->itemCopySolution));
    // One copy holds several formats: plain text, MathML and HTML. The clipboard owns this object,
    // and the next copy may replace it, so it is fetched again after each one.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->text(), QStringLiteral("d = xf - xi\n10 m = 25 m - 15 m\n"));
    const QString mathml = QString::fromUtf8(data->data(QStringLiteral("application/mathml+xml")));
    QVERIFY(mathml.startsWith(QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"")));
    QVERIFY(mathml.contains(QStringLiteral("<mn>25</mn>")));
    QVERIFY(data->html().contains(QStringLiteral("<mn>25</mn>")));

    // Sent to the window and not to a field: the shortcut has to work wherever the focus is.
    QTest::keyClick(m_wnd, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    // The same two lines as the plain text, aligned at the equals sign, with upright units set off
    // from their numbers by a thin space.
    const QString latex = QStringLiteral("d &= x_{\\mathrm{f}} - x_{\\mathrm{i}} \\\\\n"
                                         "10\\,\\mathrm{m} &= 25\\,\\mathrm{m} - 15\\,\\mathrm{m}\n");
    QCOMPARE(data->text(), latex);
    QCOMPARE(QString::fromUtf8(data->data(QStringLiteral("text/x-tex"))), latex);
    // The menu's own key for the plain copy, from a field.
    eq->m_variable[0]->m_edit->setFocus();
    QTest::keyClick(eq->m_variable[0]->m_edit, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("d = xf - xi\n10 m = 25 m - 15 m\n"));
    // The field had the focus when the keys came, and must not have taken them as input.
    QCOMPARE(eq->m_variable[0]->m_edit->text(), QStringLiteral("15"));
}

// The graph's table on the clipboard and in a file chosen in the save dialog.
void TestMenuBar::graphTable() {
    graphShow();
    QLineEdit* xi = m_wnd->equationCurrentGet()->m_variable[0]->m_edit;
    xi->setFocus();
    xi->selectAll();
    // With xi = 10 and xf left at 0, d is 0 - 10 = -10, which is the marked solution in the last
    // record.
    QTest::keyClicks(xi, QStringLiteral("10"));
    QVERIFY(itemChoose(m_bar, m_bar->itemCopyGraphTable));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    const QString csv = QString::fromUtf8(data->data(QStringLiteral("text/csv")));
    // CSV records end with a carriage return and a line feed. The text after the last line end is
    // empty and is dropped, so it does not count as a record.
    const QStringList records = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // A heading, as many curve rows as the plot is pixels wide, and the marked solution: a plot
    // 500 pixels wide gives 502 records.
    QCOMPARE(records.size(), m_wnd->canvasPlot->width() + 2);
    QCOMPARE(records.first(), QStringLiteral("xf (m),d (m),Note"));
    QCOMPARE(records.last(), QStringLiteral("0,-10,marked solution"));
    const QStringList lines = data->text().split(u'\n', Qt::SkipEmptyParts);
    // The plain text carries the same records, parted by tabs for pasting into a spreadsheet.
    QCOMPARE(lines.size(), records.size());
    QCOMPARE(lines.first(), QStringLiteral("xf (m)\td (m)\tNote"));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Has no extension; the file is expected with ".csv" added to this name.
    const QString path = dir.filePath(QStringLiteral("curve"));
    ModalWatch watch([&](QDialog* d) {
        if (auto* files = qobject_cast<QFileDialog*>(d)) {
            // The whole path typed into the name field: the dialog's own change of folder that
            // selectFile asks for may not have happened yet when it is accepted.
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // The field is found by the name Qt gives it in its own dialog. If it is not there,
            // the file is selected through the dialog's interface.
            if (name) name->setText(path);
            else files->selectFile(path);
            // QFileDialog keeps accept protected, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(files, "accept");
        } else {
            // Another dialog is not expected, but left open it would block the test.
            d->reject();
        }
    });
    QVERIFY(itemChoose(m_bar, m_bar->itemExportGraphTable));
    QTRY_COMPARE(watch.seenGet(), 1);
    QFile file(path + QStringLiteral(".csv"));
    // Waits for the file, since it may be written only after the dialog has closed.
    QTRY_VERIFY(file.exists());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is read without text mode, so its line ends arrive unchanged and the comparison
    // with the clipboard covers them too.
    QCOMPARE(QString::fromUtf8(file.readAll()), csv);
}

void TestMenuBar::enablingAtStartUpAndAfterShowGraph() {
    // The lists below describe the state at opening, so this must hold first.
    QVERIFY(!m_wnd->m_bGraphVisible);
    for (const QString& name : kGraphOnItems)
        QVERIFY2(!stateSeen(m_bar, item(name)).enabled, qPrintable(name));
    for (const QString& name : kAlwaysItems)
        QVERIFY2(stateSeen(m_bar, item(name)).enabled, qPrintable(name));
    QVERIFY(!stateSeen(m_bar, m_bar->itemShowGraph).checked);
    // The check marks show the settings even while the items cannot be chosen.
    QVERIFY(stateSeen(m_bar, m_bar->itemShowAxes).checked);
    QVERIFY(stateSeen(m_bar, m_bar->itemShowGrid).checked);
    // A disabled item does nothing when clicked.
    const double pixel = m_wnd->qvpGet()->uniPixelSizeGet();
    // itemChoose reports false for a disabled item. The pixel size can be compared exactly, as
    // nothing may have been recalculated.
    QVERIFY(!itemChoose(m_bar, m_bar->itemZoomIn));
    QCOMPARE(m_wnd->qvpGet()->uniPixelSizeGet(), pixel);

    graphShow();
    for (const QString& name : kGraphOnItems + kAlwaysItems)
        QVERIFY2(stateSeen(m_bar, item(name)).enabled, qPrintable(name));
    for (QAction* checked : {m_bar->itemShowGraph, m_bar->itemShowAxes, m_bar->itemShowGrid})
        QVERIFY2(stateSeen(m_bar, checked).checked, qPrintable(checked->objectName()));
    // The toolbar button has to follow a change made from the menu.
    QVERIFY(m_wnd->bbShowGraph->isChecked());

    // And hidden again from the menu.
    QVERIFY(itemChoose(m_bar, m_bar->itemShowGraph));
    QVERIFY(!m_wnd->m_bGraphVisible);
    QVERIFY(!stateSeen(m_bar, m_bar->itemShowGraph).checked);
    QVERIFY(!stateSeen(m_bar, m_bar->itemCopyGraph).enabled);
}

// The states are worked out when a menu opens, whatever changed the graph in between.
void TestMenuBar::enablingFollowsTheToolbar() {
    // The graph is shown and hidden with the toolbar here, so the menu cannot learn of it from its
    // own items.
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QVERIFY(m_wnd->m_bGraphVisible);
    QVERIFY(stateSeen(m_bar, m_bar->itemBestFit).enabled);
    // Button 8 is the grid toggle, and button 7, used in the next test, the one for the axes.
    QTest::mouseClick(m_wnd->bbGraph(8), Qt::LeftButton);
    QVERIFY(!m_wnd->qvpGet()->gridVisibleGet());
    QVERIFY(!stateSeen(m_bar, m_bar->itemShowGrid).checked);
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QVERIFY(!m_wnd->m_bGraphVisible);
    QVERIFY(!stateSeen(m_bar, m_bar->itemBestFit).enabled);
    QVERIFY(!stateSeen(m_bar, m_bar->itemShowGrid).enabled);
}

void TestMenuBar::showAxesFromMenuMovesTheToggleOnce() {
    graphShow();
    CQVP* qvp = m_wnd->qvpGet();
    QVERIFY(qvp->axesVisibleGet() && m_wnd->bbGraph(7)->isChecked());
    QVERIFY(itemChoose(m_bar, m_bar->itemShowAxes));
    // If both the menu item and the toolbar button ran the command, the axes would be switched off
    // and on again, and this would fail.
    QVERIFY(!qvp->axesVisibleGet());
    QVERIFY(!m_wnd->bbGraph(7)->isChecked());
    QVERIFY(!stateSeen(m_bar, m_bar->itemShowAxes).checked);
    QVERIFY(qvp->gridVisibleGet()); // the grid is not touched

    // With the Graph Properties window open its check box follows too.
    QVERIFY(itemChoose(m_bar, m_bar->itemGraphProperties));
    wndGraphPaperProperties* props = wndGraphPaperProperties::instanceGet();
    QVERIFY(props && props->isVisible());
    // The window opens after the change, so the box must start from the present setting. The later
    // checks see it follow while open.
    QVERIFY(!ctl<QCheckBox>(props, "cbShowAxes")->isChecked());
    // The properties window came to the front; the main window must be active again before its
    // menu is used.
    activate();
    QVERIFY(itemChoose(m_bar, m_bar->itemShowAxes));
    QVERIFY(qvp->axesVisibleGet());
    QVERIFY(m_wnd->bbGraph(7)->isChecked());
    QVERIFY(ctl<QCheckBox>(props, "cbShowAxes")->isChecked());
    QVERIFY(itemChoose(m_bar, m_bar->itemShowGrid));
    QVERIFY(!qvp->gridVisibleGet());
    QVERIFY(!m_wnd->bbGraph(8)->isChecked());
    QVERIFY(!ctl<QCheckBox>(props, "cbShowGrid")->isChecked());
    // Working the menu beside the open properties window must not have opened another one.
    QCOMPARE(visibleWindowsOf("wndGraphPaperProperties"), 1);
}

// The shortcut follows the item's rule at the moment it is pressed, whatever changed the graph
// since a menu was last opened.
void TestMenuBar::printShortcutOnlyWithGraph() {
    // Counts the modal dialogs from here to the end of the test. The count is never reset, so the
    // later checks expect the running total.
    ModalWatch watch;
    const auto printPress = [this] {
        // Puts the focus on a pop-up list, so the key has to reach the item from a control that
        // has no use for it.
        m_wnd->pmList(1)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    };
    printPress();
    // That something does not happen cannot be polled for, so the test gives a dialog a fixed time
    // to appear.
    QTest::qWait(100);
    QCOMPARE(watch.seenGet(), 0);

    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QVERIFY(m_wnd->m_bGraphVisible);
    printPress();
    QTRY_COMPARE(watch.seenGet(), 1);
    activate();

    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QVERIFY(!m_wnd->m_bGraphVisible);
    printPress();
    QTest::qWait(100);
    // Still the one dialog from before. The graph was hidden from the toolbar and no menu was
    // opened since, so an item left enabled would have brought a second.
    QCOMPARE(watch.seenGet(), 1);
}

// Ctrl+T from a text field starts the trace on the plot and marks the item; again, it ends it.
// Without the graph it does nothing.
void TestMenuBar::traceShortcutAndCheckMark() {
    const auto tracePress = [this] {
        // Starting the trace moves the focus to the plot, so each press begins from the field
        // again.
        enteredField()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    };
    tracePress();
    QVERIFY(!m_wnd->traceOnGet());
    graphShow();
    tracePress();
    QVERIFY(m_wnd->traceOnGet());
    QVERIFY(m_wnd->canvasPlot->hasFocus());
    QVERIFY(stateSeen(m_bar, m_bar->itemTrace).checked);
    const int column = m_wnd->traceColumnGet();
    // The arrow goes to the plot, which took the focus, and moves the trace by exactly one column.
    QTest::keyClick(m_wnd->canvasPlot, Qt::Key_Left);
    QCOMPARE(m_wnd->traceColumnGet(), column - 1);
    // Pressed on the plot this time: the shortcut must work there too and not be taken as a trace
    // key.
    QTest::keyClick(m_wnd->canvasPlot, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(!m_wnd->traceOnGet());
    QVERIFY(!stateSeen(m_bar, m_bar->itemTrace).checked);
    // Hiding the graph ends a trace.
    tracePress();
    QVERIFY(m_wnd->traceOnGet());
    QVERIFY(itemChoose(m_bar, m_bar->itemShowGraph));
    QVERIFY(!m_wnd->traceOnGet());
}

// The Graph menu looked into while the graph is hidden (Listen greyed out), closed with Escape,
// the graph shown from the toolbar: Listen chosen from the menu with the mouse, or by its
// accessible action as a screen reader presses it in the closed menu, runs (the plot is
// described, then it plays or says there is no sound output). The item is enabled for the
// reader as soon as the graph is shown, not only once the menu opens again.
void TestMenuBar::listenAfterTheMenuWasOpenedOnAHiddenGraph_data() {
    // The column chooses the way Listen is pressed; the steps before and after are the same for
    // both rows.
    QTest::addColumn<bool>("byReader");
    QTest::newRow("mouse") << false;
    QTest::newRow("accessible action") << true;
}

void TestMenuBar::listenAfterTheMenuWasOpenedOnAHiddenGraph() {
    QFETCH(bool, byReader);
    // Opening the menu now works out its states for the hidden graph and leaves Listen disabled,
    // the state that must not survive the toolbar click.
    QVERIFY(menuOpen(m_bar, m_bar->menuGraph));
    QVERIFY(!m_bar->itemListen->isEnabled());
    QTest::keyClick(m_bar->menuGraph, Qt::Key_Escape);
    QTRY_VERIFY(!m_bar->menuGraph->isVisible());
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QVERIFY(m_wnd->graphVisibleGet());
    // Taken before Listen is pressed, so that exactly one new announcement can be required
    // afterwards.
    const int told = m_wnd->canvasPlot->announcementCountGet();
    if (byReader) {
        // A screen reader finds the item in the menu bar's tree, closed, and presses it there.
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(m_bar->menuGraph);
        QVERIFY(menu);
        QAccessibleInterface* listen = nullptr;
        // The accessible name has no "&" marker, so it is removed from a copy of the caption
        // before the two are compared.
        for (int i = 0; i < menu->childCount(); ++i)
            if (menu->child(i)->text(QAccessible::Name) == m_bar->itemListen->text().remove(u'&'))
                listen = menu->child(i);
        QVERIFY(listen && listen->actionInterface());
        // The menu has not been opened since the toolbar click, so the item must have been brought
        // up to date without it.
        QVERIFY(!listen->state().disabled);
        listen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        QVERIFY(itemChoose(m_bar, m_bar->itemListen));
    }
    QTRY_VERIFY(!m_bar->menuGraph->isVisible());
    QTRY_COMPARE(m_wnd->canvasPlot->announcementCountGet(), told + 1);
    // The one new announcement has to be the plot's description.
    QCOMPARE(m_wnd->canvasPlot->announcementLastGet(), m_wnd->canvasPlotDescriptionGet());
    // Then it plays, or the message says why not; with no sound server here, the message.
    QTRY_VERIFY(m_wnd->graphListeningGet() ||
                m_wnd->findChild<QMessageBox*>() && m_wnd->findChild<QMessageBox*>()->isVisible());
}

// Print Graph and Page Setup from the File menu bring up their dialogs; Page Setup needs no graph.
void TestMenuBar::printItemsOpenTheirDialogs() {
    // Its count runs through both dialogs: 1 after Page Setup and 2 after Print Graph.
    ModalWatch watch;
    QVERIFY(itemChoose(m_bar, m_bar->itemPageSetup));
    QTRY_COMPARE(watch.seenGet(), 1);
    QVERIFY(m_wnd->m_strPageSetup.isEmpty()); // cancelled: nothing kept
    // The dialog had the activation; the window needs it back for the next menu.
    activate();
    graphShow();
    QVERIFY(itemChoose(m_bar, m_bar->itemPrintGraph));
    QTRY_COMPARE(watch.seenGet(), 2);
}

// The View items move the graph paper's view as their commands do.
void TestMenuBar::graphCommandsReachTheWindow() {
    graphShow();
    CQVP* qvp = m_wnd->qvpGet();
    // The later steps are measured against this opening view, with tolerances relative to the
    // view's width because the moves add up in floating point.
    const double pixel = qvp->uniPixelSizeGet();
    const CQVRealPoint centre = qvp->uniCenterGet();
    const double width = qvp->uniRectGet().widthGet();

    QVERIFY(itemChoose(m_bar, m_bar->itemRight10));
    // A step is a tenth of the visible width: in a view 20 units wide the centre moves by 2.
    QVERIFY(qAbs(qvp->uniCenterGet().m_fX - (centre.m_fX + 0.1 * width)) < 1e-9 * width);
    QVERIFY(itemChoose(m_bar, m_bar->itemLeft10));
    QVERIFY(itemChoose(m_bar, m_bar->itemUp10));
    QVERIFY(qvp->uniCenterGet().m_fY > centre.m_fY);
    QVERIFY(itemChoose(m_bar, m_bar->itemDown10));
    // After one step each way, right and left, up and down, the centre must be back where it
    // began.
    QVERIFY(qAbs(qvp->uniCenterGet().m_fX - centre.m_fX) < 1e-9 * width);
    QVERIFY(qAbs(qvp->uniCenterGet().m_fY - centre.m_fY) < 1e-9 * width);

    QVERIFY(itemChoose(m_bar, m_bar->itemZoomIn));
    // Zooming in multiplies the size of a pixel by 0.75 to the power 1.2, about 0.708. The next
    // check shows that zooming out is its exact inverse.
    QVERIFY(qAbs(qvp->uniPixelSizeGet() / pixel - std::pow(0.75, 1.2)) < 1e-9);
    QVERIFY(itemChoose(m_bar, m_bar->itemZoomOut));
    QVERIFY(qAbs(qvp->uniPixelSizeGet() / pixel - 1) < 1e-9);

    QVERIFY(itemChoose(m_bar, m_bar->itemRight10));
    QVERIFY(itemChoose(m_bar, m_bar->itemBestFit));
    // The view was moved to the right first, so Best Fit has something to undo.
    QVERIFY(qAbs(qvp->uniCenterGet().m_fX - centre.m_fX) < 1e-9 * width);

    // Cleared so that an image from an earlier copy cannot satisfy the check.
    QGuiApplication::clipboard()->clear();
    QVERIFY(itemChoose(m_bar, m_bar->itemCopyGraph));
    QCOMPARE(QGuiApplication::clipboard()->image().size(), m_wnd->canvasPlot->size());
}

void TestMenuBar::editItemsOnFocusedField() {
    QLineEdit* field = enteredField();
    field->setFocus();
    // The bar's own idea of the field that the Edit items will act on.
    QCOMPARE(m_bar->fieldFocusGet(), field);
    // Gives Paste something to insert, as it is expected to be enabled below.
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    // The cursor goes behind the opening 0, so typing 25 leaves "025". The typing also gives Undo
    // a step to take back.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("25"));
    QCOMPARE(field->text(), QStringLiteral("025"));
    // No selection: nothing to cut, copy or clear.
    for (QAction* a : {m_bar->EditCut, m_bar->EditCopy, m_bar->EditClear})
        QVERIFY2(!stateSeen(m_bar, a).enabled, qPrintable(a->objectName()));
    for (QAction* a : {m_bar->EditUndo, m_bar->EditPaste, m_bar->EditSelectAll})
        QVERIFY2(stateSeen(m_bar, a).enabled, qPrintable(a->objectName()));

    QVERIFY(itemChoose(m_bar, m_bar->EditSelectAll));
    QCOMPARE(field->selectedText(), QStringLiteral("025"));
    QVERIFY(itemChoose(m_bar, m_bar->EditCopy));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("025"));
    // Clear empties the field, and Undo must bring the text back in one step.
    QVERIFY(itemChoose(m_bar, m_bar->EditClear));
    QCOMPARE(field->text(), QString());
    QVERIFY(itemChoose(m_bar, m_bar->EditUndo));
    QCOMPARE(field->text(), QStringLiteral("025"));
    QVERIFY(itemChoose(m_bar, m_bar->EditSelectAll));
    QVERIFY(itemChoose(m_bar, m_bar->EditCut));
    QCOMPARE(field->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("025"));
    QVERIFY(itemChoose(m_bar, m_bar->EditPaste));
    QCOMPARE(field->text(), QStringLiteral("025"));
    // The concept recomputed from the pasted value: the calculated field shows it.
    QVERIFY(m_wnd->editEquation->toPlainText().contains(QStringLiteral("25")));
    // Opening and using the menus must hand the focus back to the same field.
    QCOMPARE(QApplication::focusWidget(), field);

    // The calculated field is read-only: copy, but no cut, clear or paste.
    QLineEdit* calculated = m_wnd->equationCurrentGet()->m_variable.back()->m_edit;
    calculated->setFocus();
    // Text is selected so that Copy can be enabled, and so that Cut and Clear are off because the
    // field is read-only, not for lack of a selection.
    calculated->selectAll();
    QVERIFY(stateSeen(m_bar, m_bar->EditCopy).enabled);
    for (QAction* a : {m_bar->EditCut, m_bar->EditClear, m_bar->EditPaste, m_bar->EditUndo})
        QVERIFY2(!stateSeen(m_bar, a).enabled, qPrintable(a->objectName()));

    // A pop-up is no text field: every Edit item is off.
    m_wnd->pmList(1)->setFocus();
    // Null tells the bar there is no text to edit, and the whole group of items goes off.
    QCOMPARE(m_bar->fieldFocusGet(), nullptr);
    for (QAction* a : {m_bar->EditUndo, m_bar->EditCut, m_bar->EditCopy, m_bar->EditPaste, m_bar->EditClear,
                       m_bar->EditSelectAll})
        QVERIFY2(!stateSeen(m_bar, a).enabled, qPrintable(a->objectName()));
}

void TestMenuBar::editItemsOnReadOnlyText() {
    // The notes are a QTextEdit, not a QLineEdit, so this covers the other kind of field the Edit
    // items serve.
    QTextEdit* notes = m_wnd->editNotes;
    notes->setFocus();
    // With empty notes, selecting and copying would prove nothing.
    QVERIFY(!notes->toPlainText().isEmpty());
    QVERIFY(itemChoose(m_bar, m_bar->EditSelectAll));
    QVERIFY(itemChoose(m_bar, m_bar->EditCopy));
    QCOMPARE(QGuiApplication::clipboard()->text(), notes->toPlainText());
    for (QAction* a : {m_bar->EditCut, m_bar->EditClear, m_bar->EditPaste, m_bar->EditUndo})
        QVERIFY2(!stateSeen(m_bar, a).enabled, qPrintable(a->objectName()));
}

// The keyboard way into the menus: Alt+E at once, or Alt alone (where the style moves the focus
// to the menu bar for it) and then E. The items still act on the field left behind.
void TestMenuBar::editItemsFromTheKeyboard_data() {
    QTest::addColumn<bool>("altAlone");
    QTest::newRow("Alt+E") << false;
    QTest::newRow("Alt, then E") << true;
}

void TestMenuBar::editItemsFromTheKeyboard() {
    QFETCH(bool, altAlone);
    const QString styleBefore = QApplication::style()->name();
    // The style belongs to the whole application. The guard puts it back even when a failing check
    // leaves the function early.
    const auto styleRestore = qScopeGuard([&] { QApplication::setStyle(styleBefore); });
    // This style moves the focus to the menu bar when Alt is pressed alone; the hint is checked
    // below before the test relies on it.
    if (altAlone) QApplication::setStyle(QStringLiteral("Windows"));
    QLineEdit* field = enteredField();
    field->setFocus();
    if (altAlone) {
        QVERIFY(QApplication::style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation));
        QTest::keyClick(field, Qt::Key_Alt);
        // The field has lost the focus by now, so the items can reach it only if the bar remembers
        // it.
        QTRY_COMPARE(QApplication::focusWidget(), m_bar);
        // With the focus on the bar the bare letter is enough to open the menu.
        QTest::keyClick(m_bar, Qt::Key_E);
    } else {
        QTest::keyClick(field, Qt::Key_E, Qt::AltModifier);
    }
    QTRY_VERIFY(m_bar->menuEdit->isVisible());
    QVERIFY(m_bar->EditSelectAll->isEnabled());
    // Undo has to follow the field left behind, whatever has the focus now.
    QVERIFY(m_bar->EditUndo->isEnabled() == field->isUndoAvailable());
    // A is the accelerator letter of Select All within the open menu.
    QTest::keyClick(m_bar->menuEdit, Qt::Key_A);
    QTRY_VERIFY(!m_bar->menuEdit->isVisible());
    QCOMPARE(field->selectedText(), field->text());
    QTRY_COMPARE(QApplication::focusWidget(), field);

    // The platform's Select All and Copy keys on the focused field.
    field->deselect();
    // Differs from the field's text, so the last check passes only if the copy took place.
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), field->text());
}

void TestMenuBar::helpAddresses_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    // The paths are appended as they are, so this address has to end with a slash.
    const QString site = CQVPApp::websiteAddressGet();
    QTest::newRow("e-mail") << "itemEmailQV" << CQVPApp::instance()->emailLinkGet();
    QTest::newRow("visit") << "itemVisitQV" << site;
    QTest::newRow("what is") << "itemWhatIsQVP" << site + "products/qvp/";
    QTest::newRow("product kw") << "itemProductKw" << site + "products/kw/";
    QTest::newRow("product qvp") << "itemProductQVP" << site + "products/qvp/";
}

void TestMenuBar::helpAddresses() {
    QFETCH(QString, name);
    QFETCH(QString, address);
    QStringList opened;
    // Collects the addresses instead of opening a browser or mail program. The function refers to
    // a local list, so it must be taken out again before the test returns.
    CQVPApp::instance()->urlOpenerSet([&](const QString& url) { opened << url; });
    const bool chosen = itemChoose(m_bar, item(name));
    // The result of the click is checked only after this, since a failing check returns at once
    // and would leave the opener in place.
    CQVPApp::instance()->urlOpenerSet({});
    QVERIFY(chosen);
    // Compares the whole list: the address must be opened once and nothing else with it.
    QCOMPARE(opened, QStringList{address});
    QVERIFY(address.startsWith(name == "itemEmailQV" ? "mailto:info@" : "http"));
}

void TestMenuBar::aboutAndUpdatesOneWindowEach() {
    // The update check goes nowhere: a closed port on this machine, and a short deadline.
    App* app = App::instance();
    // Kept for the end of the test: the App object is shared by all tests of this program.
    const QString address = app->m_strURLUpdateCheck;
    app->m_strURLUpdateCheck = QStringLiteral("http://127.0.0.1:9/kw_macosx_pad.xml");
    wndUpdates::Params params = wndUpdates::paramsGet();
    params.nTimeoutMs = 2000;
    wndUpdates::paramsSet(params);

    // The second round asks for windows that are already open and must still count one of each.
    for (int i = 0; i < 2; ++i) {
        activate();
        QVERIFY(itemChoose(m_bar, m_bar->itemAbout));
        QTRY_COMPARE(visibleWindowsOf("wndAbout"), 1);
        activate();
        QVERIFY(itemChoose(m_bar, m_bar->itemCheckForUpdates));
        QTRY_COMPARE(visibleWindowsOf("wndUpdates"), 1);
    }
    QVERIFY(wndAbout::instanceGet() && wndUpdates::instanceGet());
    // Closed before the real address and the default settings are put back.
    wndUpdates::instanceGet()->close();
    app->m_strURLUpdateCheck = address;
    wndUpdates::paramsSet(wndUpdates::Params());
    // The main window's closing takes the About window with it.
    m_wnd->close();
    QTRY_VERIFY(!wndAbout::instanceGet());
}

void TestMenuBar::quitClosesEverything() {
    // Turns null when the window is deleted, which a plain pointer would not show.
    QPointer<wndGraph> wnd = m_wnd;
    QVERIFY(itemChoose(m_bar, m_bar->itemAbout));
    QTRY_VERIFY(wndAbout::instanceGet());
    bool quitPressed = false;
    // Runs once exec has started the event loop below; quitting before that would have no loop to
    // end.
    QTimer::singleShot(0, [&] {
        activate();
        m_wnd->pmList(1)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        quitPressed = true;
    });
    // If the shortcut does not end the loop, this does after ten seconds with code 1, so the test
    // fails instead of hanging.
    QTimer watchdog;
    watchdog.callOnTimeout([] { QCoreApplication::exit(1); });
    watchdog.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(quitPressed);
    // Deletions put off with deleteLater may still be waiting when the loop ends; they are carried
    // out here, before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!wnd);
    QVERIFY(!wndAbout::instanceGet());
}

// Has its own main because the application object must be an App, and its open step must have run
// before a test asks for the main window.
int main(int argc, char** argv) {
    App app(argc, argv);
    app.open();
    TestMenuBar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menubar.moc"
