// The quick-report bar's logon dialog and its saved logon file.
#pragma once

#include "kvdialog.h"

#include <string>

class CReportLoginDlg : public kvui::KvDialog
{
public:
    enum { IDD = 2009, IDC_USER = 2009, IDC_PASSWORD = 2011, IDC_ALIAS = 2013 };

    explicit CReportLoginDlg(QWidget* parent = nullptr);

    // The saved logon: the work folder's App file, else the home folder's
    // (older versions wrote it there), else the work folder's KvReport.ini.
    bool ReadLogonFile(const std::string& fileName);
    // Writes the members to the work folder's App file, mode 0600.
    bool SaveLogonFile() const;

    std::string m_strAlias;
    std::string m_strPassword;
    std::string m_strUser;
    std::string m_strFile;

    static const kvui::DialogResource& Resource();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
