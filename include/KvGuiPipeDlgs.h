// The pipeline qualifier dialogs (see KvGuiCodeCheckDlg.h):
// CKvGuiPipeProductDlg (13001 "Pipeline Product Codes:") with the groups
// combined service, oil related, gas related and other services, and
// CKvGuiPipeStatusDlg (13000 "Pipeline Status") with active and inactive
// statuses.  Three statuses shown with a slash are stored without it ("R/R"
// as "RR", "R/A" as "RA", "R/C" as "RC").
#pragma once

#include "KvGuiCodeCheckDlg.h"

class CKvGuiPipeProductDlg : public CKvGuiCodeCheckDlg
{
public:
    enum { IDD = 13001, IDC_COMBINED_ALL = 13023, IDC_OIL_ALL = 13027, IDC_GAS_ALL = 13034, IDC_OTHER_ALL = 13041 };

    explicit CKvGuiPipeProductDlg(QWidget* parent = nullptr);
    CKvGuiPipeProductDlg(QComboBox* target, std::vector<std::string>& codes, bool readOnly,
                         QWidget* parent = nullptr);
    ~CKvGuiPipeProductDlg() override;

    static const kvui::DialogResource& Resource();

    void SaveCombServ();
    void SaveGasRel();
    void SaveOilRel();
    void SaveOtherServ();
    void EnableDisableProductDlg() { EnableDisable(); }

protected:
    void SaveCodes() override;
};

class CKvGuiPipeStatusDlg : public CKvGuiCodeCheckDlg
{
public:
    enum { IDD = 13000, IDC_ACTIVE_ALL = 13004, IDC_INACTIVE_ALL = 13007 };

    explicit CKvGuiPipeStatusDlg(QWidget* parent = nullptr);
    CKvGuiPipeStatusDlg(QComboBox* target, std::vector<std::string>& codes, bool readOnly,
                        QWidget* parent = nullptr);
    ~CKvGuiPipeStatusDlg() override;

    static const kvui::DialogResource& Resource();

    void SaveActives();
    void SaveInactives();
    void EnableDisableStatusDlg() { EnableDisable(); }

protected:
    void SaveCodes() override;
};
