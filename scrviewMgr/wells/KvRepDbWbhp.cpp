// The bottom-hole pressure report.
#include "KvRepDbWbhp.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepColumns.h"
#include "KvRepDbFactory.h"
#include "ora_ident.h"

KV_REPDB_KIND(CKvRepDbWbhp);

namespace {

#define F(member) KV_REP_FIELD(KvRepWbhpRecord, member)
const std::vector<KvRepColumn> kColumns = {
    {"API Number", 0, "BHP.WELL_ID", "' '", KV_COL_TEXT, F(wellId), 100, 1},
    {"Field Name", 1, "BHP.FIELD_NAME", "' '", KV_COL_TEXT, F(fieldName), 100, 2},
    {"Lease Number", 2, "BHP.LEASE_NUMBER", "' '", KV_COL_TEXT, F(leaseNumber), 100, 3},
    {"Completion Name", 3, "BHP.DIZI_NAME", "' '", KV_COL_TEXT, F(diziName), 100, 4},
    {"Reservoir Name", 4, "BHP.RESERVOIR_NAME", "' '", KV_COL_TEXT, F(reservoirName), 100, 5},
    {"Test Date", 5, "to_char(BHP.TEST_DATE,'mm/dd/yyyy')", "' '", KV_COL_TEXT, F(testDate), 100, 6},
    {"Test Time", 6, "BHP.TEST_TIME", "-1", KV_COL_INT, F(testTime), 100, 7},
    {"Test Temp", 7, "BHP.TEST_TEMP", "-1", KV_COL_INT, F(testTemp), 100, 8},
    {"Shut In Pressure", 8, "BHP.SHUT_IN_PRES", "-1", KV_COL_INT, F(shutInPres), 100, 9},
    {"Test MD", 9, "BHP.TEST_MD", "-1", KV_COL_INT, F(testMd), 100, 10},
    {"Test TVD", 10, "BHP.TEST_TVD", "-1", KV_COL_INT, F(testTvd), 100, 11},
    {"Bottom Hole Pressure", 11, "BHP.BH_PRES", "-1", KV_COL_INT, F(bhPres), 100, 12},
    {"Remarks", 12, "BHP.REMARKS", "' '", KV_COL_TEXT, F(remarks), 100, 0},
    {"Dataset", -1, nullptr, nullptr, KV_COL_TEXT, F(dataset), 100, 0},
    {"Well Description", -1, nullptr, nullptr, KV_COL_TEXT, F(wellDescription), 150, 0},
    {"Company", 17, "OPR.MAP_NAME", "' '", KV_COL_TEXT, F(company), 100, 0},
    {nullptr, 13, "HDR.WELL_NUMBER", "' '", KV_COL_TEXT, F(wellNumber), 0, 0},
    {nullptr, 14, "C1.AREA_ABBR", "' '", KV_COL_TEXT, F(areaAbbr), 0, 0},
    {nullptr, 15, "OFF.BOTT_BLOCK", "-1", KV_COL_INT, F(bottBlock), 0, 0},
    {nullptr, 16, "OFF.BOTT_BEXT", "' '", KV_COL_TEXT, F(bottBext), 0, 0},
};
#undef F

} // namespace

CKvRepDbWbhp::CKvRepDbWbhp()
{
    SetRecordSize(sizeof(KvRepWbhpRecord));
}

bool CKvRepDbWbhp::V_SetColFormat(KvDataFmt* format)
{
    kvrepwell::DefineColumns(format, kColumns);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, {0});
    return true;
}

void CKvRepDbWbhp::V_SetDatasetLists(std::string datasetString)
{
    CKvRepDbWellDsList::V_SetDatasetLists(std::move(datasetString));
    RequireDetailList();
}

std::string CKvRepDbWbhp::GetDetailSql(std::string dataset, std::string wellId)
{
    // The area and operator tables as every kind names them (the owner's
    // area table, the dataset's or the owner's operator table), not the
    // dataset's own _CONNAM2 and an unqualified KVI_OPERATORS.
    const std::string owner = GetOwnerFromDataset(dataset);
    std::string areas, operators;
    GetConnamTable(dataset, owner, areas, false);
    GetOperatorTable(dataset, owner, operators, false);
    return "select " + kvrepwell::SelectItems(kColumns) + " from \n " + dataset + "_WELL_BHP BHP," + dataset +
           "_WELL_HDR HDR," + dataset + "_WELL_OFFSHORE OFF," + areas + " C1, " + operators + " OPR " +
           "where BHP.WELL_ID = HDR.WELL_ID AND HDR.REFNUM = OFF.REFNUM AND OFF.BOTT_AREA = C1.STCODE(+) AND "
           "HDR.OPERATOR_CODE = OPR.CODE(+) AND BHP.well_id in (" +
           kvora::QuoteLiteral(wellId) + ")";
}

bool CKvRepDbWbhp::V_GetDetailData(std::string wellId, std::string dataset)
{
    CKvDbAbsDataMgr* db = DetailDb();
    db->Select(GetDetailSql(dataset, wellId));
    const int rows = kvrepwell::AddRows(*this, *db, kColumns, sizeof(KvRepWbhpRecord), [&](void* record, int row) {
        auto* r = static_cast<KvRepWbhpRecord*>(record);
        SetText(r->dataset, dataset.c_str());
        SetText(r->wellDescription,
                kvrepwell::WellDescription(r->areaAbbr, r->bottBlock, r->bottBext, r->wellNumber, r->company).c_str());
        UpDateProgressDialog(Format("Getting Bottom Hole Pressure Data[%d]", row));
    });
    // Whether rows came, so that a well without tests in the first detail
    // dataset is looked up in the next.
    return rows > 0;
}
