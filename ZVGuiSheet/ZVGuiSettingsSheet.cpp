// The ZV settings sheet: its pages and their save.
#include "ZVGuiSettingsSheet.h"

#include "ZVGuiSheetDatasetPg.h"
#include "ZVGuiSheetRptFmt_p.h"

CZVGuiSettingsSheet::CZVGuiSettingsSheet(const char* caption, QWidget* parent, unsigned firstPage,
                                         bool withDatasetPage, bool withFormatPage)
    : KvPropertySheet(caption ? caption : "", parent, static_cast<int>(firstPage))
{
    if (withFormatPage) {
        m_pFormatPage = new CZVGuiSheetRptFmt;
        AddPage(m_pFormatPage);
    }
    if (withDatasetPage) {
        m_pDatasetPage = new CZVGuiSheetDatasetPg;
        AddPage(m_pDatasetPage);
    }
}

CZVGuiSettingsSheet::~CZVGuiSettingsSheet()
{
    delete m_pDatasetPage;
    delete m_pFormatPage;
}

void CZVGuiSettingsSheet::SetSettingsManager(CKvSettingsManager* manager)
{
    m_pSettingsMgr = manager;
    if (m_pDatasetPage)
        m_pDatasetPage->SetSettingsManager(manager);
    if (m_pFormatPage)
        m_pFormatPage->SetSettingsManager(manager);
}

bool CZVGuiSettingsSheet::SaveSettings()
{
    if (m_pDatasetPage)
        m_pDatasetPage->SaveDatasetSettings();
    if (m_pFormatPage)
        m_pFormatPage->SaveRptFormatSettings();
    return true;
}
