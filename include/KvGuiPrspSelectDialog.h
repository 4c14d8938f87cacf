// CKvGuiPrspSelectDialog (1017 "Detail Selection - Prospects"): the
// qualifier dialog of the prospect layer over the prospect header (alias
// PRSP: name, discovery date, status) and the prospect blocks (alias PBLK:
// area and block, lease, water depth, field) of the user set's DATASET,
// and the operators of GULF_MEXICO.  The main table names both tables with
// their aliases, the main column is ROWIDTOCHAR(PRSP.ROWID).
#pragma once

#include "KvGuiSelectDlg.h"

class CKvGuiSelectDateSuperCtrl;

class CKvGuiPrspSelectDialog : public CKvGuiSelectDlg
{
public:
    enum {
        IDD = 1017,
        IDC_ABE_LABEL = 2116, IDC_AREA = 2117, IDC_BLOCK = 2118, IDC_ABE_LIST = 2119, IDC_ABE_SELECT = 2120,
        IDC_ABE_REJECT = 2121,
        IDC_NAME_LABEL = 2122, IDC_NAME = 2123, IDC_NAME_LIST = 2124, IDC_NAME_SELECT = 2125,
        IDC_NAME_REJECT = 2126,
        IDC_LEASE_LABEL = 2127, IDC_LEASE = 2128, IDC_LEASE_LIST = 2129, IDC_LEASE_SELECT = 2130,
        IDC_LEASE_REJECT = 2131,
        IDC_DEPTH_LABEL = 2132, IDC_DEPTH_MIN = 2133, IDC_DEPTH_MIN_SPIN = 2134, IDC_DEPTH_MAX = 2135,
        IDC_DEPTH_MAX_SPIN = 2136, IDC_DEPTH_SELECT = 2137, IDC_DEPTH_REJECT = 2138,
        IDC_OPERATOR_LABEL = 2139, IDC_OPERATOR = 2140, IDC_OPERATOR_LIST = 2141, IDC_OPERATOR_SELECT = 2142,
        IDC_OPERATOR_REJECT = 2143,
        IDC_FIELD_LABEL = 2144, IDC_FIELD = 2145, IDC_FIELD_LIST = 2146, IDC_FIELD_SELECT = 2147,
        IDC_FIELD_REJECT = 2148,
        IDC_DISC_LABEL = 2149, IDC_DISC_FROM = 2150, IDC_DISC_TO = 2151, IDC_DISC_SELECT = 2152,
        IDC_DISC_REJECT = 2153,
        IDC_STATUS_LABEL = 18346, IDC_STATUS = 18345, IDC_STATUS_LIST = 1072, IDC_STATUS_SELECT = 2154,
        IDC_STATUS_REJECT = 2155,
        IDC_DATE_FORMAT = 18296
    };

    CKvGuiPrspSelectDialog(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiPrspSelectDialog() override;

    static const kvui::DialogResource& Resource();

    int V_GetDialogIDD() override { return IDD; }
    void V_SetDataset(const std::string& dataset) override;
    std::string GetHeaderTable() const { return m_strHeaderTable; }
    std::string GetBlocksTable() const { return m_strBlocksTable; }

protected:
    bool OnInitDialog() override;

private:
    void SetTables();

    std::string m_strHeaderTable; // with its alias PRSP
    std::string m_strBlocksTable; // with its alias PBLK
    CKvGuiSelectDateSuperCtrl* m_pDiscoveryDate = nullptr;
};
