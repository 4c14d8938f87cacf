// The dialog that creates and grants a dataset's well comment table.
#include "KvCreateUserTable.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvDbNames_p.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvOciConnection.h"
#include "kvmessagebox.h"
#include "ora_ident.h"

#include <QRegularExpression>

using namespace kvui;

namespace {

const char* const kSuffix = "WELL_HDR";
const char* const kPrivileges[] = {"ALTER", "DELETE", "INDEX", "INSERT", "UPDATE", "REFERENCES"};

void LogSql(const std::string& sql)
{
    CKvLog::Output(sql, KVLOG_SQL);
}

} // namespace

const DialogResource& CKvCreateUserTable::Resource()
{
    static const DialogResource r{
        IDD, "Create Table Dialog", "MS Sans Serif", 12, 230, 180, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::GroupBox, "Log In Details", 7, 5, 216, 62, 0},
            {IDC_STATIC, Kind::Static, "User Name", 15, 19, 60, 8, 0},
            {IDC_USER, Kind::Edit, "", 90, 17, 120, 12, st::Border | st::AutoHScroll},
            {IDC_STATIC, Kind::Static, "Password:", 15, 34, 60, 8, 0},
            {IDC_PASSWORD, Kind::Edit, "", 90, 32, 120, 12, st::Border | st::Password | st::AutoHScroll},
            {IDC_STATIC, Kind::Static, "Database Alias:", 15, 49, 70, 8, 0},
            {IDC_ALIAS, Kind::Edit, "", 90, 47, 120, 12, st::Border | st::ReadOnly | st::AutoHScroll},
            {IDC_STATIC, Kind::GroupBox, "Database Details", 7, 71, 216, 78, 0},
            {IDC_STATIC, Kind::Static, "Dataset:", 15, 85, 60, 8, 0},
            {IDC_DATASET, Kind::ComboBox, "", 90, 83, 120, 80, st::DropList | st::Sort},
            {IDC_STATIC, Kind::Static, "Table Name:", 15, 102, 60, 8, 0},
            {IDC_TABLE, Kind::ComboBox, "", 90, 100, 120, 60, st::DropList | st::Sort},
            // the users the new table is granted to (none: no grant)
            {IDC_STATIC, Kind::Static, "Grant To:", 15, 119, 60, 8, 0},
            {IDC_GRANTEES, Kind::Edit, "", 90, 117, 120, 12, st::Border | st::AutoHScroll | st::UpperCase},
            {IDC_STATIC, Kind::Static, "User names, separated by commas", 90, 132, 125, 8, 0},
            {IDOK, Kind::Button, "OK", 50, 157, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 130, 157, 50, 14, 0},
        }};
    return r;
}

CKvCreateUserTable::CKvCreateUserTable(QWidget* parent)
    : KvDialog(Resource(), parent)
{
}

CKvCreateUserTable::~CKvCreateUserTable() = default;

bool CKvCreateUserTable::OnInitDialog()
{
    m_cDataset.SubclassDlgItem(IDC_DATASET, this);
    m_cTableName.SubclassDlgItem(IDC_TABLE, this);
    PopulateTableName();
    return true;
}

// The user and alias of the process's logon; the password is asked for,
// never filled in from a saved logon.
void CKvCreateUserTable::PopulateTableName()
{
    SetDlgItemText(IDC_USER, CKvDbInfo::GetUsername());
    SetDlgItemText(IDC_PASSWORD, std::string());
    SetDlgItemText(IDC_ALIAS, CKvDbInfo::GetConnectType());
    m_cDataset.ResetContent();
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    try {
        mgr.Connect();
        mgr.Select(std::string("select table_name from all_tables where table_name like '%") + kSuffix +
                   "' and owner='TAMBRIN'");
        const size_t cut = std::string(kSuffix).size() + 1;
        for (int row = 0; row < mgr.NumberOfRows(); ++row) {
            const std::string name = mgr.GetItem(row, 0);
            if (name.size() > cut)
                m_cDataset.AddString(name.substr(0, name.size() - cut));
        }
        mgr.FreeData();
        mgr.Disconnect();
    } catch (const CKvException& e) {
        ShowMessage(e.GetErrorMessage(false, false));
    }
    m_cDataset.setCurrentIndex(m_cDataset.count() > 0 ? 0 : -1);
    m_cTableName.ResetContent();
    m_cTableName.AddString("WELL_COMMENT");
    m_cTableName.setCurrentIndex(0);
}

