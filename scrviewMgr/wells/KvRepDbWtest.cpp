// The well test report.
#include "KvRepDbWtest.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepColumns.h"
#include "KvRepDbFactory.h"
#include "ora_ident.h"

KV_REPDB_KIND(CKvRepDbWtest);

namespace {

#define F(member) KV_REP_FIELD(KvRepWtestRecord, member)
const std::vector<KvRepColumn> kColumns = {
    {"Field Name Code", 0, "wtest.FIELD_NAME_CODE", "' '", KV_COL_TEXT, F(fieldNameCode), 100, 1},
    {"Operator Name", 1, "OPT.DB_NAME", "' '", KV_COL_TEXT, F(operatorName), 100, 2},
    {"Operator Code", 2, "wtest.OPERATOR_CODE", "-1", KV_COL_INT, F(operatorCode), 100, 0},
    {"Well ID", 3, "wtest.WELL_ID", "' '", KV_COL_TEXT, F(wellId), 100, 3},
    {"Prod Inteval Code", 4, "wtest.PROD_INT_CODE", "' '", KV_COL_TEXT, F(prodIntCode), 100, 4},
    {"Lease Number", 5, "wtest.LEASE_NUMBER", "' '", KV_COL_TEXT, F(leaseNumber), 100, 5},
    {"Completion Name", 6, "wtest.DIZI_NAME", "' '", KV_COL_TEXT, F(diziName), 100, 6},
    {"Start Date", 7, "to_char(wtest.START_DATE,'mm/dd/yyyy')", "' '", KV_COL_DATE, F(startDate), 100, 0},
    {"Test Type Code", 8, "wtest.TEST_TYPE_CODE", "' '", KV_COL_TEXT, F(testTypeCode), 100, 0},
    {"Prod Method Code", 9, "wtest.PROD_METHOD_CODE", "' '", KV_COL_TEXT, F(prodMethodCode), 100, 0},
    {"Test Time", 10, "wtest.TEST_TIME", "-1", KV_COL_DOUBLE2, F(testTime), 100, 0},
    {"Oil Test Volume", 11, "wtest.OIL_TEST_VOLUME", "-1", KV_COL_DOUBLE2, F(oilTestVolume), 100, 0},
    {"Gas Test Volume", 12, "wtest.GAS_TEST_VOLUME", "-1", KV_COL_DOUBLE2, F(gasTestVolume), 100, 0},
    {"Water Test Volume", 13, "wtest.WATER_TEST_VOLUME", "-1", KV_COL_DOUBLE2, F(waterTestVolume), 100, 0},
    {"BSW Percentage", 14, "wtest.BSW_PERCENTAGE", "-1", KV_COL_DOUBLE2, F(bswPercentage), 100, 0},
    {"Choke Size", 15, "wtest.CHOKE_SIZE", "-1", KV_COL_DOUBLE2, F(chokeSize), 100, 0},
    {"Casing Pressure", 16, "wtest.CASING_PRESSURE", "-1", KV_COL_DOUBLE2, F(casingPressure), 100, 0},
    {"Tubing Pressure", 17, "wtest.TUBING_PRESSURE", "-1", KV_COL_DOUBLE2, F(tubingPressure), 100, 0},
    {"Shutin Pressure", 18, "wtest.SHUTIN_PRESSURE", "-1", KV_COL_DOUBLE2, F(shutinPressure), 100, 0},
    {"API Gravity", 19, "wtest.API_GRAVITY", "-1", KV_COL_DOUBLE2, F(apiGravity), 100, 0},
    {"Gas Specific Gravity", 20, "wtest.GAS_SPECIFIC_GRAVITY", "-1", KV_COL_DOUBLE2, F(gasSpecificGravity), 100, 0},
    {"Prod Disposal Code", 21, "wtest.PROD_DISPOSAL_CODE", "' '", KV_COL_TEXT, F(prodDisposalCode), 100, 0},
    {"Oil 24HR Rate", 22, "wtest.OIL_24HR_RATE", "-1", KV_COL_DOUBLE2, F(oil24hrRate), 100, 0},
    {"Gas 24HR Rate", 23, "wtest.GAS_24HR_RATE", "-1", KV_COL_DOUBLE2, F(gas24hrRate), 100, 0},
    {"Water 24HR Rate", 24, "wtest.WATER_24HR_RATE", "-1", KV_COL_DOUBLE2, F(water24hrRate), 100, 0},
    {"Gas Oil Ratio", 25, "wtest.GAS_OIL_RATIO", "-1", KV_COL_DOUBLE2, F(gasOilRatio), 100, 0},
    {"Test Prod Code", 26, "wtest.TEST_PROD_CODE", "' '", KV_COL_TEXT, F(testProdCode), 100, 0},
    {"Well Description", -1, nullptr, nullptr, KV_COL_TEXT, F(wellDescription), 150, 0},
    {nullptr, 27, "HDR.WELL_NUMBER", "' '", KV_COL_TEXT, F(wellNumber), 0, 0},
    {nullptr, 28, "C1.AREA_ABBR", "' '", KV_COL_TEXT, F(areaAbbr), 0, 0},
    {nullptr, 29, "OFF.BOTT_BLOCK", "-1", KV_COL_INT, F(bottBlock), 0, 0},
    {nullptr, 30, "OFF.BOTT_BEXT", "' '", KV_COL_TEXT, F(bottBext), 0, 0},
    {nullptr, 31, "OPT.MAP_NAME", "' '", KV_COL_TEXT, F(mapName), 0, 0},
};
#undef F

} // namespace

