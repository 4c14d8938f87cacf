// CZVReportsDoc: the document of the report viewer ("GOM Reports").  It
// holds nothing of its own: its global settings carry the log-image page's
// address, its layer settings name the reports' data sets.
#pragma once

#include "KvZVDocument.h"

class CZVReportsDoc : public CZVDocument
{
public:
    // The default of ZVREPORT_ADDRESS; its host is a setting of the site.
    static constexpr const char* DEFAULT_REPORT_ADDRESS = "http://localhost/sdb1.asp";

    static CZVReportsDoc* CreateObject() { return new CZVReportsDoc(); }
    CZVReportsDoc();
    ~CZVReportsDoc() override;

    void Serialize() override {}
    // The viewer has no layer tree.
    CKvTempTreeView* V_GetTreeView() override { return nullptr; }

    // Commands 36704, 36705, 36706 and 36708.
    void OnSettingsSaveasdefault();
    void OnSettingsReset();
    void OnSettingsDataset();
    void OnSettingsConnection();
};
