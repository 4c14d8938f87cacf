// The settings manager: everything that describes one map apart from its
// data.  One settings store per map layer, the map's bounds (which carry the
// map's name), the folder of the map's files, a CGM folder, an export file
// name, the project description and two flags.  It loads and saves whole
// maps (a ".mpi" map file, or the older form: a folder "<name>$" with a
// bounds file and one settings file per layer) and rebuilds the layers'
// default settings.
//
// Sources: KvSettingsManager.cpp (stores, names and folders),
// KvSettingsMapFile.cpp and KvSettingsBounds.cpp (maps and the bounds
// block), KvSettingsDefaults.cpp and defaults_*.cpp (layer defaults),
// KvLayerColor.cpp (layer colour to culture colours),
// KvSettingsAdjust.cpp (adjustment).
#pragma once

#include "KvLayerInfo.h"
#include "KvMapBounds.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CKvSettingsLines;

class CKvDefaultsPath;
class CKvProjectInfo;
class CKvSettings;
struct KvChangeLists;

namespace kvfs {
class FileSet;
}

class CKvSettingsManager
{
public:
    // The post name that makes a default writer write only its layer-level
    // items and add no post.
    static const char* const SM_INIT_POST_VECT;

    // folder: appended to the user's work folder (with its leading
    // backslash); empty gives "\Savefiles".
    explicit CKvSettingsManager(bool populate = false, CKvProjectInfo* info = nullptr,
                                std::string folder = std::string());
    CKvSettingsManager(const CKvSettingsManager&) = delete;
    CKvSettingsManager& operator=(const CKvSettingsManager&) = delete;
    virtual ~CKvSettingsManager();

    // Creates the stores of the 41 map layers and fills them with the
    // defaults and the user's saved map "Default".
    void PopulateMap();
    // The layer's store (the well sub-layers 59 to 65 share the Wells store);
    // null when the layer has none.
    CKvSettings* GetLayerSettings(E_Layer layer);
    // A walk over the layer table; 100 after the last entry.
    E_Layer GetFirstLayer();
    E_Layer GetNextLayer();

    void LoadLayer(E_Layer layer, const std::string& file);
    bool SaveLayer(E_Layer layer);
    bool ExportSubset(E_Layer layer, const std::string& prefix, const std::string& file);
    void ImportSubset(E_Layer layer, const std::string& prefix, const std::string& file);
    void ResetChanged();
    // Moves with every change of a layer's store (KvSettings.h,
    // GetRevision), also when a store is replaced: a caller that noted it
    // sees whether the layers' settings changed since.
    std::uint64_t GetLayersRevision() const;

    void SetMapName(const std::string& name);
    std::string GetMapName();
    // Sets the map name and points every store at its file in that map's
    // folder of the older form.
    void ChangeMapName(const std::string& name);
    void SetPathName(const std::string& folder);
    std::string& GetPathName();
    void ResetPathName();
    void SetCGMPathName(const std::string& folder);
    std::string& GetCGMPathName();
    void SetExportFileName(std::string name);
    std::string GetExportFileName();
    void SetMapBounds(const CKvMapBounds& bounds);
    CKvMapBounds& GetMapBounds();
    CKvMapBounds* GetMapBoundsPtr();
    bool GetXYBounded();
    void SetXYBounded(bool on);
    void SetProjectInfo(CKvProjectInfo* info);
    void SetIGIS(bool on);
    // Deletes the file of one layer's store, or of every store for 99.
    void RemoveSettingFiles(std::string path, E_Layer layer);

    // Whole maps.
    bool LoadMap(bool mapFile);
    // A map file the user agreed to open with default settings: every
    // layer's defaults, then what the file still gives over them, its
    // messages kept quiet (the user was told).
    bool LoadDamagedMap();
    bool SaveMap(bool mapFile, bool forVersion5);
    bool SaveMapAs(const std::string& folder, const std::string& name, bool mapFile, bool forVersion5);
    // Whether the current map's older form is there to load (its bounds file).
    bool OldFormSaved();
    // The refusal ("<file>: <cause>") of this program's last save of the
    // current map's older form, while no later save of it went through; ""
    // when there is none.
    std::string RefusedSave();
    bool ReadNewSettings();
    bool SaveNewSettings(bool forVersion5);
    // While a set is given, the map file SaveNewSettings writes is one of
    // the files its caller saves together (and commits); null: written on
    // its own.
    // With a set, an older-form folder that SaveMap replaces is removed by
    // the set's commit; without one, once the map file is written.
    void SetFileSet(kvfs::FileSet* set) { m_pFileSet = set; }
    // Reads the map file `path` (".mpi") without changing any manager:
    // false, with what could not be read (the file and the line), when it
    // cannot be read whole.
    static bool S_CheckMapFile(const std::string& path, std::string& error);

