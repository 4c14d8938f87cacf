// CKvTempDoc: the template map document.  It carries the user's way from a
// region template to a built map: region templates are shown, picks on
// them load area templates, and picks of areas or blocks, or a dragged
// window, build a map through the quick map builder.  It also holds the
// pick modes (one, multiple, by window) the map views read, the user
// options and help commands, the map properties, resize and save, the
// automatic layers, the ZV settings, and the export and import drivers.
//
// Sources: KvTempDoc.cpp (members, pick modes, region commands, Alaska
// zone), KvTempDocTemplates.cpp (templates), KvTempDocOptions.cpp (options
// and help), KvTempDocBuild.cpp (map builds), KvTempDocProps.cpp (map
// properties and resize), KvTempDocSave.cpp (save, automatic layers),
// KvTempDocZV.cpp (ZV settings), KvTempDocExport.cpp (export),
// KvTempDocImport.cpp (import and the outside map-document exporter).
#pragma once

#include "KvDispDoc.h"
#include "KvLayerInfo.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CKvExportPropSheet;
class CKvGuiQuickOffBldDlg;
class CKvConverter;
class CKvSettings;
class CKvTempTreeView;
class CKvTempView;

class CKvTempDoc : public CKvDispDoc
{
public:
    // What a window-pick build answers.
    enum KV_RETURN_TYPE { KV_MAP_BUILT = 0, KV_BUILD_CANCELLED = 1, KV_NO_BUILD = 2 };
    // View update hints.
    static constexpr std::intptr_t HINT_REGION_TEMPLATE = 111;
    static constexpr std::intptr_t HINT_AREA_TEMPLATES = 0;
    static constexpr std::intptr_t HINT_MAP_BUILT = 113;

    CKvTempDoc();
    explicit CKvTempDoc(bool gis);
    ~CKvTempDoc() override;

    void Serialize() override {}
    // The display document's handling, then the title "Untitled".
    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;

    // --- virtual operations, in slot order -----------------------------------
    virtual KV_RETURN_TYPE InspectWindow();
    virtual bool InspectMult();
    virtual void V_InitializeZVSettings();
    virtual void V_InitZVWellText();
    virtual bool Inspect(std::vector<std::string>& picks);
    virtual void V_SettingsSaveasdefault();
    virtual void V_SettingsReset();
    // The document's first view when it is a layer tree, else null.
    virtual CKvTempTreeView* V_GetTreeView();
    virtual bool V_ExportExecuteQuery(bool readSaved, bool notPC, const std::string& format, CKvSettings* expSettings);
    virtual void V_OnSettingsConnection() {}
    // An edit of the drawn map: the map counts as holding drawing of the
    // user's that a new build of it would not bring back (that it changed
    // the map shows by itself, IsMapChanged).
    void V_OnMapEdited() override;
    // Before a build replaces the current map: false when the user keeps
    // it (the build does not start).  The base asks nothing.
    virtual bool V_AskToReplaceMap() { return true; }

    // --- pick modes ----------------------------------------------------
    bool IsPickMult() const { return m_bPickMult; }
    bool IsPickWin() const { return m_bPickWin; }
    bool IsPicksFinished() const { return m_bPicksFinished; }
    bool IsPickMultFirstPick() const { return m_bPickMultFirstPick; }
    void SetPickMultFirstPick(bool first) { m_bPickMultFirstPick = first; }
    void SetTemplateType(ETemplateType type);
    // Whether the built map differs from the map saved or opened last.  The
    // flag follows the map by itself: every change of what the display map
    // holds (CKvDispMap::GetChangeCount: items, label offsets) or of the
    // layers' settings (CKvSettingsManager::GetLayersRevision) counts while a
    // map is built, whichever command made it.  MapChanged(false) takes the
    // map as it stands for the saved one (a save, an open, a new map);
    // MapChanged(true) marks a change that the map does not hold (a new
    // name, its saved files gone).
    void MapChanged(bool changed);
    bool IsMapChanged() const;
    void SetUpdateView(bool update) { m_bUpdateView = update; }
    void SetCustomLayerOnOff(bool on) { m_bCustomLayerOn = on; }
    bool GetCustomLayerOnOff() const { return m_bCustomLayerOn; }
    // "UTM_Zone_" and the last two characters of the area's BASEPROJ, or
    // empty; kept as the document's Alaska pick zone.
    std::string FindAlaskaPickTempZone(std::string areaCode);
    std::string GetAlaskaPickZone() const { return m_strAlaskaPickZone; }
    CKvSettingsManager* GetSettingsManager() const { return GetSettingsMgr(); }
    CKvSettingsManager* GetSettingsManger() const { return GetSettingsMgr(); }

    // The region dataset of the region template loaded last (process-wide).
    static std::string m_strCurrentTemplate;

    // --- user options and help ----------------------------------------
    void InitRefresh();
    void HelpContents(bool gis);
    void HelpFeedback();
    void HelpDownload();
    void HelpReleaseNotes();
    void HelpReportError();
    // Opens a file or address with the desktop (tests replace it); true
    // when it was opened.
    using ShellOpen = std::function<bool(const std::string& target)>;
    static void S_SetShellOpen(ShellOpen open);
    static bool S_ShellOpen(const std::string& target);

