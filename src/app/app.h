#pragma once

#include "graphpaper/cqvpapp.h"

// Kwintrel's application object: the graph paper application with this product's identity.
class App : public CQVPApp {
    Q_OBJECT
public:
    App(int& argc, char** argv);

    // The running application object, or null when there is none (or it is not an App).
    static App* instance();

    // The application's Open event: sets the title, subtitle, release date, author and the
    // update-check address. Runs once at start-up, before any window exists.
    void open();

    // The product's name, which the Open event gives m_strAppTitle; the command line needs it
    // before there is an application object.
    static QString appTitleGet() { return QStringLiteral("Kwintrel"); }

    // Where the update check fetches the version file: the web site address followed by the
    // product's files folder and the file name.
    static QString updateCheckAddressGet();
};
