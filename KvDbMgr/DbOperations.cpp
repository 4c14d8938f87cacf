// The statement operations the directional loaders build on.  Each takes
// the caller's access object, connects it when it is not connected, shows a
// database error in a message box and answers with a truth value or a
// number; ExecDDL, ExecSQL and DropTable let the engine's exception pass.
//
// Table names reach SQL only after the identifier check; values are quoted
// by the callers through kvora::QuoteLiteral.
#include "KvDbMgr_p.h"

#include "ora_ident.h"

#include <cstdlib>

namespace kvdbmgr {

namespace {

constexpr const char* kMaxRefnumMessage = "Unable to get the Max(REFNUM) from HDR Table";

// Connects a data manager that is not connected; false (after the message)
// when it stays unconnected.  A refused logon throws.
bool ConnectStep(CKvDbAbsDataMgr* mgr)
{
    if (!mgr->IsConnected())
        mgr->Connect();
    if (mgr->IsConnected())
        return true;
    Message("ConnectDB - connect to database failed ");
    return false;
}

void ShowException(const CKvException& e)
{
    Message(e.GetErrorMessage(true, true));
}

bool IsTableName(const std::string& name)
{
    return kvora::IsPlainIdentifier(name, true);
}

} // namespace

int LeadingInt(const char* text)
{
    return text == nullptr ? 0 : static_cast<int>(std::strtol(text, nullptr, 10));
}

bool TableExists(CKvDbAbsDataMgr* mgr, std::string name, bool& failed)
{
    failed = false;
    const std::string sql = "select TABLE_NAME from ALL_TABLES where TABLE_NAME = " + kvora::QuoteLiteral(name);
    bool found = false;
    try {
        if (ConnectStep(mgr))
            found = mgr->Select(sql) != 0 && mgr->NumberOfRows() > 0;
        else
            failed = true;
    } catch (const CKvException& e) {
        ShowException(e);
        failed = true;
    }
    mgr->FreeData();
    return found;
}

bool TableExists(CKvDbAbsDataMgr* mgr, std::string name)
{
    bool failed = false;
    return TableExists(mgr, std::move(name), failed);
}

bool ExecDDL(CKvDbAbsDataMgr* mgr, std::string sql)
{
    return mgr->ExecuteDDL(std::move(sql));
}

bool ExecSQL(CKvDbAbsDataMgr* mgr, std::string sql)
{
    return ExecDDL(mgr, std::move(sql));
}

bool SelectRows(CKvDbAbsDataMgr* mgr, std::string sql)
{
    try {
        if (!ConnectStep(mgr))
            return false;
        return mgr->Select(sql) != 0 && mgr->NumberOfRows() > 0;
    } catch (const CKvException& e) {
        ShowException(e);
        return false;
    }
}

bool InsertRows(CKvDbAbsDataMgr* mgr, std::string sql)
{
    try {
        if (!ConnectStep(mgr))
            return false;
        return mgr->Insert(sql) > 0;
    } catch (const CKvException& e) {
        ShowException(e);
        return false;
    }
}

bool DeleteRows(CKvDbAbsDataMgr* mgr, std::string sql)
{
    try {
        if (!ConnectStep(mgr))
            return false;
        return mgr->Delete(sql) > 0;
    } catch (const CKvException& e) {
        ShowException(e);
        return false;
    }
}

bool DropTable(CKvDbAbsDataMgr* mgr, std::string name, const std::string& owner)
{
    const std::string qualified = owner.empty() ? name : owner + "." + name;
    bool failed = false;
    // A table that cannot be tested is left alone.
    if (!IsTableName(qualified) || !TableExists(mgr, name, failed) || failed)
        return true;
    ExecDDL(mgr, "DROP TABLE " + qualified);
    return true;
}

int GetNextRefnum(CKvDbAbsDataMgr* mgr, std::string table)
{
    int next = 1;
    if (!IsTableName(table)) {
        Message(kMaxRefnumMessage);
        return next;
    }
    try {
        if (!ConnectStep(mgr))
            return next;
        if (SelectRows(mgr, "select max(REFNUM)+1 from " + table)) {
            const int value = LeadingInt(mgr->GetItem(0, 0));
            next = value < 1 ? 1 : value;
        } else {
            Message(kMaxRefnumMessage);
        }
        mgr->FreeData();
    } catch (const CKvException& e) {
        ShowException(e);
        next = 1;
    }
    return next;
}

int GetRefnum(CKvDbAbsDataMgr* mgr, std::string sql)
{
    int refnum = -1;
    try {
        if (!ConnectStep(mgr))
            return refnum;
        if (SelectRows(mgr, sql))
            refnum = LeadingInt(mgr->GetItem(0, 0));
        else
            Message(kMaxRefnumMessage);
        mgr->FreeData();
    } catch (const CKvException& e) {
        ShowException(e);
        refnum = -1;
    }
    return refnum;
}

} // namespace kvdbmgr
