// The well-history reports.
#include "KvRepDbWeh.h"

#include "KvDbAbsDataMgr.h"
#include "KvLog.h"
#include "KvRepColumns.h"
#include "KvRepDbFactory.h"
#include "ora_ident.h"

KV_REPDB_KIND(CKvRepDbWehHdr);
KV_REPDB_KIND(CKvRepDbWehAbhloc);
KV_REPDB_KIND(CKvRepDbWehPbl);
KV_REPDB_KIND(CKvRepDbWehPsl);
KV_REPDB_KIND(CKvRepDbWehDrlg);
KV_REPDB_KIND(CKvRepDbWehCasing);
KV_REPDB_KIND(CKvRepDbWehCompletion);
KV_REPDB_KIND(CKvRepDbWehCaseInfo);
KV_REPDB_KIND(CKvRepDbWehDiziInfo);
KV_REPDB_KIND(CKvRepDbWehCmt);

namespace {

using kvrepwell::NameOf;

const std::initializer_list<const char*> kHistorySets = {"SCOUTCHECK", "SCOUT", "OOSA"};

// The detail item names one of the kind's datasets (exact, with case).
bool Accepts(const std::string& dataset, std::initializer_list<const char*> names)
{
    const std::string name = NameOf(dataset);
    for (const char* n : names) {
        if (name == n)
            return true;
    }
    return false;
}

// "select <list> from <item><first><item><second> where <join> AND <well> = '<id>'".
std::string Statement(const std::vector<KvRepColumn>& columns, const std::string& dataset, const char* first,
                      const char* second, const char* join, const char* wellColumn, const std::string& wellId)
{
    return "select " + kvrepwell::SelectItems(columns) + " from \n" + dataset + first + dataset + second +
           " where \n" + join + " AND " + wellColumn + " = " + kvora::QuoteLiteral(wellId);
}

// One well's rows from one detail item; true when there were any.
bool Fetch(CKvRepDb& kind, CKvDbAbsDataMgr& db, const std::string& sql, const std::vector<KvRepColumn>& columns,
           std::size_t size)
{
    db.Select(sql);
    return kvrepwell::AddRows(kind, db, columns, size) > 0;
}

// --- column tables (definition order; cell i fills column i + 1) -------------

#define F(member) KV_REP_FIELD(KvRepWehHdrRecord, member)
const std::vector<KvRepColumn> kHdr = {
    {"Well ID", 0, "WEH.WELL_ID", "' '", KV_COL_TEXT, F(wellId), 100, 1},
    {"Well Key", 1, "WELLKEY", "' '", KV_COL_TEXT, F(wellKey), 150, 0},
    {"TD Date", 2, "to_char(TD_DATE, 'MM/DD/YYYY')", "' '", KV_COL_DATE, F(tdDate), 150, 2},
    {"Susp Date", 3, "to_char(SUSP_DATE, 'MM/DD/YYYY')", "' '", KV_COL_DATE, F(suspDate), 150, 3},
    {"Prop TVD", 4, "PROP_TVD", "-1", KV_COL_INT, F(propTvd), 80, 4},
    {"Prop MD", 5, "PROP_MD", "-1", KV_COL_INT, F(propMd), 80, 5},
    {"Pres ATD", 6, "PRES_ATD", "-1", KV_COL_INT, F(presAtd), 80, 6},
    {"Plug Back Tot Depth", 7, "PLGBK_TD", "-1", KV_COL_INT, F(plgbkTd), 80, 7},
    {"Permit Number", 8, "PERMIT_NUM", "' '", KV_COL_TEXT, F(permitNum), 80, 8},
    {"Horizontal", 9, "HORIZONTAL", "' '", KV_COL_TEXT, F(horizontal), 50, 9},
    {"Field Description", 10, "FIELD_DESC", "' '", KV_COL_TEXT, F(fieldDesc), 100, 10},
    {"Deepest MD", 11, "DEEPEST_MD", "-1", KV_COL_INT, F(deepestMd), 80, 11},
    {"ATD OH", 12, "ATD_OH", "-1", KV_COL_INT, F(atdOh), 80, 12},
    {"ATD ST1", 13, "ATD_ST1", "-1", KV_COL_INT, F(atdSt[0]), 80, 13},
    {"ATD ST2", 14, "ATD_ST2", "-1", KV_COL_INT, F(atdSt[1]), 80, 14},
    {"ATD ST3", 15, "ATD_ST3", "-1", KV_COL_INT, F(atdSt[2]), 80, 15},
    {"ATD ST4", 16, "ATD_ST4", "-1", KV_COL_INT, F(atdSt[3]), 80, 16},
    {"ATD ST5", 17, "ATD_ST5", "-1", KV_COL_INT, F(atdSt[4]), 80, 17},
    {"ATD ST6", 18, "ATD_ST6", "-1", KV_COL_INT, F(atdSt[5]), 80, 18},
    {"Prospect Name", 19, "PROSPECT_NAME", "' '", KV_COL_TEXT, F(prospectName), 80, 19},
    {"Prospect Code", 20, "PROSPECT_CODE", "-1", KV_COL_INT, F(prospectCode), 80, 20},
};
#undef F

#define F(member) KV_REP_FIELD(KvRepWehAbhlocRecord, member)
const std::vector<KvRepColumn> kAbhloc = {
    {"Well ID", 0, "WELL_ID", "' '", KV_COL_TEXT, F(wellId), 80, 1},
    {"Record Seq", 1, "REC_SEQ", "-1", KV_COL_INT, F(recSeq), 50, 2},
    {"ABHL MD", 2, "ABHL_MD", "-1", KV_COL_INT, F(abhlMd), 80, 3},
    {"ABHL TVD", 3, "ABHL_TVD", "-1", KV_COL_INT, F(abhlTvd), 80, 4},
    {"Hole ID", 4, "HOLE_ID", "' '", KV_COL_TEXT, F(holeId), 50, 5},
    {"Location", 5, "NS_OFFSET||NS_DIR||' & '||EW_OFFSET||EW_DIR", "' '", KV_COL_TEXT, F(location), 150, 6},
    {"Remark", 6, "REMARK", "' '", KV_COL_TEXT, F(remark), 250, 7},
};
#undef F

#define F(member) KV_REP_FIELD(KvRepWehSpbhlocRecord, member)
const std::vector<KvRepColumn> kSpbhloc = {
    {"Well ID", 0, "WELL_ID", "' '", KV_COL_TEXT, F(wellId), 80, 1},
    {"Record Seq", 1, "REC_SEQ", "-1", KV_COL_INT, F(recSeq), 50, 2},
    {"Areacode", 2, "AREA_CODE", "' '", KV_COL_TEXT, F(areaCode), 50, 3},
    {"Location", 3,
     "NS_OFFSET||'F'||NS_DIR||'L & '||EW_OFFSET||'F'||EW_DIR||'L OF '||to_char(BLK_NUM)||BLK_EXT", "' '",
     KV_COL_TEXT, F(location), 200, 4},
    {"Remark", 4, "REMARK", "' '", KV_COL_TEXT, F(remark), 250, 5},
};
#undef F

#define F(member) KV_REP_FIELD(KvRepWehDrlgRecord, member)
const std::vector<KvRepColumn> kDrlg = {
    {"Well ID", 0, "WELL_ID", "' '", KV_COL_TEXT, F(wellId), 80, 1},
    {"Record Seq", 1, "REC_SEQ", "-1", KV_COL_INT, F(recSeq), 50, 2},
    {"Activity", 2, "ACTIVITY", "' '", KV_COL_TEXT, F(activity), 100, 3},
    {"Hole Ind", 3, "HOLE_IND", "' '", KV_COL_TEXT, F(holeInd), 50, 4},
    {"Mud Weight", 4, "MUD_WT/10", "-1", KV_COL_DOUBLE, F(mudWeight), 150, 5},
    {"Depth", 5, "PRESDEP", "-1", KV_COL_INT, F(depth), 150, 6},
    {"Scout Date", 6, "to_char(SCOUT_DATE, 'MM/DD/YYYY')", "' '", KV_COL_TEXT, F(scoutDate), 150, 7},
    {"Remark", 7, "REMARK", "' '", KV_COL_TEXT, F(remark), 250, 8},
};
#undef F

#define F(member) KV_REP_FIELD(KvRepWehCasCompRecord, member)
const std::vector<KvRepColumn> kCasComp = {
    {"Well ID", 0, "WELL_ID", "' '", KV_COL_TEXT, F(wellId), 80, 1},
    {"Record Seq", 1, "REC_SEQ", "-1", KV_COL_INT, F(recSeq), 50, 2},
    {"Remark", 2, "REMARK", "' '", KV_COL_TEXT, F(remark), 250, 3},
};
#undef F

#define F(member) KV_REP_FIELD(KvRepWehCaseInfoRecord, member)
const std::vector<KvRepColumn> kCaseInfo = {
    {"Well ID", 0, "WELL_ID", "' '", KV_COL_TEXT, F(wellId), 80, 1},
    {"Chasing Type", 1, "CASING_TYPE", "' '", KV_COL_TEXT, F(casingType), 100, 2},
    {"Size at Top", 2, "SIZE_AT_TOP", "-1", KV_COL_DOUBLE2, F(sizeAtTop), 50, 3},
    {"Size at Base", 3, "SIZE_AT_BASE", "-1", KV_COL_DOUBLE2, F(sizeAtBase), 50, 4},
    {"Depth at Top", 4, "DEPTH_AT_TOP", "-1", KV_COL_DOUBLE2, F(depthAtTop), 50, 5},
    {"Depth at Base", 5, "DEPTH_AT_BASE", "-1", KV_COL_DOUBLE2, F(depthAtBase), 50, 6},
    {"Penetration Depth", 6, "PENETRATION_DEPTH", "-1", KV_COL_DOUBLE2, F(penetrationDepth), 50, 7},
    {"Sack", 7, "SACKS", "-1", KV_COL_DOUBLE2, F(sacks), 50, 8},
    {"Comments", 8, "COMMENTS", "' '", KV_COL_TEXT, F(comments), 250, 9},
};
#undef F

#define F(member) KV_REP_FIELD(KvRepWehDiziInfoRecord, member)
const std::vector<KvRepColumn> kDiziInfo = {
    {"Well ID", 0, "WELL_ID", "' '", KV_COL_TEXT, F(wellId), 80, 1},
    {"Status", 1, "STATUS", "' '", KV_COL_TEXT, F(status), 100, 2},
    {"Completion Date", 2, "to_char(DIZI_DATE,'mm/dd/yyyy')", "' '", KV_COL_DATE, F(diziDate), 80, 3},
    {"Completion Name", 3, "DIZI_NAME", "' '", KV_COL_TEXT, F(diziName), 100, 4},
    {"Sand Name", 4, "SAND_NAME", "' '", KV_COL_TEXT, F(sandName), 100, 5},
    {"Top of Perf", 5, "TOP_OF_PERF", "-1", KV_COL_DOUBLE2, F(topOfPerf), 50, 0},
    {"Base of Perf", 6, "BASE_OF_PERF", "-1", KV_COL_DOUBLE2, F(baseOfPerf), 50, 0},
    {"Perf Flag", 7, "PERF_FLAG", "' '", KV_COL_TEXT, F(perfFlag), 50, 0},
    {"Initial Prod Gas", 8, "INITIAL_PROD_GAS", "-1", KV_COL_DOUBLE2, F(initialProdGas), 50, 0},
    {"Gas Flag", 9, "GAS_FLAG", "' '", KV_COL_TEXT, F(gasFlag), 50, 0},
    {"Init Prod Oil", 10, "INITIAL_PROD_OIL", "-1", KV_COL_DOUBLE2, F(initialProdOil), 50, 0},
    {"Init Prod Pipe Oil", 11, "INITIAL_PROD_PIPELINE_OIL", "-1", KV_COL_DOUBLE2, F(initialProdPipelineOil), 50, 0},
    {"Init Prod Cond", 12, "INITIAL_PROD_COND", "-1", KV_COL_DOUBLE2, F(initialProdCond), 50, 0},
    {"Init Prod Sediment", 13, "INITIAL_PROD_SEDIMENT", "-1", KV_COL_DOUBLE2, F(initialProdSediment), 50, 0},
    {"Init Prod Water", 14, "INITIAL_PROD_WATER", "-1", KV_COL_DOUBLE2, F(initialProdWater), 50, 0},
    {"Flowing Tubing Pressure", 15, "FLOWING_TUBING_PRESSURE", "-1", KV_COL_DOUBLE2, F(flowingTubingPressure), 50,
     0},
    {"Shut Tubing Pressure", 16, "SHUT_IN_TUBING_PRESSURE", "-1", KV_COL_DOUBLE2, F(shutInTubingPressure), 50, 0},
    {"Casing Pressure", 17, "CASING_PRESSURE", "-1", KV_COL_DOUBLE2, F(casingPressure), 50, 0},
    {"Gas Oil Ratio", 18, "GAS_OIL_RATIO", "-1", KV_COL_DOUBLE2, F(gasOilRatio), 50, 0},
    {"Gas Condensate Ratio", 19, "GAS_CONDENSATE_RATIO", "-1", KV_COL_DOUBLE2, F(gasCondensateRatio), 50, 0},
    {"Gravity", 20, "GRAVITY", "-1", KV_COL_DOUBLE2, F(gravity), 50, 0},
    {"Choke Size", 21, "CHOKE_SIZE", "-1", KV_COL_DOUBLE2, F(chokeSize), 100, 6},
    {"Choke Type", 22, "CHOKE_TYPE", "' '", KV_COL_TEXT, F(chokeType), 100, 7},
    {"Comments", 23, "COMMENTS", "' '", KV_COL_TEXT, F(comments), 250, 8},
};
#undef F

#define F(member) KV_REP_FIELD(KvRepWehCmtRecord, member)
const std::vector<KvRepColumn> kCmt = {
    {"Well ID", 0, "ID", "' '", KV_COL_TEXT, F(wellId), 80, 1},
    {"Rec Seq", 1, "REC_SEQ", "-1", KV_COL_INT, F(recSeq), 50, 2},
    {"Revision Date", 2, "to_char(REVISION_DATE, 'MM/DD/YYYY')", "' '", KV_COL_TEXT, F(revisionDate), 100, 3},
    {"User ID", 3, "USER_ID", "' '", KV_COL_TEXT, F(userId), 50, 4},
    {"Comments", 4, "COMMENTS", "' '", KV_COL_TEXT, F(comments), 250, 5},
};
#undef F

void DefineFormat(KvDataFmt* format, const std::vector<KvRepColumn>& columns, std::vector<int> sort)
{
    kvrepwell::DefineColumns(format, columns);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, std::move(sort));
}

} // namespace

