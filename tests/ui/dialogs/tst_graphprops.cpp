/*
 * Drives the graph paper's properties dialog with simulated clicks and keys, then compares three
 * things: the values held by the graph paper, the pixels of its picture and the state of the
 * dialog's controls. Each test gets a new graph paper and a new main window from init(), opens the
 * dialog through dlgOpen(), and leaves cleanup() to close it before window and paper go. The graph
 * paper lives in the application object, so the window, the dialog and the tests work on the same
 * one. GraphWnd carries calls from the window to the dialog and counts redraws and control
 * updates, which lets tests demand an exact number of them. Pixel checks compare exact colours and
 * rely on the fixed canvas size and the default spacing.
 */
#include "ui/dialogs/wndgraphprops.h"

#include "controlget.h"
#include "graphpaper/cqvp.h"
#include "graphpaper/cqvpapp.h"
#include "graphpaper/cqvpwnd.h"
#include "graphpaper/qvutils.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

constexpr int kCanvasW = 400;
constexpr int kCanvasH = 300;
constexpr QRgb kAxesDefault = kQVPDefaults.axes;
constexpr QRgb kGridDefault = kQVPDefaults.grid;
constexpr QRgb kBackgroundDefault = kQVPDefaults.background;

// A graph window that draws the real graph paper into its picture and passes the dialog hooks
// on to the dialog, as the program's main window does.
class GraphWnd : public CQVPWnd {
public:
    // Counts calls of draw(), including calls made while there is no graph paper. Tests save it
    // before an action and compare the difference, because init() has already drawn once.
    int m_nDraws = 0;
    // Restoring the defaults must raise this by exactly one.
    int m_nCtrlsUpdates = 0;

    // The two drawing steps run back to back with no curve between them, so the picture holds
    // nothing but graph paper. They come before the base class's draw, which is handed the
    // finished picture.
    void draw(bool present) override {
        if (CQVP* qvp = qvpGet()) {
            qvp->drawPre();
            qvp->drawPost();
        }
        ++m_nDraws;
        CQVPWnd::draw(present);
    }
    void ctrlsUpdate() override { ++m_nCtrlsUpdates; }
    void dlgGraphPropertiesShow() override { wndGraphPaperProperties::showInstance(this); }
    void dlgGraphPropertiesClose() override { wndGraphPaperProperties::closeIfOpen(); }
    void dlgGraphPropertiesAxesUpdate(bool visible) override {
        wndGraphPaperProperties::axesVisibleUpdate(visible);
    }
    void dlgGraphPropertiesGridUpdate(bool visible) override {
        wndGraphPaperProperties::gridVisibleUpdate(visible);
    }
};

// Drops the alpha byte so that a pixel compares equal to a plain colour constant: 0xFF4080FF
// becomes 0x4080FF.
QRgb rgbAt(const QImage& pic, int x, int y) {
    return pic.pixel(x, y) & 0xFFFFFF;
}

// Pixels of one colour in a row of the picture, or in the interior (inside the one-pixel frame).
int countInRow(const QImage& pic, int y, QRgb clr) {
    // Each comparison adds 0 or 1. For a 400-pixel-wide picture x runs from 1 to 398, so 398 is
    // the largest possible result.
    int n = 0;
    for (int x = 1; x < pic.width() - 1; ++x)
        n += rgbAt(pic, x, y) == clr;
    return n;
}

// Interior pixels that are neither of the given colours.
int countOther(const QImage& pic, QRgb a, QRgb b) {
    // The match is exact, so a pixel blended from the two colours counts as other. A result of 0
    // therefore means that nothing else was drawn, not even a soft edge.
    int n = 0;
    for (int y = 1; y < pic.height() - 1; ++y)
        for (int x = 1; x < pic.width() - 1; ++x) {
            const QRgb c = rgbAt(pic, x, y);
            n += c != a && c != b;
        }
    return n;
}

// Dark interior pixels: text (axis labels and numbers) is drawn in black.
int countDark(const QImage& pic) {
    // The limit of 80 keeps the coloured lines out of the count: by qGray's weights the default
    // axes colour #4080FF has a grey value of 125 and the default grid colour #E0F0FF one of 236.
    // Darker line colours would be counted as text.
    int n = 0;
    for (int y = 1; y < pic.height() - 1; ++y)
        for (int x = 1; x < pic.width() - 1; ++x)
            n += qGray(pic.pixel(x, y)) < 80;
    return n;
}

// Rows of the axes' colour in a column between two grid lines: the axis line's thickness.
int axisThicknessAt(const QImage& pic, int x) {
    // Works only while the axes have their default colour and the column avoids ticks, since every
    // matching pixel in the full height is counted, wherever it stands.
    int n = 0;
    for (int y = 0; y < pic.height(); ++y)
        n += rgbAt(pic, x, y) == kAxesDefault;
    return n;
}

// Reads the middle of the 24 by 12 icon, away from its edges, so that an outline round the swatch
// does not affect the result.
QRgb swatchGet(const QToolButton* bb) {
    return bb->icon().pixmap(QSize(24, 12)).toImage().pixel(12, 6) & 0xFFFFFF;
}

// A check box clicked on its box, as the user does.
void clickBox(QCheckBox* cb) {
    // mouseClick aims at the widget's centre unless told otherwise, so the style is asked where it
    // puts the indicator for this check box.
    QStyleOptionButton opt;
    opt.initFrom(cb);
    const QRect box = cb->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, cb);
    QTest::mouseClick(cb, Qt::LeftButton, {}, box.center());
}

// A pop-up item chosen with the arrow keys.
void choose(QComboBox* pm, int index) {
    // Each key press moves by one item, so going from 0 to 3 also selects 1 and 2 and the dialog
    // reacts to those too; tests therefore ask for more draws than before, not for an exact
    // number. The index must exist in the list, because the loops end only when it is reached.
    while (pm->currentIndex() < index)
        QTest::keyClick(pm, Qt::Key_Down);
    while (pm->currentIndex() > index)
        QTest::keyClick(pm, Qt::Key_Up);
}

