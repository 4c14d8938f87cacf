// The formation tops report.
#include "KvRepDbWtop.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepColumns.h"
#include "KvRepDbFactory.h"
#include "ora_ident.h"

#include <cstdio>

KV_REPDB_KIND(CKvRepDbWtop);

namespace {

static_assert(sizeof(KvRepWtopRecord) == 400);
static_assert(offsetof(KvRepWtopRecord, topMdepth) == 168 && offsetof(KvRepWtopRecord, dataset) == 374);

#define F(member) KV_REP_FIELD(KvRepWtopRecord, member)
const std::vector<KvRepColumn> kColumns = {
    {"Well Id", 0, "WELL_ID", "' '", KV_COL_TEXT, F(wellId), 150, 1},
    {"File Id", 1, "FILE_ID", "' '", KV_COL_TEXT, F(fileId), 200, 0},
    {"Entry Date", 2, "to_char(ENTRY_DATE,'mm/dd/yyyy')", "' '", KV_COL_TEXT, F(entryDate), 100, 0, 2, 0},
    {"Revision Date", 3, "to_char(REVISION_DATE,'mm/dd/yyyy')", "' '", KV_COL_TEXT, F(revisionDate), 50, 0, 2, 0},
    {"Last Rev By", 4, "LAST_REV_BY", "' '", KV_COL_TEXT, F(lastRevBy), 50, 0},
    {"Depth Unit", 5, "DEPTH_UNIT", "' '", KV_COL_TEXT, F(depthUnit), 150, 0},
    {"Active Flag", 6, "ACT", "' '", KV_COL_TEXT, F(act), 100, 0},
    {"Name", 7, "NAME", "' '", KV_COL_TEXT, F(name), 150, 2},
    {"Code", 8, "CODE", "-1", KV_COL_INT, F(code), 50, 0},
    {"Type", 9, "DECODE(TYPE,'F','FLT',TYPE)", "' '", KV_COL_TEXT, F(type), 50, 3},
    {"Ecozone", 10, "ECOZONE", "' '", KV_COL_TEXT, F(ecozone), 150, 4},
    {"Top Mdepth", 11, "TOP_MDEPTH", "-1", KV_COL_DOUBLE, F(topMdepth), 100, 5},
    {"Top Tvd", 12, "TOP_TVD", "-1", KV_COL_DOUBLE, F(topTvd), 150, 6},
    {"Top Time", 13, "TOP_TIME", "-1", KV_COL_DOUBLE, F(topTime), 50, 7},
    {"Base Mdepth", 14, "BASE_MDEPTH", "-1", KV_COL_DOUBLE, F(baseMdepth), 150, 8},
    {"Base Tvd", 15, "BASE_TVD", "-1", KV_COL_DOUBLE, F(baseTvd), 100, 9},
    {"Base Time", 16, "BASE_TIME", "-1", KV_COL_DOUBLE, F(baseTime), 150, 10},
    {"Fault Throw", 17, "FAULT_THROW", "-1", KV_COL_DOUBLE, F(faultThrow), 50, 0},
    {"Pick Quality", 18, "PICK_QUALITY", "' '", KV_COL_TEXT, F(pickQuality), 50, 0},
    {"Top Source", 19, "TOP_SOURCE", "' '", KV_COL_TEXT, F(topSource), 150, 0},
    {"Company Source", 20, "COMPANY_SOURCE", "' '", KV_COL_TEXT, F(companySource), 100, 0},
    {"Geologist", 21, "GEOLOGIST", "' '", KV_COL_TEXT, F(geologist), 150, 0},
    {"Commments", 22, "COMM", "' '", KV_COL_TEXT, F(comm), 50, 0},
    {"Dataset", -1, nullptr, nullptr, KV_COL_TEXT, F(dataset), 50, 0},
    {nullptr, 23, "' '", nullptr, KV_COL_TEXT, F(dataset), 0, 0}, // placeholder: filled from the item
};
#undef F

} // namespace

CKvRepDbWtop::CKvRepDbWtop()
{
    SetRecordSize(sizeof(KvRepWtopRecord));
}

bool CKvRepDbWtop::V_SetColFormat(KvDataFmt* format)
{
    kvrepwell::DefineColumns(format, kColumns, 14);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, {0}); // the default sort
    return true;
}

void CKvRepDbWtop::V_SetDatasetLists(std::string datasetString)
{
    CKvRepDbWellDsList::V_SetDatasetLists(std::move(datasetString));
    if (m_strDetailDatasetList == " ")
        throw CKvRepException("No dataset. Can't create report.");
    RequireDetailList();
}

std::string CKvRepDbWtop::GetDetailSql(const std::string& dataset, const std::string& wellId) const
{
    return "select " + kvrepwell::SelectItems(kColumns, ",\n") + " from \n" + dataset + "_WTOP_CNTL" + " C," +
           dataset + "_WTOP_DATA D \n" + "where \n" + " C.REFNUM = D.REFNUM " + " AND C.WELL_ID = " +
           kvora::QuoteLiteral(wellId);
}

bool CKvRepDbWtop::V_GetDetailData(std::string wellId, std::string dataset)
{
    CKvDbAbsDataMgr* db = DetailDb();
    db->Select(GetDetailSql(dataset, wellId));
    const std::string name = GetDatasetWithoutOwner(dataset);
    return kvrepwell::AddRows(*this, *db, kColumns, sizeof(KvRepWtopRecord), [&](void* record, int) {
               auto* r = static_cast<KvRepWtopRecord*>(record);
               if (name.size() >= sizeof r->dataset)
                   ShowMessage(kvrepwell::RunTimeError("scrviewMgr\\KvRepDbWtop", 128));
               SetText(r->dataset, name.c_str());
           }) > 0;
}
