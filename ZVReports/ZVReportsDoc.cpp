// The report viewer's document and its settings commands.
#include "ZVReportsDoc.h"

#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "ZVGuiSettingsSheet.h"
#include "kvdialog.h"

CZVReportsDoc::CZVReportsDoc()
{
    if (CKvProjectInfo* info = GetProjInfo()) {
        info->SetIsZV(true);
        info->SetProjFolder("GOM Reports");
    }
    if (!ZVReadGlobalSettings(false) && GetGlobalSettings()) {
        std::string address = DEFAULT_REPORT_ADDRESS;
        GetGlobalSettings()->SetString("ZVREPORT_ADDRESS", address);
    }
}

CZVReportsDoc::~CZVReportsDoc() = default;

void CZVReportsDoc::OnSettingsSaveasdefault()
{
    V_SettingsSaveasdefault();
}

void CZVReportsDoc::OnSettingsReset()
{
    V_SettingsReset();
}

void CZVReportsDoc::OnSettingsDataset()
{
    CZVGuiSettingsSheet sheet("Datasets", nullptr, 0, true, false);
    sheet.SetSettingsManager(GetSettingsMgr());
    if (sheet.DoModal() == kvui::IDOK)
        sheet.SaveSettings();
}

void CZVReportsDoc::OnSettingsConnection()
{
    SaveSettingsConnection();
}
