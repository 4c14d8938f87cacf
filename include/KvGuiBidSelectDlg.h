// CKvGuiBidSelectDlg (13509 "Detail Selection - Bids"): the qualifier
// dialog of lease-sale bids over owner.<dataset>_BHI (area and block, lease
// number, sale name, sale date) and owner.<dataset>_BHV (bidder, group, bid
// percentage, total bid, bid per acre) of the user set's DATASET; no
// fallback data set.
//
// UpdateSelDlg takes the bid report format: "List Report" and "Default
// Report" offer every criterion; any other format only the sale name,
// clearing the others, which come back when a list or default format
// returns.
#pragma once

#include "KvGuiSelectDlg.h"

#include <memory>

class CKvGuiSelectDateSuperCtrl;
namespace kvselect {
class CriteriaStash;
}

class CKvGuiBidSelectDlg : public CKvGuiSelectDlg
{
public:
    enum {
        IDD = 13509,
        IDC_ABE_LABEL = 18141, IDC_AREA = 18142, IDC_BLOCK = 18143, IDC_ABE_LIST = 18144,
        IDC_ABE_SELECT = 18145, IDC_ABE_REJECT = 18146,
        IDC_OCS_LABEL = 18147, IDC_OCS = 18148, IDC_OCS_LIST = 18149, IDC_OCS_SELECT = 18150,
        IDC_OCS_REJECT = 18151,
        IDC_SALE_LABEL = 18152, IDC_SALE = 18153, IDC_SALE_LIST = 18154, IDC_SALE_SELECT = 18155,
        IDC_SALE_REJECT = 18156,
        IDC_BIDDER_LABEL = 18157, IDC_BIDDER = 18158, IDC_BIDDER_LIST = 18159, IDC_BIDDER_SELECT = 18160,
        IDC_BIDDER_REJECT = 18161,
        IDC_GROUP_LABEL = 18162, IDC_GROUP = 18163, IDC_GROUP_LIST = 18164, IDC_GROUP_SELECT = 18165,
        IDC_GROUP_REJECT = 18166,
        IDC_SDATE_LABEL = 18167, IDC_SDATE_FROM = 18168, IDC_SDATE_TO = 18170, IDC_SDATE_SELECT = 18171,
        IDC_SDATE_REJECT = 18172,
        IDC_PERCENT_LABEL = 18173, IDC_PERCENT_MIN = 18174, IDC_PERCENT_MIN_SPIN = 18175,
        IDC_PERCENT_MAX = 18176, IDC_PERCENT_MAX_SPIN = 18177, IDC_PERCENT_SELECT = 18178,
        IDC_PERCENT_REJECT = 18179,
        IDC_TOTAL_LABEL = 18180, IDC_TOTAL_MIN = 18181, IDC_TOTAL_MIN_SPIN = 18182, IDC_TOTAL_MAX = 18183,
        IDC_TOTAL_MAX_SPIN = 18184, IDC_TOTAL_SELECT = 18185, IDC_TOTAL_REJECT = 18186,
        IDC_ACRE_LABEL = 18187, IDC_ACRE_MIN = 18188, IDC_ACRE_MIN_SPIN = 18189, IDC_ACRE_MAX = 18190,
        IDC_ACRE_MAX_SPIN = 18191, IDC_ACRE_SELECT = 18192, IDC_ACRE_REJECT = 18193,
        IDC_TOP_BIDDERS = 18194, IDC_SUBTITLE = 18195,
        IDC_DATE_FORMAT = 18292
    };

    CKvGuiBidSelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiBidSelectDlg() override;

    static const kvui::DialogResource& Resource();

    int V_GetDialogIDD() override { return IDD; }
    void V_SetDataset(const std::string& dataset) override;
    bool V_UpdateSelDlg(std::string format) override;

    std::string GetBidTable() const { return m_strBidTable; }

protected:
    bool OnInitDialog() override;

private:
    void OnComboSelchangeDateFormat();

    std::string m_strBidTable;
    CKvGuiSelectDateSuperCtrl* m_pDate = nullptr;
    // The last format UpdateSelDlg was given, this dialog's own.
    std::string m_strRememberedFormat;
    // What a format with fewer criteria cleared.
    std::unique_ptr<kvselect::CriteriaStash> m_pStash;
};
