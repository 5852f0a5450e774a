/*
 * Checks the caret arithmetic for reading text by keys, the rule for which keypad keys are left to
 * a screen reader, and the effect of that rule on live controls. The first two are table-driven: a
 * slot ending in _data fills rows, and the slot of the same name runs once for each row on a
 * function that takes plain numbers. The last test sends real key events to widgets and switches
 * the assumed reader state on and off. That state outlives the test's own objects, so it has to be
 * put back before the test ends.
 */
#include "platform/accessible.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

// QTest calls the private slots in the order of their declaration. A table slot and its test are
// tied together by name alone, so both have to be renamed together.
class TestAccessible : public QObject {
    Q_OBJECT
private slots:
    // The caret a reader of text moves with the keys, over lines of unequal length and empty ones.
    void readingCaretMoved_data() {
        // Keys and modifiers travel as int, so that the table needs no metatype for the Qt enums;
        // the test turns the modifiers back into flags.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expected");
        // The text has 22 characters, and a caret may stand at 0 to 22. A line's end is the place
        // of its line break, so "an" runs from 9 to 11 and the empty line has the single place 12.
        const QString t = QStringLiteral("Kwintrel\nan\n\nVersion 1"); // lines start at 0, 9, 12, 13
        const int ctrl = int(Qt::ControlModifier);
        // The column is the caret less its line's start: 1 - 0 = 1, and 9 + 1 = 10 on the next
        // line. From 7 the column would lead to 16, so the next row expects the shorter line's
        // end, 11.
        QTest::newRow("Down keeps the column") << t << 1 << int(Qt::Key_Down) << 0 << 10;
        QTest::newRow("Down onto a shorter line: its end") << t << 7 << int(Qt::Key_Down) << 0 << 11;
        QTest::newRow("Down onto an empty line") << t << 10 << int(Qt::Key_Down) << 0 << 12;
        QTest::newRow("Down from an empty line") << t << 12 << int(Qt::Key_Down) << 0 << 13;
        QTest::newRow("Down on the last line stays") << t << 15 << int(Qt::Key_Down) << 0 << 15;
        // The caret at 14 is in column 1, which the empty line does not have, so it lands on 12.
        // From 11, column 2 of the second line, it goes to 2 in the first.
        QTest::newRow("Up onto an empty line") << t << 14 << int(Qt::Key_Up) << 0 << 12;
        QTest::newRow("Up from the second line") << t << 11 << int(Qt::Key_Up) << 0 << 2;
        QTest::newRow("Up on the first line stays") << t << 3 << int(Qt::Key_Up) << 0 << 3;
        QTest::newRow("Left at the start stays") << t << 0 << int(Qt::Key_Left) << 0 << 0;
        QTest::newRow("Right at the end stays")
            << t << int(t.size()) << int(Qt::Key_Right) << 0 << int(t.size());
        QTest::newRow("Right over a line's end") << t << 8 << int(Qt::Key_Right) << 0 << 9;
        QTest::newRow("Home: the line's start") << t << 11 << int(Qt::Key_Home) << 0 << 9;
        QTest::newRow("End: the line's end") << t << 9 << int(Qt::Key_End) << 0 << 11;
        QTest::newRow("End on the last line") << t << 13 << int(Qt::Key_End) << 0 << int(t.size());
        QTest::newRow("Ctrl+Home") << t << 14 << int(Qt::Key_Home) << ctrl << 0;
        QTest::newRow("Ctrl+End") << t << 1 << int(Qt::Key_End) << ctrl << int(t.size());
        // The caret is brought into the text before the key is applied: 99 becomes 22, and Left
        // makes it 21. In the same way -5 becomes 0 in the next row, and Up leaves it there.
        QTest::newRow("a caret past the end is taken in")
            << t << 99 << int(Qt::Key_Left) << 0 << int(t.size() - 1);
        QTest::newRow("a negative caret is taken in") << t << -5 << int(Qt::Key_Up) << 0 << 0;
        QTest::newRow("empty text") << QString() << 0 << int(Qt::Key_Down) << 0 << 0;
        // The result -1 says that the key is not one for the caret, which a caller can tell from a
        // caret that stayed where it was, as that gives a place of 0 or more.
        QTest::newRow("not a caret key") << t << 3 << int(Qt::Key_A) << 0 << -1;
        QTest::newRow("Tab is not one either") << t << 3 << int(Qt::Key_Tab) << 0 << -1;
    }
    void readingCaretMoved() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, expected);
        QCOMPARE(kw::readingCaretMoved(text, caret, key, Qt::KeyboardModifiers(modifiers)), expected);
    }

    // The keypad's keys a screen reader keeps: everything but the digits and the decimal point.
    void readerKeypadKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("reserved");
        const int kp = int(Qt::KeypadModifier);
        QTest::newRow("keypad Up (Num Lock off)") << int(Qt::Key_Up) << kp << true;
        QTest::newRow("keypad Page Up") << int(Qt::Key_PageUp) << kp << true;
        QTest::newRow("keypad 5 (Num Lock off)") << int(Qt::Key_Clear) << kp << true;
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << kp << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << kp << true;
        QTest::newRow("keypad Insert with Shift")
            << int(Qt::Key_Insert) << (kp | int(Qt::ShiftModifier)) << true;
        // Num Lock shows in the key code, not in a modifier: the same physical key arrives as
        // Key_8 here and as Key_Up in the first row.
        QTest::newRow("keypad 8 (Num Lock on)") << int(Qt::Key_8) << kp << false;
        QTest::newRow("keypad decimal point") << int(Qt::Key_Period) << kp << false;
        QTest::newRow("keypad decimal comma") << int(Qt::Key_Comma) << kp << false;
        // Without the keypad modifier the same key codes are not reserved, so the code alone must
        // not decide.
        QTest::newRow("the arrow keys' Up") << int(Qt::Key_Up) << 0 << false;
        QTest::newRow("the main keyboard's +") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << false;
    }
    void readerKeypadKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, reserved);
        QCOMPARE(kw::readerKeypadKeyIs(key, Qt::KeyboardModifiers(modifiers)), reserved);
    }

    // The application's key filter: while a screen reader listens, a keypad key it hands back
    // (posted again by the toolkit, not from the window system) reaches no control, a keypad digit
    // still types; with no reader, or straight from the window system, every key arrives.
    void readerKeysReachNoControl() {
        // Comes before any key is sent, as the checks below depend on the filter being at work.
        kw::readerKeysFollow();
        QComboBox combo;
        // Four items leave room for two steps down from index 1, so a key that arrives shows as a
        // changed index and is not stopped by the list's end.
        combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
        combo.setCurrentIndex(1);
        QLineEdit edit;
        // sendEvent delivers the event as not spontaneous, which is how a key posted again by the
        // toolkit looks. QTest::keyClick further down marks its events as spontaneous, like those
        // of the window system.
        const auto handedBack = [](QWidget* w, Qt::Key key, const QString& text = QString()) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier, text);
            QCoreApplication::sendEvent(w, &press);
        };
        kw::readerListeningAssume(true);
        // A failing QCOMPARE returns from the test at once, so the guard is what ends the assumed
        // reader for later tests. On a full run it repeats the reset made below.
        const auto noReader = qScopeGuard([] { kw::readerListeningAssume(false); });
        handedBack(&combo, Qt::Key_Down);
        QCOMPARE(combo.currentIndex(), 1);
        handedBack(&edit, Qt::Key_5, QStringLiteral("5"));
        QCOMPARE(edit.text(), QStringLiteral("5"));
        // The same key and modifier as the one held back above; just the origin differs, and the
        // index goes from 1 to 2.
        QTest::keyClick(&combo, Qt::Key_Down, Qt::KeypadModifier);
        QCOMPARE(combo.currentIndex(), 2);
        kw::readerListeningAssume(false);
        handedBack(&combo, Qt::Key_Down);
        QCOMPARE(combo.currentIndex(), 3);
    }
};

// Creates the application object that the combo box and line edit need. The moc file is included
// after it because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
