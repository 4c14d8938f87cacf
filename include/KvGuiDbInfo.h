// CKvGuiDbInfo: the modal database login dialog (resource 257): user name,
// password and Oracle alias.  It opens with the saved login, makes the
// entered one the process's login on OK and saves it to the login file (also
// for all users when "Save to all users" is ticked), and fills its alias
// list from the Oracle client's "Tnsnames.ora" when the "Oracle" command
// reaches it.
#pragma once

#include "kvdialog.h"

#include <string>

class CKvGuiDbInfo : public kvui::KvDialog
{
public:
    enum {
        IDD = 257,
        IDC_USER = 1321,
        IDC_PASSWORD = 1322,
        IDC_ALIAS = 1041,
        IDC_SET_DEFAULT = 26000,
        IDC_ALL_USERS = 26001,
        IDC_ORACLE = 2099,
        IDC_ODBC = 2100,
        IDC_WAN = 2101
    };

    explicit CKvGuiDbInfo(QWidget* parent = nullptr);
    ~CKvGuiDbInfo() override;

    static const kvui::DialogResource& Resource();

    // The "Set As Default" box as it was at OK; false after Cancel.
    bool GetDefDbInfo() const { return m_bDefDbInfo; }

    // The alias an alias-file line names, the line given with its line end
    // as read: a line that does not start with a blank and whose
    // next-to-last character is "=".  The name is cut at its last "." (a
    // domain), else before the "=".
    static bool AliasOfLine(const std::string& line, std::string& alias);

    // Fills the alias list from the alias file (command 2099).
    void OnOracle();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ParseAlias(const std::string& line);
    std::string GetPath() const;

    bool m_bDefDbInfo = false;
};