// The selection makes the first key replace the old text instead of adding to it. Keys are sent
// one by one, so typing "abc" over "15" gives three text changes: "a", "ab" and "abc".
void textType(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Runs act on the modal colour chooser as soon as it is up (the chooser runs its own loop).
void chooserDrive(std::function<void(QColorDialog*)> act) {
    // Must be called before the click that opens the chooser, because that click does not return
    // until the chooser is closed. From then on only events delivered by the chooser's own loop,
    // such as this timer's, can reach it.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        // The timer keeps ticking every 10 milliseconds until a visible colour chooser is the
        // active modal widget, so an early tick does no harm.
        if (!chooser || !chooser->isVisible()) return;
        // Stopped before act runs, so that act runs once even if it lets further events through.
        // The timer is deleted later because its own signal is still being delivered here.
        timer->stop();
        timer->deleteLater();
        act(chooser);
    });
    timer->start();
}

} // namespace

// Qt Test runs each private slot as a test, with init() and cleanup() round it. A slot ending in
// _data fills the table for the test of the same name, which then runs once per row, again with
// init() and cleanup() each time.
class TestGraphProps : public QObject {
    Q_OBJECT

private:
    // Made anew by init() and destroyed by cleanup(), so flags such as the first-time one do not
    // carry over from one test to the next.
    std::unique_ptr<GraphWnd> m_wnd;

    // Valid only between init() and cleanup(), which create and destroy the object; outside them
    // the pointer is null.
    static CQVP& qvp() { return *CQVPApp::instance()->m_qvp; }
    QImage picture() const { return qvp().pictureGet(); }

    // Returns null if the dialog does not become active in time. A QVERIFY cannot stand here,
    // because on failure it returns without a value; callers check the pointer instead. The wait
    // matters since the dialog greys its controls while another window is active, and greyed
    // controls ignore clicks and keys.
    wndGraphPaperProperties* dlgOpen() {
        wndGraphPaperProperties* dlg = wndGraphPaperProperties::showInstance(m_wnd.get());
        return windowActiveWait(dlg) ? dlg : nullptr;
    }
    // A floating window counts as active for the platform while its owner is; wait until it is
    // the application's active window itself. The headless platform can lose a request made
    // while an earlier activation is still on its way, so the request is repeated.
    static bool windowActiveWait(QWidget* window) {
        // If the window is destroyed during the wait, the pointer turns null: the condition then
        // reports true to end the wait at once, and the final test of w turns the result into
        // false.
        QPointer<QWidget> w(window);
        return QTest::qWaitFor([w] {
                   if (!w || QApplication::activeWindow() == w) return true;
                   w->activateWindow();
                   return false;
               }) &&
               w;
    }
    // The main window minimised or restored, with the platform's echo of the change delivered.
    void wndStateSet(Qt::WindowState state) {
        if (state == Qt::WindowMinimized)
            m_wnd->showMinimized();
        else
            m_wnd->showNormal();
        QCoreApplication::processEvents();
    }
    // Closing leaves the object to a deferred delete, which needs an event loop to run. Sending
    // those events here destroys the old dialog at once, so that no leftover is found beside the
    // one opened next.
    static void dlgClose() {
        wndGraphPaperProperties::closeIfOpen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    // The order matters: the graph paper must exist and have its coordinate range before the
    // window sets its preferences and draws. The last draw puts the default paper into the
    // picture, so tests can read pixels straight away.
    void init() {
        CQVPApp::instance()->m_qvp = std::make_unique<CQVP>(kCanvasW, kCanvasH);
        qvp().uniRectUpdate(CQVIntRect(0, 0, kCanvasW, kCanvasH));
        m_wnd = std::make_unique<GraphWnd>();
        m_wnd->setGeometry(100, 60, 560, 480);
        m_wnd->prefsUseDefaults();
        m_wnd->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_wnd.get()));
        m_wnd->draw(true);
    }
    // Takes things down in the reverse order of init(): the dialog, a child of the main window,
    // goes first, and the graph paper outlives the window that draws it. The check in between
    // makes a dialog that refuses to close fail the test that left it open.
    void cleanup() {
        dlgClose();
        QVERIFY(!wndGraphPaperProperties::instanceGet());
        m_wnd.reset();
        CQVPApp::instance()->m_qvp.reset();
    }

    void opensWithEveryControl();
    void placement();
    void layoutFollowsTextWidths_data();
    void layoutFollowsTextWidths();
    void accelerators_data();
    void accelerators();
    void thicknessMedium();
    void spacingTypedKeyByKey();
    void spacingAnyText_data();
    void spacingAnyText();
    void axesHidden();
    void labelsHidden();
    void restoreDefaults();
    void colorChooser_data();
    void colorChooser();
    void closedUnderColorChooser();
    void activation();
    void togglesFromMainWindow();
    void axisLabelsFromMainWindow();
    void minimiseAndRestore();
};

