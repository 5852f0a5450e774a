/*
 * Checks the application object's start values, its address and title texts, its link opening and
 * its preference calls, all on the one instance that main creates. Each slot reaches that instance
 * through app(), so what one test changes is still there for the next. Qt Test runs the slots in
 * the order they are declared, and the start values are therefore checked first, while the graph
 * paper is installed last. Opened links normally end up in a list of strings through a replaced
 * opener; one test removes that opener and catches the URLs at the desktop services instead.
 */
#include "graphpaper/cqvp.h"
#include "graphpaper/cqvpapp.h"
#include "kwconfig.h"
#include "platform/versioninfo.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

// Receives the URLs the platform's opener is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> m_urls;
public slots:
    // Found by its name at run time: the setUrlHandler calls pass "open" as a string, so renaming
    // this slot or changing its QUrl parameter still compiles but leaves the handler uncalled.
    void open(const QUrl& url) { m_urls << url; }
};

class TestCQVPApp : public QObject {
    Q_OBJECT
    QStringList m_opened;

    CQVPApp* app() { return CQVPApp::instance(); }

private slots:
    // Runs before each test function and, for a data-driven one, before each row, so m_opened
    // holds only the links of the current row. Setting the opener again here also undoes the empty
    // one that platformOpener leaves behind.
    void init() {
        m_opened.clear();
        app()->urlOpenerSet([this](const QString& url) { m_opened << url; });
    }

    void constructionValues() {
        QVERIFY(app());
        // Holds only until ownsGraphPaper assigns a paper to the shared instance.
        QVERIFY(!app()->m_qvp);
        QCOMPARE(app()->m_strAppTitle, QStringLiteral("App"));
        QVERIFY(app()->m_strAppReleaseDate.isEmpty());
        QVERIFY(app()->m_strAppAuthor.isEmpty());
        QVERIFY(app()->m_strAppSubtitle.isEmpty());
        QVERIFY(app()->m_strURLUpdateCheck.isEmpty());
        QCOMPARE(app()->m_strCompanyLegalName, QStringLiteral("Quorvane Inc."));
        QCOMPARE(app()->m_strPrefsRoot, QStringLiteral("HKEY_CURRENT_USER\\Software\\Quorvane Inc."));
        QCOMPARE(app()->m_clrWebLinkColor, QRgb(0x0000FF));
        QCOMPARE(app()->m_clrEmailLinkColor, QRgb(0x0000FF));
    }

    void addresses() {
        const QString site = CQVPApp::websiteAddressGet();
        const QString shortName = CQVPApp::websiteShortNameGet();
        QVERIFY(site.startsWith("http://") && site.endsWith('/'));
        QVERIFY(!shortName.contains("http") && !shortName.contains('/'));
        QVERIFY(site.contains(shortName));
        // The exact texts are compared only in a build with this vendor domain; the checks above
        // hold for others too.
        if (QStringLiteral(KW_VENDOR_DOMAIN) == "quorvane.com") {
            QCOMPARE(site, QStringLiteral("http://www.quorvane.com/"));
            QCOMPARE(shortName, QStringLiteral("www.quorvane.com"));
        }
    }

    void mainWindowTitle() {
        QCOMPARE(app()->mainWindowTitleGet(), QStringLiteral("App ") + kw::shortVersionString() +
                                                  QStringLiteral(" by Quorvane Inc. (") +
                                                  CQVPApp::websiteShortNameGet() + u')');
    }

