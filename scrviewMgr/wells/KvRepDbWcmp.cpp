// The completion reports.
#include "KvRepDbWcmp.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepColumns.h"
#include "KvRepDbFactory.h"
#include "ora_ident.h"

#include <cstdio>
#include <cstring>

KV_REPDB_KIND(CKvRepDbWcmp);
KV_REPDB_KIND(CKvRepDbWcmp2);

namespace {

// The production period: first and last production month as mm/yyyy.
const char* const kPeriod = "nvl(to_char(to_date(WCMP.FIRST_PROD_DATE ,'yyyymm'),'mm/yyyy'), ' ')||'-'||"
                            "nvl(to_char(to_date(WCMP.LAST_PROD_DATE ,'yyyymm'),'mm/yyyy'), ' ')";

#define F(member) KV_REP_FIELD(KvRepCompletionFields, member)
const std::vector<KvRepColumn> kCompletion = {
    {"API Number", 0, "WCMP.WELL_ID", "' '", KV_COL_TEXT, F(wellId), 100, 1},
    {"Company Name", 1, "WCMP.COMPANY_NAME", "' '", KV_COL_TEXT, F(companyName), 100, 2},
    {"Address1", 2, "WCMP.MAILING_ADDRESS_1", "' '", KV_COL_TEXT, F(address1), 100, 0},
    {"Address2", 3, "WCMP.MAILING_ADDRESS_2", "' '", KV_COL_TEXT, F(address2), 100, 0},
    {"Address3", 4, "WCMP.MAILING_ADDRESS_3", "' '", KV_COL_TEXT, F(address3), 100, 0},
    {"Surface N/S Distance", 5, "WCMP.SURF_NS_DISTANCE", "-1", KV_COL_INT, F(surfNsDistance), 100, 0},
    {"Surface N/S Code", 6, "WCMP.SURF_NS_CODE", "' '", KV_COL_TEXT, F(surfNsCode), 100, 0},
    {"Surface E/W Distance", 7, "WCMP.SURF_EW_DISTANCE", "-1", KV_COL_INT, F(surfEwDistance), 100, 0},
    {"Surface E/W Code", 8, "WCMP.SURF_EW_CODE", "' '", KV_COL_TEXT, F(surfEwCode), 100, 0},
    {"Surface Area Name", 9, "WCMP.SURF_AREA", "' '", KV_COL_TEXT, F(surfArea), 100, 0},
    {"Surface Block Ext", 10, "WCMP.SURF_BEXT", "' '", KV_COL_TEXT, F(surfBext), 100, 0},
    {"Surface Block", 11, "WCMP.SURF_BLOCK", "-1", KV_COL_INT, F(surfBlock), 100, 0},
    {"Surface Block Suffix", 12, "WCMP.SURF_BLOCK_SUFFIX", "' '", KV_COL_TEXT, F(surfBlockSuffix), 100, 0},
    {"Bottom N/S Distance", 13, "WCMP.BOTT_NS_DISTANCE", "-1", KV_COL_INT, F(bottNsDistance), 100, 0},
    {"Bottom N/S Code", 14, "WCMP.BOTT_NS_CODE", "' '", KV_COL_TEXT, F(bottNsCode), 100, 0},
    {"Bottom E/W Distance", 15, "WCMP.BOTT_EW_DISTANCE", "-1", KV_COL_INT, F(bottEwDistance), 100, 0},
    {"Bottom E/W Code", 16, "WCMP.BOTT_EW_CODE", "' '", KV_COL_TEXT, F(bottEwCode), 100, 0},
    {"Bottom Area Name", 17, "WCMP.BOTT_AREA", "' '", KV_COL_TEXT, F(bottArea), 100, 0},
    {"Bottom Block Ext", 18, "WCMP.BOTT_BEXT", "' '", KV_COL_TEXT, F(bottBext), 100, 0},
    {"Bottom Block", 19, "WCMP.BOTT_BLOCK", "-1", KV_COL_INT, F(bottBlock), 100, 0},
    {"Bottom Block Suffix", 20, "WCMP.BOTT_BLOCK_SUFFIX", "' '", KV_COL_TEXT, F(bottBlockSuffix), 100, 0},
    {"Bottom Lease Number", 21, "WCMP.BOTT_LEASE_NUMBER", "' '", KV_COL_TEXT, F(bottLeaseNumber), 100, 0},
    {"Completion N/S Distance", 22, "WCMP.DIZI_TOP_NS_DISTANCE", "-1", KV_COL_INT, F(diziTopNsDistance), 100, 3},
    {"Completion N/S Code", 23, "WCMP.DIZI_TOP_NS_CODE", "' '", KV_COL_TEXT, F(diziTopNsCode), 100, 4},
    {"Completion E/W Distance", 24, "WCMP.DIZI_TOP_EW_DISTANCE", "-1", KV_COL_INT, F(diziTopEwDistance), 100, 5},
    {"Completion E/W Code", 25, "WCMP.DIZI_TOP_EW_CODE", "' '", KV_COL_TEXT, F(diziTopEwCode), 100, 6},
    {"Completion Area Name", 26, "WCMP.DIZI_TOP_AREA", "' '", KV_COL_TEXT, F(diziTopArea), 100, 7},
    {"Completion Block Ext", 27, "WCMP.DIZI_TOP_BEXT", "' '", KV_COL_TEXT, F(diziTopBext), 100, 0},
    {"Completion Block", 28, "WCMP.DIZI_TOP_BLOCK", "-1", KV_COL_INT, F(diziTopBlock), 100, 8},
    {"Completion Block Suffix", 29, "WCMP.DIZI_TOP_BLOCK_SUFFIX", "' '", KV_COL_TEXT, F(diziTopBlockSuffix), 100, 0},
    {"Completion Name", 30, "WCMP.DIZI_NAME", "' '", KV_COL_TEXT, F(diziName), 100, 9},
    {"Unit Agreement Number", 31, "WCMP.UNIT_NUM", "' '", KV_COL_TEXT, F(unitNum), 100, 0},
    {"Bottom Field Code", 32, "WCMP.BOTT_FIELD_CODE", "' '", KV_COL_TEXT, F(bottFieldCode), 100, 0},
    {"Well Bore Type", 33, "WCMP.WELL_TYPE", "' '", KV_COL_TEXT, F(wellType), 100, 0},
    {"Status Code", 34, "WCMP.STATUS_CODE", "' '", KV_COL_TEXT, F(statusCode), 100, 10},
    {"Production Interval Code", 35, "WCMP.PROD_INT_CODE", "' '", KV_COL_TEXT, F(prodIntCode), 100, 0},
    {"Spud Date", 36, "to_char(WCMP.SPUD_DATE,'mm/dd/yyyy')", "' '", KV_COL_DATE, F(spudDate), 100, 0},
    {"Total Depth Date", 37, "to_char(WCMP.TD_DATE,'mm/dd/yyyy')", "' '", KV_COL_DATE, F(tdDate), 100, 0},
    {"Completion Date", 38, "to_char(WCMP.DIZI_DATE,'mm/dd/yyyy')", "' '", KV_COL_DATE, F(diziDate), 100, 0},
    {"Rig Kelly Bushing Elevation", 39, "WCMP.KB_ELEVATION", "-1", KV_COL_DOUBLE, F(kbElevation), 100, 0},
    {"Water Depth", 40, "WCMP.WATER_DEPTH", "-1", KV_COL_DOUBLE, F(waterDepth), 100, 11},
    {"Measured Depth", 41, "WCMP.MDEPTH", "-1", KV_COL_DOUBLE, F(mdepth), 100, 12},
    {"True Vertical Depth", 42, "WCMP.TVD", "-1", KV_COL_DOUBLE, F(tvd), 100, 13},
    {"Squeezed Flag", 43, "WCMP.SQUEEZE_FLAG", "' '", KV_COL_TEXT, F(squeezeFlag), 100, 0},
    {"Reservoir Name", 44, "WCMP.MER_RES_NAME", "' '", KV_COL_TEXT, F(merResName), 100, 0},
    {"Completion Top Measured Depth", 45, "WCMP.TOP_MD", "-1", KV_COL_DOUBLE, F(topMd), 100, 14},
    {"Completion Top TVD", 46, "WCMP.TOP_TVD", "-1", KV_COL_DOUBLE, F(topTvd), 100, 15},
    {"Perforation Top Depth", 47, "WCMP.TOP_OF_PERF", "-1", KV_COL_DOUBLE, F(topOfPerf), 100, 0},
    {"Perforation Bottom Depth", 48, "WCMP.BOT_OF_PERF", "-1", KV_COL_DOUBLE, F(botOfPerf), 100, 0},
    {"Production Method Code", 49, "WCMP.PROD_METHOD_CODE", "' '", KV_COL_TEXT, F(prodMethodCode), 100, 0},
    {"Bottom Hole Test Date", 50, "to_char(WCMP.WELL_TEST_DATE,'mm/dd/yyyy')", "' '", KV_COL_DATE, F(wellTestDate), 100, 0},
    {"Well Test Hours", 51, "WCMP.WELL_TEST_TIME", "-1", KV_COL_DOUBLE, F(wellTestTime), 100, 0},
    {"Well Test Choke Size", 52, "WCMP.CHOKE_SIZE", "-1", KV_COL_DOUBLE, F(chokeSize), 100, 0},
    {"Drill Stem Test Oil Volume", 53, "WCMP.OIL_VOLUME", "-1", KV_COL_DOUBLE, F(oilVolume), 100, 0},
    {"Drill Stem Test Gas Volume", 54, "WCMP.GAS_VOLUME", "-1", KV_COL_DOUBLE, F(gasVolume), 100, 0},
    {"Drill Stem Tes Gas/Oil Ratio", 55, "WCMP.GAS_OIL_RATIO", "-1", KV_COL_DOUBLE, F(gasOilRatio), 100, 0},
    {"Test Flow Tubing Pressure", 56, "WCMP.FLOW_TUBING_PRESSURE", "-1", KV_COL_DOUBLE, F(flowTubingPressure), 100, 0},
    {"Test Flow Casing Pressure", 57, "WCMP.CASING_PRESSURE", "-1", KV_COL_DOUBLE, F(casingPressure), 100, 0},
    {"Test Flow Oil 24 Hr Rate", 58, "WCMP.OIL_24HR_RATE", "-1", KV_COL_DOUBLE, F(oil24hrRate), 100, 0},
    {"Test Flow Gas 24 Hr Rate", 59, "WCMP.GAS_24HR_RATE", "-1", KV_COL_DOUBLE, F(gas24hrRate), 100, 0},
    {"Test Flow Water 24 Hr Rate", 60, "WCMP.WATER_24HR_RATE", "-1", KV_COL_DOUBLE, F(water24hrRate), 100, 0},
    {"Test Flow Oil API Gravity", 61, "WCMP.API_GRAVITY", "-1", KV_COL_DOUBLE, F(apiGravity), 100, 0},
    {"Test Disposition Code", 62, "WCMP.DISPOSITION_CODE", "' '", KV_COL_TEXT, F(dispositionCode), 100, 0},
    {"Production Period", 63, kPeriod, nullptr, KV_COL_TEXT, F(productionPeriod), 100, 16},
    {"Days of Production", 64, "WCMP.DAYS_PROD", "-1", KV_COL_INT, F(daysProd), 100, 0},
    {"Oil(BBLS)", 65, "WCMP.TOTAL_OIL_PROD", "-1", KV_COL_DOUBLE0, F(totalOilProd), 100, 17},
    {"Gas(MCF)", 66, "WCMP.TOTAL_GAS_PROD", "-1", KV_COL_DOUBLE0, F(totalGasProd), 100, 18},
    {"Water(BBLS)", 67, "WCMP.TOTAL_WATER_PROD", "-1", KV_COL_DOUBLE0, F(totalWaterProd), 100, 19},
};
#undef F

// wcmp: the well number after the completion's cells, the dataset and the
// description built.
std::vector<KvRepColumn> WcmpColumns()
{
    std::vector<KvRepColumn> columns = kCompletion;
    columns.push_back({"Dataset", -1, nullptr, nullptr, KV_COL_TEXT, KV_REP_FIELD(KvRepWcmpRecord, dataset), 150, 0});
    columns.push_back({"Well Description", -1, nullptr, nullptr, KV_COL_TEXT,
                       KV_REP_FIELD(KvRepWcmpRecord, wellDescription), 150, 0});
    columns.push_back(
        {nullptr, 68, "HDR.WELL_NUMBER", "' '", KV_COL_TEXT, KV_REP_FIELD(KvRepWcmpRecord, wellNumber), 0, 0});
    return columns;
}

// wcmp2: the status code first and the well id in its place.
std::vector<KvRepColumn> Wcmp2Columns()
{
    std::vector<KvRepColumn> columns = kCompletion;
    columns[0].cell = 34;
    columns[34].cell = 0;
    columns.push_back({"Dataset", -1, nullptr, nullptr, KV_COL_TEXT, KV_REP_FIELD(KvRepWcmp2Record, dataset), 150, 0});
    return columns;
}

const std::vector<KvRepColumn> kWcmp = WcmpColumns();
const std::vector<KvRepColumn> kWcmp2 = Wcmp2Columns();

// A completion without production months shows one blank.
void BlankEmptyPeriod(KvRepCompletionFields& c)
{
    if (std::strcmp(c.productionPeriod, " - ") == 0)
        kvrepwell::CopyText(c.productionPeriod, sizeof c.productionPeriod, " ");
}

} // namespace

