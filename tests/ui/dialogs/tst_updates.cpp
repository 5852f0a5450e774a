/*
 * Runs the update-check window against an HTTP server inside the test process and compares its
 * message, upgrade flag, traffic and lifetime with what each reply should lead to. A test sets the
 * server's mode and body and the window's limits first, then opens the window, because the check
 * starts with the opening. Results are read from child widgets found by object name, and the
 * hidden wheel marks the end of a check. Window, parameters and update address are shared by the
 * whole process, so init and cleanup renew them around every test function and data row.
 */
#include "ui/dialogs/wndupdates.h"

#include "graphpaper/cqvpapp.h"
#include "graphpaper/qvutils.h"
#include "platform/versioninfo.h"
#include "testhttpserver.h"

#include <QDir>
#include <QLabel>
#include <QNetworkProxy>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <memory>

#include <sys/time.h>

namespace {

// The parser fills the version field by field through its output arguments. The tests use this
// both for the version in the file and for the running one, so the two sides of a comparison come
// from the same parser.
kw::VersionInfo versionOf(const QString& text) {
    kw::VersionInfo v;
    QVUtils::versionFromString(text, v.major, v.minor, v.revision, v.stage, v.nonRelease);
    return v;
}

// A version file shaped like the published one, with the version text in the usual place.
QByteArray pad(const QByteArray& version) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
           "<XML_DIZ_INFO>\n"
           "  <MASTER_PAD_VERSION_INFO>\n    <MASTER_PAD_VERSION>3.11</MASTER_PAD_VERSION>\n"
           "  </MASTER_PAD_VERSION_INFO>\n"
           "  <Program_Info>\n"
           "    <Program_Name>Kwintrel</Program_Name>\n"
           "    <Program_Version>" +
           version +
           "</Program_Version>\n"
           "    <Program_Release_Month>05</Program_Release_Month>\n"
           "  </Program_Info>\n"
           "</XML_DIZ_INFO>\n";
}

// The smallest element that carries a version, without a document element around it. Rows join
// several of these inside a root of their own to test which version counts.
QByteArray info(const QByteArray& version) {
    return "<Program_Info><Program_Version>" + version + "</Program_Version></Program_Info>";
}

QString site() {
    return CQVPApp::websiteShortNameGet();
}
QString latest() {
    return QStringLiteral("This is the latest version of Kwintrel.");
}
QString newer() {
    // The text has to match the window's character for character, including the two spaces after
    // the full stop. The domain is taken from the application at run time, so a changed vendor
    // domain needs no change here.
    return QStringLiteral("A new version of Kwintrel is available.  E-mail support@") +
           CQVPApp::vendorDomainGet() + QStringLiteral(" for upgrade details.");
}
QString errorDownloading() {
    return QStringLiteral("Error downloading from ") + site();
}
QString errorAccessing() {
    return QStringLiteral("Error accessing ") + site();
}

// The three lookups depend on the object names set in the dialog. A renamed child makes findChild
// return null, and the callers use the result without a check, so rename both sides together.
QLabel* label(wndUpdates* w) {
    return w->findChild<QLabel*>(QStringLiteral("lblUpdates"));
}
QWidget* wheel(wndUpdates* w) {
    return w->findChild<QWidget*>(QStringLiteral("pwUpdates"));
}
QPushButton* closeButton(wndUpdates* w) {
    return w->findChild<QPushButton*>(QStringLiteral("pbClose"));
}

// Counts visible windows among all top-level widgets instead of asking instanceGet, so a second
// window that the dialog had lost track of would still be found.
int openUpdateWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<wndUpdates*>(w) && w->isVisible()) ++n;
    return n;
}

} // namespace

class TestUpdates : public QObject {
    Q_OBJECT

private:
    // Parent of the update window and the reference for its centring. The test for closing
    // destroys it early, so cleanup may find it already empty, which reset accepts.
    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<CTestHttpServer> m_server;

    // Replaces the whole parameter set: whatever is not passed here goes back to the defaults of
    // Params, including the running version when the text is empty. Call it before showInstance,
    // as the tests do, so that the check starts with these values.
    static void paramsSet(int timeoutMs, qint64 maxBytes, const QString& running = QString()) {
        wndUpdates::Params params;
        params.nTimeoutMs = timeoutMs;
        params.nMaxBytes = maxBytes;
        if (!running.isEmpty()) params.running = versionOf(running);
        wndUpdates::paramsSet(params);
    }
    static void urlSet(const QString& url) { CQVPApp::instance()->m_strURLUpdateCheck = url; }