// --- weh_hdr ---------------------------------------------------------------

CKvRepDbWehHdr::CKvRepDbWehHdr()
{
    SetRecordSize(sizeof(KvRepWehHdrRecord));
}

bool CKvRepDbWehHdr::V_SetColFormat(KvDataFmt* format)
{
    DefineFormat(format, kHdr, {0, 2, 3});
    return true;
}

std::string CKvRepDbWehHdr::GetDetailSql(std::string dataset, std::string wellId)
{
    return Statement(kHdr, dataset, "_WEH_HDR WEH , ", "_WEH_MAINT M ", "WEH.REFNUM = M.REFNUM", "WEH.WELL_ID",
                     wellId);
}

bool CKvRepDbWehHdr::V_GetDetailData(std::string wellId, std::string dataset)
{
    return Accepts(dataset, kHistorySets) &&
           Fetch(*this, *DetailDb(), GetDetailSql(dataset, wellId), kHdr, sizeof(KvRepWehHdrRecord));
}

// --- weh_abhloc ------------------------------------------------------------

CKvRepDbWehAbhloc::CKvRepDbWehAbhloc()
{
    SetRecordSize(sizeof(KvRepWehAbhlocRecord));
}

bool CKvRepDbWehAbhloc::V_SetColFormat(KvDataFmt* format)
{
    DefineFormat(format, kAbhloc, {0, 1, 2});
    return true;
}