    // The number of messages the settings said on this thread so far, and
    // the last of them: what a caller logs beside a save that failed.
    static unsigned long S_MessagesSaid();
    static std::string S_LastMessage();

    // While one lives on a thread, the messages the settings would show on
    // that thread are kept in it instead, in order.
    class QuietMessages
    {
    public:
        QuietMessages();
        ~QuietMessages();
        QuietMessages(const QuietMessages&) = delete;
        QuietMessages& operator=(const QuietMessages&) = delete;
        const std::vector<std::string>& Texts() const { return m_texts; }
        // The first text without the blanks around it; empty: none.
        std::string First() const;
        void Add(const std::string& text) { m_texts.push_back(text); }

    private:
        QuietMessages* m_pOuter;
        std::vector<std::string> m_texts;
    };

    // Layer defaults: every layer for 99 or 100.
    void ResetDefaults(E_Layer layer);
    void InitializePost(E_Layer layer, CKvSettings* store, std::string post);

    bool AdjustLayerSetting(std::string folder, E_Layer layer);
    static void PopulateLayerSettingsByNewDataset(std::string prefix, std::vector<std::string> datasets,
                                                  CKvSettings* settings);
    // Gives a post of an outside-file layer the file its user set USET#0
    // draws: the set list, the file, its extension code and a requery.
    static void SetImportedFile(CKvSettings* settings, const std::string& post, const std::string& path,
                                const std::string& extension);
    // Writes the layer colour ("Post#1\LAYER_COLOR") into the culture colour
    // keys of post 1.
    static void SetLayerColorToCultureColor(CKvSettings* settings);

    // A map name is one folder name: not empty, no "\" or "/", no "..", and
    // short enough for its files' names (MAX_MAP_NAME_BYTES).
    static bool IsValidMapName(const std::string& name);
    // The longest map name, in bytes of UTF-8: a file name takes 255, and
    // the longest of a map's files adds ".mpi" and a temporary's ".tmpXXXXXX".
    static constexpr size_t MAX_MAP_NAME_BYTES = 241;
    // The name a map is saved under: its first "/" becomes "-" (EAST 1/2 is
    // saved as EAST 1-2).
    static std::string SavedMapName(std::string name);
    // The message that refuses `name` as a map name.
    static std::string InvalidMapNameText(const std::string& name);

private:
    // A manager without stores or folder, that reads a file to check it.
    struct Scratch
    {
    };
    explicit CKvSettingsManager(Scratch);

    // false when the bounds file does not read; `error`, when given, its errno
    bool ReadBounds(int* error = nullptr);
    bool WriteBounds(std::string& error);
    // SaveMap's older form: the bounds file, then each layer's store.
    bool SaveOldForm();
    // The bounds block; false when a line of it does not read (named in
    // the lines' text, and read on after it).
    bool ReadBoundsBlock(CKvSettingsLines& lines);
    bool SaveNewBounds(std::ostream& out, bool forVersion5);
    // The layer whose title, blanks turned into "_", is the text; -1 when none.
    int GetCurrentLayer(std::string title);

    // Paths of the map file and of the older form.
    std::string MapFilePath();
    std::string OldFormFolder();
    std::string BoundsFilePath();
    // Shows the message for an invalid current map name.
    bool CheckMapName();
    bool RemoveOldFormFolder();
    // The older-form folder of the current map is one that may be removed:
    // a folder (no link) named after a checked map name.
    bool IsOldFormRemovable();

    // The default writers and their shared steps.
    CKvSettings* BuildSettingsPtr(bool reset, E_Layer layer, CKvSettings* store);
    std::string BuildPost(bool reset, CKvSettings* store, std::string post, std::vector<std::string>& posts);
    // colour: a colour number, not used.
    void BuildLayerOnOff(CKvSettings* store, bool reset, bool on, int colour);
    // Steps 1 to 5 of a writer: the store, the post and the visibility
    // (none when shown has no value).  False when the writer writes no post
    // items: no store, or the post SM_INIT_POST_VECT without reset.
    bool BeginDefaults(bool reset, E_Layer layer, CKvSettings* given, const std::string& name,
                       std::optional<bool> shown, CKvSettings*& store, std::string& post);
    // The visibility of layers under the GIS rule.
    bool GisRuleShown() const;
    // True when the manager has project information of a GIS project; the
    // writers then use colour 0 for their project-dependent colours.
    bool IsGisProject() const;
    // A writer of post items and change lists: the frame with the
    // visibility shown, the post items (unless only the lists are asked
    // for) and the change lists in every mode.
    using PostItems = std::function<void(const CKvDefaultsPath& post)>;
    void WriteLayerDefaults(bool reset, E_Layer layer, CKvSettings* given, const std::string& name,
                            std::optional<bool> shown, const PostItems& items, const KvChangeLists& lists);

