/*
 * Builds the main window's menu bar and keeps what its items offer in step with the graph and the
 * focused text field. Items come in two kinds: those with an enable and a check rule, judged from
 * the graph's state, and edit commands, judged from the field that has the focus or had it before
 * a menu took it. Both are judged afresh when a menu opens, when the graph reports a change, when
 * one of the bar's shortcuts is pressed, and around each run of a rule item. The menus are built
 * in a fixed order, because they fill one shared list of shortcut items that the File menu starts.
 */
#include "app/menubar.h"

#include "platform/accessible.h"

#include "graphpaper/cqvp.h"
#include "graphpaper/cqvpapp.h"
#include "platform/accessible.h"
#include "ui/dialogs/wndabout.h"
#include "ui/dialogs/wndupdates.h"
#include "ui/main/wndgraph.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The maker's short name, completing the e-mail item's caption.
const QString kMakerName = QStringLiteral("Quorvane");

using EditCommand = CMenuBarMain::EditCommand;

// Watches key presses before the shortcuts are matched. Kept apart from the menu bar, which
// installs and removes itself as the application's filter for its own keyboard navigation.
class CKeyWatch : public QObject {
public:
    // The parent owns the watch, so it goes when the parent does, and Qt then drops it as a
    // filter.
    CKeyWatch(QObject* parent, std::function<void(const QKeyEvent&)> onKey)
        : QObject(parent), m_onKey(std::move(onKey)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends ShortcutOverride ahead of matching a key against the shortcuts, so an item the
        // callback enables here can still fire for this same key press. The event is passed on,
        // not consumed.
        if (event->type() == QEvent::ShortcutOverride) m_onKey(*static_cast<QKeyEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const QKeyEvent&)> m_onKey;
};

// The text field a widget stands for: itself, or the field of an editable pop-up.
QWidget* textFieldOf(QWidget* w) {
    // A pop-up that cannot be edited has no line edit, so this gives null and no edit command
    // applies to it. A null widget fails every cast here and ends as null too.
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        return w;
    return nullptr;
}

// Tests for text alone, since a single-line field can take nothing else: with just a picture on
// the clipboard, Paste stays off.
bool clipboardTextHas() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasText();
}

// Tells whether a command would have an effect on the field as it is now. Clear removes text
// without handing it out, so it does not ask whether the text is shown: a password field with a
// selection has Cut and Copy off but Clear on.
bool lineEditAvail(const QLineEdit& e, EditCommand command) {
    const bool editable = !e.isReadOnly();
    // A hidden text (a password) is never handed out.
    const bool shown = e.echoMode() == QLineEdit::Normal;
    switch (command) {
    case EditCommand::Undo:
        return editable && e.isUndoAvailable();
    case EditCommand::Cut:
        return editable && shown && e.hasSelectedText();
    case EditCommand::Copy:
        return shown && e.hasSelectedText();
    case EditCommand::Paste:
        return editable && clipboardTextHas();
    case EditCommand::Clear:
        return editable && e.hasSelectedText();
    case EditCommand::SelectAll:
        return !e.text().isEmpty();
    }
    // Not reached for the listed commands. With no default branch, a compiler can warn when a new
    // command is left out of the switch.
    return false;
}

// Does not check anything itself; editCommandRun asks lineEditAvail first.
void lineEditRun(QLineEdit& e, EditCommand command) {
    switch (command) {
    case EditCommand::Undo:
        e.undo();
        break;
    case EditCommand::Cut:
        e.cut();
        break;
    case EditCommand::Copy:
        e.copy();
        break;
    case EditCommand::Paste:
        e.paste();
        break;
    case EditCommand::Clear:
        e.del(); // with a selection, deletes just the selection
        break;
    case EditCommand::SelectAll:
        e.selectAll();
        break;
    }
}

// QTextEdit and QPlainTextEdit share these operations.
template <class T> bool textEditAvail(const T& t, EditCommand command) {
    // The same rules as for a line edit, except that there is no hidden text to guard, so Cut and
    // Clear need the same two conditions.
    const bool editable = !t.isReadOnly();
    const bool selection = t.textCursor().hasSelection();
    switch (command) {
    case EditCommand::Undo:
        return editable && t.document()->isUndoAvailable();
    case EditCommand::Cut:
    case EditCommand::Clear:
        return editable && selection;
    case EditCommand::Copy:
        return selection;
    case EditCommand::Paste:
        // The widget is asked rather than the clipboard's text, because it decides which formats
        // it can take; a rich text field may accept more than plain text.
        return editable && t.canPaste();
    case EditCommand::SelectAll:
        return !t.document()->isEmpty();
    }
    return false;
}

