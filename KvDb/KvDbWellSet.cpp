// CKvDbWellSet: the main well query, the per-well orchestration of the
// sub-queries, progress and the end-of-query reports.
#include "KvDbWellSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbConnection_p.h"
#include "KvDbDatasetSet.h"
#include "KvDbDirectionalItem.h"
#include "KvDbWellItem.h"
#include "KvDispPoint.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "KvWellQueryBuilder.h"
#include "ora_ident.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

double CKvDbWellSet::m_dMaxTVD = 0.0;

namespace
{

const char* const kReportId = "WE";
const char* const kMainDataset = "GULF_MEXICO";

// The post's switches of the sub-queries, from CHOSEN_LIST_ITEMS.
struct Chosen {
    bool logs = false, velocity = false, mudWeight = false, md = false, tvd = false, propMD = false, propTVD = false,
         reservoir = false, prospect = false, deepestMD = false;
};

Chosen ReadChosen(const std::vector<std::string>& items)
{
    Chosen c;
    for (const std::string& e : items) {
        c.logs = c.logs || e == "LETTER_'L'_FOR_LOG";
        c.velocity = c.velocity || e == "LETTER_'V'_FOR_VEL.";
        c.mudWeight = c.mudWeight || e == "LAST_MUD_WEIGHT";
        c.md = c.md || e == "MEASURED_DEPTH";
        c.tvd = c.tvd || e == "TRUE_VERT_DEPTH";
        c.propMD = c.propMD || e == "WELLS_PROPOSED_MD";
        c.propTVD = c.propTVD || e == "WELLS_PROPOSED_TVD";
        c.reservoir = c.reservoir || e == "WELLS_RESERVOIR_NAME";
        c.prospect = c.prospect || e == "WELLS_PROSPECT_NAME";
        c.deepestMD = c.deepestMD || e == "WELL_DEEPEST_MD";
    }
    return c;
}

bool ReadBool(CKvSettings* settings, const std::string& key, bool fallback)
{
    bool value = fallback;
    if (settings)
        settings->GetBoolean(key, value);
    return value;
}

// A switch of the proposed depths: its key is created with true when
// missing; true posts the value only for wells without the depth.
bool ReadOnlyIfMissing(CKvSettings* settings, const std::string& key)
{
    bool value = true;
    if (settings && !settings->GetBoolean(key, value)) {
        value = true;
        settings->SetBoolean(key, true);
    }
    return value;
}

} // namespace

CKvDbWellSet::CKvDbWellSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                           CKvSettings* settings)
    : CKvDb(store, progress, bounds, map, settings)
{
}

std::string CKvDbWellSet::CompletionDataset(const std::string& owner)
{
    // The completions of every wells dataset live in the main dataset's table.
    const std::string main = owner + "." + kMainDataset;
    if (kvora::IsPlainIdentifier(owner) && CKvDbDatasetSet::GetDSOwner(DSI_WELL_DIZI, kMainDataset) == owner)
        return main;
    if (S_FirstInBuild("completions " + owner))
        CKvLog::Output("The completion table " + main +
                           "_WELL_DIZI is missing: the wells are queried without completions and reservoir names.",
                       KVLOG_SYSTEM, true);
    return std::string();
}

