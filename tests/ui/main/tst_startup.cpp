#include "graphpaper/cqvpapp.h"
#include "platform/appcontrol.h"
#include "platform/versioninfo.h"
#include "ui/dialogs/wndsplash.h"
#include "ui/main/wndgraph.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// What the program's start-up hands the splash window.
void mainWindowShow() {
    wndGraph::instanceGet()->show();
}

void mainWindowDispose() {
    if (wndGraph* wnd = wndGraph::instanceGet(false)) wnd->close();
    QTest::qWait(1); // lets the closed window delete itself
    QVERIFY(!wndGraph::instanceGet(false));
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { mainWindowDispose(); }

    void splashLayout();
    void handOverAfterItsSecond();
    void closingSplashEarlyHandsOverAtOnce();
    void idleWorkOnceWhileTheSplashWaits();
    void warmUpLeavesNothingBehind();
    // Runs the application's event loop; last, so no other test runs after it has quit.
    void programEndsWithTheMainWindow();
};

void TestStartup::splashLayout() {
    QPointer<wndSplash> splash = new wndSplash(mainWindowShow);
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QCOMPARE(splash->size(), QSize(361, 357));
    QCOMPARE(splash->minimumSize(), QSize(361, 357));
    QCOMPARE(splash->maximumSize(), QSize(361, 357));
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash->findChild<QWidget*>("canvasIcon")->geometry(), QRect(72, 20, 217, 235));
    QCOMPARE(splash->findChild<QWidget*>("canvasTitle")->geometry(), QRect(20, 255, 321, 62));
    auto* lblVersion = splash->findChild<QLabel*>("lblVersion");
    QCOMPARE(lblVersion->geometry(), QRect(20, 317, 321, 20));
    QCOMPARE(lblVersion->text(), QStringLiteral("Version ") + kw::shortVersionString());
    QVERIFY(lblVersion->alignment() & Qt::AlignHCenter);
    // A screen reader meets a named window with named pictures, not an unnamed filler.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(splash.data());
    QCOMPARE(window->role(), QAccessible::Window);
    const QString product = QApplication::applicationDisplayName();
    QVERIFY(!product.isEmpty());
    QCOMPARE(window->text(QAccessible::Name), product);
    QCOMPARE(window->text(QAccessible::Description), lblVersion->text());
    QAccessibleInterface* artwork =
        QAccessible::queryAccessibleInterface(splash->findChild<QWidget*>("canvasIcon"));
    QCOMPARE(artwork->role(), QAccessible::Graphic);
    QCOMPARE(artwork->text(QAccessible::Name), product + QStringLiteral(" artwork"));
    // The artwork is on it: the middle of the program artwork is not the white background.
    const QImage shot = splash->grab().toImage();
    const qreal r = shot.devicePixelRatio();
    QVERIFY(shot.pixel(int(180 * r), int(120 * r)) != qRgb(255, 255, 255));
    QCOMPARE(shot.pixel(int(5 * r), int(5 * r)), qRgb(255, 255, 255));
    splash->close();
}

void TestStartup::handOverAfterItsSecond() {
    QPointer<wndSplash> splash = new wndSplash(mainWindowShow);
    splash->show();
    auto* timer = splash->findChild<QTimer*>("timerClose");
    QVERIFY(timer->isActive() && timer->isSingleShot());
    QCOMPARE(timer->interval(), 1000);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QVERIFY(!wndGraph::instanceGet(false));

    // The main window is built inside the timer's action, after the splash has been drawn.
    QTRY_VERIFY_WITH_TIMEOUT(wndGraph::instanceGet(false), 5000);
    QTRY_VERIFY(!splash);
    QVERIFY(wndGraph::instanceGet(false)->isVisible());
    QVERIFY(kw::autoQuitGet());
}

void TestStartup::closingSplashEarlyHandsOverAtOnce() {
    QPointer<wndSplash> splash = new wndSplash(mainWindowShow);
    splash->show();
    QVERIFY(splash->close());
    QVERIFY(wndGraph::instanceGet(false));
    QVERIFY(wndGraph::instanceGet(false)->isVisible());
    QVERIFY(kw::autoQuitGet());
    QTest::qWait(1);
    QVERIFY(!splash);
}

// The idle work runs once, after the splash has been drawn and before the main window exists;
// a splash closed before that hands over without it.
void TestStartup::idleWorkOnceWhileTheSplashWaits() {
    int runs = 0;
    bool mainExisted = false;
    QPointer<wndSplash> splash = new wndSplash(mainWindowShow, [&] {
        ++runs;
        mainExisted = wndGraph::instanceGet(false) != nullptr;
    });
    QCOMPARE(runs, 0);
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QTRY_COMPARE(runs, 1);
    QVERIFY(!mainExisted);
    splash->repaint();
    QTest::qWait(20);
    QCOMPARE(runs, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!splash, 5000);
    QCOMPARE(runs, 1);
    mainWindowDispose();

    splash = new wndSplash(mainWindowShow, [&] { ++runs; });
    splash->show();
    splash->repaint();
    QVERIFY(splash->close());
    QTest::qWait(20);
    QCOMPARE(runs, 1);
}

// The warm-up makes no window and leaves no control: what opens afterwards is the same window.
void TestStartup::warmUpLeavesNothingBehind() {
    const int before = int(QApplication::allWidgets().size());
    wndGraph::toolkitWarmUp();
    QCOMPARE(int(QApplication::allWidgets().size()), before);
    QVERIFY(!wndGraph::instanceGet(false));
}

void TestStartup::programEndsWithTheMainWindow() {
    auto* splash = new wndSplash(mainWindowShow);
    splash->show();
    bool mainShown = false;
    bool mainClosing = false;
    QTimer::singleShot(1500, [&] {
        wndGraph* wnd = wndGraph::instanceGet(false);
        mainShown = wnd && wnd->isVisible();
        mainClosing = true;
        if (wnd) wnd->close();
    });
    QTimer::singleShot(15000, [] { QCoreApplication::exit(99); }); // a program that would not end
    const int rc = QCoreApplication::exec();
    QCOMPARE(rc, 0);
    QVERIFY(mainShown);
    // The loop ended with the main window, not when the splash went.
    QVERIFY(mainClosing);
}

int main(int argc, char** argv) {
    CQVPApp app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
