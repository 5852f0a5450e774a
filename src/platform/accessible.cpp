#include "platform/accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace kw {

namespace {

QHash<QString, QAccessible::Role>& roles() {
    static QHash<QString, QAccessible::Role> table;
    return table;
}

// The characters [start, end) of a text as a screen reader asks for them: the range cut to the
// text, an end below 0 meaning its end.
QString textSlice(const QString& all, int start, int end) {
    start = qBound(0, start, int(all.size()));
    end = end < 0 ? int(all.size()) : qBound(start, end, int(all.size()));
    return all.mid(start, end - start);
}

class CAccessibleWidget : public QAccessibleWidget {
public:
    CAccessibleWidget(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            if (const auto* source = dynamic_cast<const CAccessibleText*>(widget())) {
                QString text = source->accessibleDescriptionGet();
                if (!text.isEmpty()) return text;
            }
        return QAccessibleWidget::text(t);
    }
};

// A pop-up menu as screen readers are told of it: its name (the shown item unless it has one of its
// own), its label through the buddy relation, and the shown item as read-only text, which is
// where a reader looks for the value of a pop-up that shows no list of its own. The list of items
// is its own window while it is open.
class CAccessibleComboBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CAccessibleComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && combo()->accessibleName().isEmpty()) return combo()->currentText();
        if (t == QAccessible::Value) return combo()->currentText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view() && combo()->view()->isVisible();
        s.readOnly = !combo()->isEditable();
        return s;
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }
    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction()) {
            if (combo()->view() && combo()->view()->isVisible())
                combo()->hidePopup();
            else
                combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // read-only text: the shown item
    QString shown() const { return combo()->currentText(); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return textSlice(shown(), start, end); }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }
};

// A widget's own painted text as read-only text (CAccessibleReading).
class CAccessibleReadingText : public CAccessibleWidget, public QAccessibleTextInterface {
public:
    CAccessibleReadingText(QWidget* w, QAccessible::Role role) : CAccessibleWidget(w, role) {}

