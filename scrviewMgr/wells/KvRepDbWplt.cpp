// The platform master report.
#include "KvRepDbWplt.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepColumns.h"
#include "KvRepDbFactory.h"

KV_REPDB_KIND(CKvRepDbWplt);

namespace {

static_assert(sizeof(KvRepWpltRecord) == 216);
static_assert(offsetof(KvRepWpltRecord, companyName) + sizeof(KvRepWpltRecord::companyName) == 211);

// A missing number reads -1 (an empty cell), not 0, which is a value.
#define F(member) KV_REP_FIELD(KvRepWpltRecord, member)
#define T(title, cell, expr, member, shown) {title, cell, expr, "' '", KV_COL_TEXT, F(member), 100, shown}
#define N(title, cell, expr, type, member) {title, cell, expr, "-1", type, F(member), 100, 0}
const std::vector<KvRepColumn> kColumns = {
    N("Complex ID Number", 0, "M.COM_ID_NUM", KV_COL_INT, comIdNum),
    T("Abandon Flag", 1, "ABANDON_FL", abandonFl, 4),
    T("Allocation Meter Flag", 2, "ALOC_MFLAG", alocMflag, 5),
    T("Attended 8 Hour Flag", 3, "ATTEND_8HR", attend8hr, 0),
    T("Condensate Production Flag", 4, "CONDN_PFG", condnPfg, 0),
    N("Distance to Shore", 5, "DIST_2_SH", KV_COL_DOUBLE, dist2Sh),
    T("Drilling Flag", 6, "DRILL_FLAG", drillFlag, 0),
    T("Fired Vessel Flag", 7, "FIRED_VESS", firedVess, 0),
    T("Gas Producing Flag", 8, "GAS_PFG", gasPfg, 0),
    T("Gas Flaring Flag", 9, "GAS_FLARE", gasFlare, 0),
    N("MMS Company Code", 10, "DIZI_CODE", KV_COL_INT, diziCode),
    T("Manned 24 Hours Flag", 11, "MANN_24HR", mann24hr, 0),
    T("Major Complex Flag", 12, "MAJ_CMPLX", majCmplx, 0),
    T("Lease Number", 13, "OCSNUM", ocsnum, 0),
    {"Last Revision Date(Mas)", 14, "to_char(LREV_DATE,'mm/dd/yyyy')", "' '", KV_COL_TEXT, F(lrevDate), 100, 0, 2, 0},
    T("Lact Meter Flag", 15, "LACT_MTR_F", lactMtrF, 0),
    T("Injection Code", 16, "INJ_CODE", injCode, 0),
    T("Heliport Flag", 17, "HELIPORT_F", heliportF, 0),
    T("Workover Flag", 18, "WOVER_FLAG", woverFlag, 0),
    T("Water Production Flag", 19, "WATER_PFG", waterPfg, 0),
    N("Water Depth", 20, "WATERDEPTH", KV_COL_DOUBLE, waterDepth),
    T("Tank Gauge Flag", 21, "TANK_GFG", tankGfg, 0),
    T("Sulfur Production Flag", 22, "SULFUR_PFG", sulfurPfg, 0),
    T("Subdistrict Code", 23, "SUBDIST_CD", subdistCd, 0),
    T("Store Tank Flag", 24, "STANK_FG", stankFg, 0),
    N("Rig Count", 25, "RIG_COUNT", KV_COL_INT, rigCount),
    T("Quarters Type Code", 26, "QTR_TYPE_C", qtrTypeC, 0),
    T("Production Equipment Flag", 27, "EQMT_PFG", eqmtPfg, 0),
    T("Production Flag", 28, "PROD_FG", prodFg, 0),
    T("Power Source Type", 29, "PSOURCE_TP", psourceTp, 0),
    T("Power Generation Flag", 30, "PGEN_FG", pgenFg, 0),
    T("Oil Producing Flag", 31, "OIL_PFG", oilPfg, 0),
    T("Gas Sale Meter Flag", 32, "GAS_SMTR_F", gasSmtrF, 0),
    T("Field Name Code", 33, "FIELD_NAME", fieldName, 0),
    N("District Code", 34, "M.DIST_CODE", KV_COL_INT, distCode),
    N("Crane Count", 35, "CRANE_CNT", KV_COL_INT, craneCnt),
    T("Compressor Flag", 36, "DIZI_FG", diziFg, 0),
    T("Commingling Production Flag", 37, "COMGL_PFG", comglPfg, 0),
    N("Bed Count", 38, "BED_COUNT", KV_COL_INT, bedCount),
    T("Area Code", 39, "M.AREA_ABBR", areaAbbr, 1),
    T("Block Extension", 40, "M.BLOCK_EXT", blockExt, 3),
    {"Block Number", 41, "M.BLOCK_NUM", "-1", KV_COL_INT, F(blockNum), 100, 2},
    T("Meter Prover Flag", 42, "MPROVER_FG", mproverFg, 0),
    T("Company Name", 43, "OPERATOR", companyName, 0),
};
#undef N
#undef T
#undef F

} // namespace

CKvRepDbWplt::CKvRepDbWplt()
{
    SetRecordSize(sizeof(KvRepWpltRecord));
}

bool CKvRepDbWplt::V_SetColFormat(KvDataFmt* format)
{
    const std::vector<KvRepColumn> complex(kColumns.begin(), kColumns.end() - 1);
    kvrepwell::DefineColumns(format, complex, 27);
    kvrepwell::DefineColumns(format, {kColumns.back()}, 22);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, {0});
    return true;
}

bool CKvRepDbWplt::V_SetSqlStr(std::string dataset, std::string owner)
{
    std::string operators;
    GetOperatorTable(dataset, owner, operators, true);
    BuildSqlStr(" " + kvrepwell::SelectItems(kColumns, ",\n"), dataset + "_PLAT_MAS M, \n" + operators + " \n",
                " M.DIZI_CODE    = CODE(+) AND\n ");
    return true;
}

bool CKvRepDbWplt::V_OraSelect(std::string sql)
{
    m_pDb->Select(sql);
    kvrepwell::AddRows(*this, *m_pDb, kColumns, sizeof(KvRepWpltRecord),
                       [&](void*, int row) { UpDateProgressDialog(Format("Getting Platform Data[%d]", row)); });
    return true;
}