void TestGraphProps::opensWithEveryControl() {
    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    QCOMPARE(wndGraphPaperProperties::instanceGet(), dlg);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Graph Properties"));
    QVERIFY(m_wnd->m_bGraphPaperPropertiesVisible);
    QCOMPARE(ctl<QCheckBox>(dlg, "cbShowAxes")->text(), QStringLiteral("Show a&xes"));
    QCOMPARE(ctl<QLabel>(dlg, "lblGridSpacing")->text(), QStringLiteral("Spa&cing:"));
    QCOMPARE(ctl<QToolButton>(dlg, "bbUseDefaults")->text(), QStringLiteral("Restore Defaults"));
    QCOMPARE(ctl<QToolButton>(dlg, "bbBackgroundColor")->text(), QStringLiteral("Color..."));
    // The order counts as much as the words, because the position of an entry sets the thickness
    // in pixels: index 0 is 1 pixel and index 4 is 5.
    const QStringList thickness = {"Very Thin", "Thin", "Medium", "Thick", "Very Thick"};
    for (QComboBox* pm : {ctl<QComboBox>(dlg, "pmAxesThickness"), ctl<QComboBox>(dlg, "pmGridThickness")}) {
        QStringList items;
        for (int i = 0; i < pm->count(); ++i)
            items << pm->itemText(i);
        QCOMPARE(items, thickness);
    }
    QCOMPARE(ctl<QComboBox>(dlg, "pmAxesValuesDigits")->count(), 5);
    QCOMPARE(ctl<QComboBox>(dlg, "pmAxesValuesDigits")->itemText(4), QStringLiteral("5"));
    // The font buttons are hidden; the controls mirror the defaults.
    QVERIFY(ctl<QToolButton>(dlg, "bbAxesLabelsFont")->isHidden());
    QVERIFY(ctl<QToolButton>(dlg, "bbAxesValuesFont")->isHidden());
    QVERIFY(ctl<QCheckBox>(dlg, "cbShowAxes")->isChecked() && ctl<QCheckBox>(dlg, "cbShowGrid")->isChecked());
    QCOMPARE(ctl<QComboBox>(dlg, "pmAxesValuesDigits")->currentText(), QStringLiteral("2"));
    QCOMPARE(ctl<QLineEdit>(dlg, "editGridSpacing")->text(), QStringLiteral("15"));
    QCOMPARE(ctl<QLineEdit>(dlg, "editAxesLabelHor")->text(), QStringLiteral("x"));
    QCOMPARE(swatchGet(ctl<QToolButton>(dlg, "bbAxesColor")), kAxesDefault);
    QCOMPARE(swatchGet(ctl<QToolButton>(dlg, "bbGridColor")), kGridDefault);
    QCOMPARE(swatchGet(ctl<QToolButton>(dlg, "bbBackgroundColor")), kBackgroundDefault);
    // Screen readers hear the colour the swatch shows.
    QCOMPARE(ctl<QToolButton>(dlg, "bbAxesColor")->accessibleName(),
             QStringLiteral("Axes color, blue, #4080FF"));
    QCOMPARE(ctl<QToolButton>(dlg, "bbGridColor")->accessibleName(),
             QStringLiteral("Grid color, light blue, #E0F0FF"));
    QCOMPARE(ctl<QToolButton>(dlg, "bbBackgroundColor")->accessibleName(),
             QStringLiteral("Background color, white, #FFFFFF"));

    // One window at a time: the command brings the open one to the front.
    QCOMPARE(wndGraphPaperProperties::showInstance(m_wnd.get()), dlg);
    QCOMPARE(m_wnd->findChildren<wndGraphPaperProperties*>().size(), 1);

    // Escape closes it, and the main window learns that it did.
    QTest::keyClick(dlg, Qt::Key_Escape);
    QVERIFY(!wndGraphPaperProperties::instanceGet());
    QVERIFY(!m_wnd->m_bGraphPaperPropertiesVisible);
}

// Follows the position through three openings: centred, centred again after the main window has
// moved, then taken from the record. The first-time flag in the main window chooses between
// centring and the record.
void TestGraphProps::placement() {
    // The first time: centred over the main window, and the position recorded.
    const QRect main = m_wnd->geometry();
    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    // Centring uses the design size, not the dialog's current size, so a dialog widened by its
    // font keeps the same top left corner. Halving in floating point and then cutting off the
    // fraction has to match the dialog's own arithmetic to the pixel.
    const QPoint centred(int(main.left() + (main.width() - wndGraphPaperProperties::kDesignWidth) / 2.0),
                         int(main.top() + (main.height() - wndGraphPaperProperties::kDesignHeight) / 2.0));
    QCOMPARE(dlg->geometry().topLeft(), centred);
    QCOMPARE(m_wnd->m_ptPropGraphLT, CQVIntPoint(centred.x(), centred.y()));

    // Moving the dialog is not recorded; while the main window still centres it, a moved main
    // window takes the dialog along.
    dlg->move(centred + QPoint(40, 30));
    dlgClose();
    // move() places the window's frame, so the new place is worked out from pos(), which includes
    // the frame, and not from geometry(), which leaves it out.
    m_wnd->move(m_wnd->pos() + QPoint(50, 20));
    const QRect moved = m_wnd->geometry();
    dlg = dlgOpen();
    QVERIFY(dlg);
    QCOMPARE(dlg->geometry().left(),
             int(moved.left() + (moved.width() - wndGraphPaperProperties::kDesignWidth) / 2.0));

    // Once the main window stops centring it, it reopens where it was recorded.
    const CQVIntPoint recorded = m_wnd->m_ptPropGraphLT;
    dlgClose();
    m_wnd->m_bGraphPaperPropertiesFirstTime = false;
    // The main window moves once more, so a dialog that was still being centred would land
    // elsewhere and fail the comparison below.
    m_wnd->move(m_wnd->pos() + QPoint(-80, 10));
    dlg = dlgOpen();
    QVERIFY(dlg);
    QCOMPARE(dlg->geometry().topLeft(), QPoint(recorded.m_nX, recorded.m_nY));
}

void TestGraphProps::layoutFollowsTextWidths_data() {
    QTest::addColumn<int>("pixels");
    QTest::newRow("system font, 12 pixels") << 12;
    QTest::newRow("large font") << 20;
}

