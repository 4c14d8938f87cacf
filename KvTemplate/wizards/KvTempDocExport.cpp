// The export driver: the export wizard, the layers a format needs, the
// re-query of the layers and the writer of the format.  This version writes
// the program's own map ("MAP File"), shapefiles ("ESRI Shapefile"), the
// interpretation systems' well, location, velocity and shot-point files
// (the converter writers at the end of this file) and the drawn map as DXF
// and Landmark files (the drawing writers of KvTempDocDrawExport.cpp).  The
// SMT and GeoQuest culture drawings are not written: no layout of their
// files is known; the well parts of those formats run, and the user is
// told (and the log) that the drawing was not written.
#include "KvTempDoc.h"

#include "KvColor.h"
#include "KvConverter.h"
#include "KvDbUtil.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispView.h"
#include "KvExportPropSheet.h"
#include "KvLayerMgr.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "Kv2DShotPointConverter.h"
#include "KvGGConverter.h"
#include "KvGfConverter.h"
#include "KvGq10Converter.h"
#include "KvLmConverter.h"
#include "KvLmVelConverter.h"
#include "KvShpConverter.h"
#include "KvTambrinWellConverter.h"
#include "KvWDTConverter.h"
#include "KvLog.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <sys/stat.h>

namespace {

// The files an export's final message names, the first few.
constexpr size_t kFilesNamed = 6;

// The files of a folder with how each stands (kvfs::StampOf: its size and
// time among them), to tell which ones an export wrote.
using FolderState = std::map<std::string, std::string>;

FolderState StateOf(const std::string& folder)
{
    FolderState state;
    const std::string native = kvfs::NativePath(folder);
    std::vector<std::string> names;
    std::error_code error;
    kvfs::ListFolder(native, names, error);
    for (const std::string& name : names) {
        const std::string path = kvfs::JoinPath(native, name);
        if (kvfs::IsFile(path))
            state[name] = kvfs::StampOf(path);
    }
    return state;
}

// Where the export wrote: the folder, and the files in it new or changed
// since `before`.
std::string WrittenIn(const std::string& folder, const FolderState& before)
{
    std::vector<std::string> written;
    for (const auto& [name, state] : StateOf(folder)) {
        const auto it = before.find(name);
        if (it == before.end() || it->second != state)
            written.push_back(name);
    }
    std::string shown = kvfs::NativePath(folder);
    while (shown.size() > 1 && shown.back() == '/')
        shown.pop_back();
    std::string text = "The files are in " + shown;
    for (size_t i = 0; i < written.size() && i < kFilesNamed; ++i)
        text += (i ? ", " : ": ") + written[i];
    if (written.size() > kFilesNamed)
        text += " and " + std::to_string(written.size() - kFilesNamed) + " more";
    return text + ".";
}

// What an export changes in its folder, undone when it is refused: the
// files and folders it made go, and the files it replaced are put back.
// Each file there before gets a second name in a folder of the undo's own
// (a link takes no room on a full disk); a writer's rename over the file
// leaves that name holding what the file was.
class ExportUndo
{
public:
    explicit ExportUndo(const std::string& folder)
        : m_strFolder(kvfs::NativePath(folder))
    {
        while (m_strFolder.size() > 1 && m_strFolder.back() == '/')
            m_strFolder.pop_back();
        std::error_code error;
        struct ::stat st;
        // a file in the folder's place is no folder the export makes
        m_bMissing = !m_strFolder.empty() && kvfs::LinkStatOf(m_strFolder, st) != 0 && errno == ENOENT;
        std::vector<std::string> names;
        if (m_bMissing || !kvfs::IsFolder(m_strFolder) || !kvfs::ListFolder(m_strFolder, names, error))
            return;
        m_bListed = true;
        m_before.insert(names.begin(), names.end());
        std::string kept = m_strFolder + "/.export-kept-XXXXXX";
        if (!kvfs::MakeTempFolder(kept))
            return;
        m_strKept = kept;
        for (const std::string& name : names)
            if (kvfs::IsFile(m_strFolder + "/" + name) &&
                kvfs::Link(m_strFolder + "/" + name, m_strKept + "/" + name) == 0)
                m_kept.insert(name);
    }
    ~ExportUndo()
    {
        std::error_code error;
        if (!m_strKept.empty() && !kvfs::RemoveTree(m_strKept, error))
            CKvLog::Output("Export - the files it replaced are still kept in " + m_strKept + ": " + error.message() +
                               ".",
                           KVLOG_SYSTEM, false);
    }
    ExportUndo(const ExportUndo&) = delete;
    ExportUndo& operator=(const ExportUndo&) = delete;

