#include "app/app.h"

#include "kwconfig.h"

App::App(int& argc, char** argv) : CQVPApp(argc, argv) {}

App* App::instance() {
    return qobject_cast<App*>(QCoreApplication::instance());
}

QString App::updateCheckAddressGet() {
    return websiteAddressGet() + QStringLiteral("common/products/kw/files/") +
           QStringLiteral("kw_macosx_pad.xml");
}

void App::open() {
    m_strAppTitle = QStringLiteral("Kwintrel");
    m_strAppSubtitle = QStringLiteral("An Interactive Graphing Calculator");
    m_strAppReleaseDate = QStringLiteral("22-May-2006");
    m_strAppAuthor = QStringLiteral(KW_AUTHOR);
    m_strURLUpdateCheck = updateCheckAddressGet();
    setApplicationName(m_strAppTitle);
    setApplicationDisplayName(m_strAppTitle);
}
