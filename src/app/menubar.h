#pragma once

#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class wndGraph;

// The main window's menu bar, "menuBarMain": File, Edit, View, Graph and Help. Every menu and
// item has an objectName equal to its member's name, so tests and screen readers find it.
//
// The graph commands go to the main window; the Edit items work on the focused text field; the
// Help items open their addresses through the application object. Which items can be chosen is
// recomputed (itemsEnabledUpdate) whenever the graph's state changes, just before a menu opens
// and before a shortcut is matched, so a shortcut, the open menu and a screen reader's view of
// the closed one follow the same rules.
class CMenuBarMain : public QMenuBar {
    Q_OBJECT
public:
    explicit CMenuBarMain(wndGraph* wnd);

    // Gives the window its menu bar (once) and keeps the window's content size: the menu bar
    // comes on top of the content, never out of it.
    static CMenuBarMain* install(wndGraph& wnd);

    // The enabling step: enabled and check-mark states from the graph and the focused field.
    void itemsEnabledUpdate();

    // The text field the Edit items work on: the focused one, or the one that had the focus
    // when the menus were entered with the keyboard. Null when no text field has it.
    QWidget* fieldFocusGet() const;

    // The standard Edit commands, on the focused field.
    enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };
    bool editCommandAvail(EditCommand command) const;
    void editCommandRun(EditCommand command);

    // menus
    QMenu* menuFile = nullptr;
    QMenu* menuExport = nullptr;
    QMenu* menuEdit = nullptr;
    QMenu* menuView = nullptr;
    QMenu* menuScroll = nullptr;
    QMenu* menuGraph = nullptr;
    QMenu* menuHelp = nullptr;
    QMenu* menuProducts = nullptr;

    // File
    QAction* itemExportGraph = nullptr;
    QAction* itemExportGraphTable = nullptr;
    QAction* itemPageSetup = nullptr;
    QAction* itemPrintGraph = nullptr;
    QAction* FileQuit = nullptr;
    // Edit
    QAction* EditUndo = nullptr;
    QAction* EditCut = nullptr;
    QAction* EditCopy = nullptr;
    QAction* EditPaste = nullptr;
    QAction* EditClear = nullptr;
    QAction* EditSelectAll = nullptr;
    QAction* itemCopyGraph = nullptr;
    QAction* itemCopySolution = nullptr;
    QAction* itemCopySolutionLatex = nullptr;
    QAction* itemCopyGraphTable = nullptr;
    // View
    QAction* itemBestFit = nullptr;
    QAction* itemUp10 = nullptr;
    QAction* itemDown10 = nullptr;
    QAction* itemLeft10 = nullptr;
    QAction* itemRight10 = nullptr;
    QAction* itemZoomIn = nullptr;
    QAction* itemZoomOut = nullptr;
    // Graph
    QAction* itemShowGraph = nullptr;
    QAction* itemShowAxes = nullptr;
    QAction* itemShowGrid = nullptr;
    QAction* itemListen = nullptr;
    QAction* itemTrace = nullptr;
    QAction* itemGraphProperties = nullptr;
    // Help
    QAction* itemEmailQV = nullptr;
    QAction* itemVisitQV = nullptr;
    QAction* itemProductKw = nullptr;
    QAction* itemProductQVP = nullptr;
    QAction* itemWhatIsQVP = nullptr;
    QAction* itemCheckForUpdates = nullptr;
    QAction* itemAbout = nullptr;

private:
    // When an item can be chosen, and when it carries its check mark.
    enum class Enable { Always, GraphOn, PaperExists };
    enum class Check { None, GraphOn, AxesShown, GridShown, Tracing };
    struct ItemRule {
        QAction* action;
        Enable enable;
        Check check;
    };
    struct EditItem {
        QAction* action;
        EditCommand command;
    };

    QMenu* menuNew(QMenu* parent, const char* name, const QString& caption);
    QAction* itemNew(QMenu* menu, const char* name, const QString& caption, Enable enable,
                     std::function<void()> run, Check check = Check::None);
    QAction* editItemNew(QMenu* menu, const char* name, const QString& caption, QKeySequence::StandardKey key,
                         EditCommand command);
    std::function<void()> graphCommand(void (wndGraph::*command)());
    void menuFileCreate();
    void menuEditCreate();
    void menuViewCreate();
    void menuGraphCreate();
    void menuHelpCreate();
    void helpCaptionsComplete();
    void graphItemsUpdate();
    void editItemsUpdate();
    void fieldFocusChanged(QWidget* old, QWidget* now);
    // A key press that one of the items' shortcuts may take.
    bool shortcutKeyIs(const QKeyEvent& event) const;
    static void quitRun();

    QPointer<wndGraph> m_wnd;
    std::vector<ItemRule> m_itemRules;
    std::vector<EditItem> m_editItems;
    std::vector<QAction*> m_shortcutItems;
    // The field that had the focus before the menu bar or a menu took it.
    QPointer<QWidget> m_fieldBeforeMenu;
};

// Start-up's main window: made on first use with its menu bar, and shown.
wndGraph* mainWindowOpen();
// What opening the main window can have ready beforehand without opening it: the toolkit's
// first-use costs of its controls and of a menu bar (on X11 the first menu bar asks the session
// bus whether the desktop shows menus itself).
void mainWindowWarmUp();
