// CKvDb2DSet and CKvDb3DSet: 2-D seismic lines and 3-D surveys.
#include "KvDbSeismicSets.h"

#include "Kv2DQueryBuilder.h"
#include "Kv3DQueryBuilder.h"
#include "KvDb2DItem.h"
#include "KvDb3DItem.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvException.h"
#include "KvLog.h"
#include "ora_ident.h"

#include <cstdlib>
#include <memory>

namespace
{

const char* const k2DReportId = "2D";
const char* const k3DReportId = "3D";
constexpr double kSecondsPerDegree = 3600.0;

int Int(const char* text)
{
    return std::atoi(text);
}

} // namespace

unsigned CKvDb2DSet::V_QueryUSet(std::string key, int post, int uset)
{
    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_2D, dataset);
    std::string lines, points;
    if (!TableName(owner, dataset, "_HDR", lines) || !TableName(owner, dataset, "_PTS", points))
        return QUERY_DONE;
    std::ostringstream window;
    SetStreamPrecision(window);
    window << " AND refnum in  (SELECT refnum FROM " << points << " WHERE (lat between " << GetLatMin() << " and "
           << GetLatMax() << ") AND (lon between " << GetLonMin() << " and " << GetLonMax()
           << ") AND (ACTFLAG = 'A')) AND (ACTFLAG = 'A')  ORDER BY refnum";
    CKv2DQueryBuilder builder(m_pSettings, key, GetComputerID(), k2DReportId, lines, "distinct REFNUM", owner,
                              window.str());
    bool plain = true;
    try {
        SetStatus("Querying...", KVLOG_DEBUG);
        plain = builder.ExecuteQuery(true);
        const std::string tail = " POS_INC, NEG_INC, POS_FF, NEG_FF, FIRST_SP, LAST_SP,  CONTRACTOR, YEAR_SHOT, "
                                 "VERSION, SOURCE  from ";
        m_pDb->Select(plain ? " select  distinct REFNUM, LINE_NUMBER, PREFIX," + tail + builder.GetStrTable() +
                                  " where rownum != 0  AND (ACTFLAG = 'A') " + builder.GetStrWhere()
                            : " select  distinct REFNUM, LINE_NUMBER, PREFIX, " + tail + lines +
                                  " where REFNUM in (select refnum from " + owner +
                                  ".tam2000_rpt_refnums tmp where (report_id = " + kvora::QuoteLiteral(k2DReportId) +
                                  ")  and (machine_id = " + kvora::QuoteLiteral(GetComputerID()) +
                                  ")) AND (ACTFLAG = 'A')  order by REFNUM");
        FileRows(post, uset, false, [&](int i) -> CKvDataItem* {
            const auto cell = [&](int col) { return m_pDb->GetItem(i, col); };
            m_pDbPoints->Select("select  distinct REFNUM, POINT_NUM, LAT, LON, RESHOT, WATER_DEPTH from " + points +
                                " where REFNUM = " + kvora::QuoteLiteral(cell(0)) +
                                " AND (ACTFLAG = 'A')  order by  POINT_NUM");
            const int rows = m_pDbPoints->NumberOfRows();
            if (rows == 0)
                return nullptr; // a line without active shot points is left out
            auto* item = new CKvDb2DItem;
            item->SetRefNum(cell(0));
            item->SetLineNum(cell(1));
            item->SetLnPrefix(cell(2));
            item->SetItemID(cell(0));
            item->SetDbPosIncr(Int(cell(3)));
            item->SetDbPosFF(Int(cell(5)));
            item->SetDbNegIncr(Int(cell(4)));
            item->SetDbNegFF(Int(cell(6)));
            item->SetFirstShotPoint(Int(cell(7)));
            item->SetLastShotPoint(Int(cell(8)));
            item->SetContractor(cell(9));
            item->SetYearShot(cell(10));
            item->SetVersion(Int(cell(11)));
            item->SetDataSource(cell(12));
            for (int r = 0; r < rows; ++r) {
                item->SetPointNum(Int(m_pDbPoints->GetItem(r, 1)));
                item->SetReshot(m_pDbPoints->GetItem(r, 4));
                item->AddPoint(std::atof(m_pDbPoints->GetItem(r, 2)), std::atof(m_pDbPoints->GetItem(r, 3)), true);
                item->AddWaterDepth(Int(m_pDbPoints->GetItem(r, 5)));
            }
            m_pDbPoints->FreeData();
            return item;
        });
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    EndQuery(plain, owner, k2DReportId);
    return QUERY_DONE;
}

