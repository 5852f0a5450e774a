#include "app/app.h"
#include "ui/dialogs/wndsplash.h"
#include "ui/main/wndgraph.h"

int main(int argc, char* argv[]) {
    App app(argc, argv);
    app.open();
    // The splash window is the default window; after its second it hands over to the main
    // window, which it reaches only through this function.
    auto* splash = new wndSplash([] { wndGraph::instanceGet()->show(); });
    splash->show();
    return app.exec();
}