    // The menu command; returns once the check has ended (the wheel is hidden), null if it has not.
    wndUpdates* checkRun(int waitMs = 5000) {
        // qWaitFor runs the event loop while it polls, which lets both the window and the
        // in-process server make progress. A window whose wheel is still turning after waitMs
        // gives null, so callers verify the pointer before reading the label.
        wndUpdates* w = wndUpdates::showInstance(m_main.get());
        if (!w || !QTest::qWaitFor([w] { return !wheel(w)->isVisible(); }, waitMs)) return nullptr;
        return w;
    }

private slots:
    // Qt Test calls this before each test function and again before each data row. The new server
    // therefore starts with its request and connection counts at zero, which the exact counts in
    // the tests depend on.
    void init() {
        m_main = std::make_unique<QWidget>();
        m_main->setGeometry(100, 80, 900, 700);
        m_main->show();
        m_server = std::make_unique<CTestHttpServer>();
        QVERIFY(m_server->start());
        urlSet(m_server->urlGet());
        // Sets the limits anew for each row, which also undoes a reading time left behind by
        // lateResultAnnounced.
        paramsSet(5000, 64 * 1024, kw::shortVersionString());
    }

    void cleanup() {
        if (wndUpdates* w = wndUpdates::instanceGet()) w->close();
        // Deferred deletions otherwise wait for the event loop. Sending them here destroys the
        // closed window at once, so the next line can check that the instance is gone and the next
        // test does not get the old window back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!wndUpdates::instanceGet());
        m_server.reset();
        m_main.reset();
    }