unsigned CKvDb3DSet::V_QueryUSet(std::string key, int post, int uset)
{
    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_3D_HDR, dataset);
    std::string surveys, outlines;
    if (!TableName(owner, dataset, "_3D_HDR", surveys) || !TableName(owner, dataset, "_3D_BND", outlines))
        return QUERY_DONE;
    std::ostringstream window;
    SetStreamPrecision(window);
    window << " AND nvl(max_long,0) >= " << GetLonMin() * kSecondsPerDegree
           << " AND nvl(min_long,0) <= " << GetLonMax() * kSecondsPerDegree
           << " AND nvl(max_lat,0) >= " << GetLatMin() * kSecondsPerDegree
           << " AND nvl(min_lat,0) <= " << GetLatMax() * kSecondsPerDegree;
    CKv3DQueryBuilder builder(m_pSettings, key, GetComputerID(), k3DReportId, surveys + " hdr", " unique(surv_name) ",
                              owner, window.str());
    bool plain = true;
    try {
        SetStatus("Querying...", KVLOG_DEBUG);
        plain = builder.ExecuteQuery(true);
        const std::string middle = " LAT_ORIG, LONG_ORIG, START_IN_LINE, END_IN_LINE, IN_LINE_AT_ORIG, IN_LINE_DIST,"
                                   " START_X_LINE, END_X_LINE, X_LINE_AT_ORIG, X_LINE_DIST,  IN_LINE_DIR, ZONE_SHOT,"
                                   " IN_LINE_PREFIX, IN_LINE_SUFFIX, X_LINE_PREFIX, X_LINE_SUFFIX,"
                                   " CONT, SORT_FLAG1, SORT_FLAG2, SORT_FLAG3, ";
        const std::string dates = ", SHOT_BY, nvl(to_char(SHOT_DATE,'mm/dd/yyyy'),' '), PROC_BY, "
                                  "nvl(to_char(PROC_DATE,'mm/dd/yyyy'),' '), STATUS, OWNERSHIP, "
                                  "nvl(to_char(REV_DATE,'mm/dd/yyyy'),' '), nvl(to_char(ENTRY_DATE,'mm/dd/yyyy'),' ')";
        // In the id-set form the header's own REFNUM, as in the plain form
        // (TMP.REFNUM is the survey name).
        m_pDb->Select(plain ? "SELECT SURV_NAME," + middle + "REFNUM" + dates + " FROM " + builder.GetStrTable() +
                                  " where rownum != 0 " + builder.GetStrWhere() + " ORDER BY REFNUM"
                            : "SELECT TMP.REFNUM," + middle + "HDR.REFNUM" + dates + " FROM " + owner +
                                  ".tam2000_rpt_refnums TMP," + surveys +
                                  " HDR WHERE (report_id = " + kvora::QuoteLiteral(k3DReportId) +
                                  ")  AND (machine_id = " + kvora::QuoteLiteral(GetComputerID()) +
                                  ") AND (TMP.REFNUM = HDR.SURV_NAME) ORDER BY TMP.REFNUM");
        const int n = m_pDb->NumberOfRows();
        int step = 1;
        bool extra = false;
        ProgressPlan(n, step, extra);
        SetStatus(("Retrieving " + std::to_string(n) + " Record(s)\n").c_str(), KVLOG_SYSTEM);
        for (int i = 0; i < n; ++i) {
            const auto cell = [&](int col) { return m_pDb->GetItem(i, col); };
            const auto number = [&](int col) { return std::atof(m_pDb->GetItem(i, col)); };
            auto item = std::make_unique<CKvDb3DItem>();
            item->SetSurveyName(cell(0));
            item->SetLatOrig(number(1));
            item->SetLonOrig(number(2));
            item->SetStartInline(Int(cell(3)));
            item->SetEndInline(Int(cell(4)));
            item->SetInlineOrig(Int(cell(5)));
            item->SetInlineDist(number(6));
            item->SetStartXline(Int(cell(7)));
            item->SetEndXline(Int(cell(8)));
            item->SetXlineOrig(Int(cell(9)));
            item->SetXlineDist(number(10));
            item->SetInLineZoneDir(number(11));
            item->SetZoneShot(static_cast<int>(number(12)));
            item->SetInlinePrefix(cell(13));
            item->SetInlineSuffix(cell(14));
            item->SetXlinePrefix(cell(15));
            item->SetXlineSuffix(cell(16));
            item->SetContractor(cell(17));
            item->SetSortFlag1(cell(18));
            item->SetSortFlag2(cell(19));
            item->SetSortFlag3(cell(20));
            item->SetRefnum(cell(21));
            item->SetShotby(cell(22));
            item->SetShotbyDate(cell(23));
            item->SetProcby(cell(24));
            item->SetProcDate(cell(25));
            item->SetStatus(cell(26));
            item->SetOwnership(cell(27));
            item->SetRevDate(cell(28));
            item->SetEntryDate(cell(29));
            item->SetItemID(cell(0));
            m_pDbPoints->Select("SELECT SURV_NAME, NVL(IN_LINE, -1), NVL(X_LINE, -1), LAT, LON FROM " + surveys +
                                " HDR, " + outlines + " BND WHERE ROWNUM != 0 AND SURV_NAME = " +
                                kvora::QuoteLiteral(cell(0)) + " AND HDR.REFNUM = BND.REFNUM ORDER BY PT_NUM");
            const int rows = m_pDbPoints->NumberOfRows();
            for (int r = 0; r < rows; ++r) {
                item->AddDbLineNum(Int(m_pDbPoints->GetItem(r, 1)), Int(m_pDbPoints->GetItem(r, 2)));
                item->AddPoint(std::atof(m_pDbPoints->GetItem(r, 3)) / kSecondsPerDegree,
                               std::atof(m_pDbPoints->GetItem(r, 4)) / kSecondsPerDegree, true);
            }
            if (rows == 0)
                item->IsRegular3D(true);
            m_pDbPoints->FreeData();
            FileItem(post, uset, item.release());
        }
        FinishProgress(n, extra);
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    EndQuery(plain, owner, k3DReportId);
    return QUERY_DONE;
}
