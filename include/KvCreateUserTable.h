// CKvCreateUserTable (15131 "Create Table Dialog"): creates the well
// comment table of a dataset, TAMBRIN.<dataset>_WELL_COMMENT, for a dataset
// that has a well header table (TAMBRIN.<dataset>_WELL_HDR), and grants
// access to it to the users of the service the operator names (each name
// granted or refused by name).  The dialog logs on as the
// user and password typed into it, on a connection of its own: the
// process's logon stays as it was.  The table goes through the rights
// plan of every writer of tables (xucommon::DatasetTables): in the schema
// of the dataset's tables, the user's right to make it checked, the
// dataset's writers' lock held, the table and its grants made as one.  A
// failure (logon, a right missing, existing table, SQL) is shown and the
// dialog stays open; OK closes it once the table is made.
#pragma once

#include "KvComboBoxExx.h"
#include "kvdialog.h"

#include <memory>
#include <string>
#include <vector>

namespace kvora::esql {
class Context;
}

class CKvCreateUserTable : public kvui::KvDialog
{
public:
    enum {
        IDD = 15131,
        IDC_USER = 29280,
        IDC_PASSWORD = 29281,
        IDC_ALIAS = 29282,
        IDC_DATASET = 29283,
        IDC_TABLE = 29286,
        IDC_GRANTEES = 29288
    };

    explicit CKvCreateUserTable(QWidget* parent = nullptr);
    ~CKvCreateUserTable() override;

    static const kvui::DialogResource& Resource();

    // Fills the log-on fields (all but the password, which the user types)
    // and the dataset and table lists.
    void PopulateTableName();
    // Creates and grants the table; false (after a message) when it did not.
    bool Create_Comment_Table();
    // Whether the schema of the dataset's tables holds a table of that
    // name, asked as the dialog's user.
    bool IsTableExisted(const std::string& table);

    // The users named in the grant field, or false (after a message that
    // names it) when one of them is no plain user name, or, with the users
    // of the service given, none of them (PUBLIC and the server's other
    // roles among them).
    bool Grantees(std::vector<std::string>& users, const std::vector<std::string>* serviceUsers);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // A logged-on connection as the dialog's user; null after a message.
    std::unique_ptr<kvora::esql::Context> Logon();
    // The users of the service; false after a message when they cannot be
    // read.
    bool ServiceUsers(kvora::esql::Context& ctx, std::vector<std::string>& users);

    CComboBoxExx m_cTableName;
    CComboBoxExx m_cDataset;
};