std::string CKvRepDbWehAbhloc::GetDetailSql(std::string dataset, std::string wellId)
{
    return Statement(kAbhloc, dataset, "_WEH_ABHLOC ABH, ", "_WEH_HDR WEH", "ABH.REFNUM = WEH.REFNUM", "WEH.WELL_ID",
                     wellId);
}

bool CKvRepDbWehAbhloc::V_GetDetailData(std::string wellId, std::string dataset)
{
    return Accepts(dataset, {"SCOUTCHECK", "OOSA"}) &&
           Fetch(*this, *DetailDb(), GetDetailSql(dataset, wellId), kAbhloc, sizeof(KvRepWehAbhlocRecord));
}

// --- weh_pbl, weh_psl -----------------------------------------------------

CKvRepDbWehPbl::CKvRepDbWehPbl()
{
    SetRecordSize(sizeof(KvRepWehSpbhlocRecord));
}

bool CKvRepDbWehPbl::V_SetColFormat(KvDataFmt* format)
{
    DefineFormat(format, kSpbhloc, {0, 1, 2});
    return true;
}

std::string CKvRepDbWehPbl::LocationSql(const std::string& dataset, const std::string& wellId,
                                        const char* locationType)
{
    const std::string join = std::string("WEH.REFNUM=SPB.REFNUM AND LOC_TYPE = '") + locationType + "'";
    return Statement(kSpbhloc, dataset, "_WEH_HDR WEH, ", "_WEH_SPBHLOC SPB", join.c_str(), "WEH.WELL_ID", wellId);
}