    const CAccessibleReading* reading() const { return dynamic_cast<const CAccessibleReading*>(widget()); }
    QString all() const { return reading() ? reading()->accessibleReadingGet() : QString(); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return CAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = CAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.multiLine = all().contains(QLatin1Char('\n'));
        s.selectableText = true;
        return s;
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return reading() ? reading()->accessibleCaretGet() : 0; }
    void setCursorPosition(int position) override {
        auto* r = dynamic_cast<CAccessibleReading*>(widget());
        if (r) r->accessibleCaretSet(qBound(0, position, int(all().size())));
    }
    QString text(QAccessible::Text t) const override { return CAccessibleWidget::text(t); }
    QString text(int start, int end) const override { return textSlice(all(), start, end); }
    int characterCount() const override { return int(all().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        Q_UNUSED(offset);
        return {};
    }
};

// A radio button whose name is its row's label says that name once: the label's relation to it,
// which makes a screen reader say the label as a group's title first, is left out.
class CAccessibleRadioButton : public QAccessibleWidget {
public:
    explicit CAccessibleRadioButton(QRadioButton* rb) : QAccessibleWidget(rb, QAccessible::RadioButton) {}

    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto all = QAccessibleWidget::relations(match);
        if (button()->accessibleName().isEmpty()) return all;
        all.removeIf([](const auto& r) { return r.second & QAccessible::Label; });
        return all;
    }
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction() << toggleAction();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() || name == toggleAction()) {
            button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The status area of a window that holds its announcements: a point in the top-left corner that
// paints nothing, takes no focus and lets the mouse through.
class CAnnouncementArea : public QWidget {
    Q_OBJECT
public:
    explicit CAnnouncementArea(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("kwAnnouncementArea"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
    }
};

// The announcement itself: its name is the text; it is spoken when it is shown.
class CAnnouncement : public QWidget {
    Q_OBJECT
public:
    explicit CAnnouncement(QWidget* area) : QWidget(area) {
        setObjectName(QStringLiteral("kwAnnouncement"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        hide();
    }
};

// A screen reader reads an announcement's text when it comes to the event, which may be after the
// next announcement: each of a few notifications in turn keeps its text until its turn comes again.
constexpr int kAnnouncements = 4;

CAnnouncement* announcementGet(QWidget* window) {
    auto* area = window->findChild<CAnnouncementArea*>(QString(), Qt::FindDirectChildrenOnly);
    if (!area) {
        accessibleRoleRegister(CAnnouncementArea::staticMetaObject, QAccessible::StatusBar);
        accessibleRoleRegister(CAnnouncement::staticMetaObject, QAccessible::Notification);
        area = new CAnnouncementArea(window);
        for (int i = 0; i < kAnnouncements; ++i)
            new CAnnouncement(area);
        area->lower();
        area->show();
    }
    const auto notes = area->findChildren<CAnnouncement*>(QString(), Qt::FindDirectChildrenOnly);
    if (notes.isEmpty()) return nullptr;
    const int turn = area->property("kwTurn").toInt();
    area->setProperty("kwTurn", (turn + 1) % int(notes.size()));
    return notes[turn % notes.size()];
}

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("QComboBox") && roles().contains(className))
        return new CAccessibleComboBox(static_cast<QComboBox*>(object));
    if (className == QLatin1String("QRadioButton") && roles().contains(className))
        return new CAccessibleRadioButton(static_cast<QRadioButton*>(object));
    const auto found = roles().constFind(className);
    if (found == roles().constEnd() || !object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (dynamic_cast<CAccessibleReading*>(w)) return new CAccessibleReadingText(w, found.value());
    return new CAccessibleWidget(w, found.value());
}

// Moves the focus along a chain on Tab and Shift+Tab (see tabChainSet). One filter per chain,
// owned by the chain's first widget.
class CTabChain : public QObject {
public:
    CTabChain(const QList<QWidget*>& chain, QObject* owner) : QObject(owner) {
        for (QWidget* w : chain)
            m_chain.append(w);
        for (QWidget* w : chain)
            w->installEventFilter(this);
    }

    // Puts w right behind `after`, taking it out of where it stood; false when after is not here.
    bool insert(QWidget* after, QWidget* w) {
        if (!m_chain.contains(after)) return false;
        if (const qsizetype was = m_chain.indexOf(w); was >= 0)
            m_chain.removeAt(was);
        else
            w->installEventFilter(this);
        m_chain.insert(m_chain.indexOf(after) + 1, w);
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool back = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if ((key->key() != Qt::Key_Tab && !back) ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        qsizetype i = -1;
        for (qsizetype k = 0; k < m_chain.size(); ++k)
            if (m_chain[k] == watched) i = k;
        if (i < 0) return false;
        for (i += back ? -1 : 1; i >= 0 && i < m_chain.size(); i += back ? -1 : 1) {
            QWidget* w = m_chain[i];
            // A group's radio buttons lose their Tab focus while another is checked: any focus
            // but none makes a stop here.
            if (w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
                w->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
                return true;
            }
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_chain;
};

bool s_bReaderAssumed = false;

// Keys a screen reader held back, as they come back from it (see readerKeysFollow). The toolkit
// posts them again, no longer spontaneous; a key straight from the window system is left alone.
class CReaderKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Hide) {
            // A menu opened while an Alt press is still held back: the press comes after it.
            if (type == QEvent::Show && m_nAltHeld > 0 && qobject_cast<QMenu*>(watched))
                m_bMenuAfterAlt = true;
            return false;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        if (!QAccessible::isActive() && !s_bReaderAssumed) {
            m_nAltHeld = 0;
            m_bMenuAfterAlt = false;
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool alt = key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta;
        // Each key reaches its window first, then the widget the window passes it to: counted
        // once, at the window.
        const bool atWindow = watched->isWindowType();
        if (event->spontaneous()) {
            // The window system's press: the toolkit tries it as a shortcut now and holds the
            // key itself back for the reader.
            if (alt && atWindow && type == QEvent::ShortcutOverride) ++m_nAltHeld;
            return false;
        }
        if (alt && atWindow && type == QEvent::KeyPress && m_nAltHeld > 0) {
            --m_nAltHeld;
            const bool drop = m_bMenuAfterAlt;
            if (m_nAltHeld == 0) m_bMenuAfterAlt = false;
            return drop;
        }
        return type != QEvent::ShortcutOverride && readerKeypadKeyIs(key->key(), key->modifiers());
    }

private:
    int m_nAltHeld = 0;           // Alt presses the reader holds back
    bool m_bMenuAfterAlt = false; // a menu opened while one was held back
};

// Pop-up menus are told through CAccessibleComboBox from the start: an interface, once made for a
// widget, stays with it.
void controlsRegister() {
    accessibleRoleRegister(QComboBox::staticMetaObject, QAccessible::ComboBox);
    accessibleRoleRegister(QRadioButton::staticMetaObject, QAccessible::RadioButton);
}
Q_CONSTRUCTOR_FUNCTION(controlsRegister)

// The update handler in place before the innermost CAccessibleQuiet, and the nesting depth.
QAccessible::UpdateHandler s_handlerBeforeQuiet = nullptr;
int s_quietDepth = 0;
void updateDrop(QAccessibleEvent*) {}

} // namespace

void accessibleAnnounce(QWidget* near, const QString& text) {
    if (!near || text.isEmpty()) return;
    CAnnouncement* note = announcementGet(near->window());
    if (!note) return;
    // Shown again from hidden, so a repeated text is spoken again.
    note->hide();
    note->setAccessibleName(text);
    note->show();
}

void accessibleComboBoxFollow(QComboBox* combo) {
    if (!combo) return;
    accessibleInterfacesFirst();
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo](int index) {
        // Only a move the user made on the closed pop-up: an open list speaks its own items, and
        // a pop-up filled or set by the program while the user is elsewhere stays quiet.
        if (index < 0 || !combo->hasFocus() || (combo->view() && combo->view()->isVisible())) return;
        accessibleAnnounce(combo, combo->currentText());
    });
}

void accessibleInterfacesFirst() {
    static bool first = false;
    if (first || !QCoreApplication::instance()) return;
    first = true;
    // The application object installs the toolkit's own factory after ours; the last installed
    // is asked first.
    QAccessible::removeFactory(factory);
    QAccessible::installFactory(factory);
}

CAccessibleQuiet::CAccessibleQuiet() {
    if (s_quietDepth++ == 0) s_handlerBeforeQuiet = QAccessible::installUpdateHandler(updateDrop);
}

CAccessibleQuiet::~CAccessibleQuiet() {
    if (--s_quietDepth == 0) QAccessible::installUpdateHandler(s_handlerBeforeQuiet);
}

void tabChainSet(const QList<QWidget*>& chain) {
    if (chain.size() < 2 || !chain.first()) return;
    new CTabChain(chain, chain.first());
}

void tabChainInsert(QWidget* after, QWidget* w) {
    QWidget* parent = after && w ? after->parentWidget() : nullptr;
    if (!parent) return;
    for (QObject* o : parent->findChildren<QObject*>())
        if (auto* chain = dynamic_cast<CTabChain*>(o); chain && chain->insert(after, w)) return;
}

QString colorSpokenName(QRgb clr) {
    const auto spoken = [](const char* text) { return QCoreApplication::translate("Colour", text); };
    const QColor c = QColor::fromRgb(clr & 0xFFFFFF);
    const double light = c.lightnessF();
    const double sat = c.hslSaturationF();
    const int hue = c.hslHue();
    if (light < 0.1) return spoken(QT_TRANSLATE_NOOP("Colour", "black"));
    if (light > 0.95) return spoken(QT_TRANSLATE_NOOP("Colour", "white"));
    QString name;
    if (hue < 0 || sat < 0.15) {
        name = spoken(QT_TRANSLATE_NOOP("Colour", "grey"));
    } else {
        static const struct {
            int below;
            const char* name;
        } hues[] = {{15, QT_TRANSLATE_NOOP("Colour", "red")},     {40, QT_TRANSLATE_NOOP("Colour", "orange")},
                    {68, QT_TRANSLATE_NOOP("Colour", "yellow")},  {160, QT_TRANSLATE_NOOP("Colour", "green")},
                    {195, QT_TRANSLATE_NOOP("Colour", "cyan")},   {255, QT_TRANSLATE_NOOP("Colour", "blue")},
                    {290, QT_TRANSLATE_NOOP("Colour", "purple")}, {335, QT_TRANSLATE_NOOP("Colour", "pink")},
                    {361, QT_TRANSLATE_NOOP("Colour", "red")}};
        const auto* h =
            std::find_if(std::begin(hues), std::end(hues), [hue](const auto& e) { return hue < e.below; });
        // Dark orange is what people call brown.
        if (h->below == 40 && light < 0.4) return spoken(QT_TRANSLATE_NOOP("Colour", "brown"));
        name = spoken(h->name);
    }
    //: %1 is a colour's name ("dark blue")
    if (light < 0.3) return QCoreApplication::translate("Colour", "dark %1").arg(name);
    //: %1 is a colour's name ("light blue")
    if (light > 0.75) return QCoreApplication::translate("Colour", "light %1").arg(name);
    return name;
}

void menuBarEscapeReturns(QMenuBar* bar) {
    if (!bar) return;
    const auto follow = [bar](QMenu* menu) {
        QObject::connect(menu, &QMenu::aboutToHide, bar, [bar] {
            // After the menu is gone: when no other of the bar's menus took its place (Left and
            // Right move between them) and the bar kept the keyboard, it lets go as on Escape.
            QTimer::singleShot(0, bar, [bar] {
                for (QAction* a : bar->actions())
                    if (a->menu() && a->menu()->isVisible()) return;
                if (!bar->hasFocus()) return;
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(bar, &escape);
            });
        });
    };
    for (QAction* a : bar->actions())
        if (a->menu()) follow(a->menu());
}

bool readerKeypadKeyIs(int key, Qt::KeyboardModifiers modifiers) {
    if (!(modifiers & Qt::KeypadModifier)) return false;
    // Digits and the decimal point (Num Lock on) are for typing numbers.
    return !(key >= Qt::Key_0 && key <= Qt::Key_9) && key != Qt::Key_Period && key != Qt::Key_Comma;
}

void readerKeysFollow() {
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) return;
    installed = true;
    QCoreApplication::instance()->installEventFilter(new CReaderKeys(QCoreApplication::instance()));
}

void readerListeningAssume(bool assume) {
    s_bReaderAssumed = assume;
}

int readingCaretMoved(const QString& text, int caret, int key, Qt::KeyboardModifiers modifiers) {
    const int n = int(text.size());
    caret = qBound(0, caret, n);
    // The start of the line holding offset at (QString counts a negative offset from the end).
    const auto startOf = [&](int at) {
        return at <= 0 ? 0 : int(text.lastIndexOf(QLatin1Char('\n'), at - 1)) + 1;
    };
    const int lineStart = startOf(caret);
    const auto lineEnd = [&](int from) {
        const int nl = int(text.indexOf(QLatin1Char('\n'), from));
        return nl < 0 ? n : nl;
    };
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Left:
        return std::max(0, caret - 1);
    case Qt::Key_Right:
        return std::min(n, caret + 1);
    case Qt::Key_Home:
        return ctrl ? 0 : lineStart;
    case Qt::Key_End:
        return ctrl ? n : lineEnd(caret);
    case Qt::Key_Up: {
        if (lineStart == 0) return caret;
        const int prevStart = startOf(lineStart - 1);
        return std::min(prevStart + (caret - lineStart), lineStart - 1);
    }
    case Qt::Key_Down: {
        const int end = lineEnd(caret);
        if (end >= n) return caret;
        return std::min(end + 1 + (caret - lineStart), lineEnd(end + 1));
    }
    default:
        return -1;
    }
}

bool readingKeyPress(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
    auto* reading = dynamic_cast<CAccessibleReading*>(widget);
    if (!reading) return false;
    const int caret =
        readingCaretMoved(reading->accessibleReadingGet(), reading->accessibleCaretGet(), key, modifiers);
    if (caret < 0) return false;
    reading->accessibleCaretSet(caret);
    // Told even when the caret stays (the first or last line): the reader says where it is.
    QAccessibleTextCursorEvent moved(widget, caret);
    QAccessible::updateAccessibility(&moved);
    return true;
}

void accessibleRoleRegister(const QMetaObject& cls, QAccessible::Role role) {
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
    roles().insert(QString::fromLatin1(cls.className()), role);
}

} // namespace kw

#include "accessible.moc"