template <class T> void textEditRun(T& t, EditCommand command) {
    switch (command) {
    case EditCommand::Undo:
        t.undo();
        break;
    case EditCommand::Cut:
        t.cut();
        break;
    case EditCommand::Copy:
        t.copy();
        break;
    case EditCommand::Paste:
        t.paste();
        break;
    case EditCommand::Clear: {
        // textCursor gives a copy. Removing through it changes the document, and setting it back
        // makes it the widget's own cursor, with the selection gone. The clipboard is not touched,
        // which is the difference from Cut.
        QTextCursor cursor = t.textCursor();
        cursor.removeSelectedText();
        t.setTextCursor(cursor);
        break;
    }
    case EditCommand::SelectAll:
        t.selectAll();
        break;
    }
}

// The platform's keys for a standard command; the given keys where the platform has none.
void shortcutsSet(QAction* action, QKeySequence::StandardKey key, const char* fallback) {
    // A standard key can stand for several sequences or for none, depending on the platform. All
    // of them are set, and the test below looks at what the action really received.
    action->setShortcuts(key);
    if (action->shortcuts().isEmpty()) action->setShortcut(QKeySequence(QString::fromLatin1(fallback)));
}

} // namespace

CMenuBarMain::CMenuBarMain(wndGraph* wnd) : QMenuBar(wnd), m_wnd(wnd) {
    // Order matters in the steps that follow: the captions are completed on items that
    // menuHelpCreate makes, and the first update needs every item to be registered.
    setObjectName(QStringLiteral("menuBarMain"));
    menuFileCreate();
    menuEditCreate();
    menuViewCreate();
    menuGraphCreate();
    menuHelpCreate();
    helpCaptionsComplete();
    kw::menuBarEscapeReturns(this);
    // Once a menu has the focus, Qt no longer tells which field had it, so the change itself has
    // to be caught.
    connect(qApp, &QApplication::focusChanged, this, &CMenuBarMain::fieldFocusChanged);
    // The items' states follow the graph at once, not only when a menu opens: a screen reader
    // reads and activates them in a closed menu too.
    connect(wnd, &wndGraph::graphCommandsChanged, this, &CMenuBarMain::itemsEnabledUpdate);
    // A disabled item's shortcut does not fire, and a selection or the clipboard may have changed
    // with no signal to the bar since the last update. The states are therefore refreshed just
    // before the key is matched, but not for ordinary typing.
    qApp->installEventFilter(new CKeyWatch(this, [this](const QKeyEvent& event) {
        if (shortcutKeyIs(event)) itemsEnabledUpdate();
    }));
    // Sets the starting states, as none of the signals above has been sent yet.
    itemsEnabledUpdate();
}

// Can be called again: a window that already has this bar gets it back unchanged, with no second
// resize.
CMenuBarMain* CMenuBarMain::install(wndGraph& wnd) {
    if (auto* bar = qobject_cast<CMenuBarMain*>(wnd.menuWidget())) return bar;
    // Taken before the bar goes in, because the bar's height would otherwise come off the
    // content's.
    const qint32 width = wnd.wndWidthGet();
    const qint32 height = wnd.wndHeightGet();
    auto* bar = new CMenuBarMain(&wnd);
    wnd.setMenuBar(bar);
    // Lay the window out with the bar now, then give the content its size back; the maximum
    // grows by the bar as well.
    if (QLayout* layout = wnd.layout()) layout->activate();
    // The maximum goes before the size, since Qt limits a resize to the widget's maximum: a window
    // already at its largest could not grow by the bar's height otherwise.
    wnd.wndMaxSizeSet(wnd.contentGet()->maximumWidth(), wnd.contentGet()->maximumHeight());
    wnd.wndSizeSet(width, height);
    return bar;
}

// The bar is installed before the window is shown, so the window first appears at its final
// height.
wndGraph* mainWindowOpen() {
    wndGraph* wnd = wndGraph::instanceGet();
    CMenuBarMain::install(*wnd);
    wnd->show();
    return wnd;
}

// Builds a small bar with one menu and one shortcut, never shows it and drops it on return, so
// that what Qt prepares on first use of these is ready afterwards.
void mainWindowWarmUp() {
    wndGraph::toolkitWarmUp();
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&File"))
        ->addAction(QStringLiteral("&Print Graph..."))
        ->setShortcuts(QKeySequence::Print);
}

