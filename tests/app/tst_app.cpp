/*
 * Checks the application object's identity strings, the main window title, the version string's
 * round trip and the quit on closing the last window. QtTest runs the private slots in declaration
 * order on the one App built in main(), so state carries over: open() is called in the second
 * test, and the tests after it run on the opened application.
 */
#include "app/app.h"
#include "graphpaper/qvutils.h"
#include "kwconfig.h"
#include "platform/appcontrol.h"
#include "platform/versioninfo.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

class TestApp : public QObject {
    Q_OBJECT
    App* app() { return App::instance(); }

private slots:
    // Tests run in order: the identity before the Open event first.
    void identityBeforeOpen() {
        QVERIFY(app());
        QCOMPARE(static_cast<CQVPApp*>(app()), CQVPApp::instance());
        QCOMPARE(app()->m_strAppTitle, QStringLiteral("App"));
        QVERIFY(app()->m_strURLUpdateCheck.isEmpty());
    }

    void identityAfterOpen() {
        app()->open();
        QCOMPARE(app()->m_strAppTitle, QStringLiteral("Kwintrel"));
        QCOMPARE(app()->m_strAppSubtitle, QStringLiteral("An Interactive Graphing Calculator"));
        QCOMPARE(app()->m_strAppReleaseDate, QStringLiteral("22-May-2006"));
        QCOMPARE(app()->m_strAppAuthor, QStringLiteral(KW_AUTHOR));
        QVERIFY(!app()->m_strAppAuthor.isEmpty());
        QCOMPARE(app()->m_strURLUpdateCheck,
                 CQVPApp::websiteAddressGet() + QStringLiteral("common/products/kw/files/kw_macosx_pad.xml"));
        QCOMPARE(app()->m_strCompanyLegalName, QStringLiteral("Quorvane Inc."));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kwintrel"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("com.quorvane.Kwintrel"));
        // No display name of its own, which Qt would append to every window title: the display
        // name follows the application name.
        QCoreApplication::setApplicationName(QStringLiteral("Renamed"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Renamed"));
        // Put back because the name is process-wide and the later tests share it.
        QCoreApplication::setApplicationName(app()->m_strAppTitle);
        QVERIFY(!QGuiApplication::windowIcon().pixmap(32, 32).isNull());
        // The literal address holds for this one domain; a build with another is covered by the
        // composed address above.
        if (QStringLiteral(KW_VENDOR_DOMAIN) == "quorvane.com")
            QCOMPARE(app()->m_strURLUpdateCheck,
                     QStringLiteral("http://www.quorvane.com/common/products/kw/files/kw_macosx_pad.xml"));
    }

    void mainWindowTitle() {
        const QString title = app()->mainWindowTitleGet();
        QCOMPARE(title, QStringLiteral("Kwintrel ") + kw::shortVersionString() +
                            QStringLiteral(" by Quorvane Inc. (") + CQVPApp::websiteShortNameGet() + u')');
        QVERIFY(!title.contains("http") && !title.contains('/'));
        // At stage 3 the short version string equals KW_VERSION_STRING, as versionRoundTrip()
        // checks, so only then is the title spelled out in full.
        if (QStringLiteral(KW_VENDOR_DOMAIN) == "quorvane.com" && kw::versionInfo().stage == 3)
            QCOMPARE(title,
                     QStringLiteral("Kwintrel " KW_VERSION_STRING " by Quorvane Inc. (www.quorvane.com)"));
    }

    // The running version comes from the project version, and the update check reads the
    // short string back into the same five numbers.
    void versionRoundTrip() {
        const kw::VersionInfo v = kw::versionInfo();
        QCOMPARE(v.major, KW_VERSION_MAJOR);
        QCOMPARE(v.minor, KW_VERSION_MINOR);
        QCOMPARE(v.revision, KW_VERSION_REVISION);
        if (v.stage == 3) QCOMPARE(kw::shortVersionString(), QStringLiteral(KW_VERSION_STRING));
        qint32 major, minor, revision, stage, nonRelease;
        QVUtils::versionFromString(kw::shortVersionString(), major, minor, revision, stage, nonRelease);
        // The fifth number counts only at stages other than 3: at stage 3 both lists end in 0,
        // whatever the parser put in nonRelease.
        QCOMPARE((QList<int>{major, minor, revision, stage, v.stage == 3 ? 0 : nonRelease}),
                 (QList<int>{v.major, v.minor, v.revision, v.stage, v.stage == 3 ? 0 : v.nonRelease}));
    }

    // The hand-over: with auto-quit off, closing the last window leaves the program running;
    // once it is on again, closing the last window ends the event loop.
    void autoQuitHandOver() {
        QWidget splash;
        splash.show();
        QWidget* main = nullptr;
        bool runningAfterSplashClosed = false;
        // Queued here and run once exec() below starts; the locals captured by reference stay
        // alive because exec() returns within this function.
        QTimer::singleShot(0, [&] {
            // Has to come before the splash closes: with auto-quit on, closing the only window
            // would end exec() before the main window exists.
            kw::autoQuitSet(false);
            splash.close();
            // The 50 ms give an unwanted quit time to end the loop, which would leave
            // runningAfterSplashClosed false.
            QTimer::singleShot(50, [&] {
                runningAfterSplashClosed = true;
                main = new QWidget;
                main->setAttribute(Qt::WA_DeleteOnClose);
                main->show();
                kw::autoQuitSet(true);
                // Closed on a later turn of the loop, with auto-quit on again, so that this close
                // ends exec() with code 0.
                QTimer::singleShot(0, main, [&] { main->close(); });
            });
        });
        QTimer watchdog;
        bool timedOut = false;
        // Exit code 1 turns a loop that never quits into a failed comparison instead of a hung
        // test.
        watchdog.callOnTimeout([&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        watchdog.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!timedOut);
        QVERIFY(runningAfterSplashClosed);
        QVERIFY(kw::autoQuitGet());
    }
};

int main(int argc, char** argv) {
    App app(argc, argv);
    TestApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app.moc"
