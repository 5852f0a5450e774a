#include "app/app.h"

#include "app/language.h"
#include "kwconfig.h"
#include "platform/accessible.h"

#include <QIcon>

App::App(int& argc, char** argv) : CQVPApp(argc, argv) {
    kw::accessibleInterfacesFirst();
    kw::readerKeysFollow();
}

App* App::instance() {
    return qobject_cast<App*>(QCoreApplication::instance());
}

QString App::updateCheckAddressGet() {
    return websiteAddressGet() + QStringLiteral("common/products/kw/files/") +
           QStringLiteral("kw_macosx_pad.xml");
}

void App::open() {
    // The desktop's language and number style, before any text is made.
    kw::languageInstall(QLocale::system());
    m_strAppTitle = appTitleGet();
    m_strAppSubtitle = tr("An Interactive Graphing Calculator");
    //: The release date as the About credits write it, in the language's own way
    m_strAppReleaseDate = tr("22-May-2006");
    m_strAppAuthor = QStringLiteral(KW_AUTHOR);
    m_strURLUpdateCheck = updateCheckAddressGet();
    // The application name is also the window class on X11 (WM_CLASS "kwintrel", "Kwintrel"),
    // which the desktop entry names as its StartupWMClass. No display name is set: Qt would
    // append it to every window title, and the main window's title already names the product.
    setApplicationName(m_strAppTitle);
    // Lets the desktop match our windows to the installed desktop entry and its icon.
    setDesktopFileName(QStringLiteral("com.quorvane.Kwintrel"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/com.quorvane.Kwintrel.svg")));
}
