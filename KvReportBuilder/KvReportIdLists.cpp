// Id lists of reports: short ones as a quoted in-list in the clause, long
// ones in the temporary id table under this session and a report id; the
// check that refuses a formatted report of too many stored ids.
#include "KvGenericReportBuilder.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvReportRequests.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

#include <set>

namespace {

constexpr size_t kInListLimit = 1000;  // this many ids or more go to the table
constexpr size_t kBatchSize = 100;     // ids per INSERT
constexpr int kFormattedLimit = 100;   // stored ids a formatted report takes

std::string TempTable()
{
    return CKvGenericReportBuilder::S_GetOwner() + ".tam2000_rpt_refnums";
}

void Tell(const std::string& text)
{
    KvShowMessage(text.c_str(), "", KV_MB_OK);
}

} // namespace

std::string CKvGenericReportBuilder::S_TempTableSubSelect(const std::string& reportId)
{
    return " (SELECT refnum FROM " + TempTable() + " WHERE MACHINE_ID=" + kvora::QuoteLiteral(S_GetComputerID()) +
           " AND REPORT_ID= " + kvora::QuoteLiteral(reportId) + " ) ";
}

bool CKvGenericReportBuilder::BuildMultiIDString(const std::vector<std::string>& ids, std::string& out)
{
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += kvora::QuoteLiteral(ids[i]);
    }
    return true;
}

bool CKvGenericReportBuilder::BuildMultiIDQry(std::vector<std::string>& ids, std::string& clause,
                                              std::string reportId)
{
    if (ids.size() >= kInListLimit) {
        InsertTempTable(ids, reportId);
        clause.clear();
        return false;
    }
    std::string list;
    BuildMultiIDString(ids, list);
    clause = " in (" + list + ") ";
    return true;
}

bool CKvGenericReportBuilder::InsertTempTable(std::vector<std::string>& ids, std::string reportId)
{
    const std::string session = S_GetComputerID();
    const std::string machine = kvora::QuoteLiteral(session);
    const std::string report = kvora::QuoteLiteral(reportId);
    kvrpt::IdList record{reportId, ids, false};
    bool written = false;
    try {
        const std::string owner = S_GetOwner();
        if (!kvora::IsPlainIdentifier(owner))
            throw CKvException(KV_EXC_DB_ERROR, __FILE__, __LINE__,
                               "The data owner \"" + owner + "\" is not a plain name.");
        const std::string table = TempTable();
        CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
        db.Connect();
        // one transaction: a failure leaves the rows as they were
        db.BeginTransaction();
        db.Delete("delete from " + table + " where machine_ID = " + machine + " and report_id = " + report);
        // the ids as binds of one statement parsed once, rather than unions
        // of literal selects a hundred at a time: the same rows (equal ids
        // of one hundred give one), at a fraction of the cost
        std::vector<std::vector<std::string>> rows;
        rows.reserve(ids.size());
        std::set<std::string> batch;
        for (size_t i = 0; i < ids.size(); ++i) {
            if (i % kBatchSize == 0)
                batch.clear();
            if (batch.insert(ids[i]).second)
                rows.push_back({session, reportId, ids[i]});
        }
        if (!rows.empty())
            db.InsertRows("insert into " + table + " (MACHINE_ID, REPORT_ID, refnum) values (:1, :2, :3)", rows);
        written = db.EndTransaction(true);
        if (!written)
            Tell("The report's id list could not be stored; the report is not run.");
        db.FreeData();
        db.Disconnect();
    } catch (const CKvException& e) {
        Tell(e.GetErrorMessage(false, false));
    }
    record.written = written;
    if (kvrpt::Recorder* recorder = kvrpt::GetRecorder())
        recorder->idLists.push_back(record);
    m_bTempTableFailed = m_bTempTableFailed || !written;
    return written;
}

bool CKvGenericReportBuilder::NumberOfItemsInTempTableExceedsLimit(std::string reportId)
{
    const std::string sql = " SELECT refnum FROM " + TempTable() +
                            " WHERE MACHINE_ID=" + kvora::QuoteLiteral(S_GetComputerID()) +
                            " AND REPORT_ID= " + kvora::QuoteLiteral(reportId) + " ";
    int rows = 0;
    try {
        CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
        db.Connect();
        db.Select(sql);
        rows = db.NumberOfRows();
        db.FreeData();
        db.Disconnect();
    } catch (const CKvException& e) {
        // the ids cannot be counted: no report rather than one of unknown size
        Tell(e.GetErrorMessage(false, false));
        return true;
    }
    if (rows <= kFormattedLimit)
        return false;
    Tell(TOO_MANY_MESSAGE);
    return true;
}
