// The message dialogs of the quick-report library, with the check box that
// switches them off.
#pragma once

#include "kvdialog.h"

#include <string>

class CReportMsgDlg : public kvui::KvDialog
{
public:
    enum { IDD = 2000, IDC_MESSAGE = 2000, IDC_SHOW = 2001 };

    explicit CReportMsgDlg(QWidget* parent = nullptr);

    std::string m_strMessage;

    static const kvui::DialogResource& Resource();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

class CDatasetMsgDlg : public CReportMsgDlg
{
public:
    using CReportMsgDlg::CReportMsgDlg;

    bool m_bHideCheckBox = false;

protected:
    bool OnInitDialog() override;
};

namespace rapidbar {

// The show flag of the dialogs: true when the flag file is missing or unreadable.
bool ShowDialogs();
// Writes it; a message and false when the file cannot be written.
bool WriteShowDialogs(bool show);

} // namespace rapidbar