// Changes the font on an open dialog and measures at once, without letting events run, so the
// layout has to be redone while setFont() is still at work.
void TestGraphProps::layoutFollowsTextWidths() {
    QFETCH(int, pixels);
    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    const int widthAt12 = dlg->width();
    QFont f = dlg->font();
    f.setPixelSize(pixels);
    dlg->setFont(f);
    if (pixels > 12) QVERIFY(dlg->width() > widthAt12);

    // Every check box and label shows its whole text.
    for (QCheckBox* cb : dlg->findChildren<QCheckBox*>()) {
        QVERIFY2(cb->width() >= cb->sizeHint().width(), qPrintable(cb->objectName()));
        QVERIFY(cb->width() >= QVUtils::cbWidthCalc(nullptr, cb));
    }
    for (QLabel* lbl : dlg->findChildren<QLabel*>())
        QVERIFY2(lbl->width() >= lbl->sizeHint().width(), qPrintable(lbl->objectName()));

    // Columns: labels after the widest check box, fields after the widest label.
    const int labelCol = ctl<QLabel>(dlg, "lblAxesThickness")->x();
    const int fieldCol = ctl<QComboBox>(dlg, "pmAxesThickness")->x();
    for (QLabel* lbl : {ctl<QLabel>(dlg, "lblAxesLabelHor"), ctl<QLabel>(dlg, "lblAxesLabelVer"),
                        ctl<QLabel>(dlg, "lblAxesValuesDigits")}) {
        QCOMPARE(lbl->x(), labelCol);
        // right() of a Qt rectangle is the last pixel inside it. A label at x 100 that is 50 wide
        // has right() 149, so 150 is the first free pixel; the same + 1 appears in the checks
        // below.
        QVERIFY(fieldCol >= lbl->geometry().right() + 1);
    }
    for (QWidget* w : {static_cast<QWidget*>(ctl<QLineEdit>(dlg, "editAxesLabelHor")),
                       static_cast<QWidget*>(ctl<QLineEdit>(dlg, "editAxesLabelVer")),
                       static_cast<QWidget*>(ctl<QComboBox>(dlg, "pmAxesValuesDigits"))})
        QCOMPARE(w->x(), fieldCol);
    // The gap between a check box and the label column must be at least 10 pixels. It is a lower
    // limit because only the widest check box decides where the column starts.
    for (QCheckBox* cb : {ctl<QCheckBox>(dlg, "cbShowAxes"), ctl<QCheckBox>(dlg, "cbAxesShowLabels"),
                          ctl<QCheckBox>(dlg, "cbAxesShowValues")})
        QVERIFY(labelCol >= cb->geometry().right() + 1 + 10);
    // With the font buttons hidden, the label fields reach as far as the colour button.
    QCOMPARE(ctl<QLineEdit>(dlg, "editAxesLabelHor")->geometry().right(),
             ctl<QToolButton>(dlg, "bbAxesColor")->geometry().right());
    QCOMPARE(ctl<QLineEdit>(dlg, "editAxesLabelVer")->width(),
             ctl<QLineEdit>(dlg, "editAxesLabelHor")->width());

    // Within each group, below its title, no two controls overlap; the groups stack with
    // 10-pixel gaps and the window closes 10 pixels round them.
    for (QGroupBox* gb : {ctl<QGroupBox>(dlg, "gbAxes"), ctl<QGroupBox>(dlg, "gbGrid"),
                          ctl<QGroupBox>(dlg, "gbBackground")}) {
        // Hidden controls, such as the font buttons, are left out: they take no room on screen and
        // may lie under a visible one.
        QList<QWidget*> kids;
        for (QWidget* w : gb->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden()) kids << w;
        QVERIFY(!kids.isEmpty());
        for (QWidget* w : kids) {
            QVERIFY2(gb->rect().contains(w->geometry()), qPrintable(w->objectName()));
            // The top margin is the strip that holds the group's title, so a control above it
            // would cover the title.
            QVERIFY2(w->y() >= gb->contentsMargins().top(), qPrintable(w->objectName()));
            for (QWidget* v : kids)
                QVERIFY2(v == w || !v->geometry().intersects(w->geometry()),
                         qPrintable(v->objectName() + " over " + w->objectName()));
        }
        QCOMPARE(gb->x(), 10);
        QCOMPARE(gb->width(), ctl<QGroupBox>(dlg, "gbAxes")->width());
    }
    QCOMPARE(ctl<QGroupBox>(dlg, "gbAxes")->y(), 10);
    QCOMPARE(ctl<QGroupBox>(dlg, "gbGrid")->y(), ctl<QGroupBox>(dlg, "gbAxes")->geometry().bottom() + 1 + 10);
    QCOMPARE(ctl<QGroupBox>(dlg, "gbBackground")->y(),
             ctl<QGroupBox>(dlg, "gbGrid")->geometry().bottom() + 1 + 10);
    QCOMPARE(ctl<QToolButton>(dlg, "bbUseDefaults")->pos(),
             QPoint(10, ctl<QGroupBox>(dlg, "gbBackground")->geometry().bottom() + 1 + 10));
    // The width is the group's width plus 10 pixels on either side.
    QCOMPARE(dlg->width(), ctl<QGroupBox>(dlg, "gbAxes")->width() + 20);
    QCOMPARE(dlg->height(), ctl<QToolButton>(dlg, "bbUseDefaults")->geometry().bottom() + 1 + 10);
    // The background button sits 10 pixels inside the group's right edge; the window is fixed.
    QCOMPARE(ctl<QToolButton>(dlg, "bbBackgroundColor")->geometry().right() + 1,
             ctl<QGroupBox>(dlg, "gbBackground")->width() - 10);
    // Equal minimum and maximum sizes are how Qt expresses a window that the user cannot resize.
    QCOMPARE(dlg->minimumSize(), dlg->maximumSize());
}

// Both groups have a thickness field, so the two need different letters: T for the axes and H for
// the grid. The letter is the one after the ampersand in the label's text, as in "Spa&cing:" for
// C.
void TestGraphProps::accelerators_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("target");
    QTest::newRow("Thickness") << int(Qt::Key_T) << "pmAxesThickness";
    QTest::newRow("Horizontal") << int(Qt::Key_O) << "editAxesLabelHor";
    QTest::newRow("Vertical") << int(Qt::Key_E) << "editAxesLabelVer";
    QTest::newRow("Digits") << int(Qt::Key_I) << "pmAxesValuesDigits";
    QTest::newRow("grid Thickness") << int(Qt::Key_H) << "pmGridThickness";
    QTest::newRow("Spacing") << int(Qt::Key_C) << "editGridSpacing";
}

void TestGraphProps::accelerators() {
    QFETCH(int, key);
    QFETCH(QString, target);
    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    // Starts from a button that is not a target in any row, so finding the focus on the target
    // proves that the key moved it there.
    ctl<QToolButton>(dlg, "bbUseDefaults")->setFocus();
    QTest::keyClick(dlg, Qt::Key(key), Qt::AltModifier);
    QVERIFY(dlg->focusWidget());
    QCOMPARE(dlg->focusWidget()->objectName(), target);
}

void TestGraphProps::thicknessMedium() {
    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    // A column half-way between the vertical axis and the next grid line: no tick, no number.
    const int column = qvp().mapUniXToWndX(qvp().gridSpacingGet() / 2);
    QCOMPARE(axisThicknessAt(picture(), column), 1);

    const int draws = m_wnd->m_nDraws;
    choose(ctl<QComboBox>(dlg, "pmAxesThickness"), 2);
    QCOMPARE(ctl<QComboBox>(dlg, "pmAxesThickness")->currentText(), QStringLiteral("Medium"));
    // The thickness is the index plus one, so entry 2 gives 3 pixels. The digits list works the
    // same way: index 3 means 4 digits.
    QCOMPARE(qvp().axesThicknessGet(), 3);
    QVERIFY(m_wnd->m_nDraws > draws);
    QCOMPARE(axisThicknessAt(picture(), column), 3);

    choose(ctl<QComboBox>(dlg, "pmGridThickness"), 4);
    QCOMPARE(qvp().gridThicknessGet(), 5);
    choose(ctl<QComboBox>(dlg, "pmAxesValuesDigits"), 3);
    QCOMPARE(qvp().axesValuesDigitsGet(), 4);

    // The second dialog is a new object, so what it shows must come from the graph paper and not
    // from the controls of the first.
    dlgClose();
    dlg = dlgOpen();
    QVERIFY(dlg);
    QCOMPARE(ctl<QComboBox>(dlg, "pmAxesThickness")->currentText(), QStringLiteral("Medium"));
    QCOMPARE(ctl<QComboBox>(dlg, "pmGridThickness")->currentText(), QStringLiteral("Very Thick"));
    QCOMPARE(ctl<QComboBox>(dlg, "pmAxesValuesDigits")->currentText(), QStringLiteral("4"));
}