    void Undo()
    {
        std::error_code error;
        if (m_bMissing) {
            kvfs::RemoveTree(m_strFolder, error);
            return;
        }
        if (!m_bListed)
            return;
        std::vector<std::string> names;
        if (kvfs::ListFolder(m_strFolder, names, error))
            for (const std::string& name : names)
                if (!m_before.count(name) && m_strFolder + "/" + name != m_strKept)
                    kvfs::RemoveTree(m_strFolder + "/" + name, error);
        for (const std::string& name : m_kept) {
            const std::string path = m_strFolder + "/" + name, kept = m_strKept + "/" + name;
            if (!kvfs::SameFile(path, kept))
                kvfs::Rename(kept, path);
        }
    }

private:
    std::string m_strFolder;
    std::string m_strKept; // the second names, "" when none could be made
    bool m_bMissing = false; // no folder, nor anything else, was there
    bool m_bListed = false;  // the folder was there and its names are known
    std::set<std::string> m_before, m_kept;
};

const char* const kMapFile = "MAP File";
const char* const kShapefile = "ESRI Shapefile";
const char* const kDxfFile = "DXF File";

bool LayerOn(CKvSettingsManager* settings, E_Layer layer)
{
    bool on = false;
    if (CKvSettings* store = settings->GetLayerSettings(layer))
        store->GetBoolean(KVS_ON_OFF, on);
    return on;
}

bool Flag(CKvSettings* settings, const char* key)
{
    bool value = false;
    if (settings)
        settings->GetBoolean(key, value);
    return value;
}

bool IsConverterFormat(const std::string& format);

// A file the converter could not write refuses the export, also one the
// layers went on past; the first refusal of the export is the one said.
bool WriterRefused(const CKvConverter& converter, const std::string& folder, std::string& said)
{
    if (converter.GetWriteError().empty())
        return false;
    if (said.empty())
        said = "File export to " + folder + " failed: " + converter.GetWriteError() + ".";
    return true;
}

} // namespace

bool CKvTempDoc::S_IsExportFormatAvailable(const std::string& format)
{
    return format == kMapFile || format == kShapefile || format == kDxfFile || IsConverterFormat(format);
}

