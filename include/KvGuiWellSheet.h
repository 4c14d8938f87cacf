// The well layer's sheets.  CKvGuiWellSheet (layer 25): "Datasets", "Text
// Control", "Directionals", "Tops", "Advanced" and "Report Format"; a GIS
// project shows the first two only (the other four are made and deleted
// with the sheet, never added).  CKvGuiExpWellDatasetSheet: the map export's
// "Details..." for the wells, one export datasets page on "Post#1"; it
// edits a copy of the host's settings and writes it back on OK only.
#pragma once

#include "KvGuiPropertySheet.h"
#include "KvSettings.h"

#include <string>

class CKvGuiExpWellDatasetPg;
class CKvGuiWellAdvancedPage;
class CKvGuiWellDatasetPage;
class CKvGuiWellDirPage;
class CKvGuiWellRptFormatPage;
class CKvGuiWellTextPage;
class CKvGuiWellTopPage;
class CKvProjectInfo;

class CKvGuiWellSheet : public CKvGuiPropertySheet
{
public:
    // The six pages; `info` must be given (its GIS answer picks the pages).
    explicit CKvGuiWellSheet(CKvProjectInfo* info);
    // As the sheet base's: no pages.
    CKvGuiWellSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiWellSheet() override;

    CKvGuiWellDatasetPage* GetDatasetPage() const { return m_pDatasetPage; }
    CKvGuiWellTextPage* GetTextPage() const { return m_pTextPage; }
    CKvGuiWellDirPage* GetDirPage() const { return m_pDirPage; }
    CKvGuiWellTopPage* GetTopPage() const { return m_pTopPage; }
    CKvGuiWellAdvancedPage* GetAdvancedPage() const { return m_pAdvancedPage; }
    CKvGuiWellRptFormatPage* GetRptFormatPage() const { return m_pRptFormatPage; }

private:
    // all owned; null after the caption constructor
    CKvGuiWellDatasetPage* m_pDatasetPage = nullptr;
    CKvGuiWellTextPage* m_pTextPage = nullptr;
    CKvGuiWellDirPage* m_pDirPage = nullptr;
    CKvGuiWellTopPage* m_pTopPage = nullptr;
    CKvGuiWellAdvancedPage* m_pAdvancedPage = nullptr;
    CKvGuiWellRptFormatPage* m_pRptFormatPage = nullptr;
};

class CKvGuiExpWellDatasetSheet : public CKvGuiPropertySheet
{
public:
    // The export's: post "Post#1" and the export datasets page.
    explicit CKvGuiExpWellDatasetSheet(const std::string& caption, QWidget* parent = nullptr, int selectPage = 0);
    // The same with no caption.
    CKvGuiExpWellDatasetSheet();
    ~CKvGuiExpWellDatasetSheet() override;

    CKvGuiExpWellDatasetPg* GetDatasetPage() const { return m_pPage; }
    void SetPCFlag(bool pc) { m_bPCFlag = pc; }
    bool GetPCFlag() const { return m_bPCFlag; }

    // The pages edit a copy of `settings`; OK writes it back.
    void SetSettings(CKvSettings* settings) override;
    void done(int result) override;

private:
    CKvGuiExpWellDatasetPg* m_pPage = nullptr; // owned
    bool m_bPCFlag = false;
    CKvSettings* m_pTarget = nullptr; // the host's
    CKvSettings m_copy;
};
