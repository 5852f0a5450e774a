/*
 * Builds the application's window title, web addresses and mail link from one vendor domain and
 * the identity texts set at construction. Every link goes through one opening routine, which a
 * replacement opener can take over. The link colours record which links were used.
 */
#include "graphpaper/cqvpapp.h"

#include "graphpaper/cqvp.h"
#include "graphpaper/qvutils.h"
#include "kwconfig.h"
#include "platform/versioninfo.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
constexpr QRgb kLinkVisited = 0xFF00FF;
}

// QApplication keeps the reference to argc, so it and argv must outlive this object.
CQVPApp::CQVPApp(int& argc, char** argv) : QApplication(argc, argv) {
    m_qvp = nullptr;
    m_clrWebLinkColor = 0x0000FF;
    m_strAppTitle = QStringLiteral("App");
    m_strAppReleaseDate.clear();
    m_strAppAuthor.clear();
    m_strAppSubtitle.clear();
    m_strURLUpdateCheck.clear();
    m_strCompanyLegalName = QStringLiteral("Quorvane Inc.");
    // Copies the company name as it is now, so it must follow that assignment; a later change of
    // name does not reach it.
    m_strPrefsRoot = QStringLiteral("HKEY_CURRENT_USER\\Software\\") + m_strCompanyLegalName;
    m_clrEmailLinkColor = 0x0000FF;
}

CQVPApp::~CQVPApp() = default;

CQVPApp* CQVPApp::instance() {
    // Null before the application object exists, or when it is of another class.
    return qobject_cast<CQVPApp*>(QCoreApplication::instance());
}

QString CQVPApp::vendorDomainGet() {
    return QStringLiteral(KW_VENDOR_DOMAIN);
}

QString CQVPApp::websiteAddressGet() {
    return QVUtils::urlMakeHTTP(vendorDomainGet());
}

QString CQVPApp::websiteShortNameGet() {
    return QVUtils::urlStripHTTP(websiteAddressGet());
}

QString CQVPApp::emailLinkGet() const {
    const QString subject = m_strAppTitle + u' ' + kw::shortVersionString();
    const QString address = QVUtils::urlMakeMAILTO(vendorDomainGet(), QStringLiteral("info"), true);
    return address + QStringLiteral("?subject=") + subject + QStringLiteral(" for Mac OS");
}

// The four texts go in with one arg call, so a "%2" inside the title is not replaced in turn.
QString CQVPApp::mainWindowTitleGet() const {
    //: The main window's title: product, version, maker, web site
    return tr("%1 %2 by %3 (%4)")
        .arg(m_strAppTitle, kw::shortVersionString(), m_strCompanyLegalName, websiteShortNameGet());
}

void CQVPApp::urlWebsite() {
    urlOpen(websiteAddressGet());
    // Set whether or not the opening succeeded, as urlOpen reports nothing back.
    m_clrWebLinkColor = kLinkVisited;
}

void CQVPApp::urlEmail() {
    urlOpen(emailLinkGet());
    m_clrEmailLinkColor = kLinkVisited;
}

void CQVPApp::urlWebsiteQVP() {
    // Joined as is, so the address must already end in a slash.
    urlOpen(websiteAddressGet() + QStringLiteral("products/qvp/"));
}

void CQVPApp::urlWebsiteKw() {
    urlOpen(websiteAddressGet() + QStringLiteral("products/kw/"));
}

void CQVPApp::urlOpen(const QString& url) {
    // A set opener replaces the desktop's entirely and receives the text unencoded, blanks
    // included.
    if (m_urlOpener) {
        m_urlOpener(url);
        return;
    }
    // The blanks of a mail subject are encoded here, for the opener, not in the link itself.
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}
