// CKvLibrary_App: the one application object of the external map library.
// It starts when the host loads the library and ends when the host unloads
// it; it owns the map document and the state the exports share.
//
// Sources: KvLibraryApp.cpp (start-up, logon, host settings, level, builds),
// KvLibraryLayers.cpp (layers, rebuild, list reports, well title, lease
// date), KvLibraryCommands.cpp (server, loader, help, sizing, defaults).
#pragma once

#include "KvLayerInfo.h"

#include <memory>
#include <string>
#include <vector>

class CKvDbAbsDataMgr;
class CKvGenericReportBuilder;
class CKvLayerMgr;
class CKvLogFile;
class CKvLibrary_Doc;

enum E_TemplateLevel : unsigned {
    C_ST_BLANK = 0,
    C_ST_EXTERNAL = 1,
    C_ST_PARENT_TEMPLATE = 2,
    C_ST_TEMPLATE = 3,
    C_ST_CONCESSION = 4,
    C_ST_INSPECT = 5
};

class CKvLibrary_App
{
public:
    CKvLibrary_App() = default;
    CKvLibrary_App(const CKvLibrary_App&) = delete;
    CKvLibrary_App& operator=(const CKvLibrary_App&) = delete;

    int InitInstance();
    int ExitInstance();

    bool ConnectDatabase(bool useSavedLogin);
    std::string ComposeLoginText();
    void ReloadColorTables();
    void ReadHostSettings();
    void ShowDiagnostic(const std::string& text);
    void SetTemplateLevel(int level);

    // The exports' builds.
    bool BuildFromNames(const std::vector<std::string>& names, bool single, bool multiple, bool custom,
                        int pubMap);
    bool BuildByWindow(double x1, double y1, double x2, double y2, int projection, int latLon, int pubMap);
    bool BuildForExternalMap(double latMin, double lonMin, double latMax, double lonMax, int projection);
    void LoadTambrinMap();

    // Layers and reports.
    void ReadLayerSwitches(bool newMap);
    void ReadLayerSwitch(E_Layer layer, bool newMap);
    bool IsLayerOn(E_Layer layer);
    bool SwitchLayer(E_Layer layer, bool on, bool update, bool force);
    bool ConfigureLayer(E_Layer layer);
    bool RebuildLayer(E_Layer layer, bool refresh);
    static CKvGenericReportBuilder* CreateReportBuilder(E_Layer layer);
    void RunAreaBlockListReport(E_Layer layer, const char* area, const char* block);
    void RunItemListReport(E_Layer layer, const char* items);
    std::string GetWellReportString(const char* wellId, const char* settingsPath);
    std::string GetLeaseTableDate();

    // Commands.
    void OnSetServer();
    bool ReadServerInfo(std::string& name, bool system, bool quiet = false);
    void StartLoader();
    void ExportMap();
    bool GetMapOutputParams(float* width, float* height, float* scale);
    void LoadUserDefaultSettings();

    CKvLibrary_Doc* GetDocument() const { return m_pDoc; }
    const std::vector<std::string>& GetPickedNames() const { return m_vecPickedNames; }
    std::string GetCurrentMapPath() const { return m_strCurrentMapPath; }
    void SetWellPostUset(const std::string& text) { m_strWellPostUset = text; }
    E_TemplateLevel GetTemplateLevel() const { return m_eLevel; }
    bool IsMapBuilt() const { return m_bMapBuilt; }
    bool IsDiagnostic() const { return m_bDiagnostic; }

private:
    CKvDbAbsDataMgr* ReportConnection();
    std::string ServerNameForReports();

    CKvLayerMgr* m_pLayerMgr = nullptr;
    CKvLibrary_Doc* m_pDoc = nullptr;
    std::string m_strLoginText;
    bool m_bMapBuilt = false;
    std::vector<std::string> m_vecPickedNames;
    bool m_bDiagnostic = false;
    CKvDbAbsDataMgr* m_pReportConnection = nullptr;
    std::string m_strCurrentMapPath;
    std::string m_strWellPostUset;
    E_TemplateLevel m_eLevel = C_ST_BLANK;
    CKvLogFile* m_pLogFile = nullptr;
};

// The library's application object.
CKvLibrary_App& TheApp();

// Folders of the installation from the registry (no trailing backslash).
std::string HomeFolder();
std::string WorkFolder();
// Creates the folder (one level) unless it is a plain writable folder.
void MakeFolderUnlessPlain(const std::string& folder);