bool CKvTempDoc::Export(bool readSaved, bool notPC, std::string dxfName, CKvSettings* expSettings)
{
    CKvSettingsManager* settings = GetSettingsMgr();
    CKvLayerMgr* layers = GetLayerManager();
    CKvExportPropSheet sheet("Export Selection"); // the sheet's title; its first page is "Export Wizard"
    if (!dxfName.empty()) {
        const size_t slash = dxfName.find_last_of('\\');
        const size_t dot = dxfName.find_last_of('.');
        const size_t start = slash == std::string::npos ? 0 : slash + 1;
        sheet.SetFileType("DXF File");
        sheet.SetInitDir(slash == std::string::npos ? std::string() : dxfName.substr(0, slash + 1));
        sheet.SetExportFileName(dxfName.substr(start, dot == std::string::npos || dot < start ? std::string::npos
                                                                                                : dot - start));
        sheet.SetSaveAsDXFFlg(true);
    }
    // no map folder without a work folder: nothing is made or read
    if (readSaved && !settings->GetPathName().empty()) {
        const std::string folder = settings->GetPathName() + "\\";
        std::error_code error;
        if (!kvfs::MakeFolders(kvfs::NativePath(folder), error))
            CKvLog::Output(kvfs::FolderNotMade(kvfs::NativePath(folder), error), KVLOG_SYSTEM, false);
        GetGlobalSettings()->SetFilename(S_GlobalsFile(folder));
        GetGlobalSettings()->ReadSettings(false);
    }
    if (readSaved)
        layers->SetBounds(settings->GetMapBoundsPtr());
    sheet.SetExpSetMngr(settings);
    sheet.SetLayerMngr(layers);
    sheet.SetActiveMap(layers->GetActiveMap());
    if (CKvDispView* view = V_GetMapView())
        sheet.SetZoomedView(view->GetZoomIndex() > 0);
    sheet.SetPCFlag(!notPC);
    sheet.SetExpSettings(expSettings);
    if (dxfName.empty())
        sheet.SetExportFileName(settings->GetMapName());
    sheet.SetProjInfo(GetProjInfo());
    if (sheet.DoModal() != CKvWizardSheet::ID_WIZFINISH)
        return false;

    const std::string format = sheet.GetFileType();
    if (!S_IsExportFormatAvailable(format)) {
        KvShowMessage(("The export type \"" + format + "\" is not known.").c_str(), "",
                      KV_MB_OK | KV_MB_ICONINFORMATION);
        return false;
    }
    settings->SetExportFileName(sheet.GetExportFileName());
    const bool wells = LayerOn(settings, L_WELLS);
    const bool apds = LayerOn(settings, L_APDS);
    const bool shots = LayerOn(settings, L_2D_SHOTPOINTS);
    const char* refusal = nullptr;
    if (!wells && (format == "Geographix WellBase ASCII4" || format == "Tambrin Well Export File"))
        refusal = "Well layer is not on.";
    else if (!wells && !apds && (format == "GeoFrame Well File" || format == "Landmark Well Data"))
        refusal = "Well or APD layer is not on.";
    else if (!shots && (format == "UK00A 2D Shotpoints File" || format == "SEGP1 2D Shotpoints File"))
        refusal = "2D shotpoints layer is not on.";
    if (refusal) {
        KvShowMessage(refusal, "", KV_MB_OK);
        return false;
    }
    const FolderState before = StateOf(sheet.GetInitDir());
    // the drawing writers of DXF and map files keep their own files whole
    std::optional<ExportUndo> undo;
    if (format != kDxfFile && format != kMapFile)
        undo.emplace(sheet.GetInitDir());
    V_ExportExecuteQuery(readSaved, notPC, format, expSettings);
    m_strExportFolder = sheet.GetInitDir();
    m_strWriterError.clear();
    bool result = false;
    std::string error, note;
    if (IsConverterFormat(format)) {
        result = ExportConverterFormat(format, expSettings, wells, apds, error, note);
    } else if (format == kShapefile) {
        if (Flag(expSettings, "EXPORT_API")) {
            result = ExportSHPFile(L_WELLS, true);
        } else {
            result = ExportSHPFile(L_ALL_LAYERS, true);
            // Departs from the AND of both writers: the drawing's sets are
            // written only after the layers', so a refused export says its first refusal.
            if (result && !notPC)
                result = ExportShpDispFile();
        }
    } else if (format == kDxfFile) {
        ExportDxf(sheet, expSettings);
        return false; // the DXF writer reports by itself
    } else {
        result = ExportMapFile(sheet.GetInitDir());
    }
    // what a refused or cancelled export wrote goes with it, before it is said
    if (!result && undo)
        undo->Undo();
    undo.reset();
    // the user's Cancel of the rebuild is no failure: the build's log line
    // says it, and no box
    if (!result && layers->ConvertCancelled())
        return false;
    if (!result && error.empty())
        error = m_strWriterError;
    if (!result && error.empty() && !layers->GetConvertError().empty())
        error = "File export to " + kvfs::NativePath(m_strExportFolder) + " failed: " + layers->GetConvertError() + ".";
    // A part of the format that is not written is said in the final
    // message too, not only in the log.
    // The message names the folder and the files written in it.
    if (result) {
        const std::string written = WrittenIn(m_strExportFolder, before);
        CKvLog::Output("Export - " + written, KVLOG_SYSTEM, false);
        KvShowMessage(("Files exported successfully.\n" + (note.empty() ? note : note + "\n") + written).c_str(), "",
                      KV_MB_OK | KV_MB_ICONINFORMATION);
    } else {
        // what failed is said in the log too, where the writers have named
        // the files they could not write
        const std::string failure = error.empty() ? "File export failed. See log for details." : error;
        CKvLog::Output("Export - " + failure, KVLOG_SYSTEM, true);
        KvShowMessage((failure + (note.empty() || note == failure ? "" : "\n" + note)).c_str(), "",
                      KV_MB_OK | KV_MB_ICONWARNING);
    }
    return result;
}

