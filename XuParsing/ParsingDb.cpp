// What both parsing sides share to write their rows: the connection of the
// call's data manager, the message box of a database error, and the one
// transaction over a refnum's replacement.
#include "XuParsing_p.h"

#include "KvDbAbsDataMgr.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

namespace xuparsing {

void ShowDbError(const std::string& message)
{
    KvShowMessage(message.c_str(), nullptr, KV_MB_OK);
}

bool EnsureConnected(CKvDbAbsDataMgr* mgr)
{
    try {
        if (!mgr->IsConnected())
            mgr->Connect();
        return mgr->IsConnected();
    } catch (const CKvException& e) {
        ShowDbError(e.GetErrorMessage(true, true));
        return false;
    }
}

void InTransaction(CKvDbAbsDataMgr* mgr, const std::function<bool()>& write)
{
    if (!EnsureConnected(mgr))
        return;
    mgr->BeginTransaction();
    const bool done = write();
    if (!mgr->EndTransaction(done) && done)
        ShowDbError("The rows could not be committed; the tables are left as they were.");
}

std::string ErrorRowStatement(const std::string& table, int refnum, const std::string& errors)
{
    return "INSERT INTO TAMBRIN." + table + " (REFNUM,ERR_MESG)  VALUES ( " + std::to_string(refnum) + "," +
           kvora::QuoteLiteral(errors) + " )";
}

bool TryInsert(CKvDbAbsDataMgr* mgr, const std::string& sql)
{
    try {
        mgr->Insert(sql);
        return true;
    } catch (const CKvException& e) {
        ShowDbError(e.GetErrorMessage(true, true));
        return false;
    }
}

void ReplaceErrorRow(CKvDbAbsDataMgr* mgr, const std::string& sql, const std::function<bool()>& deleteOld)
{
    InTransaction(mgr, [&] { return deleteOld() && TryInsert(mgr, sql); });
}

bool DeleteRows(CKvDbAbsDataMgr* mgr, const std::string& select, const std::string& del, bool onlyWhenFound)
{
    try {
        write_parsing_log(select);
        const int found = mgr->Select(select);
        mgr->FreeData();
        if (found > 0 || !onlyWhenFound) {
            write_parsing_log(del);
            mgr->Delete(del);
        }
        return true;
    } catch (const CKvException& e) {
        write_parsing_log(del);
        ShowDbError(e.GetErrorMessage(true, true));
        return false;
    }
}

void Guarded(const char* name, const std::function<void()>& run, const std::function<void()>& cleanUp)
{
    // Nothing is thrown to the caller; out of memory ends the call rather
    // than the caller's process.
    try {
        run();
    } catch (const CKvException& e) {
        ShowDbError(e.GetErrorMessage(true, true));
        cleanUp();
    } catch (const std::exception& e) {
        write_parsing_log(std::string(name) + " - " + e.what());
        cleanUp();
    }
}

std::string JoinErrors(const std::vector<std::string>& errors)
{
    std::string joined;
    for (const std::string& e : errors)
        joined += e + "\n";
    return joined.substr(0, kTextLimit);
}

} // namespace xuparsing