CKvRepDbWtest::CKvRepDbWtest()
{
    SetRecordSize(sizeof(KvRepWtestRecord));
}

bool CKvRepDbWtest::V_SetColFormat(KvDataFmt* format)
{
    kvrepwell::DefineColumns(format, kColumns);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, {0});
    return true;
}

void CKvRepDbWtest::V_SetDatasetLists(std::string datasetString)
{
    CKvRepDbWellDsList::V_SetDatasetLists(std::move(datasetString));
    RequireDetailList();
}

std::string CKvRepDbWtest::GetDetailSql(std::string dataset, std::string wellId)
{
    std::string d = dataset;
    if (d.empty() || d == " " || d.find("NO_DATASET") != std::string::npos)
        d = "tambrin.gulf_mexico";
    const std::string owner = GetOwnerFromDataset(d);
    std::string operators, areas;
    GetOperatorTable(d, owner, operators, true);
    m_strOpTables = operators;
    // The owner's area table, as every kind names it (not the dataset's own
    // _CONNAM2).
    GetConnamTable(d, owner, areas, false);
    return "select " + kvrepwell::SelectItems(kColumns) + " from \n" + d + "_well_test wtest, " + operators +
           " OPT, " + d + "_WELL_HDR HDR," + d + "_WELL_OFFSHORE OFF," + areas + " C1 " + " where \n" +
           " wtest.WELL_ID = HDR.WELL_ID AND HDR.REFNUM = OFF.REFNUM AND OFF.BOTT_AREA = C1.STCODE(+) AND "
           " wtest.operator_code=opt.code(+) and wtest.WELL_ID= " +
           kvora::QuoteLiteral(wellId);
}

bool CKvRepDbWtest::V_GetDetailData(std::string wellId, std::string dataset)
{
    CKvDbAbsDataMgr* db = DetailDb();
    db->Select(GetDetailSql(dataset, wellId));
    // Whether rows came, so that a well without tests in the first detail
    // dataset is looked up in the next.
    return kvrepwell::AddRows(*this, *db, kColumns, sizeof(KvRepWtestRecord), [](void* record, int) {
               auto* r = static_cast<KvRepWtestRecord*>(record);
               kvrepwell::CopyText(
                   r->wellDescription, sizeof r->wellDescription,
                   kvrepwell::WellDescription(r->areaAbbr, r->bottBlock, r->bottBext, r->wellNumber, r->mapName).c_str());
           }) > 0;
}
