// The import driver (an outside drawing file filed as a new post of one of
// the four external-data layers, which read it when they refresh) and the
// export for the outside map-document builder Brevane: the map's layers as
// shapefiles with the builder's side files in a folder of the map's own,
// and the builder started there.  Brevane is started directly (no shell)
// from the command of the registry value BREVANE of the product key
// (default <home>\App\Brevane).
#include "KvTempDoc.h"

#include "KvDispMap.h"
#include "KvDispView.h"
#include "KvImportPropSheet.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvShpConverterExt.h"
#include "KvTempTreeView.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct ImportKind
{
    const char* type;
    E_Layer layer;
    const char* ext;
};

const ImportKind kKinds[] = {{"Korvane DRW File", L_KV_DRAWING, "DRW"},
                             {"ESRI Shapefile", L_SHAPE, "SHP"},
                             {"DXF File", L_DXF, "DXF"},
                             {"LandMark Load Sheet", L_LANDMARK, "TXT"}};

// The words of the BREVANE command, the program found on the search path
// or as an executable file.  False when it is not installed or does not
// start in the folder.
bool StartBrevane(const std::string& folder)
{
    const std::string home =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false);
    const std::string value = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), "BREVANE", false);
    std::vector<std::string> words;
    std::istringstream in(value == CKvUtRegistry::NO_VALUE ? std::string() : value);
    for (std::string word; in >> word;)
        words.push_back(word);
    if (words.empty())
        words.push_back(home + "\\App\\Brevane");
    std::string program = words.front();
    if (program.find_first_of("/\\") != std::string::npos) {
        program = kvfs::NativePath(program);
        if (!kvfs::IsFile(program) || kvfs::AccessOf(program, X_OK) != 0)
            return false;
    } else {
        program = QStandardPaths::findExecutable(QString::fromStdString(program)).toStdString();
        if (program.empty())
            return false;
    }
    QStringList arguments;
    for (size_t i = 1; i < words.size(); ++i)
        arguments << QString::fromStdString(words[i]);
    return QProcess::startDetached(QString::fromStdString(program), arguments, QString::fromStdString(folder));
}

// Said in a box and in the log.
void Said(const std::string& text)
{
    CKvLog::Output(text, KVLOG_SYSTEM, true);
    KvShowMessage(text.c_str(), "", KV_MB_OK);
}

// The file an import reads from what the wizard's path box holds: a file,
// or a folder (the box shows the folder until "..." chooses a file) that
// holds one file of the kind's extension, in any letter case.  Empty, the
// reason said, when there is none or more than one, or nothing of the name.
std::string ImportFileOf(const std::string& typed, const ImportKind& kind)
{
    const fs::path path(kvfs::NativePath(typed));
    struct stat st;
    const int cause = kvfs::StatOf(path.string(), st) == 0 ? 0 : errno;
    if (cause == 0 && S_ISREG(st.st_mode))
        return path.string();
    const std::string ext = "." + std::string(kind.ext);
    if (cause != 0 || !S_ISDIR(st.st_mode)) {
        Said("Could not open drawing file:\n" + path.string() + "\n" +
             (cause ? std::strerror(cause) : "No such file or directory") + ".");
        return std::string();
    }
    std::vector<std::string> entries, found;
    std::error_code error;
    kvfs::ListFolder(path.string(), entries, error);
    for (const std::string& entry : entries) {
        std::string name = fs::path(entry).extension().string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        if (name == ext && kvfs::IsFile((path / entry).string()))
            found.push_back((path / entry).string());
    }
    std::sort(found.begin(), found.end());
    if (found.size() == 1)
        return found.front();
    std::string names;
    for (const std::string& file : found)
        names += (names.empty() ? "" : ", ") + fs::path(file).filename().string();
    std::string shown = ext;
    std::transform(shown.begin(), shown.end(), shown.begin(), [](unsigned char c) { return std::tolower(c); });
    Said(found.empty() ? "The folder " + path.string() + " holds no " + kind.type + " (" + shown +
                             ") to import.\nChoose the file with \"...\" in the Import Wizard."
                       : "The folder " + path.string() + " holds " + std::to_string(found.size()) + " files of the " +
                             kind.type + " kind (" + names + ").\nChoose one with \"...\" in the Import Wizard.");
    return std::string();
}

} // namespace