std::string CKvRepDbWehPbl::V_GetDetailSql(std::string dataset, std::string wellId)
{
    return LocationSql(dataset, wellId, "04");
}

std::string CKvRepDbWehPsl::V_GetDetailSql(std::string dataset, std::string wellId)
{
    return LocationSql(dataset, wellId, "02");
}

bool CKvRepDbWehPbl::V_GetDetailData(std::string wellId, std::string dataset)
{
    return Accepts(dataset, kHistorySets) &&
           Fetch(*this, *DetailDb(), V_GetDetailSql(dataset, wellId), kSpbhloc, sizeof(KvRepWehSpbhlocRecord));
}

// --- weh_drlg --------------------------------------------------------------

CKvRepDbWehDrlg::CKvRepDbWehDrlg()
{
    SetRecordSize(sizeof(KvRepWehDrlgRecord));
}

bool CKvRepDbWehDrlg::V_SetColFormat(KvDataFmt* format)
{
    DefineFormat(format, kDrlg, {0, 1, 5});
    return true;
}

std::string CKvRepDbWehDrlg::GetDetailSql(std::string dataset, std::string wellId)
{
    return Statement(kDrlg, dataset, "_WEH_DRLG DRL, ", "_WEH_HDR WEH", "WEH.REFNUM=DRL.REFNUM", "WEH.WELL_ID",
                     wellId);
}