    // Each row holds the version in the file, the running version and whether the first counts as
    // newer. Together the rows fix the order development, alpha, beta, final within one release,
    // with major, minor and revision decided before the stage.
    void versionIsNewer_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("newer");
        QTest::newRow("equal") << "1.0.2"
                               << "1.0.2" << false;
        QTest::newRow("revision up") << "1.0.3"
                                     << "1.0.2" << true;
        QTest::newRow("beta of the same release") << "1.0.2b4"
                                                  << "1.0.2" << false;
        QTest::newRow("major decides over minor and revision") << "2.0"
                                                               << "1.9.9" << true;
        QTest::newRow("lower major, higher minor") << "0.9"
                                                   << "1.0" << false;
        QTest::newRow("final over beta") << "1.0.2"
                                         << "1.0.2b4" << true;
        QTest::newRow("alpha over development") << "1.0.2a1"
                                                << "1.0.2d9" << true;
        QTest::newRow("development below alpha") << "1.0.2d9"
                                                 << "1.0.2a1" << false;
        QTest::newRow("later beta") << "1.1b5"
                                    << "1.1b4" << true;
        // Both sides are final 1.0.2, so only the number after the stage differs: f1 ranks above a
        // plain release.
        QTest::newRow("final non-release number") << "1.0.2f1"
                                                  << "1.0.2" << true;
        // An empty text must not count as newer than anything, so a failed parse cannot announce
        // an upgrade.
        QTest::newRow("no version at all") << ""
                                           << "1.0.2" << false;
    }
    void versionIsNewer() {
        QFETCH(QString, file);
        QFETCH(QString, running);
        QFETCH(bool, newer);
        QCOMPARE(wndUpdates::versionIsNewer(versionOf(file), versionOf(running)), newer);
    }

    // A 200 reply: what the window concludes from the body against the running version.
    void outcome_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("message");

        const QString product = kw::shortVersionString();
        QTest::newRow("the product's own version") << pad(product.toUtf8()) << product << latest();
        QTest::newRow("same version") << pad("1.0.2") << "1.0.2" << latest();
        QTest::newRow("1.0.3 against 1.0.2") << pad("1.0.3") << "1.0.2" << newer();
        QTest::newRow("1.0.2b4 against 1.0.2") << pad("1.0.2b4") << "1.0.2" << latest();
        QTest::newRow("2.0 against 1.9.9") << pad("2.0") << "1.9.9" << newer();
        QTest::newRow("0.9 against 1.0") << pad("0.9") << "1.0" << latest();
        // The blanks and line breaks around 1.0.3 must be trimmed before parsing, or this valid
        // file would end as a failed download.
        QTest::newRow("blanks around the version") << pad("\n   1.0.3  \n") << "1.0.2" << newer();
        // The stray 9.9.9 is far above the running 1.0.2, so a reader that took it would report a
        // new version. The same trick with 9.9 in the next row catches a reader that accepts the
        // element at any depth.
        QTest::newRow("version outside Program_Info ignored")
            << QByteArray("<PAD><Program_Version>9.9.9</Program_Version>" + info("1.0.2") + "</PAD>")
            << "1.0.2" << latest();
        QTest::newRow("version nested deeper ignored")
            << QByteArray("<PAD><Program_Info><Other><Program_Version>9.9</Program_Version></Other>"
                          "<Program_Version>1.0.2</Program_Version></Program_Info></PAD>")
            << "1.0.2" << latest();
        // The last version found decides, not the highest: 1.0.2 then 1.0.3 is newer than the
        // running 1.0.2, while the reverse order in the next row ends with the latest-version
        // message.
        QTest::newRow("second Program_Info counts, newer")
            << QByteArray("<PAD>" + info("1.0.2") + "<Web_Info/>" + info("1.0.3") + "</PAD>") << "1.0.2"
            << newer();
        QTest::newRow("second Program_Info counts, older")
            << QByteArray("<PAD>" + info("1.0.3") + info("1.0.2") + "</PAD>") << "1.0.2" << latest();
        QTest::newRow("last of two versions in one Program_Info")
            << QByteArray("<PAD><Program_Info><Program_Version>1.0.3</Program_Version>"
                          "<Program_Version>1.0.1</Program_Version></Program_Info></PAD>")
            << "1.0.2" << latest();
        // The byte e9 is a letter in windows-1252 but is not valid UTF-8 before a tag. Reaching
        // 1.0.3 behind it requires the parser to honour the declared encoding.
        QTest::newRow("declared in a legacy encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><PAD><Program_Info>"
                          "<Program_Name>Kwintrel \xe9</Program_Name><Program_Version>1.0.3</Program_Version>"
                          "</Program_Info></PAD>")
            << "1.0.2" << newer();
        QTest::newRow("any document element name")
            << QByteArray("<Anything>" + info("1.1") + "</Anything>") << "1.0.2" << newer();

        // Nothing that could be read as the published version: a failed check, not "the latest".
        QTest::newRow("empty body") << QByteArray() << "1.0.2" << errorDownloading();
        QTest::newRow("plain text") << QByteArray("Program_Version=1.0.3\n") << "1.0.2" << errorDownloading();
        QTest::newRow("an HTML page")
            << QByteArray("<html><body><p>Please sign in<br></body></html>") << "1.0.2" << errorDownloading();
        // The first 160 bytes end inside the closing tag of MASTER_PAD_VERSION_INFO, one character
        // before its bracket, so the text breaks off before any Program_Version is reached.
        QTest::newRow("document cut off") << pad("1.0.1").left(160) << "1.0.2" << errorDownloading();
        // A readable 1.0.1 comes before the wrong end tag. Being older than 1.0.2, it would give
        // the latest-version message if the parser's error were ignored, so the row shows that a
        // document must be well formed to its end.
        QTest::newRow("mismatched tags")
            << QByteArray("<PAD>" + info("1.0.1") + "</DAP>") << "1.0.2" << errorDownloading();
        QTest::newRow("empty Program_Version") << pad("") << "1.0.2" << errorDownloading();
        QTest::newRow("blank Program_Version") << pad("   \n ") << "1.0.2" << errorDownloading();
        QTest::newRow("element instead of text") << pad("<Major>2</Major>") << "1.0.2" << errorDownloading();
        // The last element decides even when it is empty: the earlier 1.0.3 must not be used in
        // its place, and the check counts as failed.
        QTest::newRow("last Program_Version empty")
            << QByteArray("<PAD>" + info("1.0.3") + info("") + "</PAD>") << "1.0.2" << errorDownloading();
        QTest::newRow("no Program_Version")
            << QByteArray("<PAD><Program_Info><Program_Name>Kwintrel</Program_Name></Program_Info></PAD>")
            << "1.0.2" << errorDownloading();
        QTest::newRow("only a version outside Program_Info")
            << QByteArray("<PAD><Program_Version>0.1</Program_Version></PAD>") << "1.0.2"
            << errorDownloading();
    }
    void outcome() {
        QFETCH(QByteArray, body);
        QFETCH(QString, running);
        QFETCH(QString, message);
        // Replaces the running version set by init with the row's own, while keeping the same time
        // and size limits.
        paramsSet(5000, 64 * 1024, running);
        m_server->replySet(200, body);

        wndUpdates* w = checkRun();
        QVERIFY(w);
        QCOMPARE(label(w)->text(), message);
        // The flag has to agree with the message: set for the new-version text and clear for both
        // the latest-version text and a failed download.
        QCOMPARE(w->upgradeAvailGet(), message == newer());
        QCOMPARE(m_server->requestCountGet(), 1);
    }

    // An error status is reported as such, whatever the body says, and the download is gone.
    void httpStatus_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("404") << 404 << QByteArray("<html><body>Not Found</body></html>");
        // Version 9.0 would be newer than the running one, so the error message here proves that
        // the status is judged before the body. The same body serves the 500 row.
        QTest::newRow("404 with a newer version file") << 404 << pad("9.0");
        QTest::newRow("500") << 500 << pad("9.0");
        // 204 is a success status in HTTP, but it brings no file, so it has to end as a download
        // error too.
        QTest::newRow("204 no content") << 204 << QByteArray();
    }
    void httpStatus() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        m_server->replySet(status, body);
        wndUpdates* w = checkRun();
        QVERIFY(w);
        QCOMPARE(label(w)->text(), errorDownloading());
        QVERIFY(!w->upgradeAvailGet());
    }

    // Failures of the transfer itself end within the limits, with the wheel hidden.
    void transferFailure_data() {
        // Kept as an int so that a row can hold -1, which stands for no server at all; the other
        // values are cast back to the server's Mode.
        QTest::addColumn<int>("mode"); // -1: nothing listens
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<QString>("message");
        using M = CTestHttpServer::Mode;
        QTest::newRow("connection refused") << -1 << QByteArray() << 5000 << errorAccessing();
        QTest::newRow("never answers") << int(M::Hang) << QByteArray() << 300 << errorAccessing();
        // Bytes keep arriving here, yet the check must still end with an access error. The 500 ms
        // are therefore a limit on the whole transfer, not on the silence between two bytes.
        QTest::newRow("one byte now and then, forever")
            << int(M::Drip) << QByteArray() << 500 << errorAccessing();
        QTest::newRow("body breaks off") << int(M::Truncated) << pad("1.0.3") << 5000 << errorAccessing();
        // The time limit of 20 s is longer than the 10 s the test waits, so here and in the next
        // row only the size limit can end the check in time. The message changes accordingly, from
        // an access error to a download error.
        QTest::newRow("endless body") << int(M::Endless) << QByteArray() << 20000 << errorDownloading();
        // 200 * 1024 is 204800 bytes against a limit of 65536, and the body is plain blanks, so no
        // version could be read from it in any case.
        QTest::newRow("announced body too large")
            << int(M::Reply) << QByteArray(200 * 1024, ' ') << 20000 << errorDownloading();
    }
    void transferFailure() {
        QFETCH(int, mode);
        QFETCH(QByteArray, body);
        QFETCH(int, timeoutMs);
        QFETCH(QString, message);
        const qint64 maxBytes = 64 * 1024;
        paramsSet(timeoutMs, maxBytes, QStringLiteral("1.0.2"));
        if (mode < 0)
            urlSet(CTestHttpServer::refusingUrlGet());
        else
            m_server->modeSet(CTestHttpServer::Mode(mode));
        m_server->replySet(200, body);

        wndUpdates* w = checkRun(10000);
        QVERIFY(w);
        QCOMPARE(label(w)->text(), message);
        QVERIFY(!w->upgradeAvailGet());
        // At most one read beyond the limit is taken in before the transfer stops.
        QVERIFY2(w->bytesReceivedGet() <= maxBytes + 64 * 1024,
                 qPrintable(QString::number(w->bytesReceivedGet())));
        // The server may notice the end of the connection a little later than the window does, so
        // the count is polled instead of compared once.
        QTRY_COMPARE(m_server->openConnectionCountGet(), 0);
    }

    void stageMessages() {
        // Connected, then waiting for an answer that never comes.
        paramsSet(1500, 64 * 1024);
        m_server->modeSet(CTestHttpServer::Mode::Hang);
        wndUpdates* w = wndUpdates::showInstance(m_main.get());
        QCOMPARE(label(w)->text(), QStringLiteral("Checking for updates..."));
        QVERIFY(wheel(w)->isVisible());
        QTRY_COMPARE(label(w)->text(), QStringLiteral("Connected to ") + site());
        QVERIFY(wheel(w)->isVisible());
        QTRY_COMPARE(label(w)->text(), errorAccessing());
        QVERIFY(!wheel(w)->isVisible());
        // The window must be gone before the second half, because showInstance hands back an
        // existing window instead of starting another check.
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Half the file has come; the rest follows.
        m_server->modeSet(CTestHttpServer::Mode::Pause);
        m_server->replySet(200, pad(kw::shortVersionString().toUtf8()));
        paramsSet(5000, 64 * 1024);
        w = wndUpdates::showInstance(m_main.get());
        QTRY_COMPARE(label(w)->text(), QStringLiteral("Receiving data from ") + site());
        QVERIFY(wheel(w)->isVisible());
        // The messages name the public site, not the host actually contacted, which is the local
        // test server.
        QVERIFY(!site().contains(QStringLiteral("127.0.0.1")));
        m_server->release();
        QTRY_COMPARE(label(w)->text(), latest());
        QVERIFY(!wheel(w)->isVisible());
        // The window stays open until the user closes it.
        QTest::qWait(50);
        QVERIFY(w->isVisible());
    }

    // A screen reader reads the window as it comes up. A result that comes later is told to it
    // as an announcement; one that is there already is read with the window, and not told twice.
    // The reader's time to read the window is a parameter: the result comes after the window is
    // active either way, within a minute ("at once") or after none ("after it was read").
    void lateResultAnnounced_data() {
        QTest::addColumn<int>("readMs");
        QTest::addColumn<bool>("announced");
        QTest::newRow("at once") << 60000 << false;
        QTest::newRow("after the window was read") << 0 << true;
    }
    void lateResultAnnounced() {
        QFETCH(int, readMs);
        QFETCH(bool, announced);
        // Starts from the current parameters so that only the reading time changes and the limits
        // set by init stay in force.
        wndUpdates::Params params = wndUpdates::paramsGet();
        params.nReadMs = readMs;
        wndUpdates::paramsSet(params);
        m_server->modeSet(CTestHttpServer::Mode::Pause);
        m_server->replySet(200, pad(kw::shortVersionString().toUtf8()));
        m_main->activateWindow();
        wndUpdates* w = wndUpdates::showInstance(m_main.get());
        w->activateWindow();
        // The reading time counts from activation, so the result may be let through only after the
        // window is active; the request is awaited as well, so that the server has something to
        // release.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTRY_COMPARE(m_server->requestCountGet(), 1);
        m_server->release();
        QTRY_COMPARE(label(w)->text(), latest());
        QStringList said;
        // Announcements are child widgets that carry the spoken text as their accessible name.
        // Collecting every visible one catches a missing announcement as well as a repeated one.
        for (QWidget* note : w->findChildren<QWidget*>(QStringLiteral("kwAnnouncement")))
            if (note->isVisible()) said << note->accessibleName();
        QCOMPARE(said, announced ? QStringList{latest()} : QStringList{});
    }

    void menuCommandTwice() {
        m_server->modeSet(CTestHttpServer::Mode::Pause);
        m_server->replySet(200, pad("1.0.3"));
        paramsSet(5000, 64 * 1024, QStringLiteral("1.0.2"));
        wndUpdates* first = wndUpdates::showInstance(m_main.get());
        QTRY_COMPARE(m_server->requestCountGet(), 1);
        wndUpdates* second = wndUpdates::showInstance(m_main.get());
        QCOMPARE(second, first);
        // Gives a wrongly started second request time to reach the server; without the wait, the
        // counts below would pass before it could arrive.
        QTest::qWait(100);
        QCOMPARE(m_server->connectionCountGet(), 1);
        QCOMPARE(m_server->requestCountGet(), 1);
        QCOMPARE(openUpdateWindows(), 1);
        m_server->release();
        QTRY_COMPARE(label(first)->text(), newer());

        // After closing, the command makes a new window and a new request.
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!wndUpdates::instanceGet());
        // The same server goes on answering with the 1.0.3 body set above, now without a pause.
        // Its counts carry on as well, so the new window's request makes two.
        m_server->modeSet(CTestHttpServer::Mode::Reply);
        wndUpdates* third = checkRun();
        QVERIFY(third);
        QCOMPARE(m_server->requestCountGet(), 2);
        QCOMPARE(label(third)->text(), newer());
        QCOMPARE(openUpdateWindows(), 1);
    }

    void closingEndsTransfer_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close button") << "button";
        QTest::newRow("Return key, the default button") << "return";
        QTest::newRow("Escape key") << "escape";
        QTest::newRow("main window goes") << "main";
    }
    void closingEndsTransfer() {
        QFETCH(QString, how);
        m_server->modeSet(CTestHttpServer::Mode::Pause);
        m_server->replySet(200, pad("1.0.3"));
        // QPointer turns null when the window is destroyed, which is how the test tells real
        // destruction from mere hiding.
        QPointer<wndUpdates> w = wndUpdates::showInstance(m_main.get());
        // Waiting for this message makes sure that the window is closed in the middle of a
        // transfer, with half the body still held back by the server.
        QTRY_COMPARE(label(w)->text(), QStringLiteral("Receiving data from ") + site());
        if (how == QLatin1String("button"))
            QTest::mouseClick(closeButton(w), Qt::LeftButton);
        else if (how == QLatin1String("return"))
            QTest::keyClick(w, Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(w, Qt::Key_Escape);
        else
            m_main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
        QVERIFY(!wndUpdates::instanceGet());
        QTRY_COMPARE(m_server->openConnectionCountGet(), 0);
        // The rest of the file arriving now reaches no window.
        m_server->release();
        // Runs the event loop so that late network events are delivered while the window is gone;
        // a handler still tied to it would show up here.
        QTest::qWait(50);
    }

    // The download is kept in memory: a file of that name in the current folder is neither read
    // nor removed, and nothing appears in the temporary folder while the transfer runs, so a
    // program ended by a signal leaves nothing behind.
    void nothingOnDisk() {
        QTemporaryDir cwd, temp;
        QVERIFY(cwd.isValid() && temp.isValid());
        const QString oldCwd = QDir::currentPath();
        const QByteArray oldTemp = qgetenv("TMPDIR");
        // Runs on every way out, including a failed QVERIFY. It is declared after the two
        // temporary folders and so runs before they are deleted, which takes the process out of
        // cwd first.
        const auto restore = qScopeGuard([&] {
            QDir::setCurrent(oldCwd);
            qputenv("TMPDIR", oldTemp);
        });
        QVERIFY(QDir::setCurrent(cwd.path()));
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        // Confirms that the new TMPDIR is in effect; otherwise the empty listings below would be
        // watching the wrong folder.
        QCOMPARE(QDir::tempPath(), QDir(temp.path()).canonicalPath());
        QFile planted(QStringLiteral("versioncheck.xml"));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        // Version 9.9.9 would give the new-version message if the check read this file, whereas
        // the served 1.0.2 gives the latest-version one.
        planted.write(pad("9.9.9"));
        planted.close();

        m_server->modeSet(CTestHttpServer::Mode::Pause);
        m_server->replySet(200, pad("1.0.2"));
        paramsSet(5000, 64 * 1024, QStringLiteral("1.0.2"));
        wndUpdates* w = wndUpdates::showInstance(m_main.get());
        QTRY_COMPARE(label(w)->text(), QStringLiteral("Receiving data from ") + site());
        const auto entries = [](const QString& path) {
            // Hidden and system entries are included so that a dot file or a special file would
            // count as a trace too.
            return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                        QDir::System);
        };
        QCOMPARE(entries(temp.path()), QStringList());
        QCOMPARE(entries(cwd.path()), QStringList{QStringLiteral("versioncheck.xml")});
        m_server->release();
        QTRY_COMPARE(label(w)->text(), latest());
        QVERIFY(planted.exists());
        QCOMPARE(entries(temp.path()), QStringList());
    }

    // Folders left by earlier versions go; anything that may be someone else's stays.
    void staleFoldersClear() {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QDir dir(temp.path());
        // The old flag must be applied last, since creating files in a folder renews its
        // modification time. A failed QVERIFY in here leaves only this lambda, not the test.
        const auto folderMake = [&](const QString& name, const QStringList& files, bool old) {
            QVERIFY(dir.mkdir(name));
            for (const QString& f : files) {
                QFile file(dir.filePath(name + u'/' + f));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
            if (!old) return;
            // Sets both access and modification time 120 seconds back, so the folder looks unused
            // without the test having to wait.
            const timeval twoMinutesAgo[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
            QCOMPARE(::utimes(QFile::encodeName(dir.filePath(name)).constData(), twoMinutesAgo), 0);
        };
        folderMake("Kwintrel-a1B2c3", {}, true);                            // empty: goes
        folderMake("Kwintrel-d4E5f6", {"versioncheck.xml"}, true);          // its download only: goes
        folderMake("Kwintrel-g7H8i9", {}, false);                           // being used right now
        folderMake("Kwintrel-j1K2l3", {"versioncheck.xml", "notes"}, true); // holds more
        folderMake("Kwintrel-m4N5o6", {"report.pdf"}, true);
        folderMake("Kwintrel-long-name", {}, true); // not a private folder's name
        folderMake("Otherapp-p7Q8r9", {}, true);
        QFile plainFile(dir.filePath("Kwintrel-s1T2u3"));
        QVERIFY(plainFile.open(QIODevice::WriteOnly));
        plainFile.close();
        // The link has a matching name and leads to an old, empty folder, so following it would
        // make it look removable. Both the link and its target must stay.
        QVERIFY(QFile::link(dir.filePath("Otherapp-p7Q8r9"), dir.filePath("Kwintrel-v4W5x6")));

        // Nine entries were made and two may go, the empty folder and the one holding only
        // versioncheck.xml, which leaves the seven listed below in name order.
        QCOMPARE(wndUpdates::staleFoldersClear(temp.path()), 2);
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
                 (QStringList{"Kwintrel-g7H8i9", "Kwintrel-j1K2l3", "Kwintrel-long-name", "Kwintrel-m4N5o6",
                              "Kwintrel-s1T2u3", "Kwintrel-v4W5x6", "Otherapp-p7Q8r9"}));
    }

    void layout() {
        // A server that does not answer keeps the check running, so the layout is measured with
        // the wheel still in place.
        m_server->modeSet(CTestHttpServer::Mode::Hang);
        paramsSet(10000, 64 * 1024);
        wndUpdates* w = wndUpdates::showInstance(m_main.get());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), QStringLiteral("Kwintrel"));
        QPushButton* pb = closeButton(w);
        QVERIFY(pb->isDefault());
        QCOMPARE(pb->text(), QStringLiteral("&Close"));
        QVERIFY(pb->height() >= 20);
        // The numbers follow from a margin of 14: the label ends at 14 + 48 = 62, so the button
        // starts at 76, and 234 + 96 + 14 gives the window width of 344.
        QCOMPARE(pb->geometry().topLeft(), QPoint(234, 76));
        QCOMPARE(pb->width(), 96);
        QVERIFY(pb->sizeHint().width() <= pb->width());
        QCOMPARE(label(w)->geometry(), QRect(14, 14, 316, 48));
        QCOMPARE(wheel(w)->size(), QSize(16, 16));
        QCOMPARE(wheel(w)->x(), 14);
        // The button's height depends on the style, so the window's height is relative to it: 76
        // above the button and 14 below make 90. Equal minimum and maximum sizes then keep the
        // window from being resized.
        QCOMPARE(w->size(), QSize(344, pb->height() + 90));
        QCOMPARE(w->minimumSize(), w->size());
        QCOMPARE(w->maximumSize(), w->size());
        // Centred over the main window.
        QCOMPARE(w->geometry().topLeft(), QPoint(100 + (900 - 344) / 2, 80 + (700 - w->height()) / 2));
        // The longest message fits the label.
        label(w)->setText(newer());
        // 316 and 48 are the label's width and height from above, so a longer text or a larger
        // font that needs another line fails here instead of being cut off on screen.
        QVERIFY(label(w)->heightForWidth(316) <= 48);
    }
};

int main(int argc, char** argv) {
    // The application object has to exist before any widget, and urlSet reaches it through
    // CQVPApp::instance.
    CQVPApp app(argc, argv);
    // The window title and messages are compared with this name, so it is set before the tests
    // run.
    app.m_strAppTitle = QStringLiteral("Kwintrel");
    app.setApplicationName(app.m_strAppTitle);
    // The test server is on the loopback address; no proxy from the environment may stand between.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    TestUpdates test;
    // qExec returns the number of failed tests, so the process exits with zero only when all have
    // passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_updates.moc"
