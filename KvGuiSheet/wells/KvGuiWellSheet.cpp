// The well sheet and the export well-dataset sheet.
#include "KvGuiWellSheet.h"

#include "KvGuiWellAdvancedPage.h"
#include "KvGuiWellDatasetPage.h"
#include "KvGuiWellDirPage.h"
#include "KvGuiWellTextPage.h"
#include "KvGuiWellTopPage.h"
#include "KvProjectInfo.h"

CKvGuiWellSheet::CKvGuiWellSheet(CKvProjectInfo* info)
    : CKvGuiPropertySheet(info)
    , m_pDatasetPage(new CKvGuiWellDatasetPage(info))
    , m_pTextPage(new CKvGuiWellTextPage(info))
    , m_pDirPage(new CKvGuiWellDirPage)
    , m_pTopPage(new CKvGuiWellTopPage)
    , m_pAdvancedPage(new CKvGuiWellAdvancedPage)
    , m_pRptFormatPage(new CKvGuiWellRptFormatPage)
{
    AddPage(m_pDatasetPage);
    AddPage(m_pTextPage);
    if (info && info->GetIsGIS())
        return;
    AddPage(m_pDirPage);
    AddPage(m_pTopPage);
    AddPage(m_pAdvancedPage);
    AddPage(m_pRptFormatPage);
}

CKvGuiWellSheet::CKvGuiWellSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiWellSheet::~CKvGuiWellSheet()
{
    delete m_pAdvancedPage;
    delete m_pDirPage;
    delete m_pTopPage;
    delete m_pTextPage;
    delete m_pDatasetPage;
    delete m_pRptFormatPage;
}

CKvGuiExpWellDatasetSheet::CKvGuiExpWellDatasetSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
    , m_pPage(new CKvGuiExpWellDatasetPg)
{
    SetPost("Post#1");
    AddPage(m_pPage);
}

CKvGuiExpWellDatasetSheet::CKvGuiExpWellDatasetSheet()
    : CKvGuiExpWellDatasetSheet(std::string())
{
}

CKvGuiExpWellDatasetSheet::~CKvGuiExpWellDatasetSheet()
{
    delete m_pPage;
}

void CKvGuiExpWellDatasetSheet::SetSettings(CKvSettings* settings)
{
    // The dataset chooser writes its sets at once: the copy keeps them
    // from the export's settings until OK, so Cancel leaves them as they were.
    m_pTarget = settings;
    if (settings)
        m_copy = *settings;
    CKvGuiPropertySheet::SetSettings(settings ? &m_copy : nullptr);
}

void CKvGuiExpWellDatasetSheet::done(int result)
{
    if (result == kvui::IDOK && m_pTarget) {
        SaveData();
        *m_pTarget = m_copy;
    }
    CKvGuiPropertySheet::done(result);
}