// building

QMenu* CMenuBarMain::menuNew(QMenu* parent, const char* name, const QString& caption) {
    // A null parent puts the menu on the bar itself, any other makes a submenu. Submenus get the
    // same refresh on opening.
    QMenu* menu = parent ? parent->addMenu(caption) : addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    connect(menu, &QMenu::aboutToShow, this, &CMenuBarMain::itemsEnabledUpdate);
    return menu;
}

// Makes an item ruled by the graph's state. The rule is kept in m_itemRules and read at every
// update, so an item added through here needs no enabling code of its own.
QAction* CMenuBarMain::itemNew(QMenu* menu, const char* name, const QString& caption, Enable enable,
                               std::function<void()> run, Check check) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(check != Check::None);
    m_itemRules.push_back({action, enable, check});
    connect(action, &QAction::triggered, this, [this, action, run = std::move(run)] {
        // The item may have been left enabled by an earlier step: the rules decide, not that.
        itemsEnabledUpdate();
        if (action->isEnabled()) run();
        // This also settles the tick. Qt flips a checkable item before it sends triggered, the
        // update before the run puts the tick back to the graph's real state, and this one shows
        // the outcome. A command that changes nothing thus leaves the tick as it was.
        itemsEnabledUpdate();
    });
    return action;
}

// Makes an item ruled by the focused field instead. It gets no entry in m_itemRules, and its run
// needs no update before it, because editCommandRun checks the command again by itself.
QAction* CMenuBarMain::editItemNew(QMenu* menu, const char* name, const QString& caption,
                                   QKeySequence::StandardKey key, EditCommand command) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (key != QKeySequence::UnknownKey) action->setShortcuts(key);
    m_editItems.push_back({action, command});
    connect(action, &QAction::triggered, this, [this, command] { editCommandRun(command); });
    return action;
}

// The window is looked up when the item is chosen, not when it is made, and with no window the
// command does nothing.
std::function<void()> CMenuBarMain::graphCommand(void (wndGraph::*command)()) {
    return [this, command] {
        if (wndGraph* wnd = m_wnd) (wnd->*command)();
    };
}

void CMenuBarMain::menuFileCreate() {
    menuFile = menuNew(nullptr, "menuFile", tr("&File"));
    menuExport = menuNew(menuFile, "menuExport", tr("&Export"));
    itemExportGraph = itemNew(menuExport, "itemExportGraph", tr("Graph as &Picture..."),
                              Enable::GraphOn, graphCommand(&wndGraph::windowExport));
    itemExportGraphTable = itemNew(menuExport, "itemExportGraphTable", tr("Graph as &Table..."),
                                   Enable::GraphOn, graphCommand(&wndGraph::graphTableExport));
    menuFile->addSeparator();
    itemPageSetup = itemNew(menuFile, "itemPageSetup", tr("Page Set&up..."), Enable::Always,
                            graphCommand(&wndGraph::dlgPageSetup));
    itemPrintGraph = itemNew(menuFile, "itemPrintGraph", tr("&Print Graph..."), Enable::GraphOn,
                             graphCommand(&wndGraph::dlgPrint));
    shortcutsSet(itemPrintGraph, QKeySequence::Print, "Ctrl+P");
    menuFile->addSeparator();
    FileQuit = itemNew(menuFile, "FileQuit", tr("Quit"), Enable::Always, &CMenuBarMain::quitRun);
    // The role lets macOS move the item into the application menu, where its users expect it.
    FileQuit->setMenuRole(QAction::QuitRole);
    shortcutsSet(FileQuit, QKeySequence::Quit, "Ctrl+Q");
    // This assigns the list while the later menus append to it, so the File menu has to be built
    // first or their entries would be lost.
    m_shortcutItems = {itemPrintGraph, FileQuit};
}