    // --- map save and automatic layers ----------------------------------
    bool TurnOffMapAutoData();
    // Saves the map under its name; a saved map of that name that this
    // document did not write (or that was written since) is replaced only
    // after a question, unless the caller has asked it (`replaceAgreed`).
    void SaveMap(bool replaceAgreed = false);
    // Writes the map's settings (folder + name + ".mpi"), its drawing
    // (`mapFile`) and its label offsets as one set (CKvMapFileSet), whole or
    // not at all: when one of them cannot be written, the files saved
    // before stay as they were and the user is told (the log too).  A map
    // folder that is missing is made again first, and a map whose layers
    // could not all be loaded is saved only when the user agrees.  True
    // when all was written.
    bool SaveMapFiles(const std::string& folder, const std::string& name, const std::string& mapFile);
    // Asks before a map with incompletely loaded layers is saved, naming
    // them; true when there are none or the user agrees.
    bool ConfirmIncompleteSave();
    // Before the save that ends a build: asks when the map saved under the
    // name held edits of the user's when this document saved it (a new build
    // of the same area brings them not back); true to save.  `asked`: the
    // question came, so no other replace question is needed.
    bool ConfirmReplaceEditedMap(bool& asked);
    // Whether the map holds edits of the user's since it was built, opened
    // or shown (V_OnMapEdited).
    bool IsMapEdited() const { return m_bMapEdited; }

    // A build that may fail keeps the map it replaces (KvTempDocKeep.cpp).
    // Made before the build touches the map, it keeps the map's settings,
    // name, folder, bounds, document state and changed flags, and through
    // the layer manager the drawing and the layers' items
    // (CKvLayerMgr::BeginKeep).  End(true) keeps the build; End(false), and
    // a keeper destroyed unended, puts the map before the build back whole
    // and draws it again.  Keepers nest: the outermost acts, and puts the
    // map back when any of them ended with false.  `step` names what may
    // fail in the log line of a put-back ("build", "opening of the map").
    class MapKeeper
    {
    public:
        explicit MapKeeper(CKvTempDoc& doc, std::string step = "build");
        MapKeeper(const MapKeeper&) = delete;
        MapKeeper& operator=(const MapKeeper&) = delete;
        ~MapKeeper();
        void End(bool built);

    private:
        struct Kept;
        void PutBack();

        CKvTempDoc& m_doc;
        std::string m_strStep;
        bool m_bEnded = false;
        std::unique_ptr<Kept> m_pKept; // the outermost keeper's
    };
    // A map file this document wrote (`written`) or opened, with how its
    // files stood then.  Hosts that open or save a map note it.
    void NoteMapFile(const std::string& path, bool written);
    // This document wrote the map file, and nobody wrote its files since:
    // saving under its name again needs no question.
    bool IsOwnMapFile(const std::string& path) const;
    // This document opened or wrote the map file, and nobody wrote its
    // files since: the user's Save Map of it needs no question.
    bool IsNotedMapFile(const std::string& path) const;
    // Asks `question` (Yes and No) before the saved map `path` is replaced,
    // saying when another window or program wrote its files after this
    // document opened or saved them; a No is logged.  True for Yes.
    bool ConfirmReplace(const std::string& question, const std::string& path) const;

    // --- export, import, outside exporter --------------------
    bool Export(bool readSaved, bool notPC, std::string dxfName, CKvSettings* expSettings);
    bool Import();
    bool Brevane(bool start, E_Layer layer);
    virtual bool V_AddCustomLandmarkProj(const std::string& path);

    // --- ZV settings ------------------------------------------------------
    void InitUnit();
    void InitProspect();
    void SaveSettingsConnection();
    bool LoadSettingsFromZV(CKvSettingsManager* settings);
    // The running program's name as the save-as-default message shows it.
    static std::string S_ProgramDisplayName(const std::string& executable);

    // --- state for inspection ------------------------------------------------------
    bool IsPickOne() const { return m_bPickOne; }
    bool GetUpdateView() const { return m_bUpdateView; }

protected:
    // Pick-mode commands.
    void OnPickOne();
    void OnPickMultiple();
    void OnPickByWindow();
    void OnPickFinished();
    // Region-template commands.
    void OnWestCentralTemplate();
    void OnEastTemplate();
    void OnUsaTemplate();
    void OnGulfMexicoTemplate();
    void OnAlaskaoffTemplate();
    // Options.
    void OnSettingsUnixstylePick();
    void OnSettingsFullmapdisplaymode();

    // Templates.
    bool LoadTemplate(std::string name);
    void LoadTemplates();

    // Map builds.
    bool InspectCustom();
    void ExpandMapBound(CKvDispMap* map, double factor);
    int GetMapScale(CKvDispMap* map);
    // Map properties and resize.
    bool OnUpdateMapProperties(bool external);
    bool OnMapReSize();
    // Layer colours to culture colours.
    void DocSetLayerColorToCultureColor(CKvSettingsManager* settings);