void TestGraphProps::spacingTypedKeyByKey() {
    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    ctl<QLineEdit>(dlg, "editGridSpacing")->setFocus();
    ctl<QLineEdit>(dlg, "editGridSpacing")->selectAll();
    // The text grows from "2" to "2." to "2.5". The middle step leaves the value at 2 and must
    // still cause one redraw, because a redraw follows each change of the text, not of the number.
    const struct {
        Qt::Key key;
        double spacing;
    } keys[] = {{Qt::Key_2, 2}, {Qt::Key_Period, 2}, {Qt::Key_5, 2.5}};
    for (const auto& k : keys) {
        const int draws = m_wnd->m_nDraws;
        QTest::keyClick(ctl<QLineEdit>(dlg, "editGridSpacing"), k.key);
        QCOMPARE(qvp().gridSpacingGet(), k.spacing);
        QCOMPARE(m_wnd->m_nDraws, draws + 1);
    }
    QCOMPARE(ctl<QLineEdit>(dlg, "editGridSpacing")->text(), QStringLiteral("2.5"));
    // Every keystroke in a label field counts, down to an empty label.
    textType(ctl<QLineEdit>(dlg, "editAxesLabelHor"), QStringLiteral("ab"));
    QCOMPARE(qvp().axesLabelHorizontalGet(), QStringLiteral("ab"));
    QTest::keyClick(ctl<QLineEdit>(dlg, "editAxesLabelHor"), Qt::Key_Backspace);
    QTest::keyClick(ctl<QLineEdit>(dlg, "editAxesLabelHor"), Qt::Key_Backspace);
    QCOMPARE(qvp().axesLabelHorizontalGet(), QString());
    textType(ctl<QLineEdit>(dlg, "editAxesLabelVer"), QStringLiteral("v (m/s)"));
    QCOMPARE(qvp().axesLabelVerticalGet(), QStringLiteral("v (m/s)"));
}

void TestGraphProps::spacingAnyText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<bool>("dense");
    // A spacing the drawing cannot use at its size gives grid lines two pixels apart; one it
    // cannot use at all (beyond the view, or infinite) gives no grid lines but the axes.
    QTest::newRow("zero") << "0" << 0.0 << true;
    QTest::newRow("negative") << "-5" << -5.0 << true;
    QTest::newRow("letters") << "abc" << 0.0 << true;
    QTest::newRow("tiny") << "1e-300" << 1e-300 << true;
    QTest::newRow("huge") << "1e308" << 1e308 << false;
    QTest::newRow("beyond doubles") << "1e999" << qInf() << false;
}

// Checks that whatever is typed is stored as it stands while the drawing still finishes. Unusable
// values are not corrected in the graph paper: -5 stays -5, and text that is no number becomes 0.
void TestGraphProps::spacingAnyText() {
    QFETCH(QString, text);
    QFETCH(double, spacing);
    QFETCH(bool, dense);
    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    // The height of 50 units falls between the horizontal grid lines at 45 and 60. On such a line
    // the whole row would have the grid's colour and the count would say nothing about the
    // vertical lines.
    const int row = qvp().mapUniYToWndY(50); // well above the horizontal axis and its numbers
    const int normal = countInRow(picture(), row, kGridDefault);
    // About 398 / 30, or 13 lines, are expected; the wide limits leave room for where the first
    // line falls and for the axis covering one.
    QVERIFY(normal > 5 && normal < 30); // a vertical grid line every 30 pixels

    const int draws = m_wnd->m_nDraws;
    textType(ctl<QLineEdit>(dlg, "editGridSpacing"), text);
    QCOMPARE(qvp().gridSpacingGet(), spacing);
    // One redraw for each character typed, so "1e-300" adds six.
    QCOMPARE(m_wnd->m_nDraws, draws + text.size());
    const int lines = countInRow(picture(), row, kGridDefault);
    // Lines two pixels apart fill about half of the 398 pixels, near 199, which is well above the
    // limit of 400 / 3 = 133. The 13 or so lines of the normal spacing stay far below it.
    if (dense)
        QVERIFY2(lines > kCanvasW / 3, qPrintable(QString::number(lines)));
    else
        QCOMPARE(lines, 0);
    // The axes are still there.
    QVERIFY(axisThicknessAt(picture(), qvp().mapUniXToWndX(-50)) >= 1);
}

void TestGraphProps::axesHidden() {
    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    // Shows that other colours and dark text are there to begin with; without this the count of 0
    // further down could pass on an empty picture.
    QVERIFY(countOther(picture(), kBackgroundDefault, kGridDefault) > 0);
    QVERIFY(countDark(picture()) > 0);

    const int draws = m_wnd->m_nDraws;
    clickBox(ctl<QCheckBox>(dlg, "cbShowAxes"));
    QVERIFY(!qvp().axesVisibleGet());
    QVERIFY(m_wnd->m_nDraws > draws);
    // Axes, ticks, numbers and labels are gone: nothing but paper and grid inside the frame.
    QCOMPARE(countOther(picture(), kBackgroundDefault, kGridDefault), 0);
    // The box that hides the axes must itself stay usable, or the user could not bring them back.
    QVERIFY(ctl<QCheckBox>(dlg, "cbShowAxes")->isEnabled());
    // Walks through the group's direct children instead of naming them, so a control added later
    // is checked too. The two separator lines are exempt, as is the check box.
    for (QWidget* w :
         ctl<QGroupBox>(dlg, "gbAxes")->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != ctl<QCheckBox>(dlg, "cbShowAxes") && w != ctl<QFrame>(dlg, "sepAxes1") &&
            w != ctl<QFrame>(dlg, "sepAxes2"))
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(ctl<QGroupBox>(dlg, "gbGrid")->isEnabled() &&
            ctl<QComboBox>(dlg, "pmGridThickness")->isEnabled());

    clickBox(ctl<QCheckBox>(dlg, "cbShowAxes"));
    QVERIFY(qvp().axesVisibleGet());
    QVERIFY(ctl<QComboBox>(dlg, "pmAxesThickness")->isEnabled() &&
            ctl<QLineEdit>(dlg, "editAxesLabelHor")->isEnabled());
    QVERIFY(countOther(picture(), kBackgroundDefault, kGridDefault) > 0);

    // The grid box works the same way on its group.
    clickBox(ctl<QCheckBox>(dlg, "cbShowGrid"));
    QVERIFY(!qvp().gridVisibleGet());
    QCOMPARE(countInRow(picture(), qvp().mapUniYToWndY(50), kGridDefault), 0);
    for (QWidget* w : {static_cast<QWidget*>(ctl<QLabel>(dlg, "lblGridThickness")),
                       static_cast<QWidget*>(ctl<QComboBox>(dlg, "pmGridThickness")),
                       static_cast<QWidget*>(ctl<QLabel>(dlg, "lblGridSpacing")),
                       static_cast<QWidget*>(ctl<QLineEdit>(dlg, "editGridSpacing")),
                       static_cast<QWidget*>(ctl<QToolButton>(dlg, "bbGridColor"))})
        QVERIFY(!w->isEnabled());
    QVERIFY(ctl<QCheckBox>(dlg, "cbShowGrid")->isEnabled());
}