bool CKvTempDoc::Import()
{
    auto scratchSettings = std::make_unique<CKvSettingsManager>(true, nullptr, std::string());
    auto scratchLayers = std::make_unique<CKvLayerMgr>();
    scratchLayers->SetUpdateView(false);
    scratchLayers->SetGlobalSettings(GetGlobalSettings());
    scratchLayers->SetSettingsManager(scratchSettings.get());
    scratchLayers->SetBounds(scratchSettings->GetMapBoundsPtr());

    CKvImportPropSheet sheet("Import Selection");
    sheet.SetImpSetMngr(scratchSettings.get());
    sheet.SetLayerMngr(scratchLayers.get());
    if (sheet.DoModal() != CKvWizardSheet::ID_WIZFINISH)
        return false;
    const std::string type = sheet.GetFileType();
    const ImportKind* kind = nullptr;
    for (const ImportKind& k : kKinds)
        if (type == k.type)
            kind = &k;
    if (!kind) {
        KvShowMessage(("Import " + type + " file is not supported by Tambrin.").c_str(), "", KV_MB_OK);
        return false;
    }
    const std::string path = ImportFileOf(sheet.GetFileName(), *kind);
    if (path.empty())
        return false;
    const std::string title = sheet.GetFileTitle().empty() ? fs::path(path).stem().string() : sheet.GetFileTitle();
    CKvSettings* settings = GetSettingsMgr()->GetLayerSettings(kind->layer);
    if (!settings)
        return false;
    std::vector<std::string> posts;
    settings->GetVecString(KVS_POST_LIST, posts);
    std::string post;
    for (int n = 1;; ++n) {
        post = "Post#" + std::to_string(n);
        if (std::find(posts.begin(), posts.end(), post) == posts.end()) {
            posts.push_back(post);
            break;
        }
        std::string imported;
        if (!settings->GetString(post + "\\USET#0\\" + KVS_IMPORTED_FILES, imported) || imported.empty())
            break;
    }
    GetSettingsMgr()->InitializePost(kind->layer, settings, post);
    settings->SetVecString(KVS_POST_LIST, posts);
    settings->SetString(post + "\\" + KVS_POST_DESC, title);
    CKvSettingsManager::SetImportedFile(settings, post, path, kind->ext);
    if (kind->layer == L_KV_DRAWING)
        settings->SetBoolean(post + "\\USET#0\\" + KVS_CLIP, true);
    GetLayerManager()->SetLayerOn(kind->layer, true);
    if (kind->layer != L_KV_DRAWING)
        settings->SetBoolean(KVS_ON_OFF, true);
    GetLayerManager()->Refresh(kind->layer, true, false);
    if (kind->layer == L_LANDMARK)
        V_AddCustomLandmarkProj(path);
    if (CKvTempTreeView* tree = V_GetTreeView())
        tree->ApplySettingsToTree();
    return true;
}

bool CKvTempDoc::V_AddCustomLandmarkProj(const std::string& path)
{
    CKvDispView* view = V_GetMapView();
    return view && view->AddSpecialPolygon(path);
}

std::string CKvTempDoc::CleanMapName(const std::string& name)
{
    std::string clean = name;
    std::replace_if(clean.begin(), clean.end(), [](char c) { return c == '#' || c == ' ' || c == '-'; }, '_');
    return clean;
}

bool CKvTempDoc::Brevane(bool start, E_Layer layer)
{
    const std::string name = GetMapBoundPtr()->GetMapName();
    const std::string clean = CleanMapName(name);
    // The name becomes a folder of its own: it must be a plain map name.
    if (!CKvSettingsManager::IsValidMapName(clean)) {
        KvShowMessage(CKvSettingsManager::InvalidMapNameText(name).c_str(), "", KV_MB_OK);
        return false;
    }
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    if (work.empty()) {
        KvShowMessage(CKvUtRegistry::S_WorkFolderNotSet().c_str(), "", KV_MB_OK);
        return false;
    }
    const fs::path mxd = kvfs::NativePath(work + "\\MXD Files");
    std::error_code error;
    if (!kvfs::IsFolder(mxd.string()) && !kvfs::MakeFolders(mxd.string(), error)) {
        KvShowMessage(("Failed to create Folder-" + mxd.string() + ": " + error.message()).c_str(), "", KV_MB_OK);
        return false;
    }
    std::string written;
    if (!kvfs::WriteFileAtomic((mxd / "map_param.txt").string(),
                               clean + "\r\n" + GetSettingsMgr()->GetPathName() + name + "\r\n", &written)) {
        KvShowMessage(((mxd / "map_param.txt").string() + " could not be written: " + written).c_str(), "", KV_MB_OK);
        return false;
    }
    const fs::path shapes = mxd / ("Shapefiles_" + clean);
    // a link or a file in the folder's place is no folder to export into
    struct stat shapesStat;
    const bool there = kvfs::LinkStatOf(shapes.string(), shapesStat) == 0;
    if (there && !S_ISDIR(shapesStat.st_mode))
        error = std::make_error_code(std::errc::not_a_directory);
    if (!there || error) {
        if (error || !kvfs::MakeFolders(shapes.string(), error)) {
            KvShowMessage(("Failed to create Folder-" + shapes.string() + ": " + error.message()).c_str(), "",
                          KV_MB_OK);
            return false;
        }
    } else if (layer == L_ALL_LAYERS) {
        // Only what lies inside the folder goes: links are removed as
        // links, never followed.
        std::vector<std::string> inside;
        kvfs::ListFolder(shapes.string(), inside, error);
        for (const std::string& entry : inside)
            if (!kvfs::RemoveTree((shapes / entry).string(), error))
                break;
    }
    CKvShpConverterExt converter;
    if (layer != L_ALL_LAYERS)
        converter.RemoveShapeFilesForLayer(shapes.string(), layer);
    // The files go to the shapefile folder by name; the process's current
    // folder is not changed.
    converter.SetExportFolder(shapes.string());
    GetSettingsMgr()->SetExportFileName(GetSettingsMgr()->GetMapName());
    converter.SetBrevane(true);
    if (!GetLayerManager()->Convert(&converter, layer, start))
        return false;
    const bool special = converter.RunSpecialFunctionsForMXD();
    const bool projection = converter.V_ExportProjectFiles();
    // The drawn map's own shapefiles go beside the layers'; one that cannot
    // be written fails the export, naming its file.
    m_strExportFolder = shapes.string();
    if (!ExportShpDispFile()) {
        KvShowMessage(m_strWriterError.c_str(), "", KV_MB_OK);
        return false;
    }
    if (!special || !projection)
        return false;
    if (start && !StartBrevane(shapes.string()))
        KvShowMessage("Unable to open the MXD module.\nPlease contact Korvane Inc.", "", KV_MB_OK);
    return true;
}
