// The velocity survey report.
#include "KvRepDbWvel.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepColumns.h"
#include "KvRepConfigDlgs.h"
#include "KvRepDbFactory.h"
#include "kvdialog.h"
#include "ora_ident.h"

#include <cstdio>
#include <cstdlib>

KV_REPDB_KIND(CKvRepDbWvel);

namespace {

const char* const kOutOfMemory = "Memeroy error! Close some applications, try again.";

// The cells of the statement, in cell order.
#define F(member) KV_REP_FIELD(KvRepWvelRecord, member)
const std::vector<KvRepColumn> kCells = {
    {nullptr, 0, "WELL_ID", "' '", KV_COL_TEXT, F(wellId), 0, 0},
    {nullptr, 1, "PTNUM", "-1", KV_COL_INT, F(ptnum), 0, 0},
    {nullptr, 2, "TIME", "-1", KV_COL_DOUBLE, F(time), 0, 0},
    {nullptr, 3, "DEPTH", "-1", KV_COL_INT, F(depth), 0, 0},
    {nullptr, 4, "VEL_VAL", "-1", KV_COL_INT, F(velVal), 0, 0},
    {nullptr, 5, "ACT", "' '", KV_COL_TEXT, F(act), 0, 0},
    {nullptr, 6, "FILE_ID", "' '", KV_COL_TEXT, F(fileId), 0, 0},
    {nullptr, 7, "DATUM", "-1", KV_COL_INT, F(datum), 0, 0},
    {nullptr, 8, "REF_VEL", "-1", KV_COL_INT, F(refVel), 0, 0},
    {nullptr, 9, "TWO_WAY", "-1", KV_COL_INT, F(twoWay), 0, 0},
    {nullptr, 10, "CONTRACTOR", "' '", KV_COL_TEXT, F(contractor), 0, 0},
    {nullptr, 11, "CONTRACTOR_CODE", "-1", KV_COL_INT, F(contractorCode), 0, 0},
    {nullptr, 12, "SURV_YEAR", "-1", KV_COL_INT, F(survYear), 0, 0},
    {nullptr, 13, "SURV_TYPE", "' '", KV_COL_TEXT, F(survType), 0, 0},
    {nullptr, 14, "VEL_TYPE", "' '", KV_COL_TEXT, F(velType), 0, 0},
    {nullptr, 15, "DEPTH_TYPE", "' '", KV_COL_TEXT, F(depthType), 0, 0},
    {nullptr, 16, "MAX_TIME", "-1", KV_COL_DOUBLE, F(maxTime), 0, 0},
    {nullptr, 17, "MAX_DEPTH", "-1", KV_COL_DOUBLE, F(maxDepth), 0, 0},
    {nullptr, 18, "WATER_DEPTH", "-1", KV_COL_DOUBLE, F(waterDepth), 0, 0},
    {nullptr, 19, "DEPTH_UNIT", "' '", KV_COL_TEXT, F(depthUnit), 0, 0},
    {nullptr, 20, "to_char(ENTRY_DATE,'mm/dd/yyyy') ", "' '", KV_COL_TEXT, F(entryDate), 0, 0},
    {nullptr, 21, "to_char(REVISION_DATE,'mm/dd/yyyy') ", "' '", KV_COL_TEXT, F(revisionDate), 0, 0},
    {nullptr, 22, "LAST_REV_BY", "' '", KV_COL_TEXT, F(lastRevBy), 0, 0},
    {nullptr, 23, "' '", nullptr, KV_COL_TEXT, 0, 0, 0, 0},
};

const std::vector<KvRepColumn> kColumns = {
    {"Well Id", -1, nullptr, nullptr, KV_COL_TEXT, F(wellId), 150, 1},
    {"Point Num", -1, nullptr, nullptr, KV_COL_INT, F(ptnum), 50, 2},
    {"1-Way Time", -1, nullptr, nullptr, KV_COL_DOUBLE, F(timeOneWay), 150, 3},
    {"2-Way Time", -1, nullptr, nullptr, KV_COL_DOUBLE, F(timeTwoWay), 150, 4},
    {"Depth", -1, nullptr, nullptr, KV_COL_INT, F(depth), 50, 5},
    {"Velocity Val", -1, nullptr, nullptr, KV_COL_INT, F(velVal), 50, 6},
    {"Active Flag", -1, nullptr, nullptr, KV_COL_TEXT, F(act), 200, 0},
    {"File Id", -1, nullptr, nullptr, KV_COL_TEXT, F(fileId), 100, 0},
    {"Datum", -1, nullptr, nullptr, KV_COL_INT, F(datum), 150, 0},
    {"Ref Vel", -1, nullptr, nullptr, KV_COL_INT, F(refVel), 150, 0},
    {"One/Two Way", -1, nullptr, nullptr, KV_COL_INT, F(twoWay), 150, 0},
    {"Contractor", -1, nullptr, nullptr, KV_COL_TEXT, F(contractor), 100, 0},
    {"Contractor Code", -1, nullptr, nullptr, KV_COL_INT, F(contractorCode), 50, 0},
    {"Surv Year", -1, nullptr, nullptr, KV_COL_INT, F(survYear), 50, 0},
    {"Surv Type", -1, nullptr, nullptr, KV_COL_TEXT, F(survType), 150, 0},
    {"Vel Type", -1, nullptr, nullptr, KV_COL_TEXT, F(velType), 100, 0},
    {"Depth Type", -1, nullptr, nullptr, KV_COL_TEXT, F(depthType), 100, 0},
    {"Original Time", -1, nullptr, nullptr, KV_COL_DOUBLE, F(time), 150, 0},
    {"Original Max Time", -1, nullptr, nullptr, KV_COL_DOUBLE, F(maxTime), 150, 0},
    {"1-Way Max Time", -1, nullptr, nullptr, KV_COL_DOUBLE, F(maxTimeOneWay), 150, 0},
    {"2-Way Max Time", -1, nullptr, nullptr, KV_COL_DOUBLE, F(maxTimeTwoWay), 150, 0},
    {"Max Depth", -1, nullptr, nullptr, KV_COL_DOUBLE, F(maxDepth), 150, 0},
    {"Water Depth", -1, nullptr, nullptr, KV_COL_DOUBLE, F(waterDepth), 150, 0},
    {"Depth Unit", -1, nullptr, nullptr, KV_COL_TEXT, F(depthUnit), 50, 0},
    {"Entry Date", -1, nullptr, nullptr, KV_COL_TEXT, F(entryDate), 150, 0, 2, 0},
    {"Revision Date", -1, nullptr, nullptr, KV_COL_TEXT, F(revisionDate), 50, 0, 2, 0},
    {"Last Rev By", -1, nullptr, nullptr, KV_COL_TEXT, F(lastRevBy), 150, 0},
    {"Dataset", -1, nullptr, nullptr, KV_COL_TEXT, F(dataset), 150, 0},
    {"Well Name", -1, nullptr, nullptr, KV_COL_TEXT, F(wellName), 150, 7},
};
#undef F

} // namespace

