// The report-format page of the ZV settings sheet (dialog 16103): how the
// well and the lease reports are produced, "List Report", "HTML Report" or
// "PDF Report".  The layers keep "Default Report" where the page shows
// "HTML Report"; a layer without the setting counts as "List Report".
#pragma once

#include "KvLayerInfo.h"
#include "kvpropsheet.h"

#include <memory>
#include <string>

class CKvSettings;
class CKvSettingsManager;

class CZVGuiSheetRptFmt : public kvui::KvPropertyPage
{
    Q_OBJECT
public:
    enum { IDD = 16103, IDC_WELL_FORMAT = 44032, IDC_LEASE_FORMAT = 44033 };

    CZVGuiSheetRptFmt();
    ~CZVGuiSheetRptFmt() override;
    static const kvui::DialogResource& Resource();

    void SetSettingsManager(CKvSettingsManager* manager) { m_pSettingsMgr = manager; }
    // False, writing nothing, when the page was never shown.
    bool SaveRptFormatSettings();

protected:
    bool OnInitDialog() override;
    bool OnSetActive() override;

private:
    void FillCombo(int id, E_Layer layer);
    void StoreText(int id, E_Layer layer);
    static std::string Key(E_Layer layer);

    CKvSettingsManager* m_pSettingsMgr = nullptr; // not owned
    std::unique_ptr<CKvSettings> m_pChoices;
    bool m_bInitialized = false;
};