void TestGraphProps::labelsHidden() {
    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    // Hiding the labels also takes the numbers off the picture, although the values box stays
    // checked and it and the digits list stay enabled, as the checks below require.
    clickBox(ctl<QCheckBox>(dlg, "cbAxesShowLabels"));
    QVERIFY(!qvp().axesShowLabelsGet());
    for (QWidget* w : {static_cast<QWidget*>(ctl<QLabel>(dlg, "lblAxesLabelHor")),
                       static_cast<QWidget*>(ctl<QLineEdit>(dlg, "editAxesLabelHor")),
                       static_cast<QWidget*>(ctl<QLabel>(dlg, "lblAxesLabelVer")),
                       static_cast<QWidget*>(ctl<QLineEdit>(dlg, "editAxesLabelVer")),
                       static_cast<QWidget*>(ctl<QToolButton>(dlg, "bbAxesLabelsFont"))})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(ctl<QCheckBox>(dlg, "cbAxesShowValues")->isEnabled());
    QVERIFY(ctl<QComboBox>(dlg, "pmAxesValuesDigits")->isEnabled());
    // Labels and numbers are gone from the plot; the axes stay.
    QCOMPARE(countDark(picture()), 0);
    // 7.5 units is half the default spacing, the same tick-free column that the thickness test
    // uses.
    QVERIFY(axisThicknessAt(picture(), qvp().mapUniXToWndX(7.5)) == 1);

    clickBox(ctl<QCheckBox>(dlg, "cbAxesShowLabels"));
    QVERIFY(countDark(picture()) > 0);
    clickBox(ctl<QCheckBox>(dlg, "cbAxesShowValues"));
    QVERIFY(!qvp().axesShowValuesGet());
    QVERIFY(!ctl<QComboBox>(dlg, "pmAxesValuesDigits")->isEnabled() &&
            !ctl<QLabel>(dlg, "lblAxesValuesDigits")->isEnabled());
    QVERIFY(ctl<QLineEdit>(dlg, "editAxesLabelHor")->isEnabled());
}

void TestGraphProps::restoreDefaults() {
    // The main window has set the plotted variables' names as the default labels.
    qvp().axesLabelHorizontalDefaultSet(QStringLiteral("Time"));
    qvp().axesLabelVerticalDefaultSet(QStringLiteral("Distance"));
    // Setting the default names alone does not put them on the axes here; going back to the
    // defaults is what makes them the current labels.
    qvp().prefsUseDefaults();
    m_wnd->draw(true);
    // copy() gives the snapshot its own pixels, so later drawing cannot change it.
    const QImage before = picture().copy();

    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    // The order is needed: a field must be changed before the box that governs it is cleared,
    // since a greyed control takes no input. The axes box comes last because clearing it also
    // greys the labels and values boxes.
    choose(ctl<QComboBox>(dlg, "pmAxesThickness"), 3);
    choose(ctl<QComboBox>(dlg, "pmGridThickness"), 1);
    choose(ctl<QComboBox>(dlg, "pmAxesValuesDigits"), 4);
    textType(ctl<QLineEdit>(dlg, "editAxesLabelHor"), QStringLiteral("my x"));
    textType(ctl<QLineEdit>(dlg, "editAxesLabelVer"), QStringLiteral("my y"));
    textType(ctl<QLineEdit>(dlg, "editGridSpacing"), QStringLiteral("7"));
    clickBox(ctl<QCheckBox>(dlg, "cbAxesShowValues"));
    clickBox(ctl<QCheckBox>(dlg, "cbAxesShowLabels"));
    clickBox(ctl<QCheckBox>(dlg, "cbShowGrid"));
    clickBox(ctl<QCheckBox>(dlg, "cbShowAxes"));
    // The colours go straight into the graph paper, past the dialog and its chooser, so a draw has
    // to follow to bring them into the picture.
    qvp().axesColorSet(0x102030);
    qvp().gridColorSet(0x405060);
    qvp().backgroundColorSet(0x708090);
    m_wnd->draw(true);
    // Makes sure that the changes are visible, so that the equality at the end proves a
    // restoration.
    QVERIFY(picture() != before);

    const int updates = m_wnd->m_nCtrlsUpdates;
    QTest::mouseClick(ctl<QToolButton>(dlg, "bbUseDefaults"), Qt::LeftButton);
    QVERIFY(ctl<QCheckBox>(dlg, "cbShowAxes")->isChecked());
    QCOMPARE(ctl<QComboBox>(dlg, "pmAxesThickness")->currentText(), QStringLiteral("Very Thin"));
    QVERIFY(ctl<QCheckBox>(dlg, "cbAxesShowLabels")->isChecked());
    QCOMPARE(ctl<QLineEdit>(dlg, "editAxesLabelHor")->text(), QStringLiteral("Time"));
    QCOMPARE(ctl<QLineEdit>(dlg, "editAxesLabelVer")->text(), QStringLiteral("Distance"));
    QVERIFY(ctl<QCheckBox>(dlg, "cbAxesShowValues")->isChecked());
    QCOMPARE(ctl<QComboBox>(dlg, "pmAxesValuesDigits")->currentText(), QStringLiteral("2"));
    QVERIFY(ctl<QCheckBox>(dlg, "cbShowGrid")->isChecked());
    QCOMPARE(ctl<QComboBox>(dlg, "pmGridThickness")->currentText(), QStringLiteral("Very Thin"));
    QCOMPARE(ctl<QLineEdit>(dlg, "editGridSpacing")->text(), QStringLiteral("15"));
    QCOMPARE(swatchGet(ctl<QToolButton>(dlg, "bbAxesColor")), kAxesDefault);
    QCOMPARE(swatchGet(ctl<QToolButton>(dlg, "bbGridColor")), kGridDefault);
    QCOMPARE(swatchGet(ctl<QToolButton>(dlg, "bbBackgroundColor")), kBackgroundDefault);
    // All boxes are checked again, so none may leave its controls greyed. The search goes through
    // every level and includes the hidden font buttons.
    for (QWidget* w : dlg->findChildren<QWidget*>())
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    QCOMPARE(m_wnd->m_nCtrlsUpdates, updates + 1);
    QCOMPARE(qvp().axesLabelHorizontalGet(), QStringLiteral("Time"));
    QVERIFY(picture() == before);
}

