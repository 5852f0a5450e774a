#pragma once

// Driving the main window's menu bar as a user does, for the tests of this folder: menus opened
// by clicking their titles, items chosen by clicking them, modal dialogs closed as they come up.

#include <QList>
#include <QString>
#include <QTimer>

#include <functional>

class CMenuBarMain;
class QAction;
class QDialog;
class QMenu;

// The menu or item of that name, as the action that stands for it in its parent.
QAction* itemFind(const CMenuBarMain* bar, const QString& name);
// The menus from the bar down to the one holding the item (a submenu's own action is held by
// the submenu itself).
QList<QMenu*> menuPath(QAction* item);
void popupsClose();
// Closes what a test left open (pop-ups, the main window, every other window) and lets the
// windows delete themselves; true when the main window is gone.
bool windowsCloseAll();
// Opens a menu of the bar by clicking its title (and its submenus by clicking their items);
// false when one of them did not open within timeoutMs.
bool menuOpen(CMenuBarMain* bar, QMenu* menu, int timeoutMs = 5000);
// Chooses an item as a user does: opens its menus and clicks it. False when it cannot be chosen.
bool itemChoose(CMenuBarMain* bar, QAction* item, int timeoutMs = 5000);

// Closes each modal dialog that comes up (rejecting it, unless the closer given does otherwise)
// and counts them.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QDialog*)> close = {});
    int seenGet() const { return m_nSeen; }

private:
    QTimer m_timer;
    std::function<void(QDialog*)> m_close;
    int m_nSeen = 0;
};
