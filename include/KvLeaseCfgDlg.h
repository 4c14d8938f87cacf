// CKvLeaseCfgDlg: the lease report's options (dialog 136, "Lease
// Configuration"): "Include Old Leases".
#pragma once

#include "KvRepDialog.h"

class CKvLeaseCfgDlg : public CKvRepDialog
{
public:
    enum { IDD = 136, IDC_INCLUDE_OLD = 1028 };

    explicit CKvLeaseCfgDlg(bool includeOld, QWidget* parent = nullptr);
    bool GetIncludeOld() const { return m_bIncludeOld; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    bool m_bIncludeOld;
};
