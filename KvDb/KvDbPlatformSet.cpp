// CKvDbPlatformSet: platform structures by complex.
#include "KvDbPlatformSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDbPlatformItem.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvPlatformQueryBuilder.h"
#include "kvmsgbox.h"

#include <cstdlib>
#include <memory>

std::map<std::string, bool> CKvDbPlatformSet::m_mapAreacodeInMas;

namespace
{

const char* const kReportId = "PF";

CKvLogonWatch g_probeLogon;

std::string TrimLeft(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

} // namespace

bool CKvDbPlatformSet::IsAreacodeInMasTable(const std::string& table)
{
    bool found = true;
    try {
        m_pDb->Select("select areacode from " + table + " where rownum < 5");
    } catch (const CKvException& e) {
        const std::string message = e.GetErrorMessage(true, true);
        if (message.compare(0, 10, "ORA-00904:") != 0)
            KvShowMessage(message.c_str(), nullptr, KV_MB_OK);
        found = false;
    }
    m_pDb->FreeData();
    return found;
}

unsigned CKvDbPlatformSet::V_QueryUSet(std::string key, int post, int uset)
{
    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_PLAT_MAS, dataset);
    std::string complexes, structures, locations, operators, areas;
    if (!TableName(owner, dataset, "_PLAT_MAS", complexes) || !TableName(owner, dataset, "_PLAT_STR", structures) ||
        !TableName(owner, dataset, "_PLAT_LOC", locations) || !TableName(owner, dataset, "_OPERATORS", operators) ||
        !TableName(owner, dataset, "_CONNAM2", areas))
        return QUERY_DONE;
    // Probed per complex table: the first query of the process does not
    // decide for every other dataset, nor the first logon for another one.
    if (g_probeLogon.Changed())
        m_mapAreacodeInMas.clear();
    const auto probed = m_mapAreacodeInMas.find(complexes);
    const bool areacode = probed != m_mapAreacodeInMas.end()
                              ? probed->second
                              : (m_mapAreacodeInMas[complexes] = IsAreacodeInMasTable(complexes));
    std::ostringstream window;
    SetStreamPrecision(window);
    window << " AND mas.com_id_num IN (SELECT loc.com_id_num FROM " << locations << " loc WHERE (lon BETWEEN "
           << GetLonMin() << " AND " << GetLonMax() << ") AND (lat BETWEEN " << GetLatMin() << " AND " << GetLatMax()
           << "))";
    CKvPlatformQueryBuilder builder(m_pSettings, key, GetComputerID(), kReportId, complexes + " mas ", "mas.com_id_num",
                                    owner, window.str());
    TempRows tempRows(*this, owner, kReportId);
    try {
        SetStatus("Querying...", KVLOG_DEBUG);
        const bool plain = builder.ExecuteQuery(true);
        tempRows.Arm(!plain);
        std::string sql = std::string("SELECT distinct mas.com_id_num, lat, lon, abandon_fl, dist_2_sh, drill_flag,") +
                          " operator, heliport_f, prod_fg, oil_pfg, str.struc_name, to_char(removal_date)," +
                          " mas.area_abbr, mas.block_num, mas.block_ext, str.struc_num";
        if (areacode)
            sql += ", mas.areacode";
        sql += " FROM " + complexes + " mas, " + structures + " str, " + locations + " loc, " + operators + " op, " +
               areas + " con ";
        sql += plain ? " WHERE rownum != 0 " + builder.GetStrWhere()
                     : " WHERE mas.com_id_num IN " + TempIdQuery(owner, kReportId);
        sql += std::string(" AND (mas.com_id_num = str.com_id_num) AND (mas.com_id_num = loc.com_id_num)") +
               " AND (str.com_id_num = loc.com_id_num) AND (str.struc_num = loc.struc_num) AND dizi_code = code" +
               " AND mas.area_abbr = con.area_abbr ORDER BY com_id_num, str.struc_name";
        m_pDb->Select(sql);
        int step = 1;
        bool extra = false;
        const int n = StartRows(step, extra);
        const auto structureKey = [&](int row) {
            return std::string(m_pDb->GetItem(row, 0)) + "-" + TrimLeft(m_pDb->GetItem(row, 15));
        };
        std::unique_ptr<CKvDbPlatformItem> item;
        if (n > 0)
            item = std::make_unique<CKvDbPlatformItem>();
        std::string rowKey, nextKey, nextComplex;
        for (int i = 0; i < n; ++i) {
            const auto cell = [&](int col) { return std::string(m_pDb->GetItem(i, col)); };
            rowKey = structureKey(i);
            if (i < n - 1) {
                nextKey = structureKey(i + 1);
                nextComplex = m_pDb->GetItem(i + 1, 0);
            }
            item->SetItemID(rowKey);
            item->AddPoint(std::atof(cell(1).c_str()), std::atof(cell(2).c_str()), true);
            item->SetComplexNum(cell(0));
            item->SetAbandonedFlg(cell(3));
            item->SetDist2Shore(cell(4));
            item->SetDrillFlg(cell(5));
            item->SetCompany(cell(6));
            item->SetHeliFlg(cell(7));
            item->SetProdFlg(cell(8));
            item->SetOilProdFlg(cell(9));
            item->SetStrucName(cell(10).empty() ? cell(10) : TrimLeft(cell(10)));
            item->SetRemovalDate(cell(11));
            item->SetMMSCode(cell(12));
            item->SetBlockNum(std::atoi(cell(13).c_str()));
            item->SetExtension(cell(14));
            item->SetStructNum(cell(15));
            if (areacode)
                item->SetAreaCode(cell(16));
            if (rowKey != nextKey) {
                item->PostAllText(nextComplex != cell(0));
                FileItem(post, uset, item.release());
                if (CheckCancelButton())
                    return QUERY_CANCELLED;
                if (n > 1)
                    item = std::make_unique<CKvDbPlatformItem>();
            }
            if ((i + 1) % step == 0)
                StepIt();
        }
        if (n > 1) {
            item->SetItemID(rowKey);
            item->PostAllText(true);
            FileItem(post, uset, item.release());
            if (CheckCancelButton())
                return QUERY_CANCELLED;
        }
        FinishProgress(n, extra);
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    return QUERY_DONE;
}