void CKvTempDoc::ExportDxf(CKvExportPropSheet& sheet, CKvSettings* expSettings)
{
    std::string name = sheet.GetExportFileName();
    if (name.size() > 255)
        KvShowMessage("The length of map name exceeds the maximum length allowed by file dialog", "", KV_MB_OK);
    else if (name.find(".dxf") == std::string::npos)
        name += ".dxf";
    if (name.find(' ') != std::string::npos) {
        CKvLog::Output("The original DXF file name has blank spaces", KVLOG_SYSTEM, false);
        std::replace(name.begin(), name.end(), ' ', '_');
    }
    // The name is the user's: cleaned like every export name, so the file
    // stays in the export folder.
    CKvConverter::ValidateStringAsFileName(name);
    const std::string userColours = CKvExportPropSheet::GetUserDXFColorFlg() ? sheet.GetUserDXFColorFile() : "";
    CKvColor::LoadExpColorFile(CKvColor::EXP_DXF, userColours);
    BuildDXF(sheet.GetInitDir() + name, true, CKvExportPropSheet::GetUserCultDescFlg(), sheet.GetUserCultFile(),
             expSettings);
    CKvColor::ClearExpColorVector();
}

bool CKvTempDoc::V_ExportExecuteQuery(bool readSaved, bool notPC, const std::string& format, CKvSettings* expSettings)
{
    CKvSettingsManager* settings = GetSettingsMgr();
    CKvLayerMgr* layers = GetLayerManager();
    CKvDispMap* map = GetDispMap();
    if (readSaved) {
        LoadSettingsFromZV(settings);
        const CKvMapBounds& bounds = settings->GetMapBounds();
        const std::vector<std::string> areas = bounds.GetPickArea();
        const std::vector<std::string> blocks = bounds.GetPickBlock();
        const std::vector<std::string> exts = bounds.GetPickExt();
        if (!areas.empty()) {
            std::string name = CKvDbUtil::S_GetAreaName(areas.front(), true);
            if (name.empty())
                name = CKvDbUtil::S_GetAreaName(areas.front(), false);
            const std::string ext = exts.empty() || exts.front() == "#" ? " " : exts.front();
            settings->SetMapName(name + (blocks.empty() ? std::string() : blocks.front()) + ext);
        }
        map->SetDispFilePath("DispExport");
    }
    if (!notPC)
        return true;
    const bool api = Flag(expSettings, "EXPORT_API");
    layers->Synchronize();
    layers->SetUpdateView(false);
    const bool itemFormat = format == "ESRI Shapefile" || format == "GeoFrame Well File" ||
                            format == "Landmark Well Data" || format == "Geographix WellBase ASCII4";
    if (!itemFormat && !api) {
        layers->SetDrawMapFlag(false);
        SetState(STATE_MAP_BUILT);
        settings->GetMapBounds().SetXYBounded(true);
        settings->SetXYBounded(true);
        layers->SetBoundsType(true);
        map->GetScissors()->CreateXYBounds(settings->GetMapBounds());
        if (readSaved) {
            ExpandMapBound(map, 0.0);
            settings->GetMapBounds().SetScale(GetMapScale(map));
        } else {
            ExpandMapBound(map, 0.1);
        }
    } else {
        layers->SetExportFlag(true);
    }
    if (api)
        layers->ExecuteQuery(L_WELLS, true, true, false);
    else
        layers->ExecuteQuery(L_ALL_LAYERS, false, true, false);
    layers->SetExportFlag(false);
    layers->SetNewQueryFlag(false);
    layers->SetDrawMapFlag(true);
    return true;
}

bool CKvTempDoc::ExportSHPFile(E_Layer layer, bool conversion)
{
    std::string folder;
    if (!ExportFolder(folder))
        return false;
    CKvShpConverter converter;
    converter.SetExportFolder(folder);
    if (!GetLayerManager()->Convert(&converter, layer, conversion))
        return false;
    const bool projected = converter.V_ExportProjectFiles();
    // Departs from Convert's result alone: the first file refused is the
    // export's refusal, also one the layers went on past (a set's projection
    // file), which left a full disk's export said to be made; the box names
    // the file the log named first.
    return !WriterRefused(converter, folder, m_strWriterError) && projected;
}

bool CKvTempDoc::ExportFolder(std::string& folder)
{
    // The files go to the wizard's folder, made when it is missing; the
    // process's current folder is not changed.
    folder = kvfs::NativePath(m_strExportFolder);
    std::error_code error;
    if (!folder.empty() && !kvfs::IsFolder(folder) && !kvfs::MakeFolders(folder, error)) {
        CKvLog::Output("Fail to create folder - " + folder, KVLOG_SYSTEM, false);
        m_strWriterError = "File export failed: the folder " + folder + " could not be made" +
                           (error ? ": " + error.message() : std::string()) + ".";
        return false;
    }
    return true;
}