// --- wcmp -----------------------------------------------------------------------

CKvRepDbWcmp::CKvRepDbWcmp()
{
    SetRecordSize(sizeof(KvRepWcmpRecord));
}

bool CKvRepDbWcmp::V_SetColFormat(KvDataFmt* format)
{
    kvrepwell::DefineColumns(format, kWcmp);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, {35});
    return true;
}

void CKvRepDbWcmp::V_SetDatasetLists(std::string datasetString)
{
    CKvRepDbWellDsList::V_SetDatasetLists(std::move(datasetString));
    RequireDetailList();
}

std::string CKvRepDbWcmp::GetDetailSql(std::string dataset, std::string wellId)
{
    return "select " + kvrepwell::SelectItems(kWcmp) + " from \n" + dataset + "_WELL_DIZI WCMP, " + dataset +
           "_WELL_HDR HDR " + " where \n" + "WCMP.WELL_ID = HDR.WELL_ID AND WCMP.WELL_ID = " +
           kvora::QuoteLiteral(wellId);
}

bool CKvRepDbWcmp::V_GetDetailData(std::string wellId, std::string dataset)
{
    CKvDbAbsDataMgr* db = DetailDb();
    db->Select(GetDetailSql(dataset, wellId));
    const std::string name = GetDatasetWithoutOwner(dataset);
    return kvrepwell::AddRows(*this, *db, kWcmp, sizeof(KvRepWcmpRecord), [&](void* record, int) {
               auto* r = static_cast<KvRepWcmpRecord*>(record);
               BlankEmptyPeriod(r->c);
               if (name.size() >= sizeof r->dataset)
                   ShowMessage(kvrepwell::RunTimeError("scrviewMgr\\KvRepDbWcmp", 174));
               SetText(r->dataset, name.c_str());
               SetText(r->wellDescription, kvrepwell::WellDescription(r->c.bottArea, r->c.bottBlock, r->c.bottBext,
                                                                      r->wellNumber, r->c.companyName)
                                               .c_str());
           }) > 0;
}

// --- wcmp2 ----------------------------------------------------------------------

CKvRepDbWcmp2::CKvRepDbWcmp2()
{
    SetRecordSize(sizeof(KvRepWcmp2Record));
}

bool CKvRepDbWcmp2::V_SetColFormat(KvDataFmt* format)
{
    kvrepwell::DefineColumns(format, kWcmp2);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, {34});
    return true;
}

bool CKvRepDbWcmp2::V_SetSqlStr(std::string dataset, std::string)
{
    m_strQueryDataset = dataset;
    BuildSqlStr(kvrepwell::SelectItems(kWcmp2), dataset + "_WELL_DIZI WCMP ", " ");
    return true;
}

bool CKvRepDbWcmp2::V_OraSelect(std::string sql)
{
    m_pDb->Select(sql);
    const std::string name = kvrepwell::NameOf(m_strQueryDataset);
    kvrepwell::AddRows(*this, *m_pDb, kWcmp2, sizeof(KvRepWcmp2Record), [&](void* record, int row) {
        auto* r = static_cast<KvRepWcmp2Record*>(record);
        BlankEmptyPeriod(r->c);
        SetText(r->dataset, name.c_str());
        UpDateProgressDialog(Format("Getting Completion Data[%d]", row));
    });
    return true;
}
