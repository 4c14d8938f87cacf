// Region templates and Change Working Folder.
#include "TambrinPCDoc.h"

#include "DirDialog.h"
#include "KvLog.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "TambrinPCPaths.h"
#include "kvdialog.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <string>
#include <sys/stat.h>
#include <system_error>
#include <vector>

using namespace tambrin;

namespace {

const char* const ENSURE_SAVED = "Ensure that the current map is saved";

// Whether a file's last change is later than another's.
bool Newer(const struct stat& a, const struct stat& b)
{
    return a.st_mtim.tv_sec != b.st_mtim.tv_sec ? a.st_mtim.tv_sec > b.st_mtim.tv_sec
                                                : a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}

// Copies the files of `from`, with its sub-folders that hold files, into
// `to`; a file already there is replaced only by a newer one.  Links to
// folders are not followed.  False at the first error, which `error` says.
bool CopyFolder(const std::string& from, const std::string& to, std::string& error)
{
    std::vector<std::string> names;
    std::error_code failed;
    if (!kvfs::ListFolder(from, names, failed)) {
        error = "The folder " + from + " could not be read: " + failed.message();
        return false;
    }
    for (const std::string& name : names) {
        const std::string source = kvfs::JoinPath(from, name);
        const std::string target = kvfs::JoinPath(to, name);
        struct stat st;
        if (kvfs::LinkStatOf(source, st) == 0 && S_ISDIR(st.st_mode)) {
            if (!CopyFolder(source, target, error))
                return false;
            continue;
        }
        if (kvfs::StatOf(source, st) != 0 || !S_ISREG(st.st_mode))
            continue;
        struct stat there;
        if (kvfs::StatOf(target, there) == 0) {
            if (!S_ISREG(there.st_mode)) {
                error = "cannot write " + target + ": a folder or other file that is no plain file stands there";
                return false;
            }
            if (!Newer(st, there))
                continue;
        }
        if (!kvfs::MakeFolders(to, failed)) {
            error = kvfs::FolderNotMade(to, failed);
            return false;
        }
        if (!kvfs::CopyFile(source, target, &error))
            return false;
    }
    return true;
}

} // namespace

bool CTambrinPCDoc::RunRegionTemplate(void (CKvTempDoc::*show)(), const char* trying, const char* cancel)
{
    if (!AskToSave(trying, ENSURE_SAVED, cancel, false))
        return false;
    LeaveEditMode();
    (this->*show)();
    TurnOffMapAutoData();
    MapChanged(false);
    return true;
}

void CTambrinPCDoc::OnFileNew()
{
    // the framework's new document: the default template the map view starts with
    if (!RunRegionTemplate(&CTambrinPCDoc::OnWestCentralTemplate, "Trying to load the west and central template",
                           "Cancel loading the west and central template"))
        return;
    OnNewDocument();
    UpdateAllViews(nullptr, 111);
}

void CTambrinPCDoc::OnRegionWestCentral()
{
    RunRegionTemplate(&CTambrinPCDoc::OnWestCentralTemplate, "Trying to load the west and central template",
                      "Cancel loading the west and central template");
}

void CTambrinPCDoc::OnRegionEast()
{
    RunRegionTemplate(&CTambrinPCDoc::OnEastTemplate, "Trying to load the east template",
                      "Cancel loading the east template");
}

void CTambrinPCDoc::OnRegionUsa()
{
    RunRegionTemplate(&CTambrinPCDoc::OnUsaTemplate, "Trying to load USA template", "Cancel loading USA template");
}

void CTambrinPCDoc::OnRegionGulfMexico()
{
    RunRegionTemplate(&CTambrinPCDoc::OnGulfMexicoTemplate, "Trying to load the gulf of mexico template",
                      "Cancel loading the gulf of mexico template");
}

void CTambrinPCDoc::OnRegionAlaskaOffshore()
{
    RunRegionTemplate(&CTambrinPCDoc::OnAlaskaoffTemplate, "Trying to load the Alaska offshore template",
                      "Cancel loading the Alaska offshore template");
}

void CTambrinPCDoc::OnChangeWorkingFolder()
{
    const std::string old =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), false);
    CDirDialog dialog(HasValue(old) ? old.c_str() : "", "", GetMainWindow(), false);
    if (dialog.DoModal() != kvui::IDOK)
        return;
    std::string folder = dialog.GetPath();
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
        folder.pop_back();
    if (folder == old) {
        kvui::ShowMessage("You have selected the same folder! No changes will be made.");
        return;
    }
    if (HasValue(old) && folder.compare(0, old.size(), old) == 0) {
        kvui::ShowMessage("Can't use a sub folder of the current folder.");
        return;
    }
    // a bare drive there, the root of the file system here
    if (folder.size() == 2 || folder.empty()) {
        kvui::ShowMessage("Can't select root as working folder.");
        return;
    }
    if (kvui::ShowMessage("Do you really want to change your working folder to " + folder + "?" +
                              " It may take a few minutes to copy the files.",
                          "", KV_MB_YESNO | KV_MB_ICONINFORMATION) != KV_IDYES)
        return;
    // The files are copied first and the folder changes only when they all
    // arrived: a failed copy leaves the user in the old folder, not an empty one.
    // With no folder set yet there is nothing to copy: the folder is just
    // set, and the closing message leaves out its line on copied files.
    const bool copy = HasValue(old);
    std::string error;
    if (copy && !CopyFolder(kvfs::NativePath(old), kvfs::NativePath(folder), error)) {
        CKvLog::Output(error, KVLOG_SYSTEM, true);
        kvui::ShowMessage("Can't copy files.");
        return;
    }
    if (!CKvUtRegistry::SetRegistry(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), folder))
        return;
    GetSettingsMgr()->SetPathName(UserWorkFolder() + "\\Savefiles\\");
    CKvLog::Output("Working folder changed.", KVLOG_SYSTEM, false);
    kvui::ShowMessage("Your working folder has been changed to " + folder +
                          (copy ? "\nThe files from the old folder have been copied to the new folder." : ""),
                      "", KV_MB_OK | KV_MB_ICONINFORMATION);
}
