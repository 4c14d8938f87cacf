// CTambrinPCDoc: the map program's one document, the template document with
// the program's commands on top: region templates and the working folder,
// map files, map setting files and defaults, option switches kept in the
// global settings (per database user where the key says so), log options,
// the report server, and the outside programs.
//
// Commands come as ids through OnCmdMsg; OnUpdateCmdUI sets a command's
// enabled and checked state on its action.
//
// Sources: TambrinPCDoc.cpp (construction, shared steps, command table),
// TambrinPCDocFiles.cpp (open, save, delete), TambrinPCDocTemplates.cpp
// (region templates, working folder), TambrinPCDocSettings.cpp (setting
// files, defaults), TambrinPCDocOptions.cpp (switches).
#pragma once

#include "KvDispView.h"
#include "KvDispCustom.h"
#include "KvTempDoc.h"

#include <string>

class QAction;

class CTambrinPCDoc : public CKvTempDoc
{
public:
    CTambrinPCDoc();
    ~CTambrinPCDoc() override;

    std::string GetFutureCheckTime() const { return m_strFutureCheckTime; }
    void SetFutureCheckTime(const std::string& date) { m_strFutureCheckTime = date; }
    // The save dialogs' filter, shared by every document of the program.
    static int GetFilterIndex() { return m_nFilterIndex; }

    bool OnOpenDocument(const std::string& path) override;
    CKvDispView* V_GetMapView() override;
    CKvTempTreeView* V_GetTreeView() override;
    void V_OnSettingsConnection() override;
    // The save question before a build replaces the map.
    bool V_AskToReplaceMap() override;

    // The command of `id`; false when the document has none.
    bool OnCmdMsg(int id);
    // Sets the action's state; false when the command has no rule here.
    bool OnUpdateCmdUI(int id, QAction* action);

    void LeaveEditMode();
    // How many saved maps (and drawings) this document has opened: the
    // frame empties its area/block bar when the count grows.
    int GetOpenedMaps() const { return m_nOpenedMaps; }
    // The save question before the program ends (the frame's close); false
    // when the user cancelled or the save did not happen.
    bool AskToSaveOnExit();

    // --- commands of this document ---------------------------------
    void OnLogOptions();
    void OnRebuildMap();
    void OnExport();
    void OnMapProperties();
    void OnServer();
    void OnXYBounded();
    void OnLLBounded();
    void OnExportMxd();
    void OnHelpContents();
    void OnLayerCommand(int id);

    // Map files.
    void OnOpenMap();
    bool OnOpenRecentFile(int id);
    void OnSaveMap();
    void OnSaveCgm();
    void OnSaveMapAs();
    void SaveMapFileAs(const std::string& kind);
    static bool FileExists(const std::string& path);
    void OnDeleteMaps();
    // Moves a file to the trash (for good: removed); true when it went.
    static bool DeleteToRecycleBin(const std::string& path, bool forGood);

    // Region templates and the working folder.  New: an empty map on the
    // default template, after the save question.
    void OnFileNew();
    void OnRegionWestCentral();
    void OnRegionEast();
    void OnRegionUsa();
    void OnRegionGulfMexico();
    void OnRegionAlaskaOffshore();
    void OnChangeWorkingFolder();

    // Map setting files and defaults.
    void OnSaveSettings();
    void OnLoadSettings();
    void OnLoadUserDefaults();
    void OnSettingsSaveAsDefaults();
    void OnSettingsReset();

    // Option switches.
    void OnAutoRefresh();
    void OnAutoAddData();
    void OnDataBufferOn();
    void OnClearDataBuffer();
    void OnUnixStylePick();
    void OnMemoryManagement();
    void OnOpenGLOption();
    bool IsDownloadLatestEnabled() const;
    // A per-user switch of the global settings (missing: on).
    bool GetUserSwitch(const std::string& key) const;

    // Outside programs.
    void OnDbManager();
    void OnDbLoader();
    void OnCgmColorChart();

    // The per-user key of the session's database user.
    using CKvDispDoc::UserKey;

protected:
    // The save question before another map replaces this one; false when
    // the user cancelled (after logging `cancel`).  `framework` saves with
    // the framework's save (open by path), else with Save Map.  One answer
    // does for the polyline being drawn too: Yes ends it into the map that
    // is saved, No drops it when the map is replaced (`replaces`).
    bool AskToSave(const std::string& trying, const std::string& ensure, const std::string& cancel, bool framework,
                   bool replaces = true, const std::string& saved = "The current map has been saved!");
    // Splits a path: folder with its separator, and the file name.
    static void SplitPath(const std::string& path, std::string& folder, std::string& file);

private:
    int m_nOpenedMaps = 0;
    // The steps of opening a map's settings shared by the open commands:
    // the setting file of `loadName` is read, the map is named `name`.
    // With `defaults` (a settings file the user agreed to open though it
    // cannot be read) the layers start from their defaults and what the
    // file could not give is not said again.
    void LoadMapSettings(const std::string& folder, const std::string& name, const std::string& loadName,
                         bool defaults = false);
    void ApplyMapSettingFile(const std::string& folder, const std::string& name, bool checkFirst);
    // False when the user cancelled the save question.
    bool RunRegionTemplate(void (CKvTempDoc::*show)(), const char* trying, const char* cancel);
    void OpenDxf(const std::string& path, const std::string& folder, const std::string& name, bool wasActive);
    // Reads a map's files through before they replace anything: the set of
    // its files made whole and the map file checked (CKvMapFileSet), then
    // its settings file, which, when it cannot be read, is said, and opened
    // with default settings (`defaults`) only when the user says so.  False
    // when nothing is to be opened.
    bool CheckMapFile(const std::string& path, bool& defaults);
    // Reads a checked map's settings and drawing into the map shown.  A map
    // that cannot be read whole (its swap files refused by a full or
    // read-only work folder) opens nothing: the refusal is said, and the map
    // shown before stays as it was (MapKeeper); Failed then.
    CKvDispView::MapRead ReadMap(const std::string& path, bool defaults);
    // The replace question of Save As about the files a chosen name ends on
    // after the name's handling; true when there are none or Yes.
    bool ConfirmSaveAsReplace(const std::string& chosen, int filter);
    void ApplySettingsToTree();
    void FrameworkSave();
    // Leaves the map view's edit mode, the polyline being drawn as
    // `pending` says; true when it was saved.
    bool EndEditing(KvPendingPolyline pending);
    bool OnUpdateState(int id, QAction* action);

    std::string m_strFutureCheckTime;
    bool m_bSettingsLoaded = false; // the last LoadMapSettings read its file
    bool m_bReopening = false;      // an older map file is being opened again
    static int m_nFilterIndex;
};