bool CKvCreateUserTable::Grantees(std::vector<std::string>& users, const std::vector<std::string>* serviceUsers)
{
    std::vector<std::string> names;
    for (const QString& n : QString::fromStdString(GetDlgItemText(IDC_GRANTEES))
                                .split(QRegularExpression("[,\\s]+"), Qt::SkipEmptyParts))
        names.push_back(n.toStdString());
    const kvora::ServiceUserList service{serviceUsers ? *serviceUsers : std::vector<std::string>(), {}};
    kvora::Grantees g;
    if (kvora::ServiceGrantees(names, serviceUsers ? &service : nullptr, "", g)) {
        users = g.users;
        return true;
    }
    ShowMessage((g.why == kvora::GranteeRefusal::NotAName ? "Not a user name: " : "Not a user of this service: ") +
                g.refused + "\nName the users to grant the table to.");
    return false;
}

bool CKvCreateUserTable::ServiceUsers(CKvOciConnection& connection, std::vector<std::string>& users)
{
    const std::string sql = "select username from all_users";
    LogSql(sql);
    CKvOciResult result;
    const int rows = connection.Select(result, sql);
    users.clear();
    for (int row = 0; row < rows; ++row)
        users.push_back(result.m_rows[static_cast<std::size_t>(row)].at(0));
    connection.FreeResult(result);
    if (rows < 0) {
        ShowMessage("The users of this service could not be read: " + std::string(connection.GetErrorText()) +
                    "\nThe table was not made.");
        return false;
    }
    return true;
}

// A connection of its own with the dialog's logon: the process's logon
// data stay as they were.
std::unique_ptr<CKvOciConnection> CKvCreateUserTable::Logon()
{
    const std::string user = GetDlgItemText(IDC_USER);
    auto connection = std::make_unique<CKvOciConnection>(user, GetDlgItemText(IDC_PASSWORD), GetDlgItemText(IDC_ALIAS));
    LogSql("CONNECT " + user + " TO " + GetDlgItemText(IDC_ALIAS));
    if (!connection->Logon()) {
        ShowMessage(std::string("CKvCreateUserTable::Create_Comment_Table - connect to database failed \n") +
                    connection->GetErrorText());
        return nullptr;
    }
    return connection;
}

bool CKvCreateUserTable::TableExists(CKvOciConnection& connection, const std::string& table, bool& exists)
{
    const std::string sql =
        "select table_name from all_tables where table_name = " + kvgui::Literal(table) + " and owner='TAMBRIN'";
    LogSql(sql);
    CKvOciResult result;
    const int rows = connection.Select(result, sql);
    connection.FreeResult(result);
    if (rows < 0) {
        ShowMessage(std::string(connection.GetErrorText()) + "\n" + sql);
        return false;
    }
    exists = rows > 0;
    return true;
}

bool CKvCreateUserTable::IsTableExisted(const std::string& table)
{
    std::unique_ptr<CKvOciConnection> connection = Logon();
    bool exists = false;
    if (connection)
        TableExists(*connection, table, exists);
    return exists;
}

bool CKvCreateUserTable::Create_Comment_Table()
{
    const std::string table = m_cDataset.GetWindowText() + "_WELL_COMMENT";
    if (!kvora::IsPlainIdentifier(table)) {
        ShowMessage(table + " - Not a valid table name");
        return false;
    }
    // The names are checked as names before the logon, and as users of
    // the service after it, before the table is made.
    std::vector<std::string> users;
    if (!Grantees(users, nullptr))
        return false;
    std::unique_ptr<CKvOciConnection> connection = Logon();
    if (!connection)
        return false;
    std::vector<std::string> known;
    if (!users.empty() && (!ServiceUsers(*connection, known) || !Grantees(users, &known)))
        return false;
    bool exists = false;
    if (!TableExists(*connection, table, exists))
        return false;
    if (exists) {
        ShowMessage(table + " - Table already existed");
        return false;
    }
    std::vector<std::string> statements = {
        "Create table TAMBRIN." + table +
        "(ID VARCHAR2(20) NOT NULL ENABLE,REC_SEQ NUMBER NOT NULL ENABLE,COMMENTS VARCHAR2(80),USER_ID "
        "VARCHAR2(20),REVISION_DATE DATE, PRIMARY KEY (ID, REC_SEQ))"};
    std::string list;
    for (const std::string& u : users)
        list += (list.empty() ? "" : ", ") + u;
    // granted to the users of the service named, never to PUBLIC (on a
    // server every role of the server)
    if (!list.empty())
        for (const char* privilege : kPrivileges)
            statements.push_back(std::string("GRANT ") + privilege + " ON TAMBRIN." + table + " TO " + list);
    for (const std::string& sql : statements) {
        LogSql(sql);
        if (!connection->ExecuteAndCommit(sql)) {
            ShowMessage(std::string(connection->GetErrorText()) + "\n" + sql);
            return false;
        }
    }
    connection->Logoff();
    return true;
}

// A failure was shown; the dialog stays open for another try or Cancel.
void CKvCreateUserTable::OnOK()
{
    if (Create_Comment_Table())
        EndDialog(IDOK);
}
