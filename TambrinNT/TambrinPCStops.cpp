// The map program's stops and what the next start finds of them.
#include "TambrinPCStops.h"

#include "KvGuiApplication.h"
#include "KvLog.h"
#include "KvMapFileSet.h"
#include "KvSettingsManager.h"
#include "TambrinPCDoc.h"
#include "TambrinPCPaths.h"
#include "kvfs.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tambrin {

namespace {

// The lines of the last stop, for the next start; "" without a work folder.
std::string NoteFile()
{
    const std::string work = UserWorkFolder();
    return work.empty() ? work : kvfs::NativePath(work + "\\Settings\\Stopped.txt");
}

std::string Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    if (::localtime_r(&now, &local))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace

void SayStop(CTambrinPCDoc* doc)
{
    std::vector<std::string> lines = {"TAMBRIN PC stopped (" + CKvGuiApplication::StopCause() + ") at " + Now() +
                                      "."};
    CKvMapFileSet::S_GiveUpAll();
    for (std::string& line : CKvMapFileSet::S_TakeStoppedSaves())
        lines.push_back(std::move(line));
    if (doc && doc->IsMapChanged()) {
        CKvSettingsManager* settings = doc->GetSettingsMgr();
        const std::string name = settings ? settings->GetMapName() : std::string();
        lines.push_back("The changes to the map" + (name.empty() ? std::string() : " " + name) +
                        " were not saved: nobody was there to be asked.");
    }
    for (const std::string& line : lines)
        CKvLog::Output(line, KVLOG_SYSTEM, false);
    const std::string note = NoteFile();
    if (note.empty())
        return;
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    const std::string folder = fs::path(note).parent_path().string();
    std::error_code error;
    std::string refused;
    const bool made = kvfs::MakeFolders(folder, error);
    if (!made)
        refused = kvfs::FolderNotMade(folder, error);
    if (!made || !kvfs::WriteFileAtomic(note, text, &refused, kvfs::Keeping::Durable))
        CKvLog::Output("The note of the stop for the next start cannot be written: " + note + ": " + refused + ".",
                       KVLOG_SYSTEM, false);
}

std::vector<std::string> StoppedSavesIn(const std::string& folder)
{
    // a stopped save's journal, its members' temporaries and kept copies
    static const std::regex left(R"((.+)\.(map\.journal|(map|mpi|off)\.(tmp[A-Za-z0-9]{6}|kept[0-9]+-[0-9]+~)))");
    std::vector<std::string> maps;
    std::vector<std::string> names;
    std::error_code error;
    kvfs::ListFolder(folder, names, error);
    for (const std::string& name : names) {
        std::smatch match;
        if (!std::regex_match(name, match, left))
            continue;
        const std::string map = (fs::path(folder) / (match[1].str() + ".map")).string();
        if (std::find(maps.begin(), maps.end(), map) == maps.end())
            maps.push_back(map);
    }
    std::sort(maps.begin(), maps.end());
    return maps;
}

void SayWhatTheLastRunLeft(const std::vector<std::string>& folders)
{
    const std::string note = NoteFile();
    std::string text;
    if (!note.empty() && kvfs::ReadFile(note, text)) {
        CKvLog::Output("The last run of TAMBRIN PC ended without Exit:", KVLOG_SYSTEM, false);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty())
                CKvLog::Output("  " + line, KVLOG_SYSTEM, false);
        if (kvfs::Remove(note) != 0)
            CKvLog::Output("The note " + note + " cannot be removed: " + std::strerror(errno) + ".", KVLOG_SYSTEM,
                           false);
    }
    std::vector<std::string> seen;
    for (const std::string& named : folders) {
        std::error_code error;
        const std::string folder = kvfs::RealPath(kvfs::NativePath(named), &error);
        if (folder.empty() || std::find(seen.begin(), seen.end(), folder) != seen.end())
            continue;
        seen.push_back(folder);
        for (const std::string& map : StoppedSavesIn(folder)) {
            // what it finished or removed is said by the recovery
            std::string failed;
            if (!CKvMapFileSet::S_Recover(map, &failed))
                CKvLog::Output("The map " + map + ": " + failed + ".", KVLOG_SYSTEM, false);
        }
    }
}

} // namespace tambrin
