// CKvQueryBuilder: id queries, the running id set with its polarity, the
// ordered set operations, the temporary id table and the column-type cache.
#include "KvQueryBuilder.h"

#include "KvDbAbsDataMgr.h"
#include "KvQuerySql_p.h"
#include "KvSettings.h"
#include "ora_ident.h"

#include <algorithm>
#include <iterator>

using namespace kvquery;

namespace {

constexpr std::size_t kRowsPerInsert = 100; // one-row selects per INSERT statement

} // namespace

void CKvQueryBuilder::SelectIds(CKvDbAbsDataMgr& db, const std::string& sql, IdSet& into)
{
    db.Select(CloseParentheses(sql));
    for (int row = 0; row < db.NumberOfRows(); ++row)
        into.insert(db.GetItem(row, 0));
    db.FreeData();
}

CKvQueryBuilder::IdSetPtr CKvQueryBuilder::RunQuery(const std::string& sql, IdSetPtr into)
{
    m_bQueryRun = true;
    if (!into)
        into = std::make_unique<IdSet>();
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
        SelectIds(db, sql, *into);
        db.Disconnect();
    } catch (const CKvException& e) {
        ShowMessage(e.GetErrorMessage(true, true));
        if (db.IsConnected())
            db.Disconnect();
    }
    return into;
}

void CKvQueryBuilder::MergeSets(IdSetPtr ids, bool positive)
{
    if (!ids)
        ids = std::make_unique<IdSet>();
    if (!m_pIdSet) {
        m_pIdSet = std::move(ids);
        m_bIdSetPositive = positive;
        return;
    }
    auto merged = std::make_unique<IdSet>();
    if (m_bIdSetPositive && positive) {
        SetIntersect(*m_pIdSet, *ids, *merged);
    } else if (!m_bIdSetPositive && !positive) {
        SetUnion(*m_pIdSet, *ids, *merged);
    } else if (m_bIdSetPositive) {
        SetMinus(*m_pIdSet, *ids, *merged);
    } else {
        SetMinus(*ids, *m_pIdSet, *merged);
        m_bIdSetPositive = true;
    }
    m_pIdSet = std::move(merged);
}

void CKvQueryBuilder::SetIntersect(const IdSet& a, const IdSet& b, IdSet& out)
{
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
}

void CKvQueryBuilder::SetUnion(const IdSet& a, const IdSet& b, IdSet& out)
{
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
}

void CKvQueryBuilder::SetMinus(const IdSet& a, const IdSet& b, IdSet& out)
{
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
}

void CKvQueryBuilder::InsertTempTable(const IdSet& ids)
{
    if (!kvora::IsPlainIdentifier(m_strOwner)) {
        ShowMessage("The owner \"" + m_strOwner + "\" cannot be used in a query; no id is written.");
        return;
    }
    const std::string table = RefnumTable();
    const std::string machine = Quote(m_strMachineId), report = Quote(m_strReportId);
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
        db.Delete("delete from " + table + " where machine_ID = " + machine + " and report_id = " + report);
        auto id = ids.begin();
        for (std::size_t batch = 0; batch < ids.size() / kRowsPerInsert + 1; ++batch) {
            std::string sql;
            for (std::size_t n = 0; n < kRowsPerInsert && id != ids.end(); ++n, ++id) {
                sql += sql.empty() ? "insert into " + table : " union ";
                sql += " (select " + machine + ", " + report + ", " + Quote(*id) + " from dual) ";
            }
            if (!sql.empty())
                db.Insert(sql);
        }
        db.Disconnect();
    } catch (const CKvException& e) {
        ShowMessage(e.GetErrorMessage(true, true));
        if (db.IsConnected())
            db.Disconnect();
    }
}

void CKvQueryBuilder::GetTblColumnTypes()
{
    if (!m_pSettings)
        return;
    std::string layer = m_pSettings->GetLayerString();
    layer.erase(std::remove(layer.begin(), layer.end(), ' '), layer.end());
    if (HasKey(Key(layer + "_" + m_strIdColumn) + "\\TYPE"))
        return;
    m_strTable = ToUpper(m_strTable);
    const std::size_t dot = m_strTable.find('.');
    const std::string name = dot == std::string::npos ? m_strTable : m_strTable.substr(dot + 1);
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
        db.Select("SELECT column_name, data_type FROM all_tab_columns WHERE (table_name = " + Quote(name) + ") ");
        for (int row = 0; row < db.NumberOfRows(); ++row)
            m_pSettings->SetString(Key(layer + "_" + db.GetItem(row, 0)) + "\\TYPE", db.GetItem(row, 1));
        db.FreeData();
        db.Disconnect();
    } catch (const CKvException& e) {
        ShowMessage(e.GetErrorMessage(true, true));
        if (db.IsConnected())
            db.Disconnect();
    }
}
