// CKvGuiLeaseStatusDlg (12002 "Lease Status"): lease statuses in five
// groups (active, inactive, state lease only, held by production, special
// case) with an "ALL" box each and "Clear", for a lease qualifier (see
// KvGuiCodeCheckDlg.h).  An empty combo text starts with no status checked.
#pragma once

#include "KvGuiCodeCheckDlg.h"

class CKvGuiLeaseStatusDlg : public CKvGuiCodeCheckDlg
{
public:
    enum {
        IDD = 12002,
        IDC_ACTIVE_ALL = 12007,
        IDC_INACTIVE_ALL = 12012,
        IDC_STATE_ALL = 12013,
        IDC_HELD_ALL = 12014,
        IDC_SPECIAL_ALL = 12015,
        IDC_CLEAR = 12011
    };

    explicit CKvGuiLeaseStatusDlg(QWidget* parent = nullptr);
    CKvGuiLeaseStatusDlg(QComboBox* target, std::vector<std::string>& codes, bool viewOnly,
                         QWidget* parent = nullptr);
    ~CKvGuiLeaseStatusDlg() override;

    static const kvui::DialogResource& Resource();

    // Each appends the codes of its group to the dialog's list.
    void SaveInactives();
    void SaveActives();
    void SaveStates();
    void SaveHelds();
    void SaveSpecials();
    void EnableDisableLeaseStatusDlg() { EnableDisable(); }

protected:
    std::vector<int> InitOrder() const override;
    void SaveCodes() override;
    void OnClear();
};