void CMenuBarMain::menuEditCreate() {
    menuEdit = menuNew(nullptr, "menuEdit", tr("&Edit"));
    EditUndo =
        editItemNew(menuEdit, "EditUndo", tr("&Undo"), QKeySequence::Undo, EditCommand::Undo);
    menuEdit->addSeparator();
    EditCut = editItemNew(menuEdit, "EditCut", tr("Cu&t"), QKeySequence::Cut, EditCommand::Cut);
    EditCopy =
        editItemNew(menuEdit, "EditCopy", tr("&Copy"), QKeySequence::Copy, EditCommand::Copy);
    EditPaste =
        editItemNew(menuEdit, "EditPaste", tr("&Paste"), QKeySequence::Paste, EditCommand::Paste);
    // Clear has no key of its own, so the loop at the end of this method leaves it out of the
    // shortcut items.
    EditClear = editItemNew(menuEdit, "EditClear", tr("Clear"), QKeySequence::UnknownKey,
                            EditCommand::Clear);
    menuEdit->addSeparator();
    EditSelectAll = editItemNew(menuEdit, "EditSelectAll", tr("Select &All"),
                                QKeySequence::SelectAll, EditCommand::SelectAll);
    menuEdit->addSeparator();
    itemCopyGraph = itemNew(menuEdit, "itemCopyGraph", tr("Copy &Graph"), Enable::GraphOn,
                            graphCommand(&wndGraph::windowCopy));
    // Copy itself is the text fields' (and the focused plot's, which copies the graph with it).
    itemCopyGraph->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_shortcutItems.push_back(itemCopyGraph);
    // The solution for lab reports. Their keys clash with none of the program's, of the text
    // fields' or of the common desktops' (M for its MathML, L for LaTeX).
    itemCopySolution = itemNew(menuEdit, "itemCopySolution", tr("Copy &Solution"), Enable::Always,
                               graphCommand(&wndGraph::solutionCopy));
    itemCopySolution->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    itemCopySolutionLatex = itemNew(menuEdit, "itemCopySolutionLatex", tr("Copy Solution as &LaTeX"),
                                    Enable::Always, graphCommand(&wndGraph::solutionLatexCopy));
    itemCopySolutionLatex->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    itemCopyGraphTable = itemNew(menuEdit, "itemCopyGraphTable", tr("Copy Graph as Ta&ble"), Enable::GraphOn,
                                 graphCommand(&wndGraph::graphTableCopy));
    m_shortcutItems.push_back(itemCopySolution);
    m_shortcutItems.push_back(itemCopySolutionLatex);
    // Runs after all edit items exist and have their keys; one added further down would not be
    // refreshed when its shortcut is pressed.
    for (const EditItem& item : m_editItems)
        if (!item.action->shortcuts().isEmpty()) m_shortcutItems.push_back(item.action);
}

void CMenuBarMain::menuViewCreate() {
    menuView = menuNew(nullptr, "menuView", tr("&View"));
    itemBestFit = itemNew(menuView, "itemBestFit", tr("&Best Fit"), Enable::GraphOn,
                          graphCommand(&wndGraph::bestFit));
    menuView->addSeparator();
    menuScroll = menuNew(menuView, "menuScroll", tr("&Scroll"));
    itemUp10 = itemNew(menuScroll, "itemUp10", tr("&Up 10%"), Enable::GraphOn,
                       graphCommand(&wndGraph::scrollUp10));
    itemDown10 = itemNew(menuScroll, "itemDown10", tr("&Down 10%"), Enable::GraphOn,
                         graphCommand(&wndGraph::scrollDown10));
    itemLeft10 = itemNew(menuScroll, "itemLeft10", tr("&Left 10%"), Enable::GraphOn,
                         graphCommand(&wndGraph::scrollLeft10));
    itemRight10 = itemNew(menuScroll, "itemRight10", tr("&Right 10%"), Enable::GraphOn,
                          graphCommand(&wndGraph::scrollRight10));
    itemZoomIn = itemNew(menuView, "itemZoomIn", tr("Zoom &In"), Enable::GraphOn,
                         graphCommand(&wndGraph::zoomIn));
    itemZoomOut = itemNew(menuView, "itemZoomOut", tr("Zoom &Out"), Enable::GraphOn,
                          graphCommand(&wndGraph::zoomOut));
    shortcutsSet(itemZoomIn, QKeySequence::ZoomIn, "Ctrl++");
    // Ctrl++ needs Shift on many keyboards; Ctrl+= is the same key without it.
    const QKeySequence zoomInPlain(Qt::CTRL | Qt::Key_Equal);
    // Some platforms may already list Ctrl+= for zooming in; the test keeps it from being entered
    // twice.
    if (!itemZoomIn->shortcuts().contains(zoomInPlain))
        itemZoomIn->setShortcuts(itemZoomIn->shortcuts() << zoomInPlain);
    shortcutsSet(itemZoomOut, QKeySequence::ZoomOut, "Ctrl+-");
    m_shortcutItems.push_back(itemZoomIn);
    m_shortcutItems.push_back(itemZoomOut);
}

