// The export wizard: CKvExportPropSheet with its first page (file type,
// folder, file-name prefix, well options), the format pages of Landmark,
// SMT, GeoQuest, DXF layer names, DXF colours and map size with projection,
// and the finish page.  The sheet is the result record the export driver
// reads after "Export"; choices that outlive one export are class-wide.
// Per-user choices live in the layer manager's global settings under the
// database user's name, a backslash and the key.
#pragma once

#include "KvWizardSheet.h"

#include <functional>
#include <string>
#include <vector>

class CKvGuiProjCtrl;
class CKvLayerMgr;
class CKvProjectInfo;
class CKvSettings;
class CKvSettingsManager;

// One file type of page 1: its name, default sub-folder, folder filter and
// whether "Save well layer data to one file" is offered.
struct KvExportFileType
{
    const char* name;
    const char* folder;
    const char* filter;
    bool oneFile;
};

class CKvExportPropSheet : public CKvWizardSheet
{
public:
    CKvExportPropSheet(const char* caption, QWidget* parent = nullptr, unsigned firstPage = 0);
    ~CKvExportPropSheet() override;

    static const std::vector<KvExportFileType>& S_FileTypes();
    static const KvExportFileType* S_FindFileType(const std::string& name);

    void SetSaveAsDXFFlg(bool on) { m_bSaveAsDXF = on; }
    bool GetSaveAsDXFFlg() const { return m_bSaveAsDXF; }
    void SetActiveMapPS(bool on) { m_bActiveMapPS = on; }
    bool GetActiveMapPS() const { return m_bActiveMapPS; }
    void SetActiveMap(bool on) { m_bActiveMap = on; }
    bool GetActiveMap() const { return m_bActiveMap; }
    // The map's view is zoomed: the last page says that the whole map is
    // written, not the view.
    void SetZoomedView(bool on) { m_bZoomedView = on; }
    bool GetZoomedView() const { return m_bZoomedView; }
    void SetFileType(const std::string& type) { m_strFileType = type; }
    std::string GetFileType() const { return m_strFileType; }
    void SetExpSetMngr(CKvSettingsManager* settings) { m_pExpSetMngr = settings; }
    CKvSettingsManager* GetExpSetMngr() const { return m_pExpSetMngr; }
    void SetLayerMngr(CKvLayerMgr* layers) { m_pLayerMngr = layers; }
    CKvLayerMgr* GetLayerMngr() const { return m_pLayerMngr; }
    void SetExpProj(int projection) { m_nExpProj = projection; }
    int GetExpProj() const { return m_nExpProj; }
    void SetInitDir(const std::string& folder) { m_strInitDir = folder; }
    std::string GetInitDir() const { return m_strInitDir; }
    void SetPCFlag(bool on) { m_bPC = on; }
    bool GetPCFlag() const { return m_bPC; }
    void SetUserCultFile(const std::string& path) { m_strUserCultFile = path; }
    std::string GetUserCultFile() const { return m_strUserCultFile; }
    void SetUserDXFColorFile(const std::string& path) { m_strUserDXFColorFile = path; }
    std::string GetUserDXFColorFile() const { return m_strUserDXFColorFile; }
    void SetExportFileName(const std::string& name) { m_strExportFileName = name; }
    std::string GetExportFileName() const { return m_strExportFileName; }
    void SetExpSettings(CKvSettings* settings) { m_pExpSettings = settings; }
    CKvSettings* GetExpSettings() const { return m_pExpSettings; }
    void SetProjInfo(CKvProjectInfo* info) { m_pProjInfo = info; }
    CKvProjectInfo* GetProjInfo() const { return m_pProjInfo; }

    // The layer manager's global settings, or null.
    CKvSettings* GetGlobalSettings() const;
    // A boolean of the export settings; `fallback` when absent or without them.
    bool ExportFlag(const std::string& key, bool fallback = false) const;

    // Class-wide choices.
    static bool m_bOneFile, m_bWDT, m_bWDTSurf, m_bWDTBott, m_bWDTOff, m_bWDTDir, m_bLMMeta, m_bLMVEL;
    static bool m_bGQCULT, m_bGQV10, m_bGWHD, m_bGWDIR, m_bGQDVT, m_bGQID1, m_bGQID2, m_bUserDesc, m_bUserDXFColor;
    static void SetOneFile(bool on) { m_bOneFile = on; }
    static bool GetOneFile() { return m_bOneFile; }
    static bool GetWDTFlag() { return m_bWDT; }
    static bool GetWDTSurfFlag() { return m_bWDTSurf; }
    static bool GetWDTBottFlag() { return m_bWDTBott; }
    static bool GetWDTOffFlag() { return m_bWDTOff; }
    static bool GetWDTDirFlag() { return m_bWDTDir; }
    static bool GetLMMeta() { return m_bLMMeta; }
    static bool GetLMVELFlag() { return m_bLMVEL; }
    static bool GetGQCULTFlag() { return m_bGQCULT; }
    static bool GetGQV10Flag() { return m_bGQV10; }
    static bool GetGWHDFlag() { return m_bGWHD; }
    static bool GetGWDIRFlag() { return m_bGWDIR; }
    static bool GetGQDVTFlag() { return m_bGQDVT; }
    static bool GetGQID1Flag() { return m_bGQID1; }
    static bool GetGQID2Flag() { return m_bGQID2; }
    static bool GetUserCultDescFlg() { return m_bUserDesc; }
    static bool GetUserDXFColorFlg() { return m_bUserDXFColor; }

