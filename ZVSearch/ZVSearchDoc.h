// CZVSearchDoc: the document of the search workspace.  It holds no search
// data: the layer settings are its settings manager's ("temp" in the work
// folder's settings folder); it makes each page's selection dialog, query
// builder and report builder, splits the login, logs the lease-map window
// on and exchanges dataset choices with the window's settings file.
#pragma once

#include "KvLayerInfo.h"
#include "KvZVDocument.h"

#include <string>

class CKvGenericReportBuilder;
class CKvGuiSelectDlg;
class CKvQueryBuilder;
class CKvSettings;
class CZVSearchFrame;
class QWidget;

class CZVSearchDoc : public CZVDocument
{
public:
    // The key prefix of every dialog and query builder of the workspace.
    static constexpr const char* PREFIX = "Post#1\\USET#1";

    static CZVSearchDoc* CreateObject() { return new CZVSearchDoc(); }
    CZVSearchDoc();
    ~CZVSearchDoc() override;

    bool OnNewDocument() override;
    void Serialize() override {}
    CKvTempTreeView* V_GetTreeView() override { return nullptr; }

    // The frame whose pages the dialogs are made for (not owned).
    void SetFrame(CZVSearchFrame* frame) { m_pFrame = frame; }
    CZVSearchFrame* GetFrame() const { return m_pFrame; }

    // The dialog of the next page (its layer in `layer`); null for a layer
    // without one.  The caller owns it.
    CKvGuiSelectDlg* CreateDialogs(int& layer, QWidget* parent);
    // A new query builder for the dialog's qualifiers; null for other layers.
    CKvQueryBuilder* CreateQueryBuilder(CKvGuiSelectDlg* dialog, int layer);
    // The report id of the layer's temporary id rows ("LE" for Leases ...);
    // "" for a layer without a query builder.
    static const char* S_ReportIdOf(int layer);
    // A new report builder with its report formats; null for other layers.
    CKvGenericReportBuilder* CreateReportBuilder(int layer);
    CKvSettings* GetSettings(int layer);
    // Makes this workspace's settings manager the one the report builders
    // read (one for all builders of the process).
    void UseForReports();
    std::string GetUserNameA() const { return m_strUser; }
    std::string GetService() const { return m_strService; }
    int GetDialogCount() const { return m_nDialogs; }

    // Dataset choices from and into the lease-map window's settings file.
    void ReadAndSetDataset();
    void GetAndWriteDataset();
    // The workspace's settings, "temp" in the work folder's settings folder.
    bool ReadAndSetSettingsMgr();

    static int S_GetMatch() { return m_statMatch; }
    static E_Layer S_GetMatchLayer() { return m_statMatchLayer; }

    // user/password@service: the user before the first "/", the service
    // after the last "@" (a password may hold "@"), the password between.
    static void SplitConnectString(const std::string& connect, std::string& user, std::string& password,
                                   std::string& service);
    // The lease-map window's logon, once per process until Connection.
    static bool LeaseMapLogon();
    static bool IsLeaseMapLogonDone();
    // A new connection: the next document logs the window on again.
    static void ResetLeaseMapLogon();

    // Commands 36809 to 36813.
    void OnSettingsSaveasdefault();
    void OnSettingsReset();
    void OnSettingsDataset();
    void OnSettingsServer();
    void OnSettingsConnection();

private:
    void UpdateCombobox();

    std::string m_strService;
    std::string m_strPassword; // in memory only
    std::string m_strUser;
    int m_nDialogs = 0;
    CZVSearchFrame* m_pFrame = nullptr;

    static int m_statMatch;
    static E_Layer m_statMatchLayer;
};
