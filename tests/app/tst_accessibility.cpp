// The program as a screen reader and a keyboard user reach it: the toggles through every way of
// pressing them, the words the plot and the pictures are read out with, the plot's keys and the
// menu shortcuts, and one walk over every window's accessible tree looking for nameless controls.
#include "app/app.h"
#include "app/menubar.h"
#include "graphpaper/cqvp.h"
#include "menudriver.h"
#include "model/cequation.h"
#include "model/cvariable.h"
#include "model/resources.h"
#include "platform/strval.h"
#include "ui/dialogs/wndabout.h"
#include "ui/dialogs/wndgraphprops.h"
#include "ui/dialogs/wndupdates.h"
#include "ui/main/ccanvas.h"
#include "ui/main/wndgraph.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

int pixelsOfColour(const QImage& picture, QRgb clr) {
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            n += (line[x] & 0xFFFFFF) == (clr & 0xFFFFFF);
    }
    return n;
}

QAccessibleInterface* accessible(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

QString accessibleText(QObject* o, QAccessible::Text t) {
    QAccessibleInterface* iface = accessible(o);
    return iface ? iface->text(t) : QString();
}

// Objects a screen reader user must be able to tell apart: everything that takes the focus, and
// everything that shows something (pictures, bars, windows, buttons and fields).
bool informativeIs(const QAccessibleInterface& iface) {
    static const QList<QAccessible::Role> roles = {
        QAccessible::Graphic,  QAccessible::Chart,        QAccessible::ScrollBar,   QAccessible::Slider,
        QAccessible::ProgressBar, QAccessible::Animation, QAccessible::Window,      QAccessible::Dialog,
        QAccessible::PushButton,  QAccessible::CheckBox,  QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::ButtonMenu, QAccessible::MenuItem};
    return iface.state().focusable || roles.contains(iface.role());
}

void namelessCollect(QAccessibleInterface* iface, const QString& path, QStringList& nameless) {
    if (!iface || iface->state().invisible) return;
    const QString here = path + u'/' + (iface->object() ? iface->object()->objectName() : QString()) + u'(' +
                         QString::number(iface->role(), 16) + u')';
    if (informativeIs(*iface) && iface->text(QAccessible::Name).trimmed().isEmpty()) nameless << here;
    for (int i = 0; i < iface->childCount(); ++i)
        namelessCollect(iface->child(i), here, nameless);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void togglesEndInOneState_data();
    void togglesEndInOneState();
    void plotDescriptionFollowsTheRedraw();
    void equationDescriptionFollowsThePicture();
    void windowsAreWindowsWithTheirTitles();
    void plotKeys_data();
    void plotKeys();
    void menuShortcuts();
    void everyWindowNamesItsControls();
    void treeFollowsTheShownConcept();

private:
    wndGraph* m_wnd = nullptr;
    CMenuBarMain* m_bar = nullptr;
    CQVP* qvp() const { return m_wnd->qvpGet(); }
    void graphShow() {
        if (!m_wnd->graphVisibleGet()) m_bar->itemShowGraph->trigger();
        QVERIFY(m_wnd->graphVisibleGet());
    }
};

void TestAccessibility::init() {
    m_wnd = mainWindowOpen();
    QVERIFY(QTest::qWaitForWindowExposed(m_wnd));
    m_bar = qobject_cast<CMenuBarMain*>(m_wnd->menuWidget());
    QVERIFY(m_bar);
    m_wnd->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_wnd));
}

void TestAccessibility::cleanup() {
    QVERIFY(windowsCloseAll());
    m_wnd = nullptr;
    m_bar = nullptr;
}

// Show Graph, Toggle Axes and Toggle Grid, each pressed every way there is, twice: every way
// flips the setting exactly once, and the button, the setting, the menu's check mark and the
// screen agree. Setting the button to the state it has does nothing at all.
void TestAccessibility::togglesEndInOneState_data() {
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<QString>("how");
    for (const char* toggle : {"graph", "axes", "grid"})
        for (const char* how : {"Toggle action", "click", "Space key", "menu command", "setChecked"})
            QTest::addRow("%s, %s", toggle, how) << toggle << how;
}

