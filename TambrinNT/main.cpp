// TambrinNT: the map program.
#include "TambrinPCApp.h"
#include "kvfs.h"
#include "kvbrowserengine.h"

int main(int argc, char** argv)
{
    // the formatted reports' browser, also when run as root
    kvui::PrepareBrowserEngine();
    // a runtime folder of the user's own, not one in /tmp
    kvfs::UseOwnRuntimeFolder();
    CTambrinPCQtApp qt(argc, argv);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    CTambrinPCApp app(std::move(arguments));
    switch (app.InitInstance()) {
    case CTambrinPCApp::Start::LogonRefused:
        return 0;
    case CTambrinPCApp::Start::Failed:
        return 1;
    case CTambrinPCApp::Start::Ready:
        break;
    }
    return app.ExitInstance(app.Run());
}
