// CKvDbWellSet: the logs, tops and velocity survey of a well, each from the
// first dataset of the post's list that has rows for it.
#include "KvDbWellSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDirectionalItem.h"
#include "KvDbWLogItem.h"
#include "KvDbWTopsItem.h"
#include "KvDbWVelocityItem.h"
#include "KvDbWellItem.h"
#include "KvException.h"
#include "ora_ident.h"

#include <cstdlib>
#include <functional>
#include <memory>

namespace
{

// One detail sub-query: the post's dataset list, the SQL of a dataset and the
// reading of its rows into the sub-item.
struct Detail {
    const char* list; // sub-layer word under the post: "MUL_WELLLOG" ...
    E_DATASET_INDEX family;
    const char* firstTable; // a table of the dataset the statement names, for the name check
    int kind;               // the well's key of the sub-item
    const char* what;       // for the notice: "Logs" ...
};

} // namespace

// Runs the statements of the post's datasets in order until one has rows;
// `read` fills the item from the rows and answers the count.  The item is
// filed in the well when a dataset had rows and deleted otherwise.
static int RunDetail(CKvDbWellSubItem* item, CKvDbWellItem* well, CKvSettings* settings, CKvDbAbsDataMgr* db,
                     const std::string& post, const Detail& d,
                     const std::function<std::string(const std::string&)>& sql, const std::function<int(int)>& read,
                     const std::function<void(const std::string&, const std::string&)>& error)
{
    std::unique_ptr<CKvDbWellSubItem> owned(item);
    const std::string list = post + "\\" + d.list;
    const int datasets = item->GetDatasetCount(settings, list);
    int count = 0;
    for (int n = 0; n < datasets; ++n) {
        const std::string ds = item->GetNthDataset(settings, list, d.family, n);
        if (!kvora::IsPlainIdentifier(ds + d.firstTable, true)) {
            error("The " + std::string(d.what) + " dataset \"" + ds + "\" is not a name a query can use.",
                  std::string());
            continue;
        }
        try {
            db->FreeData();
            const int rows = db->Select(sql(ds));
            count += read(rows);
            db->FreeData();
            if (rows > 0) {
                item->SetIndex(n);
                well->AddSubItem(owned.release(), d.kind);
                break;
            }
        } catch (const CKvException& e) {
            error(e.GetErrorMessage(true, true), e.GetErrorMessage(false, false));
        }
    }
    return count;
}

void CKvDbWellSet::QueryAndAddLogs(int post, CKvDbWellItem* well, CKvSettings* settings, CKvDbAbsDataMgr* db,
                                   int& count)
{
    auto* item = new CKvDbWLogItem(well->GetSurfPointLL(), well->GetBottPointLL());
    item->SetAPINum(well->GetWellID());
    item->SetIndex(-1);
    item->SetItemID(well->GetWellID());
    item->SetWellType(well->GetWellType());
    const std::string id = kvora::QuoteLiteral(well->GetWellID());
    count = RunDetail(
        item, well, settings, db, "Post#" + std::to_string(post),
        {"MUL_WELLLOG", DSI_WLOG_CNTL, "_wlog_cntl", L_WELL_LOGS, "Logs"},
        [&](const std::string& ds) {
            return "select cn.refnum, curve_name, curve_number, curve_depth_st from " + ds + "_wlog_cntl cn, " + ds +
                   "_wlog_curve cu" + " where well_id = " + id + " and cn.refnum = cu.refnum order by cn.refnum";
        },
        [&](int rows) {
            for (int r = 0; r < rows; ++r) {
                item->AddCurName(db->GetItem(r, 1));
                item->AddCurNum(std::atof(db->GetItem(r, 2)));
                item->AddCurDepthST(std::atof(db->GetItem(r, 3)));
            }
            return rows;
        },
        [&](const std::string& message, const std::string& plain) {
            SubQueryError(message, plain, m_bLogsNotice, "Logs");
        });
}

void CKvDbWellSet::QueryAndAddTops(int post, CKvDbWellItem* well, CKvSettings* settings, CKvDbAbsDataMgr* db,
                                   CKvDbDirectionalItem* directional, int& count)
{
    auto* item = new CKvDbWTopsItem(well->GetSurfPointLL(), well->GetBottPointLL());
    item->SetIndex(-1);
    item->SetItemID(well->GetWellID());
    item->SetDirItem(directional);
    item->SetWellType(well->GetWellType());
    const std::string id = kvora::QuoteLiteral(well->GetWellID());
    count = RunDetail(
        item, well, settings, db, "Post#" + std::to_string(post),
        {"MUL_WELLTOP", DSI_WTOP_CNTL, "_wtop_cntl", L_WELL_TOPS, "Tops"},
        [&](const std::string& ds) {
            return "select name, type, ecozone, top_mdepth, top_tvd, top_time, base_mdepth, base_tvd, base_time from " +
                   ds + "_wtop_cntl c, " + ds + "_wtop_data d where well_id = " + id +
                   " and c.refnum = d.refnum order by top_mdepth";
        },
        [&](int rows) {
            for (int r = 0; r < rows; ++r) {
                item->AddName(db->GetItem(r, 0));
                item->AddType(db->GetItem(r, 1));
                item->AddEcozone(db->GetItem(r, 2));
                item->AddTopMD(std::atof(db->GetItem(r, 3)));
                item->AddTopTVD(std::atof(db->GetItem(r, 4)));
                item->AddTopTime(std::atof(db->GetItem(r, 5)));
                item->AddBaseMD(std::atof(db->GetItem(r, 6)));
                item->AddBaseTVD(std::atof(db->GetItem(r, 7)));
                item->AddBaseTime(std::atof(db->GetItem(r, 8)));
                item->SetDE(well->GetDE());
            }
            return rows > 0 ? 1 : 0;
        },
        [&](const std::string& message, const std::string& plain) {
            SubQueryError(message, plain, m_bTopsNotice, "Tops");
        });
}

void CKvDbWellSet::QueryAndAddVelocity(int post, CKvDbWellItem* well, CKvSettings* settings, CKvDbAbsDataMgr* db,
                                       int& count)
{
    auto* item = new CKvDbWVelocityItem(well->GetSurfPointLL(), well->GetBottPointLL());
    item->SetIndex(-1);
    item->SetItemID(well->GetWellID());
    item->SetWellType(well->GetWellType());
    const std::string id = kvora::QuoteLiteral(well->GetWellID());
    count = RunDetail(
        item, well, settings, db, "Post#" + std::to_string(post),
        {"MUL_WELLVEL", DSI_WVEL_CNTL, "_wvel_cntl", L_WELL_VELOCITIES, "Velocity"},
        [&](const std::string& ds) {
            return "select points.depth,time,hdr.datum,two_way FROM " + ds + "_wvel_data points, " + ds +
                   "_wvel_cntl hdr " + " WHERE points.refnum=hdr.refnum " + " AND well_id = " + id +
                   " order by points.ptnum ";
        },
        [&](int rows) {
            for (int r = 0; r < rows; ++r) {
                item->AddDepth(std::atof(db->GetItem(r, 0)));
                item->AddTime(std::atof(db->GetItem(r, 1)));
                item->SetDatum(std::atoi(db->GetItem(r, 2)));
                item->SetTwoway(std::atoi(db->GetItem(r, 3)));
            }
            return rows > 0 ? 1 : 0;
        },
        [&](const std::string& message, const std::string& plain) {
            SubQueryError(message, plain, m_bVelocityNotice, "Velocity");
        });
}