void TestAccessibility::togglesEndInOneState() {
    QFETCH(QString, toggle);
    QFETCH(QString, how);
    const bool graph = toggle == "graph", axes = toggle == "axes";
    if (!graph) graphShow();
    QToolButton* bb = graph ? m_wnd->bbShowGraph : m_wnd->bbGraph(axes ? 7 : 8);
    QAction* item = graph ? m_bar->itemShowGraph : axes ? m_bar->itemShowAxes : m_bar->itemShowGrid;
    const auto setting = [&] {
        return graph ? m_wnd->graphVisibleGet() : axes ? qvp()->axesVisibleGet() : qvp()->gridVisibleGet();
    };
    const auto onScreen = [&] {
        if (graph) return m_wnd->canvasPlot->isVisible() && m_wnd->wndHeightGet() > m_wnd->m_nHeightMin;
        const QRgb clr = axes ? qvp()->axesColorGet() : qvp()->gridColorGet();
        return pixelsOfColour(m_wnd->canvasPlot->grab().toImage(), clr) > 0;
    };
    const bool initial = setting();
    QCOMPARE(bb->isChecked(), initial);
    QCOMPARE(onScreen(), initial);

    for (const bool expected : {!initial, initial}) {
        if (how == "Toggle action") {
            QAccessibleActionInterface* actions = accessible(bb)->actionInterface();
            QVERIFY(actions);
            const QString action = QAccessibleActionInterface::toggleAction();
            QVERIFY2(actions->actionNames().contains(action), qPrintable(actions->actionNames().join(", ")));
            actions->doAction(action);
        } else if (how == "click") {
            QTest::mouseClick(bb, Qt::LeftButton);
        } else if (how == "Space key") {
            bb->setFocus(Qt::TabFocusReason);
            QTest::keyClick(bb, Qt::Key_Space);
        } else if (how == "menu command") {
            item->trigger();
        } else {
            bb->setChecked(expected);
        }
        QCOMPARE(setting(), expected);
        QCOMPARE(bb->isChecked(), expected);
        QCOMPARE(onScreen(), expected);
        m_bar->itemsEnabledUpdate();
        QCOMPARE(item->isChecked(), expected);

        const int paints = m_wnd->canvasPlot->paintCountGet();
        const int height = m_wnd->wndHeightGet();
        bb->setChecked(expected);
        QCOMPARE(setting(), expected);
        QCOMPARE(m_wnd->canvasPlot->paintCountGet(), paints);
        QCOMPARE(m_wnd->wndHeightGet(), height);
    }
}

// The plot is read out as its axes, the part of each one in view and the marked solution, and
// screen readers hear of a change once per redraw.
void TestAccessibility::plotDescriptionFollowsTheRedraw() {
    graphShow();
    QCOMPARE(accessibleText(m_wnd->canvasPlot, QAccessible::Name), QStringLiteral("Graph"));
    QCOMPARE(accessible(m_wnd->canvasPlot)->role(), QAccessible::Graphic);

    CEquation* equ = m_wnd->equationCurrentGet();
    CVariable* calculated = nullptr;
    CVariable* horizontal = nullptr;
    for (const auto& v : equ->m_variable) {
        if (v->m_rb->isChecked()) calculated = v.get();
        else if (wndGraph::strRBToPM(v->m_lblName->text()) == m_wnd->pmList(3)->currentText()) horizontal = v.get();
    }
    QVERIFY(calculated && horizontal);

    const int notices = m_wnd->canvasPlot->descriptionNoticeCountGet();
    horizontal->m_edit->setFocus();
    horizontal->m_edit->selectAll();
    QTest::keyClicks(horizontal->m_edit, QStringLiteral("9"));
    QCOMPARE(m_wnd->canvasPlot->descriptionNoticeCountGet(), notices + 1);

    const QString said = accessibleText(m_wnd->canvasPlot, QAccessible::Description);
    const QString axes = qvp()->axesLabelVerticalGet() + " against " + qvp()->axesLabelHorizontalGet() + ". ";
    QVERIFY2(said.startsWith(axes), qPrintable(said));
    QVERIFY2(said.endsWith("Solution at (9, " + calculated->m_edit->text() + ")."), qPrintable(said));

    // The ranges are the view's, to three significant digits, and follow a zoom.
    const auto rangesCheck = [&] {
        const QString text = accessibleText(m_wnd->canvasPlot, QAccessible::Description);
        static const QRegularExpression ranges(
            QStringLiteral("Horizontal (\\S+) to (\\S+), vertical (\\S+) to (\\S+)\\."));
        const QRegularExpressionMatch m = ranges.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        const CQVRealRect& r = qvp()->uniRectGet();
        const double expected[4] = {r.m_fLeft, r.m_fRight, r.m_fBottom, r.m_fTop};
        for (int i = 0; i < 4; ++i) {
            const double got = kw::Val(m.captured(i + 1));
            QVERIFY2(std::fabs(got - expected[i]) <= 0.005 * std::fabs(expected[i]), qPrintable(text));
        }
    };
    rangesCheck();
    m_wnd->canvasPlot->setFocus();
    QTest::keyClick(m_wnd->canvasPlot, Qt::Key_Minus);
    QVERIFY(m_wnd->canvasPlot->descriptionNoticeCountGet() > notices + 1);
    rangesCheck();
}