    void InitFinalBorder(bool reset, CKvSettings* store, std::string post);
    void InitLeaseBlocks(bool reset, CKvSettings* store, std::string post);
    void InitThreeMile(bool reset, CKvSettings* store, std::string post);
    void Init8Mile(bool reset, CKvSettings* store, std::string post);
    void InitShorelines(bool reset, CKvSettings* store, std::string post);
    void InitFairways(bool reset, CKvSettings* store, std::string post);
    void InitConcessions(bool reset, CKvSettings* store, std::string post);
    void InitWaterDepths(bool reset, CKvSettings* store, std::string post);
    void InitLeases(bool reset, CKvSettings* store, std::string post);
    void InitPipelines(bool reset, CKvSettings* store, std::string post);
    void Init2D(bool reset, CKvSettings* store, std::string post);
    void InitCountyline(bool reset, CKvSettings* store, std::string post);
    void InitStateline(bool reset, CKvSettings* store, std::string post);
    void InitTwnSec(bool reset, CKvSettings* store, std::string post);
    void InitSrvAbs(bool reset, CKvSettings* store, std::string post);
    void InitLandCulture(bool reset, CKvSettings* store, std::string post);
    void InitOnshoreLeases(bool reset, CKvSettings* store, std::string post);
    void InitOwnership(bool reset, CKvSettings* store, std::string post);
    void InitWells(bool reset, CKvSettings* store, std::string post);
    void Init3D(bool reset, CKvSettings* store, std::string post);
    void InitField(bool reset, CKvSettings* store, std::string post);
    void InitTickMarks(bool reset, CKvSettings* store, std::string post);
    void InitBid(bool reset, CKvSettings* store, std::string post);
    void InitPROSPECT(bool reset, CKvSettings* store, std::string post);
    void InitUnit(bool reset, CKvSettings* store, std::string post);
    void InitLTI(bool reset, CKvSettings* store, std::string post);
    void InitPlanArea(bool reset, CKvSettings* store, std::string post);
    void InitPlatforms(bool reset, CKvSettings* store, std::string post);
    void InitAPD(bool reset, CKvSettings* store, std::string post);
    void InitPLANS(bool reset, CKvSettings* store, std::string post);
    void InitScout(bool reset, CKvSettings* store, std::string post);
    void InitFieldBlk(bool reset, CKvSettings* store, std::string post);
    void InitSand(bool reset, CKvSettings* store, std::string post);
    void InitReservoir(bool reset, CKvSettings* store, std::string post);
    void InitPlay(bool reset, CKvSettings* store, std::string post);
    void InitPool(bool reset, CKvSettings* store, std::string post);
    void InitCustom(bool reset, CKvSettings* store, std::string post);
    void InitExternalData(bool reset, CKvSettings* store, std::string post);
    void InitExternalShp(bool reset, CKvSettings* store, std::string post);
    void InitExternalDXF(bool reset, CKvSettings* store, std::string post);
    void InitExternalLM(bool reset, CKvSettings* store, std::string post);
    // The Onshore Leases and Ownership writers, equal but for the layer.
    void WriteOnshoreDefaults(bool reset, CKvSettings* given, const std::string& name, E_Layer layer);

    // The writer of a layer number, null for none.
    using DefaultWriter = void (CKvSettingsManager::*)(bool, CKvSettings*, std::string);
    static DefaultWriter WriterOf(int layer);

    using LayerTable = std::map<int, std::unique_ptr<CKvSettings>>;

    std::string m_strPathName;                 // folder of the map's files
    std::string m_strCGMPathName;              // folder for CGM output
    bool m_bXYBounded = true;                  // extent bounded by grid X/Y
    CKvMapBounds m_mapBounds;                  // extent, projections, map name
    LayerTable m_mapLayers;                    // one store per layer
    LayerTable::iterator m_itLayer;            // position of the layer walk
    std::string m_strExportFileName;           // empty: the map name
    CKvProjectInfo* m_pProjectInfo = nullptr;  // not owned; may be null
    std::string m_strInstallKind;              // compared with "FULL"
    bool m_bIGIS = false;                      // serves the GIS host
    kvfs::FileSet* m_pFileSet = nullptr;       // not owned; see SetFileSet
    // The map file last read that could not be read whole, and how it stood
    // (kvfs::StampOf): a save that replaces it unchanged keeps it aside.
    std::string m_strDamagedFile;
    std::string m_strDamagedStamp;
};
