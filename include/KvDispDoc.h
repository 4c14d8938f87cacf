// CKvDispDoc: the document base of every map document.  It owns the five
// objects of one map, wired to each other for its whole life: the settings
// manager (whose bounds record is the display map's bounds), the layer
// manager (which holds the same settings manager, display map, global
// settings and project info), the display map, the global settings and the
// project info.  It also keeps the document state (2 parent template shown,
// 3 region template shown, 4 area templates shown, 5 map built), the pick
// list that picks on templates fill, and the fixed table of extra templates
// loaded together with certain area templates.
//
// Every state change is told to the main window with user message 1041
// (wParam 1 when a map is built); only state 5 switches the display map's
// pick mode on.
#pragma once

#include "KvDocView.h"
#include "KvMapBounds.h"

#include <map>
#include <string>
#include <vector>

class CKvDispMap;
class CKvDispView;
class CKvLayerMgr;
class CKvProjectInfo;
class CKvSettings;
class CKvSettingsManager;

class CKvDispDoc : public CDocument
{
public:
    // Document states.
    enum { STATE_PARENT_TEMPLATE = 2, STATE_REGION_TEMPLATE = 3, STATE_AREA_TEMPLATES = 4, STATE_MAP_BUILT = 5 };
    // Sent to the main window on every state change.
    static constexpr int WM_KV_MAP_STATE = 0x0400 + 17; // 1041

    // Writes the global settings to their file, then frees the map objects.
    ~CKvDispDoc() override;

    // Does nothing: maps are stored through the settings manager.
    void Serialize() override {}
    bool OnNewDocument() override;

    // Writes the per-user and program defaults into the global settings;
    // hosts call it when their global settings file cannot be read.  True.
    virtual bool V_InitializeGlobalSettings();
    // The document's first view when it is a map view, else null.
    virtual CKvDispView* V_GetMapView();
    // The user changed the drawn map with the map editor (an item drawn,
    // moved, rotated, erased or brought back, a colour fill, a property or
    // a text replaced); the map views say so.  The base does nothing.
    virtual void V_OnMapEdited() {}

    CKvSettingsManager* GetSettingsMgr() const { return m_pSettingsMgr; }
    CKvLayerMgr* GetLayerManager() const { return m_pLayerMgr; }
    CKvSettings* GetGlobalSettings() const { return m_pGlobalSettings; }
    CKvProjectInfo* GetProjInfo() const { return m_pProjInfo; }
    CKvDispMap* GetDispMap() const { return m_pDispMap; }

    // The one bounds record of the map, kept by the settings manager.
    CKvMapBounds* GetMapBoundPtr() const;
    void SetBounds(CKvMapBounds& bounds);
    bool IsXYBounded() const;
    void SetPrimeProj(int projection);

    // Appends the name, then its extra templates (not followed further).
    void AddTemplate(std::string name);
    const std::vector<std::string>& GetPickList() const { return m_vecPickList; }

    void SetState(int state);
    int GetState() const { return m_nState; }

    // Title: the map name; path: the map folder and the map name.
    void UpdateTitleName();

    // The extra templates of a name (empty for a name the table lacks).
    std::vector<std::string> GetExtraTemplates(const std::string& name) const;

protected:
    CKvDispDoc();
    // gis: the project info is marked as a GIS project.
    explicit CKvDispDoc(bool gis);

    CKvMapBounds& GetBounds();
    void SetXYBounded(bool xyBounded);
    // Retires the well-directional dataset "VELDRA_INFO": renames it to
    // "UQI" and drops the user sets whose dataset is not available.  False,
    // changing nothing, without Wells settings or their POST_LIST.
    bool CheckVELDRA_INFO();
    // The per-user key of the logged-on database user: user + "\" + key.
    static std::string UserKey(const std::string& key);
    // The global settings file "Globals.tsf" of a map folder (ending in its
    // separator); "" for no folder (no work folder), which is neither read
    // nor written.
    static std::string S_GlobalsFile(const std::string& folder);

    std::vector<std::string> m_vecPickList;

private:
    void Build(CKvProjectInfo* info);
    void AddExtraTemplate(std::string name);
    void FillExtraTemplates();

    CKvSettingsManager* m_pSettingsMgr = nullptr; // owned
    CKvLayerMgr* m_pLayerMgr = nullptr;           // owned
    CKvProjectInfo* m_pProjInfo = nullptr;        // owned
    std::map<std::string, std::vector<std::string>> m_mapExtraTemplates;
    int m_nState = STATE_REGION_TEMPLATE;
    CKvSettings* m_pGlobalSettings = nullptr;     // owned
    CKvDispMap* m_pDispMap = nullptr;             // owned
};
