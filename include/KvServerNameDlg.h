// CKvServerNameDlg: asks for the report server's name and whether the
// setting goes to the system folder for all users (resource 16102).  It only
// asks: the caller presets the name, runs it and stores the result.
#pragma once

#include "kvdialog.h"

#include <string>

class CKvServerNameDlg : public kvui::KvDialog
{
public:
    enum { IDD = 16102, IDC_SERVER_NAME = 44028, IDC_SAVE_SYSTEM = 44027 };

    explicit CKvServerNameDlg(QWidget* parent = nullptr);
    ~CKvServerNameDlg() override;

    static const kvui::DialogResource& Resource();

    void SetServerName(std::string name) { m_strServerName = std::move(name); }
    // The name as the user left it at OK; unchanged by Cancel.
    std::string GetServerName() const { return m_strServerName; }
    // The check box as last clicked.
    bool GetSystemCheck() const { return m_bSystemCheck; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnCheckSaveSys();

    std::string m_strServerName;
    bool m_bSystemCheck = false;
};
