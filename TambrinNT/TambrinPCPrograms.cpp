// Starting the outside programs of the map program.
#include "TambrinPCPrograms.h"

#include "KvTempDoc.h"
#include "KvUtRegistry.h"
#include "TambrinPCPaths.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QStringList>

#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace tambrin {

namespace {

namespace fs = std::filesystem;

// A file below the home folder, as a native path.
std::string HomePath(const char* relative)
{
    return kvfs::NativePath(kvfs::JoinPath(HomeFolder(), relative));
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Starts the configured command with `arguments`; `failure` is the message
// when the program is not installed or does not start.
bool StartConfigured(const char* valueName, const std::vector<std::string>& fallback,
                     const std::vector<std::string>& arguments, const std::string& folder, const std::string& failure)
{
    std::vector<std::string> argv = ConfiguredCommand(valueName, fallback);
    const std::string program = FindProgram(argv.front());
    if (program.empty()) {
        kvui::ShowMessage(failure + "\n" + argv.front() + " is not installed.");
        return false;
    }
    argv.front() = program;
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    if (!StartProgram(argv, folder)) {
        kvui::ShowMessage(failure);
        return false;
    }
    return true;
}

} // namespace

std::vector<std::string> ConfiguredCommand(const char* valueName, const std::vector<std::string>& fallback)
{
    const std::string value = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), valueName, false);
    std::vector<std::string> words = Words(HasValue(value) ? value : std::string());
    return words.empty() ? fallback : words;
}

std::string LoaderPath()
{
    return HomePath("bin/XuDbmgr");
}

bool StartDbManager()
{
    // The loader runs in a terminal of its own, started directly: no script
    // is written, so none from an earlier run can be run instead.  It waits
    // for a key at its end, so the window stays open on its last lines.
    const std::string work = UserWorkFolder();
    const std::string loader = LoaderPath();
    if (HomeFolder().empty() || FindProgram(loader).empty()) {
        kvui::ShowMessage("Can't start DB Manager! \n" + loader + " is not installed.");
        return false;
    }
    return StartConfigured("TERMINAL", {"x-terminal-emulator", "-e"}, {loader, "--wait-key"}, work,
                           "Can't start DB Manager! ");
}

bool StartLoadDesk()
{
    return StartConfigured("LOADDESK", {HomePath("LoadDesk/LoadDesk")}, {}, std::string(),
                           "Unable to open the LoadDesk application.");
}

bool StartOrthavel()
{
    return StartConfigured("ORTHAVEL", {HomePath("LoadDesk/Orthavel")}, {}, std::string(),
                           "Unable to open the Orthavel application.");
}

void OpenCgmColorChart()
{
    // The Windows shell said itself that the folder is not there; the
    // desktop here opens nothing then, unsaid: the program says it.
    const std::string folder = HomePath("CGMChart");
    if (!kvfs::IsFolder(folder)) {
        kvui::ShowMessage("The CGM color charts cannot be opened: the folder " + folder + " is not there.");
        return;
    }
    if (!CKvTempDoc::S_ShellOpen(folder))
        kvui::ShowMessage("The CGM color charts cannot be opened: no program on this desktop opens the folder " +
                          folder + ".");
}

} // namespace tambrin
