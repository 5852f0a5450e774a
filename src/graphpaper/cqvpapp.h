#pragma once

#include <QApplication>
#include <QRgb>
#include <QString>

#include <functional>
#include <memory>

class CQVP;

// The application base shared by programs built on the graph paper: the one graph paper object,
// the identity strings and addresses, the link operations and empty preference hooks.
// Reached from everywhere through CQVPApp::instance().
class CQVPApp : public QApplication {
    Q_OBJECT
public:
    CQVPApp(int& argc, char** argv);
    ~CQVPApp() override;

    // The running application object, or null when there is none (or it is not a CQVPApp).
    static CQVPApp* instance();

    // links: each opens its address through the platform's opener
    void urlWebsite();
    void urlEmail();
    void urlWebsiteQVP();
    void urlWebsiteKw();

    // preferences: nothing is kept between runs
    void prefsWrite() {}
    void prefsUseDefaults() {}
    void prefsRead() {}

    // The maker's web domain, configured at build time.
    static QString vendorDomainGet();
    // The web site address (scheme, "www." and trailing slash added to the vendor's domain),
    // and its short form without scheme or slash.
    static QString websiteAddressGet();
    static QString websiteShortNameGet();
    // The mail link urlEmail opens: "mailto:info@<host>?subject=<title> <version> for Mac OS",
    // blanks left as they are.
    QString emailLinkGet() const;
    // "<title> <version> by <legal name> (<short site name>)".
    QString mainWindowTitleGet() const;

    // Replaces the platform's opener (tests record the addresses instead of starting a browser).
    // An empty function restores the platform's opener.
    void urlOpenerSet(std::function<void(const QString&)> opener) { m_urlOpener = std::move(opener); }

    std::unique_ptr<CQVP> m_qvp;
    QRgb m_clrWebLinkColor = 0x0000FF;
    QString m_strAppTitle;
    QString m_strAppReleaseDate;
    QString m_strAppAuthor;
    QString m_strAppSubtitle;
    QString m_strURLUpdateCheck;
    QString m_strCompanyLegalName;
    QString m_strPrefsRoot;
    QRgb m_clrEmailLinkColor = 0x0000FF;

protected:
    // Opens a URL through the platform's opener, or through the opener set for tests.
    virtual void urlOpen(const QString& url);

private:
    std::function<void(const QString&)> m_urlOpener;
};