bool CKvTempDoc::ExportMapFile(const std::string& folder)
{
    std::string path = folder;
    while (!path.empty() && (path.back() == '\\' || path.back() == '/'))
        path.pop_back();
    const size_t slash = path.find_last_of("\\/");
    const std::string parent = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A map that was not written is no exported map (the driver then says
    // the export failed instead of reporting success).
    bool written = GetSettingsMgr()->SaveMapAs(parent, name, true, false);
    if (CKvDispView* view = V_GetMapView())
        written = view->SaveMapToFile(parent + name + "\\temp.map", false) && written;
    // a copy in the export folder: the map itself is as saved, or as
    // changed, as it was
    return written;
}

// --- the converter writers of the interpretation systems ----------------------

namespace
{

const char* const kConverterFormats[] = {
    "GeoQuest File",     "GeoFrame Well File", "Tambrin Well Export File", "Geographix WellBase ASCII4",
    "Landmark File",     "Landmark Well Data", "SMT File",                 "UK00A 2D Shotpoints File",
    "SEGP1 2D Shotpoints File",
};

bool IsConverterFormat(const std::string& format)
{
    for (const char* name : kConverterFormats)
        if (format == name)
            return true;
    return false;
}

// The writers a format runs: a part that failed fails the export, also
// when a later one succeeds.
struct Outcome
{
    bool ran = false;
    bool ok = true;
    void Add(bool result)
    {
        ran = true;
        ok = ok && result;
    }
};

// A culture drawing that goes with a converter format but has no known
// file layout: logged, and kept for the user's final message.
void DrawingNotWritten(const std::string& drawing, std::string& note)
{
    const std::string text = "The " + drawing + " drawing is not written: no layout of its file is known.";
    CKvLog::Output("Export - " + text, KVLOG_SYSTEM, false);
    note = text;
}

} // namespace

bool CKvTempDoc::RunConverter(CKvConverter& converter, E_Layer layer)
{
    std::string folder;
    if (!ExportFolder(folder))
        return false;
    converter.SetExportFolder(folder);
    const bool converted = GetLayerManager()->Convert(&converter, layer, true);
    return !WriterRefused(converter, folder, m_strWriterError) && converted;
}

bool CKvTempDoc::ExportConverterFormat(const std::string& format, CKvSettings* expSettings, bool wells, bool apds,
                                       std::string& error, std::string& note)
{
    using S = CKvExportPropSheet;
    Outcome outcome;
    const auto layerOff = [&](const char* text) {
        outcome.Add(false);
        error = text;
    };
    const auto locations = [&] {
        if (wells)
            outcome.Add(ExportWDTWellFile(expSettings, S::GetWDTSurfFlag(), S::GetWDTBottFlag(), S::GetWDTOffFlag(),
                                          S::GetWDTDirFlag(), false));
        if (apds)
            outcome.Add(ExportWDTWellFile(expSettings, S::GetWDTSurfFlag(), S::GetWDTBottFlag(), S::GetWDTOffFlag(),
                                          S::GetWDTDirFlag(), true));
    };
    if (format == "GeoQuest File") {
        if (S::GetGQCULTFlag())
            DrawingNotWritten("GeoQuest culture", note);
        if (S::GetGQV10Flag()) {
            if (wells)
                outcome.Add(ExportGQVelFile(S::GetGQID1Flag(), S::GetGQID2Flag(), S::GetGQDVTFlag(), S::GetGWDIRFlag(),
                                            S::GetGWHDFlag()));
            else
                layerOff("Wells are not turned on.");
        }
    } else if (format == "GeoFrame Well File") {
        if (wells)
            outcome.Add(ExportGQWellFile(expSettings, false));
        if (apds)
            outcome.Add(ExportGQWellFile(expSettings, true));
        if (!wells && !apds)
            layerOff("Wells or APDs not turned on.");
    } else if (format == "Tambrin Well Export File" || format == "Geographix WellBase ASCII4") {
        if (wells)
            outcome.Add(format == "Geographix WellBase ASCII4" ? ExportGGWellFile(expSettings)
                                                               : ExportTambrinWellFile(expSettings));
        else
            layerOff("Wells not turned on.");
    } else if (format == "Landmark File") {
        if (S::GetLMMeta() && !Flag(expSettings, "EXPORT_API")) {
            const bool drawn = ExportLMFile(S::GetOneFile());
            outcome.Add(drawn);
            if (!drawn)
                error = m_strWriterError;
        }
        if (S::GetLMVELFlag()) {
            if (wells)
                outcome.Add(ExportLmVelFile());
            else
                layerOff("Wells are not turned on.");
        }
        if (S::GetWDTFlag())
            locations();
    } else if (format == "Landmark Well Data") {
        outcome.Add(ExportLMWellFile());
    } else if (format == "SMT File") {
        DrawingNotWritten("SMT culture", note);
        if (S::GetWDTFlag() && (wells || apds)) {
            if (expSettings)
                expSettings->SetBoolean("EXP_SMT_WELL", true);
            locations();
        }
    } else if (format == "UK00A 2D Shotpoints File" || format == "SEGP1 2D Shotpoints File") {
        outcome.Add(Export2DFile(format == "UK00A 2D Shotpoints File" ? CKv2DShotPointConverter::E2D_UKOOA
                                                                      : CKv2DShotPointConverter::E2D_SEGP1));
    }
    // A drawing alone, which is not written, is no export.
    if (!outcome.ran) {
        if (error.empty())
            error = note;
        return false;
    }
    if (outcome.ok)
        error.clear();
    return outcome.ok;
}

bool CKvTempDoc::ExportGQWellFile(CKvSettings* expSettings, bool apd)
{
    CKvGfConverter converter;
    converter.SetOneFilePerLayer(Flag(expSettings, "EXP_ONE_LAYER_FILE"));
    converter.SetFromExpressModuleFlag(Flag(expSettings, "EXP_EXPRESS_MODULE"));
    converter.SetHeaderFlag(Flag(expSettings, "EXPORT_FILE_HEADER"));
    return RunConverter(converter, apd ? L_APDS : L_WELLS);
}

bool CKvTempDoc::ExportTambrinWellFile(CKvSettings* expSettings)
{
    CKvTambrinWellConverter converter;
    converter.SetOneFilePerLayer(Flag(expSettings, "EXP_ONE_LAYER_FILE"));
    converter.SetFromExpressModuleFlag(Flag(expSettings, "EXP_EXPRESS_MODULE"));
    converter.SetHeaderFlag(Flag(expSettings, "EXPORT_FILE_HEADER"));
    converter.SetUserDrillElevFlag(Flag(expSettings, "USER_DRILLING_ELEVATION_FLAG"));
    std::string elevation;
    if (expSettings)
        expSettings->GetString("USER_DRILLING_ELEVATION", elevation);
    converter.SetUserDrillElev(elevation);
    return RunConverter(converter, L_WELLS);
}

bool CKvTempDoc::ExportGGWellFile(CKvSettings* expSettings)
{
    CKvGGConverter converter;
    converter.SetOneFilePerLayer(Flag(expSettings, "EXP_ONE_LAYER_FILE"));
    converter.SetFromExpressModuleFlag(Flag(expSettings, "EXP_EXPRESS_MODULE"));
    return RunConverter(converter, L_WELLS);
}

bool CKvTempDoc::ExportLMWellFile()
{
    CKvLmConverter converter;
    return RunConverter(converter, L_WELLS);
}

bool CKvTempDoc::ExportWDTWellFile(CKvSettings* expSettings, bool surface, bool bottom, bool offset, bool directional,
                                   bool apd)
{
    CKvWDTConverter converter;
    converter.SetSMTFlag(Flag(expSettings, "EXP_SMT_WELL"));
    converter.SetFromExpressModuleFlag(Flag(expSettings, "EXP_EXPRESS_MODULE"));
    converter.SetOneFilePerLayer(Flag(expSettings, "EXP_ONE_LAYER_FILE"));
    converter.SetWDTSurfFlag(surface);
    converter.SetWDTBottFlag(bottom);
    converter.SetWDTOffFlag(offset);
    converter.SetWDTDirFlag(directional);
    return RunConverter(converter, apd ? L_APDS : L_WELLS);
}

bool CKvTempDoc::ExportLmVelFile()
{
    CKvLmVelConverter converter;
    return RunConverter(converter, L_WELLS);
}

bool CKvTempDoc::ExportGQVelFile(bool id1, bool id2, bool depthTime, bool directional, bool header)
{
    CKvGq10Converter converter;
    converter.SetGQID1Flag(id1);
    converter.SetGQID2Flag(id2);
    converter.SetGQDVTFlag(depthTime);
    converter.SetGWDIRFlag(directional);
    converter.SetGWHDFlag(header);
    return RunConverter(converter, L_WELLS);
}

bool CKvTempDoc::Export2DFile(int layout)
{
    CKv2DShotPointConverter converter(static_cast<CKv2DShotPointConverter::E2dAsciiType>(layout));
    return RunConverter(converter, L_2D_SHOTPOINTS);
}
