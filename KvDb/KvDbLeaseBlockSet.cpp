// CKvDbLeaseBlockSet: the lease blocks of a user set with their outlines.
#include "KvDbLeaseBlockSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbBuff.h"
#include "KvDbConnection_p.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDbLeaseBlockItem.h"
#include "KvException.h"
#include "KvLeaseBlockQueryBuilder.h"
#include "KvLog.h"
#include "KvSettings.h"
#include "ora_ident.h"

#include <cstdlib>
#include <memory>

namespace
{

const char* const kReportId = "LB";
constexpr double kSmallMap = 0.05; // degrees across: widen the window
constexpr double kWiden = 0.25;

} // namespace

unsigned CKvDbLeaseBlockSet::V_QueryUSet(std::string key, int post, int uset)
{
    double latMax = GetLatMax(), lonMax = GetLonMax(), latMin = GetLatMin(), lonMin = GetLonMin();
    if (latMax - latMin < kSmallMap) {
        latMax += kWiden;
        latMin -= kWiden;
    }
    if (lonMax - lonMin < kSmallMap) {
        lonMax += kWiden;
        lonMin -= kWiden;
    }
    const std::string machine = GetComputerID();
    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_LBI, dataset);
    std::string blocks, vertices;
    if (!TableName(owner, dataset, "_LBI", blocks) || !TableName(owner, dataset, "_LBV", vertices))
        return QUERY_DONE;
    std::ostringstream window;
    SetStreamPrecision(window);
    window << " AND refnum IN (SELECT distinct refnum from " << vertices << " WHERE lat BETWEEN " << latMin << " AND "
           << latMax << " AND lon BETWEEN " << lonMin << " AND " << lonMax << ")";
    CKvLeaseBlockQueryBuilder builder(m_pSettings, key, machine, kReportId, blocks, "refnum", owner, window.str());

    bool plain = true;
    try {
        m_bDataBuff = false;
        if (m_pGlobalSettings) {
            m_bDataBuff = true;
            m_pGlobalSettings->GetBoolean(CKvDbInfo::GetUsername() + "\\DATABUFF_ON", m_bDataBuff);
        }
        std::unique_ptr<CKvDbBuff> cache;
        if (m_bDataBuff) {
            cache = std::make_unique<CKvDbBuff>();
            cache->SetDataset(dataset);
            CKvDbOwnConnection check;
            check->Select(" SELECT OBJECT_NAME, nvl(to_char(CREATED,'mm/dd/yyyy'),' ') FROM ALL_OBJECTS "
                          "WHERE OBJECT_NAME = " +
                          kvora::QuoteLiteral(dataset + "_LBV") + " ");
            if (check->NumberOfRows() > 0)
                cache->SetTableDate(check->GetItem(0, 1));
        }
        SetStatus("Querying...", KVLOG_DEBUG);
        plain = builder.ExecuteQuery(true);
        const std::string select = "SELECT unique areacode, lbnum, nvl(lbext,' '), refnum FROM ";
        m_pDb->Select(select + QuerySource(builder, plain, blocks, "refnum", owner, kReportId) + " ORDER BY refnum");
        int step = 1;
        bool extra = false;
        const int n = StartRows(step, extra);
        int steps = 0;
        for (int i = 0; i < n; ++i) {
            const char* area = m_pDb->GetItem(i, 0);
            const char* number = m_pDb->GetItem(i, 1);
            const char* ext = m_pDb->GetItem(i, 2);
            std::string id = area;
            id.append(1, '#').append(number).append(1, '#').append(ext);
            auto item = std::make_unique<CKvDbLeaseBlockItem>();
            item->SetItemID(id);
            item->SetAreaCode(area);
            item->SetBlock(std::atoi(number));
            item->SetExtension(ext);
            CKvDbLeaseBlockItem::NumOfBlock();
            if (cache && cache->DataExist(item.get(), id)) {
                FileItem(post, uset, item.release());
                continue;
            }
            const int points = ReadOutline(*item, vertices + " lbv", m_pDb->GetItem(i, 3));
            if (points == 0)
                continue; // a block without outline is left out
            CKvDbLeaseBlockItem copy(*item);
            FileItem(post, uset, item.release());
            if (cache)
                cache->SaveBoundsData(&copy, id);
            CountStep(i, step, steps);
        }
        PadSteps(extra, 10, steps);
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    EndQuery(plain, owner, kReportId);
    return QUERY_DONE;
}