// Gives six rows: each of the three buttons once with the choice cancelled and once with it
// confirmed.
void TestGraphProps::colorChooser_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("confirm");
    for (const char* b : {"bbAxesColor", "bbGridColor", "bbBackgroundColor"}) {
        QTest::addRow("%s cancelled", b) << b << false;
        QTest::addRow("%s chosen", b) << b << true;
    }
}

// Clicks a colour button and answers the chooser from a timer. Cancelling must leave colour,
// swatch, picture, spoken name and redraw count alone; confirming must change them with a single
// redraw.
void TestGraphProps::colorChooser() {
    QFETCH(QString, button);
    QFETCH(bool, confirm);
    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    auto* bb = dlg->findChild<QToolButton*>(button);
    QVERIFY(bb);
    // Reads the graph paper anew at each call, so the same function gives the colour before and
    // after the choice.
    const auto colorGet = [&] {
        return button == "bbAxesColor"   ? qvp().axesColorGet()
               : button == "bbGridColor" ? qvp().gridColorGet()
                                         : qvp().backgroundColorGet();
    };
    const QRgb was = colorGet();
    const QString nameWas = bb->accessibleName();
    QVERIFY(nameWas.endsWith(QColor::fromRgb(was).name(QColor::HexRgb).toUpper()));
    const QImage swatchWas = bb->icon().pixmap(QSize(24, 12)).toImage();
    const QImage pictureWas = picture().copy();
    const int draws = m_wnd->m_nDraws;
    constexpr QRgb kChosen = 0xC02010;

    QString prompt;
    QRgb offered = 0;
    // Capturing local variables by reference works because the click below returns only after the
    // chooser has closed, while this function is still running.
    chooserDrive([&](QColorDialog* chooser) {
        prompt = chooser->windowTitle();
        // A QColor turns into a value with an opaque alpha byte, which is masked off to compare
        // with the graph paper's plain colour.
        offered = chooser->currentColor().rgb() & 0xFFFFFF;
        if (confirm) {
            chooser->setCurrentColor(QColor::fromRgb(kChosen));
            chooser->accept();
        } else {
            // The new colour is picked here as well, so the cancelled rows show that a picked
            // colour is dropped, not just that an untouched one stays.
            chooser->setCurrentColor(QColor::fromRgb(kChosen));
            chooser->reject();
        }
    });
    QTest::mouseClick(bb, Qt::LeftButton);
    QCOMPARE(prompt, QStringLiteral("Select Axes Color"));
    QCOMPARE(offered, was);
    if (!confirm) {
        QCOMPARE(colorGet(), was);
        // Back in front, the swatch is the one it was.
        QVERIFY(windowActiveWait(dlg));
        QCOMPARE(bb->icon().pixmap(QSize(24, 12)).toImage(), swatchWas);
        QCOMPARE(m_wnd->m_nDraws, draws);
        QVERIFY(picture() == pictureWas);
        QCOMPARE(bb->accessibleName(), nameWas);
    } else {
        QCOMPARE(colorGet(), kChosen);
        QCOMPARE(swatchGet(bb), kChosen);
        // Keeps the part before the first comma and adds the new colour: "Axes color, blue,
        // #4080FF" becomes "Axes color, red, #C02010".
        QCOMPARE(bb->accessibleName(), nameWas.section(QLatin1Char(','), 0, 0) + QStringLiteral(", red, #C02010"));
        QCOMPARE(m_wnd->m_nDraws, draws + 1);
        // Adds up the rows from 1 to 298 because grid lines, axes and background each show in
        // different places; one pixel of the chosen colour is enough.
        int chosenPixels = 0;
        for (int y = 1; y < kCanvasH - 1; ++y)
            chosenPixels += countInRow(picture(), y, kChosen);
        QVERIFY(chosenPixels > 0);
    }
}

