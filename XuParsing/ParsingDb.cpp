// What both parsing sides share to write their rows: the writer over the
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

bool DataMgrWriter::Begin()
{
    if (!EnsureConnected(m_mgr))
        return false;
    m_mgr->BeginTransaction();
    return true;
}

bool DataMgrWriter::End(bool commit)
{
    return m_mgr->EndTransaction(commit);
}

int DataMgrWriter::Select(const std::string& sql)
{
    try {
        const int found = m_mgr->Select(sql);
        m_mgr->FreeData();
        return found;
    } catch (const CKvException& e) {
        ShowDbError(e.GetErrorMessage(true, true));
        return -1;
    }
}

bool DataMgrWriter::Insert(const std::string& sql)
{
    return Run(&CKvDbAbsDataMgr::Insert, sql);
}

bool DataMgrWriter::Delete(const std::string& sql)
{
    return Run(&CKvDbAbsDataMgr::Delete, sql);
}

bool DataMgrWriter::Run(int (CKvDbAbsDataMgr::*statement)(const std::string&), const std::string& sql)
{
    try {
        (m_mgr->*statement)(sql);
        return true;
    } catch (const CKvException& e) {
        ShowDbError(e.GetErrorMessage(true, true));
        return false;
    }
}

void InTransaction(RowWriter& writer, const std::function<bool()>& write)
{
    if (!writer.Begin())
        return;
    const bool done = write();
    if (!writer.End(done) && done)
        ShowDbError("The rows could not be committed; the tables are left as they were.");
}

std::string ErrorRowStatement(const std::string& table, int refnum, const std::string& errors)
{
    return "INSERT INTO TAMBRIN." + table + " (REFNUM,ERR_MESG)  VALUES ( " + std::to_string(refnum) + "," +
           kvora::QuoteLiteral(errors) + " )";
}

void ReplaceErrorRow(RowWriter& writer, const std::string& sql, const std::function<bool()>& deleteOld)
{
    InTransaction(writer, [&] { return deleteOld() && writer.Insert(sql); });
}

bool DeleteRows(RowWriter& writer, const std::string& select, const std::string& del, bool onlyWhenFound)
{
    write_parsing_log(select);
    const int found = writer.Select(select);
    if (found == 0 && onlyWhenFound)
        return true;
    write_parsing_log(del);
    return found >= 0 && writer.Delete(del);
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