void CMenuBarMain::menuGraphCreate() {
    menuGraph = menuNew(nullptr, "menuGraph", tr("&Graph"));
    // Needs just the paper, not a visible graph: under GraphOn the item would turn itself off on
    // hiding the graph and could not bring it back.
    itemShowGraph = itemNew(menuGraph, "itemShowGraph", tr("Show Grap&h"), Enable::PaperExists,
                            graphCommand(&wndGraph::graphToggle), Check::GraphOn);
    menuGraph->addSeparator();
    itemShowAxes = itemNew(menuGraph, "itemShowAxes", tr("Show &Axes"), Enable::GraphOn,
                           graphCommand(&wndGraph::axesToggle), Check::AxesShown);
    itemShowGrid = itemNew(menuGraph, "itemShowGrid", tr("Show &Grid"), Enable::GraphOn,
                           graphCommand(&wndGraph::gridToggle), Check::GridShown);
    menuGraph->addSeparator();
    // Hearing the graph: no toolbar button, a shortcut each.
    itemListen =
        itemNew(menuGraph, "itemListen", tr("&Listen to Graph"),
                Enable::GraphOn, graphCommand(&wndGraph::graphListen));
    itemListen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    itemTrace = itemNew(menuGraph, "itemTrace", tr("&Trace"),
                        Enable::GraphOn, graphCommand(&wndGraph::traceToggle), Check::Tracing);
    itemTrace->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_shortcutItems.push_back(itemListen);
    m_shortcutItems.push_back(itemTrace);
    menuGraph->addSeparator();
    itemGraphProperties = itemNew(menuGraph, "itemGraphProperties", tr("P&roperties"),
                                  Enable::GraphOn, graphCommand(&wndGraph::dlgGraphPropertiesShow));
}

void CMenuBarMain::menuHelpCreate() {
    // Wraps a method of the application object. The inner function copies the method pointer, so
    // it stays valid after this method returns, and the application is looked up at the time of
    // the click.
    const auto link = [](void (CQVPApp::*open)()) {
        return [open] {
            if (CQVPApp* app = CQVPApp::instance()) (app->*open)();
        };
    };
    menuHelp = menuNew(nullptr, "menuHelp", tr("&Help"));
    itemEmailQV =
        itemNew(menuHelp, "itemEmailQV", tr("&E-mail"), Enable::Always, link(&CQVPApp::urlEmail));
    itemVisitQV = itemNew(menuHelp, "itemVisitQV", tr("&Visit"), Enable::Always,
                          link(&CQVPApp::urlWebsite));
    menuHelp->addSeparator();
    menuProducts = menuNew(menuHelp, "menuProducts", tr("&Products"));
    itemProductKw = itemNew(menuProducts, "itemProductKw", QStringLiteral("&Kwintrel"), Enable::Always,
                            link(&CQVPApp::urlWebsiteKw));
    itemProductQVP = itemNew(menuProducts, "itemProductQVP", QStringLiteral("&Plotweave"), Enable::Always,
                             link(&CQVPApp::urlWebsiteQVP));
    itemWhatIsQVP = itemNew(menuHelp, "itemWhatIsQVP", tr("&What Is Plotweave?"), Enable::Always,
                            link(&CQVPApp::urlWebsiteQVP));
    menuHelp->addSeparator();
    itemCheckForUpdates = itemNew(menuHelp, "itemCheckForUpdates", tr("&Check For Updates"),
                                  Enable::Always, [this] { wndUpdates::showInstance(m_wnd); });
    menuHelp->addSeparator();
    itemAbout = itemNew(menuHelp, "itemAbout", tr("&About Kwintrel"), Enable::Always,
                        [this] { wndAbout::showInstance(m_wnd); });
    itemAbout->setMenuRole(QAction::AboutRole);
}

// The e-mail and visit items name the maker and its site.
void CMenuBarMain::helpCaptionsComplete() {
    QString site = CQVPApp::websiteShortNameGet();
    // A single & in a caption marks the next letter as its access key, and a doubled one shows as
    // a plain &: "A&B" has to be set as "A&&B".
    site.replace(u'&', QStringLiteral("&&"));
    itemEmailQV->setText(tr("&E-mail %1").arg(kMakerName));
    itemVisitQV->setText(tr("&Visit %1").arg(site));
}