    // The route by file type after page 1 or 1F: 15300, 15301, 15309,
    // 15310 or 15107.
    int FormatRoute() const;

protected:
    bool OnInitDialog() override;

private:
    bool m_bSaveAsDXF = false;
    bool m_bActiveMapPS = true;
    bool m_bActiveMap = false;
    bool m_bZoomedView = false;
    std::string m_strFileType = "ESRI Shapefile";
    CKvSettingsManager* m_pExpSetMngr = nullptr;
    CKvLayerMgr* m_pLayerMngr = nullptr;
    int m_nExpProj = 115;
    std::string m_strInitDir = "ESRI Shapefiles\\";
    bool m_bPC = true;
    std::string m_strUserCultFile;
    std::string m_strUserDXFColorFile;
    std::string m_strExportFileName;
    CKvSettings* m_pExpSettings = nullptr;
    CKvProjectInfo* m_pProjInfo = nullptr;
    std::vector<CKvWizardPage*> m_vOwnPages; // children of the sheet
};

// Page 1, dialog 15104 "Export Wizard".
class CKvExportPage1 : public CKvWizardPage
{
public:
    enum { IDD = 15104, IDC_TYPE = 7000, IDC_FOLDER = 7003, IDC_BROWSE = 7004, IDC_PREFIX = 36065,
           IDC_ONE_FILE = 36057, IDC_HEADER = 36066, IDC_ELEV_FLAG = 36067, IDC_ELEV = 36068,
           IDC_WHAT = 7069, IDC_ACTIVE = 7001, IDC_REQUERY = 7002 };
    CKvExportPage1();
    static const kvui::DialogResource& Resource();
    bool OnSetActive() override;
    int OnWizardNext() override;
    void OnTypeChange();
    std::string GetBaseFolder() const { return m_strBase; }

    static std::string m_strInitDir;
    static bool m_bWorkDir;
    static std::string m_strFilter;
    static std::string m_strFileTypeP1;
    static bool m_bHeader;
    static bool m_bUserDrillElev;
    static std::string m_strUserDrillElev;

protected:
    bool OnInitDialog() override;

private:
    CKvExportPropSheet* Sheet() const;
    void ShowFolder();
    void OnBrowse();
    std::string m_strBase;
    std::string m_strConfirmed; // the folder the picker last accepted (it asked about its files)
};

// The format pages.
class CKvExportPage1A : public CKvWizardPage
{
public:
    enum { IDD = 15300 };
    CKvExportPage1A();
    bool OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

protected:
    bool OnInitDialog() override;
};

class CKvExportPage1B : public CKvWizardPage
{
public:
    enum { IDD = 15301 };
    CKvExportPage1B();
    bool OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

protected:
    bool OnInitDialog() override;
};

class CKvExportPage1C : public CKvWizardPage
{
public:
    enum { IDD = 15309 };
    CKvExportPage1C();
    bool OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

protected:
    bool OnInitDialog() override;

private:
    void EnableV10();
};

class CKvExportPage1D : public CKvWizardPage
{
public:
    enum { IDD = 15310, IDC_CREATE = 36030, IDC_SPECIFY = 36013, IDC_PATH = 36016, IDC_BROWSE = 36017,
           IDC_BY_LAYER = 36058, IDC_BY_ENTITY = 36059 };
    CKvExportPage1D();
    bool OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;
    void OnCreate();

protected:
    bool OnInitDialog() override;
};

class CKvExportPage1E : public CKvWizardPage
{
public:
    enum { IDD = 15311, IDC_CREATE = 36026, IDC_SPECIFY = 36027, IDC_PATH = 36028, IDC_BROWSE = 36029 };
    CKvExportPage1E();
    bool OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override { return 15310; }
    void OnCreate();

protected:
    bool OnInitDialog() override;
};

class CKvExportPage1F : public CKvWizardPage
{
public:
    enum { IDD = 15314, IDC_WIDTH = 36043, IDC_HEIGHT = 36044, IDC_PROJECTION = 36045 };
    CKvExportPage1F();
    ~CKvExportPage1F() override;
    bool OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override { return CKvExportPage1::IDD; }

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CKvGuiProjCtrl* m_pProjCtrl = nullptr;
    std::function<void(int, const char*)> m_fnCheckRange; // the size combos' range check
};

// The finish page, dialog 15107 "Start Exporting".
class CKvExportFinish : public CKvWizardPage
{
public:
    enum { IDD = 15107, IDC_TEXT = 7019 };
    CKvExportFinish();
    bool OnSetActive() override;
    int OnWizardBack() override;
};

// The user folder of the DXF tables (work folder, "SETTINGS\DXF\"), made
// when missing.
std::string KvDxfUserFolder();
