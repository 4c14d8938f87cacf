// TambrinNT: the map program.
//   TambrinNT [--logon USER@SERVICE] [/s] [MAP]   (--help, --version)
#include "KvProgramErrors.h"
#include "TambrinPCApp.h"
#include "kvbrowserengine.h"
#include "kvfs.h"
#include "kvprogram_display.h"

#include <algorithm>

namespace {

const char* const kProgram = "TambrinNT";
// the saved layout of the bars left alone, the original's switch
const char* const kPlainLayout = "/s";

int Run(int argc, char** argv)
{
    std::vector<std::string> words(argv + 1, argv + argc), maps;
    const bool plain = std::find(words.begin(), words.end(), kPlainLayout) != words.end();
    words.erase(std::remove(words.begin(), words.end(), kPlainLayout), words.end());
    std::string logon;
    kvprogram::Options options(
        kProgram, "TambrinNT [--logon USER@SERVICE] [/s] [MAP]",
        "The map program: builds maps layer by layer from the database, draws them, picks items\n"
        "for reports and exports them.  MAP is a saved map (NAME.map) opened at start.  The login\n"
        "saved in ~/Tambrin/<you>/kvLogin.ini logs on (else the login dialog asks); the home and\n"
        "work folders are the registry's (~/.config/Tambrin/registry.ini); the saved maps are in\n"
        "the work folder's <you>/Savefiles.  /s starts with the bars' first layout, not the one\n"
        "saved.  It needs a display.");
    options.Value("--logon", "USER@SERVICE", "log on as this user to this service (the saved login when it is\n"
                                             "theirs, else the login dialog asks for the password)",
                  logon)
        .Arguments(maps, 0, 1, "map file");
    if (const int code = options.Read(words); code != kvprogram::kGoOn)
        return code;
    if (!kvprogram::DisplayOpening(kProgram))
        return 1;
    // the formatted reports' browser, also when run as root
    kvui::PrepareBrowserEngine();
    // a runtime folder of the user's own, not one in /tmp
    kvfs::UseOwnRuntimeFolder();
    CTambrinPCQtApp qt(argc, argv);
    kvprogram::DisplayOpened();
    std::vector<std::string> arguments;
    if (!logon.empty())
        arguments.insert(arguments.end(), {"--logon", logon});
    if (plain)
        arguments.push_back(kPlainLayout);
    arguments.insert(arguments.end(), maps.begin(), maps.end());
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

} // namespace

int main(int argc, char** argv)
{
    return kvprogram::Guarded(kProgram, [&] { return Run(argc, argv); }, KvOwnExceptionText);
}
