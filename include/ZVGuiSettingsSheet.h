// CZVGuiSettingsSheet: the ZV settings sheet.  Up to two pages, the report
// formats of the wells and leases and the datasets the layers read; the
// pages edit a private copy of the choices, which SaveSettings writes into
// the map's settings manager (after OK; Cancel discards them).
#pragma once

#include "kvpropsheet.h"

class CKvSettingsManager;
class CZVGuiSheetDatasetPg;
class CZVGuiSheetRptFmt;

class CZVGuiSettingsSheet : public kvui::KvPropertySheet
{
    Q_OBJECT
public:
    // The format page first when asked for, then the dataset page.
    CZVGuiSettingsSheet(const char* caption, QWidget* parent, unsigned firstPage, bool withDatasetPage,
                        bool withFormatPage);
    ~CZVGuiSettingsSheet() override;

    // Not owned; handed to both pages.
    void SetSettingsManager(CKvSettingsManager* manager);
    CKvSettingsManager* GetSettingsManager() const { return m_pSettingsMgr; }

    // The dataset page's save, then the format page's; true.
    bool SaveSettings();

    CZVGuiSheetDatasetPg* GetDatasetPage() const { return m_pDatasetPage; }
    CZVGuiSheetRptFmt* GetFormatPage() const { return m_pFormatPage; }

private:
    CKvSettingsManager* m_pSettingsMgr = nullptr;
    CZVGuiSheetDatasetPg* m_pDatasetPage = nullptr; // owned
    CZVGuiSheetRptFmt* m_pFormatPage = nullptr;     // owned
};