// enabling

void CMenuBarMain::itemsEnabledUpdate() {
    // Both halves read the present state and keep none of their own, so an update can be repeated
    // at any time.
    graphItemsUpdate();
    editItemsUpdate();
}

void CMenuBarMain::graphItemsUpdate() {
    const CQVP* qvp = CQVPWnd::qvpGet();
    const bool paper = m_wnd && qvp;
    // A visible graph counts only with paper, and the test order keeps a null window from being
    // asked. Without paper, both GraphOn and PaperExists items are off.
    const bool graphOn = paper && m_wnd->graphVisibleGet();
    for (const ItemRule& rule : m_itemRules) {
        switch (rule.enable) {
        case Enable::Always:
            rule.action->setEnabled(true);
            break;
        case Enable::GraphOn:
            rule.action->setEnabled(graphOn);
            break;
        case Enable::PaperExists:
            rule.action->setEnabled(paper);
            break;
        }
        // Setting a tick sends toggled but not triggered, so it does not run the item's command.
        // Ticks do not depend on enabling: with the graph hidden, Show Axes is off but still shows
        // whether the axes are on.
        switch (rule.check) {
        case Check::None:
            break;
        case Check::GraphOn:
            rule.action->setChecked(graphOn);
            break;
        case Check::AxesShown:
            rule.action->setChecked(qvp && qvp->axesVisibleGet());
            break;
        case Check::GridShown:
            rule.action->setChecked(qvp && qvp->gridVisibleGet());
            break;
        case Check::Tracing:
            rule.action->setChecked(m_wnd && m_wnd->traceOnGet());
            break;
        }
    }
}

void CMenuBarMain::editItemsUpdate() {
    for (const EditItem& item : m_editItems)
        item.action->setEnabled(editCommandAvail(item.command));
}

bool CMenuBarMain::shortcutKeyIs(const QKeyEvent& event) const {
    // Key and modifiers are compared as one, so Ctrl+Shift+C matches Copy Graph and not Copy. The
    // items' shortcuts are read at each press, so keys set after an item joined the list count as
    // well.
    const QKeySequence pressed(event.keyCombination());
    for (const QAction* action : m_shortcutItems)
        for (const QKeySequence& keys : action->shortcuts())
            if (keys == pressed) return true;
    return false;
}

// Edit commands

void CMenuBarMain::fieldFocusChanged(QWidget* old, QWidget* now) {
    const auto menuIs = [this](QWidget* w) { return w == this || qobject_cast<QMenu*>(w); };
    // Remembers the field only on the way in from outside. Going from a field to the bar stores
    // the field; going on from the bar to an open menu keeps it. If nothing had the focus before,
    // null is stored and the edit items turn off.
    if (menuIs(now) && !menuIs(old)) m_fieldBeforeMenu = old;
}

QWidget* CMenuBarMain::fieldFocusGet() const {
    QWidget* w = QApplication::focusWidget();
    // While a menu has the focus, the commands still mean the field the user came from.
    if (w == this || qobject_cast<QMenu*>(w)) w = m_fieldBeforeMenu;
    return textFieldOf(w);
}

bool CMenuBarMain::editCommandAvail(EditCommand command) const {
    // Without a text field this is null, all three casts fail and every command is unavailable.
    QWidget* field = fieldFocusGet();
    if (auto* e = qobject_cast<QLineEdit*>(field)) return lineEditAvail(*e, command);
    if (auto* t = qobject_cast<QTextEdit*>(field)) return textEditAvail(*t, command);
    if (auto* t = qobject_cast<QPlainTextEdit*>(field)) return textEditAvail(*t, command);
    return false;
}

void CMenuBarMain::editCommandRun(EditCommand command) {
    // Asked again at the moment of running, since the item's state may date from an earlier focus,
    // selection or clipboard.
    if (!editCommandAvail(command)) return;
    QWidget* field = fieldFocusGet();
    if (auto* e = qobject_cast<QLineEdit*>(field))
        lineEditRun(*e, command);
    else if (auto* t = qobject_cast<QTextEdit*>(field))
        textEditRun(*t, command);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(field))
        textEditRun(*t, command);
}

void CMenuBarMain::quitRun() {
    // Every window's own close sequence runs first; the main window's also closes its dialogs.
    QApplication::closeAllWindows();
    // Ends the event loop even where closing the last window does not do so by itself.
    QCoreApplication::quit();
}
