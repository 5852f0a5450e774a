#include "app/app.h"
#include "app/menubar.h"
#include "ui/dialogs/wndsplash.h"

int main(int argc, char* argv[]) {
    App app(argc, argv);
    app.open();
    // The splash window is the default window; after its second it hands over to the main
    // window, which it reaches only through this function.
    auto* splash = new wndSplash([] { mainWindowOpen(); });
    splash->show();
    return app.exec();
}