void TestGraphProps::closedUnderColorChooser() {
    // The main window is minimised while the chooser is up: the dialog closes, the chooser is
    // cancelled and nothing changes.
    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    // The dialog is destroyed during this test, so dlg must not be used after the click. The guard
    // turns null when that happens and can be tested without touching the object.
    QPointer<wndGraphPaperProperties> guard(dlg);
    chooserDrive([](QColorDialog* chooser) {
        // Red differs from the grid's colour, so a choice that slipped through would show in the
        // comparison below.
        chooser->setCurrentColor(Qt::red);
        wndGraphPaperProperties::closeIfOpen();
    });
    QTest::mouseClick(ctl<QToolButton>(dlg, "bbGridColor"), Qt::LeftButton);
    QVERIFY(!wndGraphPaperProperties::instanceGet());
    QVERIFY(!m_wnd->m_bGraphPaperPropertiesVisible);
    QCOMPARE(qvp().gridColorGet(), kGridDefault);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestGraphProps::activation() {
    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    QVERIFY(dlg->wndActiveGet());
    clickBox(ctl<QCheckBox>(dlg, "cbAxesShowValues")); // values off: their digits stay greyed on return
    // Greying a field takes the keyboard focus from it. Finding the focus here again at the end
    // therefore shows that the dialog puts it back on return.
    ctl<QLineEdit>(dlg, "editGridSpacing")->setFocus();

    m_wnd->activateWindow();
    QVERIFY(windowActiveWait(m_wnd.get()));
    // The change of active window arrives as an event, so the check is repeated while events run
    // instead of being made once.
    QTRY_VERIFY(!dlg->wndActiveGet());
    for (QWidget* w : {static_cast<QWidget*>(ctl<QGroupBox>(dlg, "gbAxes")),
                       static_cast<QWidget*>(ctl<QGroupBox>(dlg, "gbGrid")),
                       static_cast<QWidget*>(ctl<QGroupBox>(dlg, "gbBackground")),
                       static_cast<QWidget*>(ctl<QToolButton>(dlg, "bbUseDefaults")),
                       static_cast<QWidget*>(ctl<QCheckBox>(dlg, "cbShowAxes")),
                       static_cast<QWidget*>(ctl<QToolButton>(dlg, "bbBackgroundColor"))})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));

    dlg->activateWindow();
    QVERIFY(windowActiveWait(dlg));
    QTRY_VERIFY(dlg->wndActiveGet());
    QVERIFY(ctl<QGroupBox>(dlg, "gbAxes")->isEnabled() &&
            ctl<QToolButton>(dlg, "bbUseDefaults")->isEnabled() &&
            ctl<QLineEdit>(dlg, "editGridSpacing")->isEnabled());
    // The two checks together show that coming back restores the earlier state rather than
    // enabling everything: the values box is usable, but the digits stay greyed because that box
    // is cleared.
    QVERIFY(ctl<QCheckBox>(dlg, "cbAxesShowValues")->isEnabled());
    QVERIFY(!ctl<QComboBox>(dlg, "pmAxesValuesDigits")->isEnabled());
    // The field the user was typing in has the focus again.
    QCOMPARE(dlg->focusWidget(), ctl<QLineEdit>(dlg, "editGridSpacing"));
}

// The change starts in the main window here, and the open dialog has to follow through the hooks
// that GraphWnd passes on. Axes are toggled twice and the grid once, so at the end one is visible
// and the other is not, which shows that neither toggle touches the other.
void TestGraphProps::togglesFromMainWindow() {
    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    m_wnd->axesToggle();
    QVERIFY(!ctl<QCheckBox>(dlg, "cbShowAxes")->isChecked());
    QVERIFY(!ctl<QComboBox>(dlg, "pmAxesThickness")->isEnabled());
    m_wnd->gridToggle();
    QVERIFY(!ctl<QCheckBox>(dlg, "cbShowGrid")->isChecked());
    QVERIFY(!ctl<QLineEdit>(dlg, "editGridSpacing")->isEnabled());
    m_wnd->axesToggle();
    QVERIFY(ctl<QCheckBox>(dlg, "cbShowAxes")->isChecked());
    QVERIFY(ctl<QComboBox>(dlg, "pmAxesThickness")->isEnabled());
    QVERIFY(qvp().axesVisibleGet());
    QVERIFY(!qvp().gridVisibleGet());
}

void TestGraphProps::axisLabelsFromMainWindow() {
    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    const int draws = m_wnd->m_nDraws;
    const QString label = QStringLiteral("Final Position of the Second Object (xf)");
    qvp().axesLabelHorizontalDefaultSet(label);
    qvp().axesLabelHorizontalSet(label);
    // The call carries no text, so the dialog reads the labels from the graph paper, which must
    // have been set first. Filling the field must not count as typing, or it would cause a redraw.
    wndGraphPaperProperties::axesLabelsUpdate();
    QCOMPARE(ctl<QLineEdit>(dlg, "editAxesLabelHor")->text(), label);
    QCOMPARE(ctl<QLineEdit>(dlg, "editAxesLabelHor")->cursorPosition(),
             0); // a long name shows from its start
    QCOMPARE(ctl<QLineEdit>(dlg, "editAxesLabelVer")->text(), QStringLiteral("y"));
    QCOMPARE(m_wnd->m_nDraws, draws); // the main window redraws itself
}

void TestGraphProps::minimiseAndRestore() {
    // Minimised with the dialog closed: restoring does not open it.
    wndStateSet(Qt::WindowMinimized);
    wndStateSet(Qt::WindowNoState);
    QVERIFY(!wndGraphPaperProperties::instanceGet());
    QVERIFY(!m_wnd->m_bGraphPaperPropertiesVisible);
    wndGraphPaperProperties* dlg = dlgOpen();
    QVERIFY(dlg);
    const QPoint at = dlg->geometry().topLeft();
    wndStateSet(Qt::WindowMinimized);
    QVERIFY(!wndGraphPaperProperties::instanceGet());
    QVERIFY(!m_wnd->m_bGraphPaperPropertiesVisible);
    // This flag remembers across the minimised state that the dialog was open. Restoring uses it
    // to decide whether to reopen the dialog and then clears it.
    QVERIFY(m_wnd->m_bGraphPaperPropertiesVisiblePreMin);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    wndStateSet(Qt::WindowNoState);
    // Takes the dialog that restoring has opened. dlgOpen() would open one itself and so hide a
    // restore that had failed to.
    dlg = wndGraphPaperProperties::instanceGet();
    QVERIFY(dlg);
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->geometry().topLeft(), at);
    QVERIFY(m_wnd->m_bGraphPaperPropertiesVisible);
    QVERIFY(!m_wnd->m_bGraphPaperPropertiesVisiblePreMin);
    // With the flag cleared the recorded position is used instead of a new centring, as the
    // placement test shows.
    QVERIFY(!m_wnd->m_bGraphPaperPropertiesFirstTime);
    // The main window is in front: it is the active one, and the dialog greys itself.
    QTRY_COMPARE(QApplication::activeWindow(), m_wnd.get());
    QTRY_VERIFY(!ctl<QGroupBox>(dlg, "gbAxes")->isEnabled());
}

int main(int argc, char** argv) {
    // The headless platform cannot raise windows and says so on every raise.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& msg) {
        if (msg.startsWith(QLatin1String("This plugin does not support"))) return;
        previous(type, context, msg);
    });
    // Must exist before any test runs: widgets need an application object, and init() stores the
    // graph paper in this one.
    CQVPApp app(argc, argv);
    TestGraphProps test;
    // Returns the number of failed tests, so the process ends with 0 only if none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_graphprops.moc"