bool CKvRepDbWehDrlg::V_GetDetailData(std::string wellId, std::string dataset)
{
    return Accepts(dataset, kHistorySets) &&
           Fetch(*this, *DetailDb(), GetDetailSql(dataset, wellId), kDrlg, sizeof(KvRepWehDrlgRecord));
}

// --- weh_casing, weh_completion ------------------------------------------

CKvRepDbWehCasing::CKvRepDbWehCasing()
{
    SetRecordSize(sizeof(KvRepWehCasCompRecord));
}

bool CKvRepDbWehCasing::V_SetColFormat(KvDataFmt* format)
{
    DefineFormat(format, kCasComp, {0, 1, 2});
    return true;
}

std::string CKvRepDbWehCasing::RemarkSql(const std::string& dataset, const std::string& wellId, const char* dataType)
{
    const std::string join = std::string("WEH.REFNUM=CAS.REFNUM AND DATA_TYPE = '") + dataType + "'";
    return Statement(kCasComp, dataset, "_WEH_CASCOMP CAS, ", "_WEH_HDR WEH", join.c_str(), "WEH.WELL_ID", wellId);
}

std::string CKvRepDbWehCasing::V_GetDetailSql(std::string dataset, std::string wellId)
{
    return RemarkSql(dataset, wellId, "06");
}

