// The dialog that creates and grants a dataset's well comment table.
#include "KvCreateUserTable.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvDbNames_p.h"
#include "KvException.h"
#include "KvLog.h"
#include "XuCommon.h"
#include "kvesql.h"
#include "ora_session.h"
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

const xucommon::TableWriter kWriter("CKvCreateUserTable", xucommon::TableWriterKind::Dialog);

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

// A connection of its own with the dialog's logon: the process's logon
// data stay as they were.
std::unique_ptr<kvora::esql::Context> CKvCreateUserTable::Logon()
{
    const std::string user = GetDlgItemText(IDC_USER);
    auto ctx = std::make_unique<kvora::esql::Context>();
    LogSql("CONNECT " + user + " TO " + GetDlgItemText(IDC_ALIAS));
    ctx->Connect(user, GetDlgItemText(IDC_PASSWORD), GetDlgItemText(IDC_ALIAS));
    if (!ctx->IsConnected()) {
        ShowMessage(std::string("CKvCreateUserTable::Create_Comment_Table - connect to database failed \n") +
                    ctx->ErrorMessage());
        return nullptr;
    }
    return ctx;
}

bool CKvCreateUserTable::ServiceUsers(kvora::esql::Context& ctx, std::vector<std::string>& users)
{
    try {
        users = ctx.session()->catalog().ServiceUsers().users;
    } catch (const kvora::OraException& e) {
        ShowMessage("The users of this service could not be read: " + e.error().text + "\nThe table was not made.");
        return false;
    }
    return true;
}

bool CKvCreateUserTable::IsTableExisted(const std::string& table)
{
    std::unique_ptr<kvora::esql::Context> ctx = Logon();
    if (!ctx)
        return false;
    xucommon::DatasetTables tables(*ctx);
    xucommon::DatasetTables::Plan plan;
    plan.user = xucommon::UpperText(ctx->session()->User());
    plan.dataset = m_cDataset.GetWindowText();
    plan.keys = {plan.dataset + "_" + kSuffix};
    plan.readOnly = true;
    xucommon::ConsoleLinesOf([&] { tables.Open(plan); });
    const bool exists = tables.Exists(table) == 1;
    ctx->Commit(true);
    return exists;
}

bool CKvCreateUserTable::Create_Comment_Table()
{
    const std::string dataset = m_cDataset.GetWindowText();
    const std::string table = dataset + "_WELL_COMMENT";
    if (!kvora::IsPlainIdentifier(table)) {
        ShowMessage(table + " - Not a valid table name");
        return false;
    }
    // The names are checked as names before the logon, and as users of
    // the service after it, before the table is made.
    std::vector<std::string> users;
    if (!Grantees(users, nullptr))
        return false;
    std::unique_ptr<kvora::esql::Context> ctx = Logon();
    if (!ctx)
        return false;
    std::vector<std::string> known;
    if (!users.empty() && (!ServiceUsers(*ctx, known) || !Grantees(users, &known)))
        return false;
    // The rights plan of the table, as every writer of tables has it: in
    // the schema of the dataset's tables, the user's rights checked and the
    // dataset's writers' lock held while it is made.
    const xucommon::TableOperation operation;
    xucommon::DatasetTables tables(*ctx);
    xucommon::DatasetTables::Plan plan;
    plan.writer = &kWriter;
    plan.user = xucommon::UpperText(ctx->session()->User());
    plan.dataset = dataset;
    plan.tables = {table};
    plan.keys = {dataset + "_" + kSuffix};
    xucommon::DatasetTables::Opened opened = xucommon::DatasetTables::Opened::Refused;
    const std::string said = xucommon::ConsoleLinesOf([&] { opened = tables.OpenForWriting(plan); });
    if (opened != xucommon::DatasetTables::Opened::Yes) {
        ShowMessage(said);
        return false;
    }
    const int exists = tables.Exists(table);
    if (exists != 0) {
        if (exists > 0)
            ShowMessage(table + " - Table already existed");
        else
            ShowMessage(ctx->ErrorMessage());
        return false;
    }
    const std::string qualified = tables.Qualified(table);
    std::vector<std::pair<std::string, xucommon::DatasetTables::MadeKind>> statements = {
        {"Create table " + qualified +
             "(ID VARCHAR2(20) NOT NULL ENABLE,REC_SEQ NUMBER NOT NULL ENABLE,COMMENTS VARCHAR2(80),USER_ID "
             "VARCHAR2(20),REVISION_DATE DATE, PRIMARY KEY (ID, REC_SEQ))",
         xucommon::DatasetTables::MadeKind::Table}};
    std::string list;
    for (const std::string& u : users)
        list += (list.empty() ? "" : ", ") + u;
    // granted to the users of the service named, never to PUBLIC (on a
    // server every role of the server)
    if (!list.empty())
        for (const char* privilege : kPrivileges)
            statements.emplace_back(std::string("GRANT ") + privilege + " ON " + qualified + " TO " + list,
                                    xucommon::DatasetTables::MadeKind::Grant);
    // The table and its grants as one making (on a server, all or nothing).
    for (const auto& [sql, kind] : statements) {
        LogSql(sql);
        tables.Make(sql, qualified, kind);
        if (ctx->sqlca().sqlcode < 0) {
            ShowMessage(ctx->ErrorMessage() + "\n" + sql);
            ctx->Rollback(true);
            return false;
        }
    }
    if (tables.CommitMaking("CKvCreateUserTable") != 0) {
        ShowMessage(ctx->ErrorMessage());
        return false;
    }
    ctx->Commit(true);
    return true;
}

// A failure was shown; the dialog stays open for another try or Cancel.
void CKvCreateUserTable::OnOK()
{
    if (Create_Comment_Table())
        EndDialog(IDOK);
}