CKvRepDbWvel::CKvRepDbWvel()
{
    SetRecordSize(sizeof(KvRepWvelRecord));
}

CKvRepDbWvel::~CKvRepDbWvel()
{
    V_ResetData();
}

bool CKvRepDbWvel::V_IsConfigurable()
{
    return true;
}

bool CKvRepDbWvel::V_ResetData()
{
    for (KvRepWvelRecord* r : m_vecRows)
        std::free(r);
    m_vecRows.clear();
    return true;
}

void CKvRepDbWvel::V_SetDatasetLists(std::string datasetString)
{
    CKvRepDbWellDsList::V_SetDatasetLists(std::move(datasetString));
    RequireDetailList();
}

bool CKvRepDbWvel::V_SetColFormat(KvDataFmt* format)
{
    kvrepwell::DefineColumns(format, kColumns, 17);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, {0, 1});
    return true;
}

std::string CKvRepDbWvel::BuildDetailSql(std::string dataset, std::string wellId)
{
    return "select " + kvrepwell::SelectItems(kCells) + " from \n" + dataset + "_WVEL_CNTL C," + dataset +
           "_WVEL_DATA D \n" + " where \n" + "C.REFNUM = D.REFNUM AND C.WELL_ID = " + kvora::QuoteLiteral(wellId) +
           " order by PTNUM";
}