    void links_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("website") << "website"
                                 << "";
        QTest::newRow("component page") << "qvp"
                                        << "products/qvp/";
        QTest::newRow("product page") << "kw"
                                      << "products/kw/";
    }
    // Comparing the whole list proves that exactly one link was opened as well as its text: the
    // "qvp" row must give just the site address followed by "products/qvp/".
    void links() {
        QFETCH(QString, link);
        QFETCH(QString, suffix);
        if (link == "website") app()->urlWebsite();
        if (link == "qvp") app()->urlWebsiteQVP();
        if (link == "kw") app()->urlWebsiteKw();
        QCOMPARE(m_opened, QStringList{CQVPApp::websiteAddressGet() + suffix});
    }

    // The mail link keeps the subject's blanks as they are and ends in " for Mac OS".
    void emailLink() {
        app()->urlEmail();
        QCOMPARE(m_opened.size(), 1);
        const QString link = m_opened.first();
        QCOMPARE(link, app()->emailLinkGet());
        const QString host = CQVPApp::websiteShortNameGet().remove(QStringLiteral("www."));
        QCOMPARE(link, QStringLiteral("mailto:info@") + host + QStringLiteral("?subject=App ") +
                           kw::shortVersionString() + QStringLiteral(" for Mac OS"));
        if (QStringLiteral(KW_VENDOR_DOMAIN) == "quorvane.com")
            QVERIFY(link.startsWith("mailto:info@quorvane.com?subject="));
    }

    // The link colours turn magenta once their link was opened, and stay so.
    void linkColours() {
        CQVPApp* a = app();
        // Earlier tests have already opened the website and the mail link on this same instance,
        // so both colours must be put back to blue first.
        a->m_clrWebLinkColor = a->m_clrEmailLinkColor = 0x0000FF;
        a->urlWebsiteQVP();
        QCOMPARE(a->m_clrWebLinkColor, QRgb(0x0000FF));
        a->urlWebsite();
        QCOMPARE(a->m_clrWebLinkColor, QRgb(0xFF00FF));
        QCOMPARE(a->m_clrEmailLinkColor, QRgb(0x0000FF));
        // Opening the website again after the mail link shows that a second visit doesn't switch a
        // colour back.
        a->urlEmail();
        a->urlWebsite();
        QCOMPARE(a->m_clrEmailLinkColor, QRgb(0xFF00FF));
        QCOMPARE(a->m_clrWebLinkColor, QRgb(0xFF00FF));
    }

    // Without a test opener the platform's opener gets the URL, the subject encoded for it.
    void platformOpener() {
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        app()->urlOpenerSet({});
        app()->urlEmail();
        app()->urlWebsiteKw();
        // Unregistered before the first comparison, because a failing QCOMPARE returns at once and
        // would leave the handlers registered for a recorder that no longer exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        // Guards the indexing below; the mail link was opened first, so it is entry 0.
        QCOMPARE(recorder.m_urls.size(), 2);
        const QUrl mail = recorder.m_urls[0];
        QVERIFY(mail.isValid());
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.query(QUrl::FullyDecoded),
                 QStringLiteral("subject=App ") + kw::shortVersionString() + QStringLiteral(" for Mac OS"));
        QVERIFY(!mail.toEncoded().contains(' '));
        QCOMPARE(recorder.m_urls[1], QUrl(CQVPApp::websiteAddressGet() + QStringLiteral("products/kw/")));
    }

    void prefsHooksChangeNothing() {
        CQVPApp* a = app();
        // Copies the texts and both colours, as decimal strings, into one list, so a single
        // comparison covers them all and later changes can't reach the copy taken before.
        const auto snapshot = [a] {
            return QStringList{a->m_strAppTitle,
                               a->m_strAppReleaseDate,
                               a->m_strAppAuthor,
                               a->m_strAppSubtitle,
                               a->m_strURLUpdateCheck,
                               a->m_strCompanyLegalName,
                               a->m_strPrefsRoot,
                               QString::number(a->m_clrWebLinkColor),
                               QString::number(a->m_clrEmailLinkColor)};
        };
        const QStringList before = snapshot();
        a->prefsRead();
        a->prefsWrite();
        a->prefsUseDefaults();
        QCOMPARE(snapshot(), before);
    }

    // The application object owns the graph paper for the rest of the run.
    void ownsGraphPaper() {
        app()->m_qvp = std::make_unique<CQVP>(40, 30);
        QCOMPARE(CQVPApp::instance()->m_qvp->wndRectGet(), CQVIntRect(0, 0, 40, 30));
    }
};

int main(int argc, char** argv) {
    // Must exist before the tests run, since they get it through CQVPApp::instance(); a main
    // generated by QTEST_MAIN would create a plain Qt application instead.
    CQVPApp app(argc, argv);
    TestCQVPApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cqvpapp.moc"
