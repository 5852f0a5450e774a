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
// Puts w into the chain that holds `after`, right behind it (taking it out of where it stood):
// a control that moves from row to row keeps its place in the rows' order. Nothing happens when
// no chain among after's siblings holds it.
void tabChainInsert(QWidget* after, QWidget* w);

// A colour as a person names it, for screen readers: "blue", "dark green", "light grey", "black".
// Said before the code ("blue, #4080FF") so that the code is not all one hears.
QString colorSpokenName(QRgb clr);

// Escape from a menu opened from bar (its mnemonic or a click) returns the focus to where it was,
// rather than leaving the bar itself highlighted with the keyboard, a place only Tab or another
// Escape leaves and where a screen reader hears only the menu's title.
void menuBarEscapeReturns(QMenuBar* bar);

// While a screen reader listens, the toolkit holds each key back until the reader has said
// whether it takes the key, then passes it on (and when the reader answers late, passes it on
// anyway). Installed once on the application, this keeps two such keys from doing harm:
// - the keypad's keys other than its digits are the reader's own (reading the screen line by
//   line and word by word, its commands); passed on, an arrow of the keypad would move a pop-up
//   to another topic under the reader's review. They never reach the controls.
// - a mnemonic (Alt+G) opens its menu at once, but the Alt key pressed before it comes back
//   after the menu is open, and would close it again. It is dropped.
void readerKeysFollow();
// The filter above acts while the toolkit's accessibility layer is active; tests, on a platform
// without that layer, have it act as if a screen reader listened.
void readerListeningAssume(bool assume);
// Whether the key (with its modifiers) is one of those keypad keys.
bool readerKeypadKeyIs(int key, Qt::KeyboardModifiers modifiers);

class CAccessibleText {
public:
    virtual ~CAccessibleText() = default;
    // The description as of now; an empty text leaves the widget's own accessibleDescription.
    virtual QString accessibleDescriptionGet() const = 0;
};

// A widget that paints a text of its own (lines that scroll, a picture of words) and shows it to
// screen readers as read-only text: registered with accessibleRoleRegister (EditableText or
// StaticText), it is told as text with a caret that readers follow, reading the line or the
// character the caret moves to.
class CAccessibleReading {
public:
    virtual ~CAccessibleReading() = default;
    // The whole text, lines separated by '\n'.
    virtual QString accessibleReadingGet() const = 0;
    // The caret, an offset into the text.
    virtual int accessibleCaretGet() const = 0;
    virtual void accessibleCaretSet(int caret) = 0;
};

// Where the caret goes in text on a key a reader of text uses: Left and Right a character, Up and
// Down a line (keeping the column where the line is long enough), Home and End the line's ends,
// Ctrl+Home and Ctrl+End the text's. -1 when the key is not one of these.
int readingCaretMoved(const QString& text, int caret, int key, Qt::KeyboardModifiers modifiers);

// Moves the caret of reading (a widget) by the key and tells screen readers where it went; false
// when the key is not a caret key. For the widget's keyPressEvent.
bool readingKeyPress(QWidget* reading, int key, Qt::KeyboardModifiers modifiers);

} // namespace kw
