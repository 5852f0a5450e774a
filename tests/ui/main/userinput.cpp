/*
 * Sends real key and mouse events so that the controls' signals fire as in use; a failed check
 * ends the helper but not the calling test.
 */
#include "userinput.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

void pmChoose(QComboBox* pm, const QString& text) {
    QVERIFY2(pm->findText(text) >= 0, qPrintable(text));
    pm->setFocus();
    QTest::keyClick(pm, Qt::Key_Home);
    // The count bounds the loop if the text never shows.
    for (int i = 0; i < pm->count() && pm->currentText() != text; ++i)
        QTest::keyClick(pm, Qt::Key_Down);
    QCOMPARE(pm->currentText(), text);
}

void radioClick(QRadioButton* rb) {
    QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(6, rb->height() / 2));
}

void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}
