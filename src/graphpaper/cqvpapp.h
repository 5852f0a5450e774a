#pragma once

#include <QApplication>
#include <QRgb>
#include <QString>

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

    static CQVPApp* instance();

    void urlWebsite();
    void urlEmail();
    void urlWebsiteQVP();
    void urlWebsiteKw();
    void prefsWrite() {}
    void prefsUseDefaults() {}
    void prefsRead() {}

    // The web site address (scheme, "www." and trailing slash added to the vendor's domain),
    // and its short form without scheme or slash.
    static QString websiteAddressGet();
    static QString websiteShortNameGet();
    // The mail link urlEmail opens: "mailto:info@<host>?subject=<title> <version> for Mac OS".
    QString emailLinkGet() const;

    std::unique_ptr<CQVP> m_qvp;
    QRgb m_clrWebLinkColor = 0x0000FF;
    QString m_strAppTitle = QStringLiteral("App");
    QString m_strAppReleaseDate;
    QString m_strAppAuthor;
    QString m_strAppSubtitle;
    QString m_strURLUpdateCheck;
    QString m_strCompanyLegalName = QStringLiteral("Quorvane Inc.");
    QString m_strPrefsRoot;
    QRgb m_clrEmailLinkColor = 0x0000FF;

protected:
    // Opens a URL through the platform's opener; tests may replace it to record the address.
    virtual void urlOpen(const QString& url);
};
