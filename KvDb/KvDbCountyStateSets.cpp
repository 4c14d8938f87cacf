// CKvDbCountylineSet and CKvDbStatelineSet: county and state lines.
#include "KvDbCountyStateSets.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbCountyStateItems.h"
#include "KvDbDatasetSet.h"
#include "KvDispPoint.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvQueryBuilder.h"
#include "KvSettings.h"
#include "ora_ident.h"

#include <cstdlib>
#include <memory>

unsigned CKvDbBoundarySet::QueryBoundaries(const std::string& key, int post, int uset, bool county)
{
    const std::string reportId = county ? "CL" : "ST";
    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(county ? DSI_SCI_COUNTY : DSI_SCI_STATE, dataset);
    std::string features, vertices;
    if (!TableName(owner, dataset, "_SCI", features) || !TableName(owner, dataset, "_SCV", vertices))
        return QUERY_DONE;
    const std::string subclass = county ? " AND (subclass = '30') " : " AND (subclass = '10') ";
    std::ostringstream window;
    SetStreamPrecision(window);
    if (county)
        window << " AND nvl(maxlon,0) >= " << GetLonMin() << " AND nvl(maxlat,0) >= " << GetLatMin()
               << " AND nvl(minlon,0) <= " << GetLonMax() << " AND nvl(minlat,0) <= " << GetLatMax();
    else
        window << " AND refnum IN (SELECT distinct refnum FROM " << vertices << " WHERE (lat BETWEEN " << GetLatMin()
               << " AND " << GetLatMax() << ") AND (lon BETWEEN " << GetLonMin() << " AND " << GetLonMax() << "))";
    window << subclass << " ORDER BY cultname||db_lat ";
    CKvQueryBuilder builder(m_pSettings, key, GetComputerID(), reportId, features, "unique cultname||db_lat", owner,
                            window.str());
    // A user set without the window still reads only its own kind of line.
    bool windowed = true;
    if (m_pSettings && m_pSettings->GetBoolean(key + "\\QUERY_FILTER", windowed) && !windowed)
        builder.AppendWhereClause(subclass);
    TempRows tempRows(*this, owner, reportId);
    try {
        SetStatus("Querying...", KVLOG_DEBUG);
        const bool plain = builder.ExecuteQuery(true);
        tempRows.Arm(!plain);
        const std::string select = std::string("SELECT UNIQUE cultname, cultname||db_lat, db_lat, db_lon, db_angle, ") +
                                   (county ? "db_tht, areacode" : "db_tht") + " FROM ";
        m_pDb->Select(plain ? select + builder.GetStrTable() + " where rownum != 0 " + builder.GetStrWhere()
                            : select + features + " WHERE cultname||db_lat IN" + TempIdQuery(owner, reportId) +
                                  " ORDER BY cultname");
        int step = 1;
        bool extra = false;
        const int n = StartRows(step, extra);
        for (int i = 0; i < n; ++i) {
            const auto cell = [&](int col) { return std::string(m_pDb->GetItem(i, col)); };
            std::unique_ptr<CKvDbBoundaryNameItem> item;
            if (county) {
                auto countyItem = std::make_unique<CKvDbCountylineItem>();
                countyItem->SetAreacode(cell(6));
                item = std::move(countyItem);
            } else {
                item = std::make_unique<CKvDbStatelineItem>();
            }
            item->SetItemID(cell(1));
            item->SetCultName(cell(0));
            item->SetTextDbPos(CKvDispPoint(std::atof(cell(2).c_str()), std::atof(cell(3).c_str()), 0.0, true));
            item->SetTextDbAngle(std::atof(cell(4).c_str()));
            item->SetTextDbHeight(std::atof(cell(5).c_str()));
            m_pDbPoints->Select("SELECT scv.refnum, lat, lon, ptype FROM " + vertices + " scv," + features +
                                " sci WHERE sci.refnum = scv.refnum  AND cultname||db_lat = " +
                                kvora::QuoteLiteral(cell(1)) + " ORDER BY scv.refnum, ptnum ");
            AddVertices(*item, *m_pDbPoints, 1, PenRule::UI);
            m_pDbPoints->FreeData();
            FileItem(post, uset, item.release());
            if (county)
                continue;
            if (CheckCancelButton())
                return QUERY_CANCELLED;
            if ((i + 1) % step == 0)
                StepIt();
        }
        if (county) {
            auto* last = new CKvDbCountylineItem;
            last->SetItemID("LAST_COUNTY");
            last->SetCultName("LAST_COUNTY");
            FileItem(post, uset, last);
            if (CheckCancelButton())
                return QUERY_CANCELLED;
            if ((n + 1) % step == 0)
                StepIt();
        }
        FinishProgress(n, extra);
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    return QUERY_DONE;
}

unsigned CKvDbCountylineSet::V_QueryUSet(std::string key, int post, int uset)
{
    return QueryBoundaries(key, post, uset, true);
}

unsigned CKvDbStatelineSet::V_QueryUSet(std::string key, int post, int uset)
{
    return QueryBoundaries(key, post, uset, false);
}
