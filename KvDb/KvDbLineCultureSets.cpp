// The offshore culture-line data sets.
#include "KvDbLineCultureSets.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbOffshoreLineItems.h"
#include "KvDbPlanAreaItem.h"
#include "KvException.h"
#include "KvLog.h"

#include <cstdlib>
#include <memory>
#include <type_traits>

namespace
{

// The members that post point numbers take one per vertex.
template <class Item>
constexpr bool kPointNumbers = std::is_same_v<Item, CKvDb3MileItem> || std::is_same_v<Item, CKvDbShoreLineItem> ||
                               std::is_same_v<Item, CKvDbFairWayItem>;

// A vertex row: refnum, lat, lon, ptype and (with point numbers) ptnum.
template <class Item>
void AddVertex(Item& item, CKvDbAbsDataMgr& db, int row, bool down)
{
    if constexpr (kPointNumbers<Item>)
        item.AddPtNums(std::atoi(db.GetItem(row, 4)));
    item.AddPoint(std::atof(db.GetItem(row, 1)), std::atof(db.GetItem(row, 2)), down);
}

} // namespace

std::string CKvDbLineCultureSet::WindowOf(bool fixed)
{
    std::ostringstream window;
    if (fixed)
        SetStreamPrecision(window);
    window << " WHERE nvl(maxlon,0) >= " << GetLonMin() << " AND nvl(minlon,0) <= " << GetLonMax()
           << " AND nvl(maxlat,0) >= " << GetLatMin() << " AND nvl(minlat,0) <= " << GetLatMax();
    return window.str();
}

template <class Item>
unsigned CKvDbLineCultureSet::QueryLines(const std::string& key, int post, int uset, const Tables& tables)
{
    const std::string dataset = GetUSetString(key, "DATASET");
    const std::string owner = CKvDbDatasetSet::GetDSOwner(tables.family, dataset);
    std::string index, vertices;
    if (!TableName(owner, dataset, tables.index, index) || !TableName(owner, dataset, tables.vertex, vertices))
        return QUERY_DONE;
    const std::string columns =
        kPointNumbers<Item> ? "SELECT refnum,lat,lon, ptype, ptnum" : "SELECT refnum,lat,lon, ptype";
    try {
        SetStatus("Querying...", KVLOG_DEBUG);
        m_pDb->Select(columns + " FROM " + vertices + " WHERE refnum IN (SELECT refnum FROM " + index +
                      WindowOf(tables.fixed) + ") ORDER BY refnum,ptnum ");
        int step = 1;
        bool extra = false;
        // n, and the log's "Retrieving n Record(s)", count vertex rows, not lines
        const int n = StartRows(step, extra);
        std::unique_ptr<Item> item;
        for (int i = 0; i < n; ++i) {
            const std::string refnum = m_pDb->GetItem(i, 0);
            if (!item) {
                item = std::make_unique<Item>();
                item->SetRefNum(refnum);
                item->SetItemID(refnum);
            }
            AddVertex(*item, *m_pDb, i, PenDown(m_pDb->GetItem(i, 3), PenRule::U));
            if (i + 1 == n || refnum != m_pDb->GetItem(i + 1, 0)) {
                FileItem(post, uset, item.release());
                if (CheckCancelButton())
                    return QUERY_CANCELLED;
            }
            if ((i + 1) % step == 0)
                StepIt();
        }
        FinishProgress(n, extra);
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    return QUERY_DONE;
}

template <class Item>
unsigned CKvDbLineCultureSet::QueryLinesEach(const std::string& key, int post, int uset, const Tables& tables)
{
    const std::string dataset = GetUSetString(key, "DATASET");
    const std::string owner = CKvDbDatasetSet::GetDSOwner(tables.family, dataset);
    std::string index, vertices;
    if (!TableName(owner, dataset, tables.index, index) || !TableName(owner, dataset, tables.vertex, vertices))
        return QUERY_DONE;
    try {
        SetStatus("Querying...", KVLOG_DEBUG);
        m_pDb->Select(" SELECT refnum FROM " + index + WindowOf(tables.fixed) + " ORDER BY refnum");
        int step = 1;
        bool extra = false;
        const int n = StartRows(step, extra);
        for (int i = 0; i < n; ++i) {
            const std::string refnum = m_pDb->GetItem(i, 0);
            m_pDbPoints->Select("SELECT refnum, lat, lon, ptype, ptnum FROM " + vertices +
                                " where REFNUM = " + SqlNumber(refnum) + " ORDER BY refnum, ptnum ");
            const int rows = m_pDbPoints->NumberOfRows();
            if (rows == 0)
                continue; // a line without vertices makes no item
            auto* item = new Item;
            item->SetRefNum(refnum);
            item->SetItemID(refnum);
            for (int r = 0; r < rows; ++r)
                AddVertex(*item, *m_pDbPoints, r, PenDown(m_pDbPoints->GetItem(r, 3), PenRule::U));
            m_pDbPoints->FreeData();
            FileItem(post, uset, item);
            if ((i + 1) % step == 0)
                StepIt();
        }
        FinishProgress(n, extra);
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    m_pDbPoints->FreeData();
    return QUERY_DONE;
}

unsigned CKvDb3MileSet::V_QueryUSet(std::string key, int post, int uset)
{
    return QueryLines<CKvDb3MileItem>(key, post, uset, {DSI_MII, "_MIi", "_MIv", false});
}

unsigned CKvDb8MileSet::V_QueryUSet(std::string key, int post, int uset)
{
    return QueryLines<CKvDb8MileItem>(key, post, uset, {DSI_8GI, "_8GI", "_8GV", false});
}

unsigned CKvDbShoreLineSet::V_QueryUSet(std::string key, int post, int uset)
{
    return QueryLinesEach<CKvDbShoreLineItem>(key, post, uset, {DSI_SHI, "_SHi", "_SHv", true});
}

unsigned CKvDbFairWaySet::V_QueryUSet(std::string key, int post, int uset)
{
    return QueryLines<CKvDbFairWayItem>(key, post, uset, {DSI_FWI, "_FWi", "_FWv", true});
}

unsigned CKvDbLTILineSet::V_QueryUSet(std::string key, int post, int uset)
{
    return QueryLines<CKvDbLTILineItem>(key, post, uset, {DSI_LTI, "_LTI", "_LTV", false});
}

unsigned CKvDbPlanAreaSet::V_QueryUSet(std::string key, int post, int uset)
{
    return QueryLines<CKvDbPlanAreaItem>(key, post, uset, {DSI_PAI, "_PAI", "_PAV", false});
}
