// The application-to-drill report.
#include "KvRepDbWapd.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepColumns.h"
#include "KvRepDbFactory.h"

KV_REPDB_KIND(CKvRepDbWapd);

namespace {

#define F(member) KV_REP_FIELD(KvRepWapdRecord, member)
const std::vector<KvRepColumn> kColumns = {
    {"API Number", 0, "WELL_ID", "' '", KV_COL_TEXT, F(wellId), 100, 1},
    {"Company Code", 1, "COMPANY_CODE", "-1", KV_COL_INT, F(companyCode), 100, 2},
    {"Company Name", 2, "OPERATOR", "' '", KV_COL_TEXT, F(companyName), 100, 3},
    {"Bottom Area Code", 3, "BOTT_AREA", "' '", KV_COL_TEXT, F(bottArea), 100, 6},
    {"Bottom Block", 4, "BOTT_BLOCK", "-1", KV_COL_INT, F(bottBlock), 100, 7},
    {"Bottom Ext", 5, "BOTT_BEXT", "' '", KV_COL_TEXT, F(bottExt), 100, 8},
    {"Bottom Lease Number", 6, "BOTT_LEASE", "' '", KV_COL_TEXT, F(bottLease), 100, 9, 0, 1},
    {"Bottom Area Name", 7, "c1.AREANAME", "' '", KV_COL_TEXT, F(bottAreaName), 100, 10},
    {"District", 8, "DISTRICT", "-1", KV_COL_INT, F(district), 100, 0},
    {"Surface NS Offset", 9, "SURF_NS_OFFSET", "-1", KV_COL_INT, F(surfNsOffset), 100, 0},
    {"Surface NS Text", 10, "SURF_NS_TEXT", "' '", KV_COL_TEXT, F(surfNsText), 100, 0},
    {"Surface EW Offset", 11, "SURF_EW_OFFSET", "-1", KV_COL_INT, F(surfEwOffset), 100, 0},
    {"Surface EW Text", 12, "SURF_EW_TEXT", "' '", KV_COL_TEXT, F(surfEwText), 100, 0},
    {"Surface Area Code", 13, "SURF_AREA", "' '", KV_COL_TEXT, F(surfArea), 100, 11},
    {"Surface Block", 14, "SURF_BLOCK", "-1", KV_COL_INT, F(surfBlock), 100, 12},
    {"Surface Ext", 15, "SURF_BEXT", "' '", KV_COL_TEXT, F(surfExt), 100, 13},
    {"Surface Lease Number", 16, "SURF_LEASE", "' '", KV_COL_TEXT, F(surfLease), 100, 14, 0, 1},
    {"Surface Area Name", 17, "c2.AREANAME", "' '", KV_COL_TEXT, F(surfAreaName), 100, 15},
    {"Surface Lat", 18, "SURF_LAT", "-1", KV_COL_DOUBLE, F(surfLat), 100, 0},
    {"Surface Long", 19, "SURF_LONG", "-1", KV_COL_DOUBLE, F(surfLong), 100, 0},
    {"APD Received Date", 20, "to_char(APD_RECEIVED_DATE ,'mm/dd/yyyy')", "' '", KV_COL_DATE, F(receivedDate), 100,
     16},
    {"APD Approved Date", 21, "to_char(APD_APPROVED_DATE ,'mm/dd/yyyy')", "' '", KV_COL_DATE, F(approvedDate), 100,
     17},
    {"Well Number", 22, "WELL_NAME", "' '", KV_COL_TEXT, F(wellNumber), 100, 4},
    {"Water Depth", 23, "WATER_DEPTH", "-1", KV_COL_INT, F(waterDepth), 100, 5},
    {"Rig Id Number", 24, "RIG_ID_NUM", "-1", KV_COL_INT, F(rigIdNumber), 100, 0},
    {"Rig Name", 25, "RIG_NAME", "' '", KV_COL_TEXT, F(rigName), 100, 0},
    {"Dataset", -1, nullptr, nullptr, KV_COL_TEXT, F(dataset), 100, 0},
};
#undef F

} // namespace

CKvRepDbWapd::CKvRepDbWapd()
{
    SetRecordSize(sizeof(KvRepWapdRecord));
}

bool CKvRepDbWapd::V_SetColFormat(KvDataFmt* format)
{
    kvrepwell::DefineColumns(format, kColumns);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, {0});
    return true;
}

bool CKvRepDbWapd::V_SetSqlStr(std::string dataset, std::string owner)
{
    m_strQueryDataset = dataset;
    std::string areas, operators;
    GetConnamTable(dataset, owner, areas, true);
    GetOperatorTable(dataset, owner, operators, true);
    BuildSqlStr(kvrepwell::SelectItems(kColumns),
                dataset + "_WELL_APD a" + ", " + operators + " b" + ", " + areas + " c1 " + ", " + areas + " c2",
                " (a.COMPANY_CODE = b.CODE(+)) AND (a.BOTT_AREA = c1.STCODE(+)) AND (a.SURF_AREA = c2.STCODE(+)) AND ");
    return true;
}

bool CKvRepDbWapd::V_OraSelect(std::string sql)
{
    m_pDb->Select(sql);
    const std::string name = kvrepwell::NameOf(m_strQueryDataset);
    kvrepwell::AddRows(*this, *m_pDb, kColumns, sizeof(KvRepWapdRecord), [&](void* record, int row) {
        SetText(static_cast<KvRepWapdRecord*>(record)->dataset, name.c_str());
        UpDateProgressDialog(Format("Getting APD Data[%d]", row));
    });
    return true;
}
