#pragma once

#include <QAccessible>
#include <QList>
#include <QRgb>
#include <QString>

class QMetaObject;
class QWidget;
class QComboBox;
class QMenuBar;

namespace kw {

// What screen readers are told about widgets that Qt cannot describe by itself.
//
// A window class made from a plain QWidget is shown to them as a filler, and a widget that paints
// its own content as an unnamed one; registering the class gives every widget of it the role
// below. A widget of such a class that also implements CAccessibleText has its description read
// from it each time a screen reader asks, so the text can be made when it is wanted rather than
// on every change.
void accessibleRoleRegister(const QMetaObject& cls, QAccessible::Role role);

// Puts these interfaces, and those of pop-up menus and radio buttons below, ahead of the
// toolkit's own for the same classes. Once the application object exists, before windows are
// made; later calls do nothing.
void accessibleInterfacesFirst();

// Says text through the screen reader now, without moving the keyboard focus: for what changes
// away from the focused control (a result, the plot's ranges, the item a closed pop-up moved to).
// The text goes to a notification in a status area of near's window, which screen readers speak
// as it appears, without a role word; the same text said again is spoken again. An empty text
// or a null widget says nothing.
void accessibleAnnounce(QWidget* near, const QString& text);

// Makes a pop-up menu speak as a person needs it: on focus its label and the item it shows, and
// the new item each time the arrow keys move it while it is closed. Registers, once, the
// interface all pop-up menus are told through (their shown item as read-only text).
void accessibleComboBoxFollow(QComboBox* combo);

// While one lives, no change is told to screen readers: for building a window before it is shown,
// where every name and description set would otherwise reach the reader, which works through
// them all before it speaks the window. The reader learns the window as it appears.
class CAccessibleQuiet {
public:
    CAccessibleQuiet();
    ~CAccessibleQuiet();
    CAccessibleQuiet(const CAccessibleQuiet&) = delete;
    CAccessibleQuiet& operator=(const CAccessibleQuiet&) = delete;
};

// Tab and Shift+Tab go through chain in its order, from any of its widgets to the next (or
// previous) one that can take the focus, as if each were its own stop: radio buttons of one group
// included, which the toolkit otherwise passes over unless checked. Past either end the
// toolkit's own order goes on. The chain stays in force while its widgets live.
void tabChainSet(const QList<QWidget*>& chain);

// A colour as a person names it, for screen readers: "blue", "dark green", "light grey", "black".
// Said before the code ("blue, #4080FF") so that the code is not all one hears.
QString colorSpokenName(QRgb clr);

// Escape from a menu opened from bar (its mnemonic or a click) returns the focus to where it was,
// rather than leaving the bar itself highlighted with the keyboard, a place only Tab or another
// Escape leaves and where a screen reader hears only the menu's title.
void menuBarEscapeReturns(QMenuBar* bar);

class CAccessibleText {
public:
    virtual ~CAccessibleText() = default;
    // The description as of now; an empty text leaves the widget's own accessibleDescription.
    virtual QString accessibleDescriptionGet() const = 0;
};

} // namespace kw