std::string CKvRepDbWehCompletion::V_GetDetailSql(std::string dataset, std::string wellId)
{
    return RemarkSql(dataset, wellId, "07");
}

bool CKvRepDbWehCasing::V_GetDetailData(std::string wellId, std::string dataset)
{
    return Accepts(dataset, kHistorySets) &&
           Fetch(*this, *DetailDb(), V_GetDetailSql(dataset, wellId), kCasComp, sizeof(KvRepWehCasCompRecord));
}

// --- weh_caseinfo, weh_compinfo -------------------------------------------

CKvRepDbWehCaseInfo::CKvRepDbWehCaseInfo()
{
    SetRecordSize(sizeof(KvRepWehCaseInfoRecord));
}

bool CKvRepDbWehCaseInfo::V_SetColFormat(KvDataFmt* format)
{
    DefineFormat(format, kCaseInfo, {4});
    return true;
}

std::string CKvRepDbWehCaseInfo::GetDetailSql(std::string dataset, std::string wellId)
{
    return Statement(kCaseInfo, dataset, "_WEH_CASE_INFO i, ", "_WEH_HDR h", "h.REFNUM = i.REFNUM", "h.WELL_ID",
                     wellId);
}

bool CKvRepDbWehCaseInfo::V_GetDetailData(std::string wellId, std::string dataset)
{
    return Accepts(dataset, kHistorySets) &&
           Fetch(*this, *DetailDb(), GetDetailSql(dataset, wellId), kCaseInfo, sizeof(KvRepWehCaseInfoRecord));
}

CKvRepDbWehDiziInfo::CKvRepDbWehDiziInfo()
{
    SetRecordSize(sizeof(KvRepWehDiziInfoRecord));
}

bool CKvRepDbWehDiziInfo::V_SetColFormat(KvDataFmt* format)
{
    DefineFormat(format, kDiziInfo, {3, 4});
    return true;
}

std::string CKvRepDbWehDiziInfo::GetDetailSql(std::string dataset, std::string wellId)
{
    return Statement(kDiziInfo, dataset, "_WEH_DIZI_INFO i, ", "_WEH_HDR h", "h.REFNUM = i.REFNUM", "h.WELL_ID",
                     wellId);
}

bool CKvRepDbWehDiziInfo::V_GetDetailData(std::string wellId, std::string dataset)
{
    return Accepts(dataset, kHistorySets) &&
           Fetch(*this, *DetailDb(), GetDetailSql(dataset, wellId), kDiziInfo, sizeof(KvRepWehDiziInfoRecord));
}

// --- weh_cmt ----------------------------------------------------------------

CKvRepDbWehCmt::CKvRepDbWehCmt()
{
    SetRecordSize(sizeof(KvRepWehCmtRecord));
}

bool CKvRepDbWehCmt::V_SetColFormat(KvDataFmt* format)
{
    DefineFormat(format, kCmt, {0, 1});
    return true;
}

std::string CKvRepDbWehCmt::GetDetailSql(std::string dataset, std::string wellId)
{
    return "select " + kvrepwell::SelectItems(kCmt) + " from \n" + dataset + "_WELL_COMMENT CMT" + " where \n" +
           "ID = " + kvora::QuoteLiteral(wellId);
}

bool CKvRepDbWehCmt::V_OraSelectDetail(std::string wellId, std::string dataset)
{
    // The dataset comes from the rows of the report windows' statement: it
    // names a table only when it is a dataset name.
    if (!IsDatasetUsable(dataset)) {
        CKvLog::Output("Report " + m_strKey + ": dataset \"" + dataset + "\" is no dataset name, not queried",
                       KVLOG_SYSTEM);
        return false;
    }
    return Fetch(*this, *m_pOwnMgrDb, GetDetailSql(dataset, wellId), kCmt, sizeof(KvRepWehCmtRecord));
}
