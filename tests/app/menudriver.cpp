/*
 * Drives menus with simulated mouse clicks: the chain of menus above an item comes from QObject
 * parents, each menu in it is clicked and waited for from the bar down, and the item is clicked
 * last. Modal dialogs are handled by a polling timer, which keeps firing while a dialog runs its
 * own event loop inside such a click.
 */
#include "menudriver.h"

#include "app/menubar.h"
#include "ui/main/wndgraph.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>

QAction* itemFind(const CMenuBarMain* bar, const QString& name) {
    if (auto* menu = bar->findChild<QMenu*>(name)) return menu->menuAction();
    return bar->findChild<QAction*>(name);
}

QList<QMenu*> menuPath(QAction* item) {
    QList<QMenu*> path;
    // The walk stops at the first parent that is not a menu, so an item held by something else
    // gives an empty path, which itemChoose() refuses.
    for (auto* menu = qobject_cast<QMenu*>(item->parent()); menu; menu = qobject_cast<QMenu*>(menu->parent()))
        path.prepend(menu);
    return path;
}

void popupsClose() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

bool menuOpen(CMenuBarMain* bar, QMenu* menu, int timeoutMs) {
    const QList<QMenu*> path = menuPath(menu->menuAction());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(path.first()->menuAction()).center());
    if (!QTest::qWaitFor([&] { return path.first()->isVisible(); }, timeoutMs)) return false;
    for (int i = 1; i < path.size(); ++i) {
        QMenu* parent = path[i - 1];
        QTest::mouseClick(parent, Qt::LeftButton, {}, parent->actionGeometry(path[i]->menuAction()).center());
        if (!QTest::qWaitFor([&] { return path[i]->isVisible(); }, timeoutMs)) return false;
    }
    return true;
}

bool itemChoose(CMenuBarMain* bar, QAction* item, int timeoutMs) {
    const QList<QMenu*> path = menuPath(item);
    if (path.isEmpty() || !menuOpen(bar, path.last(), timeoutMs)) return false;
    // Read before the click, since the command itself may change it; clicking a disabled item
    // triggers nothing.
    const bool enabled = item->isEnabled();
    QTest::mouseClick(path.last(), Qt::LeftButton, {}, path.last()->actionGeometry(item).center());
    popupsClose();
    return enabled;
}

ModalWatch::ModalWatch(std::function<void(QDialog*)> close) : m_close(std::move(close)) {
    m_timer.callOnTimeout([this] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++m_nSeen;
            // A closer has to end the dialog: one still up 20 ms later is handed over and counted
            // again.
            if (m_close)
                m_close(dialog);
            else
                dialog->reject();
        }
    });
    m_timer.start(20);
}

bool windowsCloseAll() {
    popupsClose();
    if (wndGraph* wnd = wndGraph::instanceGet(false)) wnd->close();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    QTest::qWait(1); // closed windows delete themselves
    return !wndGraph::instanceGet(false);
}
