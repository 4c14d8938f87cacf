// CKvLeasesQueryBuilder: the open-block criterion.  For the lease status
// "NBL" the lease blocks without a lease are found in the lease dataset's
// block index, restricted by the user set's area and block list, water
// depth, planning areas and the map window, and written to the temporary
// id table under the report id "L2" as "#area#block#extension#" (one blank
// for no extension).  The lease ids of the builder's own report id are not
// touched.
#include "KvLeasesQueryBuilder.h"

#include "KvDatasetIndex.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvQuerySql_p.h"

#include <algorithm>
#include <cmath>

using namespace kvquery;

namespace {

constexpr double kNoLimit = -1000.0;
constexpr double kMissingDepth = -1.0; // a depth limit whose key is missing

} // namespace

bool CKvLeasesQueryBuilder::NBLUsed(const std::string& fieldPath)
{
    const std::vector<std::string> statuses = ReadList(fieldPath);
    return std::find(statuses.begin(), statuses.end(), "NBL") != statuses.end();
}

// The water-depth and planning-area conditions of the open blocks.
std::string CKvLeasesQueryBuilder::OpenBlockFilters(const std::string& statement)
{
    std::string sql = statement;
    if (ReadBool(Key("WATER_DEPTH\\ON_OFF"), false)) {
        double lower = ReadDouble(Key("WATER_DEPTH\\MINIMUM"), kMissingDepth);
        double upper = ReadDouble(Key("WATER_DEPTH\\MAXIMUM"), kMissingDepth);
        if (!std::isfinite(lower) || !std::isfinite(upper)) {
            ShowMessage("The water-depth limits are not numbers; they are not applied.");
            lower = std::isfinite(lower) ? lower : kNoLimit;
            upper = std::isfinite(upper) ? upper : kNoLimit;
        }
        std::string test;
        if (lower != kNoLimit && upper != kNoLimit)
            test = " nvl(avg_wdepth, 0) between " + FormatGeneral(lower) + " and " + FormatGeneral(upper);
        else if (lower != kNoLimit)
            test = " nvl(avg_wdepth, 0) >= " + FormatGeneral(lower);
        else if (upper != kNoLimit)
            test = " nvl(avg_wdepth, 0) <= " + FormatGeneral(upper);
        if (!test.empty())
            sql += std::string(" and ") + (ReadBool(Key("WATER_DEPTH\\SELECT"), true) ? "" : "not") + " (" + test +
                   ") ";
    }
    if (ReadBool(Key("PLANNING_AREA\\ON_OFF"), false)) {
        std::string list;
        for (const std::string& code : ReadList(Key("PLANNING_AREA")))
            list += Quote(code) + ", ";
        list += "'dummy'"; // an empty list still forms a valid list
        sql += (ReadBool(Key("PLANNING_AREA\\SELECT"), true) ? " AND lbi.planning_area in ( "
                                                             : " AND lbi.planning_area not in ( ") +
               list + " )";
    }
    return sql;
}

void CKvLeasesQueryBuilder::DoNBLQuery(const std::string&)
{
    // The area rows were written under the caller's machine id (per session).
    const std::string machine = Quote(m_strMachineId);
    SetSpecialQryRun(true);
    const std::string dataset = ReadString(Key("DATASET"));
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_LEH, dataset);
    IdSet ids;
    std::string blocks, leases, vertices;
    if (TableOf(owner, dataset, "_LBI", blocks) && TableOf(owner, dataset, "_LEH", leases) &&
        TableOf(owner, dataset, "_LBV", vertices)) {
        std::string s = "SELECT lbi.areacode, lbi.lbnum, nvl(lbi.lbext,' ') FROM " + blocks +
                        " lbi WHERE NOT EXISTS (SELECT lenum FROM " + leases +
                        " leh WHERE leh.areacode = lbi.areacode AND leh.lbnum = lbi.lbnum"
                        " AND nvl(leh.lbext,' ') = nvl(lbi.lbext,' '))";
        if (!m_strExtraWhere.empty() && !m_strBoundary.empty())
            s += " AND refnum IN (SELECT refnum FROM " + vertices + " lbv " + m_strBoundary + ")";
        s = OpenBlockFilters(s);

        std::string statement = s;
        if (ReadBool(Key("AREA_BLOCK_EXT\\ON_OFF"), false)) {
            const std::string abe = AbeTable();
            const std::string listedBlocks = " (lbi.areacode, lbi.lbnum||lbi.lbext) ";
            const std::string blockRows =
                "(SELECT area, blockext FROM " + abe + " WHERE machine_id = " + machine + " and blockext is not null)";
            const std::string areaRows =
                "(SELECT area FROM " + abe + " WHERE machine_id = " + machine + " and blockext is null)";
            if (ReadBool(Key("AREA_BLOCK_EXT\\SELECT"), true))
                statement = s + " AND" + listedBlocks + "IN " + blockRows + " UNION " + s +
                            " AND lbi.areacode IN " + areaRows;
            else // neither a listed block nor a block of a listed area
                statement = s + " AND" + listedBlocks + "NOT IN " + blockRows + " AND lbi.areacode NOT IN " + areaRows;
        }
        try {
            m_pDbBlocks->Select(statement);
            for (int row = 0; row < m_pDbBlocks->NumberOfRows(); ++row)
                ids.insert("#" + std::string(m_pDbBlocks->GetItem(row, 0)) + "#" + m_pDbBlocks->GetItem(row, 1) + "#" +
                           m_pDbBlocks->GetItem(row, 2) + "#");
        } catch (const CKvException& e) {
            ShowMessage(e.GetErrorMessage(true, true));
        }
        m_pDbBlocks->FreeData();
    }
    // the machine's earlier open blocks are replaced in any case
    const std::string reportId = m_strReportId;
    m_strReportId = "L2";
    InsertTempTable(ids);
    m_strReportId = reportId;
}