// The symbolic equation is read out as its formula, and changes with the picture.
void TestAccessibility::equationDescriptionFollowsThePicture() {
    CEquation* equ = m_wnd->equationCurrentGet();
    QCOMPARE(accessibleText(m_wnd->canvasEquation, QAccessible::Name), QStringLiteral("Symbolic Equation"));
    QStringList said;
    for (const auto& v : equ->m_variable) {
        if (v->m_rb->isHidden()) continue;
        QTest::mouseClick(v->m_rb, Qt::LeftButton, {}, QPoint(6, v->m_rb->height() / 2));
        QVERIFY(v->m_rb->isChecked());
        QVERIFY(v->pictureGet());
        const QString text = accessibleText(m_wnd->canvasEquation, QAccessible::Description);
        QCOMPARE(text, res::pictureTextGet(*v->pictureGet()));
        QVERIFY2(text.contains(u'='), qPrintable(text));
        said << text;
    }
    QVERIFY(said.size() >= 3);
    QCOMPARE(QSet<QString>(said.cbegin(), said.cend()).size(), said.size());
}

void TestAccessibility::windowsAreWindowsWithTheirTitles() {
    graphShow();
    wndGraphPaperProperties* props = wndGraphPaperProperties::showInstance(m_wnd);
    wndAbout* about = wndAbout::showInstance(m_wnd);
    QVERIFY(props && about);
    for (QWidget* w : {static_cast<QWidget*>(props), static_cast<QWidget*>(about)}) {
        QAccessibleInterface* iface = accessible(w);
        QVERIFY(iface->role() == QAccessible::Dialog || iface->role() == QAccessible::Window);
        QCOMPARE(iface->text(QAccessible::Name), w->windowTitle());
        QVERIFY(!w->windowTitle().isEmpty());
    }
    // The About artwork says what it shows; the credits are text (tst_about reads them).
    for (const char* name : {"canvasIcon", "canvasTitle", "canvasQV", "canvasCredits"}) {
        QWidget* canvas = about->findChild<QWidget*>(name);
        QVERIFY(canvas);
        QCOMPARE(accessible(canvas)->role(),
                 qstrcmp(name, "canvasCredits") ? QAccessible::Graphic : QAccessible::EditableText);
        QVERIFY2(!accessibleText(canvas, QAccessible::Name).isEmpty(), name);
    }
}

// The focused plot's own keys run the toolbar's commands.
void TestAccessibility::plotKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("zoom"); // the pixel size's factor; 0 for a copy
    const double in = std::pow(0.75, 1.2);
    QTest::newRow("+") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << in;
    QTest::newRow("= (+ without Shift)") << int(Qt::Key_Equal) << 0 << in;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << in;
    QTest::newRow("-") << int(Qt::Key_Minus) << 0 << 1 / in;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << 0.0;
}

void TestAccessibility::plotKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(double, zoom);
    graphShow();
    m_wnd->canvasPlot->setFocus();
    QGuiApplication::clipboard()->clear();
    const double size = qvp()->uniPixelSizeGet();
    QTest::keyClick(m_wnd->canvasPlot, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (zoom == 0) {
        QCOMPARE(QGuiApplication::clipboard()->image().size(), m_wnd->canvasPlot->size());
        QCOMPARE(qvp()->uniPixelSizeGet(), size);
    } else {
        QVERIFY(qFuzzyCompare(qvp()->uniPixelSizeGet(), size * zoom));
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
    }
}