bool CKvRepDbWvel::V_GetDetailData(std::string wellId, std::string dataset)
{
    CKvDbAbsDataMgr* db = DetailDb();
    db->Select(BuildDetailSql(dataset, wellId));
    const int n = db->NumberOfRows();
    const std::string name = GetDatasetWithoutOwner(dataset);
    const std::string key = GetWellKey();
    for (int r = 0; r < n; ++r) {
        auto* v = static_cast<KvRepWvelRecord*>(NewRecord(sizeof(KvRepWvelRecord), kOutOfMemory));
        m_vecRows.push_back(v);
        kvrepwell::FillRecord(v, kCells, *db, r);
        if (name.size() > 19)
            ShowMessage(kvrepwell::RunTimeError("scrviewMgr\\KvRepDbWvel", 148));
        SetText(v->dataset, name.c_str());
        SetText(v->wellName, key.c_str());
        DeriveTimes(*v);
    }
    return n > 0;
}

void CKvRepDbWvel::DeriveTimes(KvRepWvelRecord& v)
{
    const double toOneWay = v.twoWay == 1 ? 1.0 : v.twoWay == 2 ? 0.5 : 0.0;
    const double toTwoWay = v.twoWay == 1 ? 2.0 : v.twoWay == 2 ? 1.0 : 0.0;
    v.timeOneWay = toOneWay * v.time;
    v.timeTwoWay = toTwoWay * v.time;
    v.maxTimeOneWay = toOneWay * v.maxTime;
    v.maxTimeTwoWay = toTwoWay * v.maxTime;
}

bool CKvRepDbWvel::V_BuildReport()
{
    for (const KvRepWvelRecord* v : m_vecRows) {
        if (v->ptnum == 1 && (v->depth != 0 || v->time != 0.0) && m_bAddFirst) {
            auto* first = static_cast<KvRepWvelRecord*>(NewRecord(sizeof(KvRepWvelRecord), kOutOfMemory));
            *first = *v;
            first->ptnum = 0;
            first->time = first->timeOneWay = first->timeTwoWay = 0.0;
            first->depth = 0;
            AddRecord(first);
        }
        auto* copy = static_cast<KvRepWvelRecord*>(NewRecord(sizeof(KvRepWvelRecord), kOutOfMemory));
        *copy = *v;
        AddRecord(copy);
    }
    return true;
}

bool CKvRepDbWvel::V_GetRegistryItems(kvreg::Root root, std::string key)
{
    if (!CKvRepDb::V_GetRegistryItems(root, std::move(key)))
        return true;
    int value = 0;
    const bool ok = ReadRegistry(m_hKey, "bAddFirst", value);
    if (ok)
        m_bAddFirst = value > 0;
    m_hKey.open = false;
    return ok;
}

bool CKvRepDbWvel::V_SetRegistryItems(kvreg::Root root, std::string key)
{
    if (!CKvRepDb::V_SetRegistryItems(root, std::move(key)))
        return false;
    WriteRegistry(m_hKey, "bAddFirst", m_bAddFirst ? 1 : 0);
    m_hKey.open = false;
    return false;
}

bool CKvRepDbWvel::V_Configure()
{
    CKvWvelConfigDlg dialog(m_bAddFirst);
    if (dialog.DoModal() != kvui::IDOK)
        return false;
    m_bAddFirst = dialog.GetAddFirst();
    return true;
}