unsigned CKvDbWellSet::V_QueryUSet(std::string key, int post, int uset)
{
    const std::string P = key.substr(0, key.find('\\'));
    const bool showDir = ReadBool(m_pSettings, P + "\\DIR_SHOW_DIR", false);
    const bool tops =
        ReadBool(m_pSettings, P + "\\TOP_DISPLAY", false) || ReadBool(m_pSettings, P + "\\TOP_INDICATION", false);
    std::vector<std::string> chosenItems;
    if (m_pSettings)
        m_pSettings->GetVecString(P + "\\CHOSEN_LIST_ITEMS", chosenItems);
    const Chosen chosen = ReadChosen(chosenItems);
    m_bLastDrillNotice = m_bMudWeightNotice = m_bDirNotice = m_bLogsNotice = m_bTopsNotice = m_bVelocityNotice =
        m_bReservoirNotice = false;

    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_WELL_HDR, dataset);
    const std::string machine = GetComputerID();
    std::string header, offshore, location;
    if (!TableName(owner, dataset, "_well_hdr", header) || !TableName(owner, dataset, "_well_offshore", offshore) ||
        !TableName(owner, dataset, "_well_loc", location))
        return QUERY_DONE;

    std::ostringstream window;
    SetStreamPrecision(window);
    const double lonMin = GetLonMin(), lonMax = GetLonMax(), latMin = GetLatMin(), latMax = GetLatMax();
    window << " AND ((nvl(surf_long,0) >= " << lonMin << " AND nvl(surf_long,0) <= " << lonMax
           << " AND nvl(surf_lat,0) >= " << latMin << " AND nvl(surf_lat,0) <= " << latMax
           << ") or (nvl(bott_long,0) >= " << lonMin << " AND nvl(bott_long,0) <= " << lonMax
           << " AND nvl(bott_lat,0) >= " << latMin << " AND nvl(bott_lat,0) <= " << latMax << " )) order by h.well_id";

    SetStatus("Querying...", KVLOG_DEBUG);
    TempRows tempRows(*this, owner, kReportId);
    try {
        std::string sql;
        if (ReadBool(m_pSettings, key + "\\SELECT_ALL", true)) {
            sql = std::string("SELECT l.refnum,surf_lat,surf_long,bott_lat,bott_long,h.well_id, h.mDepth, h.tvd, ") +
                  "drilling_elevation, h.well_type, lease_number, h.well_number, wellname, operator_code, " +
                  "o.surf_area, o.surf_block, o.surf_bext, o.bott_area, o.bott_block, o.bott_bext, " +
                  "to_char(h.spud_date, 'MM/DD/YYYY'), to_char(h.dizi_date, 'MM/DD/YYYY'), field_name, " +
                  "o.water_depth, elevation_datum, to_char(h.spud_date, 'YYYY/MM/DD') FROM " + header + " h, " +
                  offshore + " o, " + location + " l " + " WHERE h.refnum = l.refnum and h.refnum = o.refnum " +
                  window.str();
        } else {
            const std::string upper =
                std::string("SELECT l.refnum,surf_lat,surf_long,bott_lat,bott_long,H.well_id, H.mDepth, H.tvd, ") +
                "drilling_elevation, H.well_type, lease_number, H.well_number, H.wellname, H.operator_code, " +
                "O.surf_area, O.surf_block, O.surf_bext, O.bott_area, O.bott_block, O.bott_bext, " +
                "to_char(H.spud_date, 'MM/DD/YYYY'), to_char(H.dizi_date, 'MM/DD/YYYY'), field_name, " +
                "O.water_depth, elevation_datum, to_char(H.spud_date, 'YYYY/MM/DD') FROM ";
            std::string tables = header + " h, " + offshore + " o, " + location + " l";
            if (dataset != "SCOUT" && dataset != "SCOUTCHECK") {
                const std::string completions = CompletionDataset(owner);
                if (!completions.empty())
                    tables += "," + completions + "_well_dizi wc";
            }
            CKvWellQueryBuilder builder(m_pSettings, key, machine, kReportId, tables, "h.well_id", owner, window.str());
            const bool plain = builder.ExecuteQuery(true);
            tempRows.Arm(!plain);
            if (plain) {
                sql = upper + builder.GetStrTable() + " where rownum != 0 " + builder.GetStrWhere();
            } else {
                sql = upper + location + " l," + header + " h, " + owner + ".tam2000_rpt_refnums i, " + offshore +
                      " o " + " WHERE report_id = " + kvora::QuoteLiteral(kReportId) + " " +
                      " AND machine_id = " + kvora::QuoteLiteral(machine) +
                      " and h.well_id = i.refnum and h.refnum = l.refnum and h.refnum = o.refnum " +
                      " ORDER BY well_id";
            }
        }
        SetStatus("Retrieving ", KVLOG_SYSTEM);
        m_pDb->Select(sql);
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
        return QUERY_DONE;
    }
    StepIt();
    const int n = m_pDb->NumberOfRows();
    int step = 1;
    bool extra = false;
    ProgressPlan(n, step, extra);
    SetStatus((std::to_string(n) + " Records of Wells Retrieved").c_str(), KVLOG_SYSTEM);
    SetStatus("Getting Directionals, Logs, Tops...", KVLOG_SYSTEM);

    std::set<std::string> wellIds;
    std::map<std::string, int> dirCounts;
    int logsTotal = 0, topsTotal = 0, velocityTotal = 0;
    m_dMaxTVD = 0.0;
    try {
        CKvDbOwnConnection sub;
        CKvDbAbsDataMgr* db = sub.get();
        const bool threeD = m_pProjInfo && m_pProjInfo->GetIs3D();
        const bool drlForMD = ReadBool(m_pSettings, P + "\\MEASURED_DEPTH\\WELLS_POST_DRL_FOR_MD", false);
        const bool drlForTVD = ReadBool(m_pSettings, P + "\\TRUE_VERT_DEPTH\\WELLS_POST_DRL_FOR_TVD", false);
        for (int i = 0; i < n; ++i) {
            if (i != 0 && i % 100 == 0)
                SetStatus(("Getting Data... " + std::to_string(i) + " of " + std::to_string(n)).c_str(), KVLOG_DEBUG);
            const auto cell = [&](int col) { return std::string(m_pDb->GetItem(i, col)); };
            const auto number = [&](int col) { return std::atof(m_pDb->GetItem(i, col)); };
            CKvDbWellItem* well = threeD ? new CKvDb3DWellItem : new CKvDbWellItem;
            std::unique_ptr<CKvDbWellItem> owned(well);
            well->SetRefNum(cell(0));
            well->SetSurfPtLL(CKvDispPoint(number(1), number(2), 0.0, true));
            well->SetBottPtLL(CKvDispPoint(number(3), number(4), 0.0, true));
            well->SetWellID(cell(5));
            well->SetItemID(cell(5));
            well->SetMD(number(6));
            well->SetTVD(number(7));
            well->SetDE(number(8));
            well->SetWellType(cell(9));
            well->SetOCSNum(cell(10));
            well->SetWellNum(cell(11));
            well->SetWellName(cell(12));
            well->SetOpCode(cell(13));
            well->SetSurfAreacode(cell(14));
            well->SetSurfBlock(cell(15));
            well->SetSurfBext(cell(16));
            well->SetBottAreacode(cell(17));
            well->SetBottBlock(cell(18));
            well->SetBottBext(cell(19));
            well->SetSpudDate(cell(20));
            well->SetDiziDate(cell(21));
            well->SetFieldName(cell(22));
            well->SetWaterDepth(cell(23));
            well->SetElevationDatum(cell(24));
            well->SetSpudReformat(cell(25));
            m_dMaxTVD = std::max(m_dMaxTVD, number(7));
            wellIds.insert(cell(5));

            if (!IsDataItemFound(post, uset, well)) {
                int count = 0;
                std::string dirDataset;
                CKvDbDirectionalItem* directional = QueryAndAddDirItems(post, well, m_pSettings, db, count, dirDataset);
                dirCounts[dirDataset] += count;
                const bool ldd = (chosen.md && well->GetMD() == 0.0 && drlForMD) ||
                                 (chosen.tvd && well->GetTVD() == 0.0 && drlForTVD);
                bool propMD = false, propTVD = false;
                if (chosen.propMD)
                    propMD = !ReadOnlyIfMissing(m_pSettings, P + "\\WELLS_PROPOSED_MD\\WELLS_POST_PROPMD_IFNO_MD") ||
                             well->GetMD() == 0.0;
                if (chosen.propTVD)
                    propTVD = !ReadOnlyIfMissing(m_pSettings, P + "\\WELLS_PROPOSED_TVD\\WELLS_POST_PROPTVD_IFNO_MD") ||
                              well->GetTVD() == 0.0;
                if (tops) {
                    QueryAndAddTops(post, well, m_pSettings, db, directional, count);
                    topsTotal += count;
                }
                if (chosen.logs) {
                    QueryAndAddLogs(post, well, m_pSettings, db, count);
                    logsTotal += count;
                }
                if (chosen.velocity) {
                    QueryAndAddVelocity(post, well, m_pSettings, db, count);
                    velocityTotal += count;
                }
                if (chosen.mudWeight)
                    QueryAndAddDR(post, uset, well, m_pSettings, db, count);
                if (ldd)
                    TVD_MDQueryAndAddLDD(post, uset, well, m_pSettings, db, count);
                if (propMD)
                    QueryPropMD(post, uset, well, m_pSettings, db, count);
                if (propTVD)
                    QueryPropTVD(post, uset, well, m_pSettings, db, count);
                if (chosen.prospect)
                    QueryProspectName(post, uset, well, m_pSettings, db, count);
                if (chosen.reservoir)
                    QueryReservoir(post, uset, well, m_pSettings, db, count);
                if (chosen.deepestMD)
                    QueryDeepestMD(post, uset, well, m_pSettings, db, count);
                AddItem(post, uset, well); // written with its sub-items; the well stays ours
            }
            owned.reset();
            if (CheckCancelButton())
                return QUERY_CANCELLED;
            if ((i + 1) % step == 0) {
                StepIt();
                ++m_nSteps;
            }
        }
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
        return QUERY_DONE;
    }
    std::vector<std::string> fields;
    if (m_pSettings && m_pSettings->GetVecString(key + "\\USED_FIELDS", fields)) {
        for (const std::string& field : fields) {
            if (field != "WELL_ID" || !ReadBool(m_pSettings, key + "\\" + field + "\\SELECT", true))
                continue;
            std::vector<std::string> wanted;
            m_pSettings->GetVecString(key + "\\WELL_ID", wanted);
            for (const std::string& id : wanted) {
                if (!wellIds.count(id))
                    CKvLog::Output("Well " + id + " could not be found on the current map!", KVLOG_SYSTEM, false);
            }
        }
    }
    if (extra) {
        StepIt();
        ++m_nSteps;
    }
    for (; m_nSteps < 10; ++m_nSteps)
        StepIt();
    if (m_pSettings)
        m_pSettings->SetDouble(key + "\\USET_DEPTH", m_dMaxTVD);
    if (m_pMapBounds && m_dMaxTVD > m_pMapBounds->GetZMax())
        m_pMapBounds->SetZMax(m_dMaxTVD);

    if (showDir) {
        for (const auto& [name, count] : dirCounts) {
            if (count <= 0)
                continue;
            char text[256];
            std::snprintf(text, sizeof text, "%d Records of Directionals Retrieved for dataset %s", count,
                          name.c_str());
            SetStatus(text, KVLOG_SYSTEM);
        }
    }
    if (chosen.logs)
        SetStatus((std::to_string(logsTotal) + " Records of Logs Retrieved").c_str(), KVLOG_SYSTEM);
    if (tops)
        SetStatus((std::to_string(topsTotal) + " Records of Tops Retrieved").c_str(), KVLOG_SYSTEM);
    if (chosen.velocity)
        SetStatus((std::to_string(velocityTotal) + " Records of Velocity Retrieved").c_str(), KVLOG_SYSTEM);
    return QUERY_DONE;
}
