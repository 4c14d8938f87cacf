// CZVGuiServerNameDlg: sets the report server's name (dialog 16102) for the
// running program and keeps it in "server.tsf": the user's own file in the
// work folder's SETTINGS folder, or with "Save to all users" the shared one
// in the home folder's, which every user reads first.
#pragma once

#include "kvdialog.h"

#include <string>

class CKvSettings;

class CZVGuiServerNameDlg : public kvui::KvDialog
{
    Q_OBJECT
public:
    enum { IDD = 16102, IDC_SERVER_NAME = 44028, IDC_SAVE_ALL_USERS = 44027 };

    explicit CZVGuiServerNameDlg(QWidget* parent = nullptr);
    ~CZVGuiServerNameDlg() override;

    // "http://", the report server's name and the path.
    std::string GetURLFromReportBuilder(std::string path);

    // Whether the home folder lies on a local file system (no network share).
    static bool IsServerInstall();
    // Whether this user may write the home folder's SETTINGS folder.
    static bool CanWriteSharedSettings();
    // Whether a server name carries a logon ("user:password@host").
    static bool HasCredentials(const std::string& name);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string GetURL(std::string server, std::string path);
    bool SaveServerName();
    bool SaveServerSettings(CKvSettings* store, std::string fileName, bool toWorkFolder);
};