// Zoom and Copy Graph from anywhere in the window, with the graph shown; Ctrl+C in a field still
// copies the field's text.
void TestAccessibility::menuShortcuts() {
    QLineEdit* field = m_wnd->equationCurrentGet()->m_variable.front()->m_edit;
    field->setFocus();
    const double fitted = qvp()->uniPixelSizeGet();
    QTest::keyClick(field, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(qvp()->uniPixelSizeGet(), fitted); // no graph: nothing to zoom
    graphShow();
    field->setFocus();
    const double size = qvp()->uniPixelSizeGet();
    QTest::keyClick(field, Qt::Key_Equal, Qt::ControlModifier);
    QVERIFY(qFuzzyCompare(qvp()->uniPixelSizeGet(), size * std::pow(0.75, 1.2)));
    QTest::keyClick(field, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(qFuzzyCompare(qvp()->uniPixelSizeGet(), size));
    for (const QKeySequence& keys : m_bar->itemZoomIn->shortcuts()) {
        QTest::keySequence(field, keys);
        QVERIFY2(qvp()->uniPixelSizeGet() < size, qPrintable(keys.toString()));
        QTest::keyClick(field, Qt::Key_Minus, Qt::ControlModifier);
    }
    QCOMPARE(m_bar->itemZoomIn->shortcuts().first(), QKeySequence(QKeySequence::ZoomIn));
    QCOMPARE(m_bar->itemZoomOut->shortcut(), QKeySequence(QKeySequence::ZoomOut));

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->image().size(), m_wnd->canvasPlot->size());
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), field->text());
}

// One walk over the main window (graph shown), Graph Properties, About and the update window:
// nothing that takes the focus or shows something is left without a name.
void TestAccessibility::everyWindowNamesItsControls() {
    App* app = App::instance();
    const QString address = app->m_strURLUpdateCheck;
    app->m_strURLUpdateCheck = QStringLiteral("http://127.0.0.1:9/kw_macosx_pad.xml");
    graphShow();
    QList<QWidget*> windows = {m_wnd, wndGraphPaperProperties::showInstance(m_wnd), wndAbout::showInstance(m_wnd),
                               wndUpdates::showInstance(m_wnd)};
    app->m_strURLUpdateCheck = address;
    QStringList nameless;
    for (QWidget* w : windows) {
        QVERIFY(w && QTest::qWaitForWindowExposed(w));
        namelessCollect(accessible(w), QString(), nameless);
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1Char('\n'))));
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.open();
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

// What a screen reader's review of the window finds after the topic and the concept change by
// keys: the shown concept's group and rows showing, every other group not.
void TestAccessibility::treeFollowsTheShownConcept() {
    const auto steps = {std::pair{1, Qt::Key_Down}, {1, Qt::Key_Up},   {2, Qt::Key_Down}, {1, Qt::Key_End},
                        {2, Qt::Key_Down},          {2, Qt::Key_Down}, {1, Qt::Key_Home}};
    for (const auto& [pm, key] : steps) {
        m_wnd->pmList(pm)->setFocus();
        QTest::keyClick(m_wnd->pmList(pm), key);
        CEquation* equ = m_wnd->equationCurrentGet();
        QVERIFY(equ);
        const QByteArray where = equ->m_strTitle.toUtf8();
        QList<QWidget*> shown;
        for (QGroupBox* gb : m_wnd->findChildren<QGroupBox*>(QStringLiteral("gbEquation"))) {
            const bool invisible = accessible(gb)->state().invisible;
            if (!invisible) shown << gb;
            for (QRadioButton* rb : gb->findChildren<QRadioButton*>())
                QCOMPARE(accessible(rb)->state().invisible, invisible);
        }
        QCOMPARE(shown.size(), equ->m_variable.empty() ? 0 : 1);
        if (equ->m_variable.empty()) continue;
        QVERIFY2(shown.first() == equ->m_gb, where.constData());
        // The rows are reached from the window, as a reader walks it.
        QAccessibleInterface* gb = accessible(equ->m_gb);
        QAccessibleInterface* up = gb;
        while (up && up->object() != m_wnd)
            up = up->parent();
        QVERIFY2(up, where.constData());
        QVERIFY2(gb->childCount() >= int(equ->m_variable.size()), where.constData());
    }
}

#include "tst_accessibility.moc"
