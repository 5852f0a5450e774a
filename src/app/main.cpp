#include "app/app.h"
#include "app/commandline.h"
#include "app/menubar.h"
#include "ui/dialogs/wndsplash.h"

int main(int argc, char* argv[]) {
    // --help and --version answer before the GUI application object needs a display.
    QStringList qtArguments;
    if (const std::optional<int> exitCode = kw::commandLineHandle(argc, argv, qtArguments)) return *exitCode;
    kw::ArgumentVector arguments(qtArguments);
    App app(arguments.argc(), arguments.argv());
    app.open();
    // The splash window is the default window; after its second it hands over to the main
    // window, which it reaches only through this function.
    auto* splash = new wndSplash([] { mainWindowOpen(); }, [] { mainWindowWarmUp(); });
    splash->show();
    return app.exec();
}