    // The drawing writers: the drawn map into an exporter context, the
    // files in the export folder.  False, with the reason in the writer's
    // error text, when a file could not be written.
    bool ExportShpDispFile();
    bool ExportLMFile(bool oneFile);
    bool ExportJieFile(const std::string& path);
    // The "DXF File" format: the wizard's file name made a DXF name in its
    // folder, the colour table, BuildDXF.
    void ExportDxf(CKvExportPropSheet& sheet, CKvSettings* expSettings);
    // Reports by itself (message and log).
    void BuildDXF(const std::string& path, bool smart, bool userDesc, const std::string& userFile,
                  CKvSettings* expSettings);

    // The export writer of the program's own map (the other formats'
    // writers are not part of this version).
    bool ExportMapFile(const std::string& folder);
    // The shapefile export of one layer or of all (99) into the export
    // folder, with the map's projection file; false when it failed.
    bool ExportSHPFile(E_Layer layer, bool conversion);
    // Whether this version writes a format of the export wizard.
    static bool S_IsExportFormatAvailable(const std::string& format);

    // The converter writers of the interpretation systems' formats: each
    // converts its layer into the export folder; false when it failed.
    bool ExportGQWellFile(CKvSettings* expSettings, bool apd);
    bool ExportTambrinWellFile(CKvSettings* expSettings);
    bool ExportGGWellFile(CKvSettings* expSettings);
    bool ExportLMWellFile();
    bool ExportWDTWellFile(CKvSettings* expSettings, bool surface, bool bottom, bool offset, bool directional,
                           bool apd);
    bool ExportLmVelFile();
    bool ExportGQVelFile(bool id1, bool id2, bool depthTime, bool directional, bool header);
    bool Export2DFile(int layout);
    // The writers of a converter format by the wizard's options, with the
    // message for a needed layer that is off in `error` and, in `note`, a
    // part of the format that is not written.
    bool ExportConverterFormat(const std::string& format, CKvSettings* expSettings, bool wells, bool apds,
                               std::string& error, std::string& note);
    // The wizard's export folder, made when it is missing; false, logged,
    // when it cannot be made.
    bool ExportFolder(std::string& folder);
    // The converter over the layer into the export folder.
    bool RunConverter(CKvConverter& converter, E_Layer layer);

    // The owner-qualified lease-block table prefix of the Lease Blocks
    // settings' first post and user set; empty without them.
    std::string LeaseBlockPrefix();
    // Rewrites the user sets' DATASET from one region dataset to the other.
    // templateRule: a region template's rule (well layers only where they
    // name `from`, every other layer takes `to`); else only values equal
    // to `from` change, in every layer.
    void RewriteDatasets(const std::string& from, const std::string& to, bool templateRule);

    bool m_bMapChanged = false;
    // The map's change count and the layers' settings revision at the last
    // MapChanged; see IsMapChanged.
    std::uint64_t m_nSavedDrawing = 0;
    std::uint64_t m_nSavedSettings = 0;
    std::string m_strWriterError; // why the last drawing writer failed
    bool m_bPickOne = true;
    bool m_bPickMult = false;
    bool m_bPickWin = false;
    bool m_bPicksFinished = true;
    bool m_bUpdateView = true;
    bool m_bPickMultFirstPick = true;
    std::string m_strAlaskaPickZone;
    bool m_bCustomLayerOn = false;
    bool m_bMapEdited = false;             // see IsMapEdited
    // Saved map files that held edits of the user's when this document wrote
    // them, as one spelling each: the save after a new build of the map asks
    // before it replaces one.
    std::set<std::string> m_editedMapFiles;
    int m_nMapKeepers = 0;        // MapKeeper objects not yet ended
    bool m_bMapKeepFailed = false; // one of them ended with false
    struct NotedMapFile
    {
        bool written;      // by this document, else opened
        std::string stamp; // how its files stood then
    };
    std::map<std::string, NotedMapFile> m_notedMapFiles; // by NoteMapFile, one spelling of each path
    std::string m_strExportFolder;  // the export wizard's folder, for the writers
    bool m_bDxfCutsLabels = false;  // BuildDXF leaves out texts and symbols beyond the map's frame

    friend class CKvTempView;
    friend class CKvTempTreeView;

    // Pick one on, multiple and window off.
    void SetPickOneMode();
    // The Tick Marks layer's UTM zone setting from the map's projection.
    void WriteTickMarkZone();

private:
    void InitMembers();
    // The set-up of a map build from accepted bounds.
    void SetUpMap(CKvMapBounds& bounds, bool xyBounded, const std::string& name, int projection, int scale,
                  bool resetOffsets, bool settingsFirst);
    // Runs the quick map builder in the current pick mode; false when cancelled.
    bool RunQuickBuilder(CKvGuiQuickOffBldDlg& dialog);
    // Queries every layer for the set-up map; true when the build failed.
    bool QueryPickedMap();
    // The end of a completed build: log, the auto-data save.
    void EndBuild();
    // The map's export folders and files.
    static std::string CleanMapName(const std::string& name);
};
