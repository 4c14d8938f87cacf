// CKvImportConfigDlg (15112 "Import Configuration"): how a text file of
// blocks is laid out before the block dialog imports it: how areas are
// named ("areaname", "stcode" or "area_abbr"), block then extension or the
// reverse, whether and by what block and extension are separated, and the
// column delimiter (a tab, or the user's text).  "Close" keeps the answers;
// Escape keeps the earlier ones.
#pragma once

#include "KvReusableDialog.h"

#include <string>

class CKvImportConfigDlg : public CKvReusableDialog
{
public:
    enum {
        IDD = 15112,
        IDC_AREANAME = 29104,
        IDC_AREACODE = 29105,
        IDC_MMS_CODE = 29106,
        IDC_BLOCK_EXT = 29107,
        IDC_EXT_BLOCK = 29108,
        IDC_TAB = 29109,
        IDC_COLUMN_DELIMITER = 29110,
        IDC_COLUMN_LABEL = 29111,
        IDC_NO_DELIMITER = 29112,
        IDC_YES_DELIMITER = 29113,
        IDC_BLKEXT_DELIMITER = 29114
    };

    explicit CKvImportConfigDlg(QWidget* parent = nullptr);
    ~CKvImportConfigDlg() override;

    static const kvui::DialogResource& Resource();

    bool IsBlockExtOrder() const { return m_bBlockExt; }
    // A tab with the tab box checked, else the user's delimiter.
    std::string GetColumnDelimiter() const { return m_bTab ? "\t" : m_strColumnDelimiter; }
    // The block/extension delimiter with "Yes", else "".
    std::string GetBlkExtDelimiter() const { return m_bBlkExtDelimiter ? m_strBlkExtDelimiter : std::string(); }
    bool HasBlkExtDelimiter() const { return m_bBlkExtDelimiter; }
    std::string GetAreaType() const { return m_strAreaType; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnTab();
    void OnDelimiterChoice();

    bool m_bBlkExtDelimiter = false;
    std::string m_strBlkExtDelimiter = "-";
    std::string m_strColumnDelimiter = "-";
    bool m_bTab = true;
    bool m_bBlockExt = true;
    std::string m_strAreaType = "area_abbr";
};
