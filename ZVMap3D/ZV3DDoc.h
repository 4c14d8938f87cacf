// CZV3DDoc: the document of the 3-D map module.  It turns an area code, a
// block number and an extension into map bounds read from the database,
// widens them to the map size (1 x 1 or 3 x 3 blocks), runs the queries of
// all layers and lets the 3-D view fit the cube.
#pragma once

#include "KvDbConnectionScope.h"
#include "KvZVDocument.h"

#include <string>

class CZVABEBar;
class CZV3DView;
class CKvTempTreeView;

class CZV3DDoc : public CZVDocument
{
public:
    static constexpr const char* PROJECT_FOLDER = "3D Map";
    static constexpr const char* TICKMARKS_FILE = "3DTickmarks.tsf";
    static constexpr const char* NEW_TITLE = "GULF_MEXICO OFFSHORE";
    static constexpr std::intptr_t HINT_MAP3D_BUILT = 112;
    // Commands.
    enum { ID_SAVE_DEFAULTS = 36631, ID_RESET_SETTINGS = 36632, ID_SERVER = 36633, ID_REPORT_FORMAT = 36634,
           ID_CONNECTION = 36635 };

    CZV3DDoc();
    ~CZV3DDoc() override;

    void Serialize() override {}
    bool OnNewDocument() override;
    bool V_InitializeGlobalSettings() override;
    CKvDispView* V_GetMapView() override;
    CKvTempTreeView* V_GetTreeView() override;
    void V_OnSettingsConnection() override;

    using CZVDocument::Inspect;
    // Builds the 3-D map of the current area, block and extension.
    bool Inspect();
    // The bar's choice, then the build; a message when the choice is empty.
    void InspectABEBar();
    bool ZV3DSetMapBoundPtr();
    void SetAreaCode(std::string area) { m_strAreaCode = std::move(area); }
    void SetBlockNum(std::string block) { m_strBlockNum = std::move(block); }
    void SetExt(std::string ext) { m_strExt = std::move(ext); }
    const std::string& GetAreaCode() const { return m_strAreaCode; }
    const std::string& GetBlockNum() const { return m_strBlockNum; }
    const std::string& GetExt() const { return m_strExt; }
    void ReBuildZV3D();
    bool IsBoundryChanged() const;
    bool GetZV3DReadyFlag() const { return m_bReady; }
    void SetZV3DReadyFlag(bool ready) { m_bReady = ready; }
    double GetCenterX() const { return m_dCenterX; }
    double GetCenterY() const { return m_dCenterY; }
    std::string GetTitle() const { return m_strTitle; }
    int GetProjection() const { return m_nProjection; }
    // The login: TAMBRIN_LOGIN first, else "user password service" on the
    // host's command line.
    bool SetDbConnection();
    void InitializeZV3DSettings();

    // The bar the build reads (the frame's).
    void SetABEBar(CZVABEBar* bar) { m_pBar = bar; }

    // The per-user items of the global settings.
    bool GetUserBool(const char* item, bool fallback) const;
    int GetUserInt(const char* item, int fallback) const;
    void SetUserBool(const char* item, bool value);
    void SetUserInt(const char* item, int value);

    // Commands of the document.
    void OnCommand(int id);

private:
    bool GetAndSetABE();
    void CheckWellLayer();
    CZV3DView* Get3DView();

    std::string m_strTitle;
    std::string m_strAreaCode = " ";
    std::string m_strBlockNum = " ";
    std::string m_strExt = " ";
    std::string m_strBuiltAreaCode;
    std::string m_strBuiltBlockNum;
    std::string m_strBuiltExt;
    int m_nProjection = 0;
    bool m_bReady = false;
    bool m_bFirstBuild = true;
    double m_dCenterX = 0.0;
    double m_dCenterY = 0.0;
    std::string m_strTickmarksFile;
    CZVABEBar* m_pBar = nullptr; // the frame's, not owned
    // The logons of one build wait for the next: rebuilding the map, or
    // another block, logs on no more than the first build did.
    CKvDbConnectionScope m_logons;
};
