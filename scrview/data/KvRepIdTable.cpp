// Requeries of a detail tab for the selected master rows: one id as a
// literal, several through the temporary id table TAMBRIN.TAM2000_RPT_REFNUMS.
#include "KvRepData.h"

#include "KvRepThread.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvMisc.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

#include <atomic>

namespace {

const char* const kIdTable = "TAMBRIN.TAM2000_RPT_REFNUMS";

// The master views hand ids with every single quote doubled; the text
// itself, for binds and the quoting helper.
std::string Undoubled(const std::string& id)
{
    std::string out;
    out.reserve(id.size());
    for (std::size_t i = 0; i < id.size(); ++i) {
        out += id[i];
        if (id[i] == '\'' && i + 1 < id.size() && id[i + 1] == '\'')
            ++i;
    }
    return out;
}

int CountOf(const std::string& text, const std::string& part)
{
    if (part.empty())
        return 0;
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

} // namespace

std::string CKvRepData::NewIdTableReportId()
{
    // The column holds 10 characters; with the session's machine id (it
    // names the process) a window's rows are its own.
    static std::atomic<unsigned> next{0};
    return "kk" + std::to_string(next++ % 100000000u);
}

std::string CKvRepData::GetIdTableReportId() const
{
    if (m_pThread)
        return m_pThread->GetReportId();
    if (m_strOwnReportId.empty())
        const_cast<CKvRepData*>(this)->m_strOwnReportId = NewIdTableReportId();
    return m_strOwnReportId;
}

std::string CKvRepData::BuildKeySplit(int separators, bool fromIdTable, const std::string& id)
{
    const std::string separator = GetKeySeparator();
    const std::string q = kvora::QuoteLiteral(separator);
    const std::string l = std::to_string(separator.size());
    std::string out = "\n";
    if (fromIdTable) {
        out += "SUBSTR(refnum,1, INSTR(refnum," + q + ",1,1)-1)" + "\n" + ", SUBSTR(refnum,INSTR(refnum," + q +
               ",1,1)+" + l;
        if (separators >= 2)
            out += ", (INSTR(refnum," + q + ",1,2)) - " + "( INSTR(refnum," + q + ",1,1)+" + l + "))" + "\n" +
                   ", SUBSTR(refnum,INSTR(refnum," + q + ",1,2)+" + l;
        out += ", LENGTH(refnum)-1)";
    } else {
        const std::string v = kvora::QuoteLiteral(Undoubled(id));
        out += "(SUBSTR(" + v + ",1, INSTR(" + v + "," + q + ",1,1)-1)" + "\n" + ", SUBSTR(" + v + ",INSTR(" + v +
               "," + q + ",1,1)+" + l;
        if (separators >= 2)
            out += ", (INSTR(" + v + "," + q + ",1,2)) - " + "( INSTR(" + v + "," + q + ",1,1)+" + l + "))" + "\n" +
                   ", SUBSTR(" + v + ",INSTR(" + v + "," + q + ",1,2)+" + l;
        out += ")))";
    }
    return out + "\n";
}

std::string CKvRepData::BuildLinkClause(const std::vector<std::string>& ids, const std::string& machine,
                                        const std::string& report) const
{
    if (ids.empty())
        return "";
    const std::string master = m_pMaster ? m_pMaster->GetReportKey() : GetReportKey();
    const std::string keyColumn = CKvRepDbFactory::GetKeyColumn(master, GetReportKey());
    const int n = CountOf(ids.front(), GetKeySeparator());
    std::string path, sql, p, s;
    if (CKvRepDbFactory::GetQueryPath(master, GetReportKey(), path, sql)) {
        p = "\n" + path;
        s = "\n" + sql;
    }
    const std::string rows = std::string(" from ") + kIdTable + "\n where machine_id = " +
                             kvora::QuoteLiteral(machine) + "\n and report_id    = " + kvora::QuoteLiteral(report) +
                             ")";
    if (ids.size() > 1 && n == 0)
        return keyColumn + "\n in (" + p + "\n select refnum" + rows + s;
    if (ids.size() > 1)
        return keyColumn + "\n in ( " + p + "\n select " + BuildKeySplit(n, true, "") + rows + s;
    if (n == 0)
        return keyColumn + "\n in (" + p + kvora::QuoteLiteral(Undoubled(ids.front())) + ")" + s;
    return keyColumn + "\n in ( " + p + BuildKeySplit(n, false, ids.front()) + s;
}

bool CKvRepData::QueryByMasterIds(const std::vector<std::string>& ids)
{
    CKvLog::Output(GetCaption(), KVLOG_DEBUG, true);
    // No ids: nothing can belong to them, so the tab is emptied unqueried.
    if (ids.empty() || !m_pRepDb) {
        FreeRecords();
        return false;
    }
    const std::string machine = CKvMisc::GetSessionMachineID();
    const std::string report = GetIdTableReportId();
    const std::string clause = BuildLinkClause(ids, machine, report);
    const std::string remove = std::string("delete from ") + kIdTable + " where machine_ID = " +
                               kvora::QuoteLiteral(machine) + " and report_id = " + kvora::QuoteLiteral(report);
    void** records = nullptr;
    int count = 0;
    RunOnWorker([&] {
        CKvDbAbsDataMgr* db = DataMgr();
        const bool several = ids.size() > 1;
        // The ids, the query and their removal form one transaction on the
        // window's connection: no other window sees them, none stays behind,
        // and a failed write runs no query on what the table held before.
        if (several) {
            try {
                ShowStatus("Begin creation of temp table");
                if (!db->IsConnected())
                    db->Connect();
                db->BeginTransaction();
                ShowStatus("begin deletion of temp table");
                db->Delete(remove);
                ShowStatus("complete deletion of temp table");
                ShowStatus("begin INSERTION of temp table");
                std::vector<std::vector<std::string>> rows;
                rows.reserve(ids.size());
                for (const std::string& id : ids)
                    rows.push_back({machine, report, Undoubled(id)});
                db->InsertRows(std::string("insert into ") + kIdTable + " values(:1, :2, :3)", rows);
                ShowStatus("complete INSERTION of temp table");
                ShowStatus("complete creation of temp table");
            } catch (const CKvException& e) {
                db->EndTransaction(false);
                KvShowMessage(e.GetErrorMessage(true, true).c_str(), "", KV_MB_OK);
                return;
            }
        }
        ShowStatus("Querying Oracle data...");
        try {
            records = m_pRepDb->OraGetData(clause);
            count = m_pRepDb->GetNumItems();
        } catch (...) {
            // a query that fails takes its id rows with it
            if (several)
                db->EndTransaction(false);
            throw;
        }
        if (several) {
            try {
                db->Delete(remove);
                db->EndTransaction(true);
            } catch (const CKvException& e) {
                db->EndTransaction(false);
                KvShowMessage(e.GetErrorMessage(true, true).c_str(), "", KV_MB_OK);
            }
        }
    });
    FreeRecords();
    TakeRecords(records, count);
    ShowStatus("Complete querying Oracle data...");
    return m_nRecords > 0;
}
