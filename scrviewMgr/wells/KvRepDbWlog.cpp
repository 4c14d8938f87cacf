// The log reports.
#include "KvRepDbWlog.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepColumns.h"
#include "KvRepDbFactory.h"
#include "ora_ident.h"

KV_REPDB_KIND(CKvRepDbWlog);
KV_REPDB_KIND(CKvRepDbWlogImage);

namespace {

#define F(member) KV_REP_FIELD(KvRepWlogRecord, member)
const std::vector<KvRepColumn> kCurves = {
    {"Well ID", 0, "WELL_ID", "' '", KV_COL_TEXT, F(wellId), 150, 1},
    {"Depth Start", 1, "DEPTH_START", "-1", KV_COL_DOUBLE, F(depthStart), 150, 0},
    {"Depth End", 2, "DEPTH_END", "-1", KV_COL_DOUBLE, F(depthEnd), 150, 0},
    {"Depth Step", 3, "DEPTH_STEP", "-1", KV_COL_DOUBLE, F(depthStep), 150, 0},
    {"Num Points", 4, "NUMPOINTS", "-1", KV_COL_INT, F(numPoints), 150, 0},
    {"Null Value", 5, "NULL_VAL", "-1", KV_COL_DOUBLE, F(nullValue), 150, 0},
    {"Last File Name", 6, "LAS_FILENAME", "' '", KV_COL_TEXT, F(lasFileName), 50, 0},
    {"Curve Name", 7, "CURVE_NAME", "' '", KV_COL_TEXT, F(curveName), 50, 2},
    {"Curve Unit", 8, "CURVE_UNIT", "' '", KV_COL_TEXT, F(curveUnit), 50, 0},
    {"Curve Api code", 9, "CURVE_API_CODE", "' '", KV_COL_TEXT, F(curveApiCode), 50, 3},
    {"Curve Number", 10, "CURVE_NUMBER", "-1", KV_COL_INT, F(curveNumber), 150, 0},
    {"Curve Depth Start", 11, "CURVE_DEPTH_ST", "-1", KV_COL_INT, F(curveDepthStart), 150, 4},
    {"Curve Depth End", 12, "CURVE_DEPTH_END", "-1", KV_COL_INT, F(curveDepthEnd), 150, 5},
    {"Curve Points", 13, "CURVE_NPOINTS", "-1", KV_COL_INT, F(curvePoints), 150, 0},
    {"Curve Desc", 14, "CURVE_DESC", "' '", KV_COL_TEXT, F(curveDesc), 50, 0},
};
#undef F

#define F(member) KV_REP_FIELD(KvRepWlogImageRecord, member)
const std::vector<KvRepColumn> kImages = {
    {"Log ID", 0, "LOG_ID", "' '", KV_COL_TEXT, F(logId), 250, 1},
    {"Log Type", 1, "LOG_TYPE", "' '", KV_COL_TEXT, F(logType), 250, 2},
    {"Well ID", 2, "WELL_ID", "' '", KV_COL_TEXT, F(wellId), 100, 3},
    {"Lease Number", 3, "LEASE_NUMBER", "' '", KV_COL_TEXT, F(leaseNumber), 100, 4},
    {"Well Number", 4, "WELL_NUMBER", "' '", KV_COL_TEXT, F(wellNumber), 50, 5},
    {"Well Suffix", 5, "WELL_SUFIX", "' '", KV_COL_TEXT, F(wellSuffix), 50, 6},
    {"Block Number", 6, "BLOCK_NUMBER", "' '", KV_COL_TEXT, F(blockNumber), 100, 7},
    {"Area Abbr", 7, "AREA_ABBR", "' '", KV_COL_TEXT, F(areaAbbr), 50, 8},
    {"BLI", 8, "BLI", "-1", KV_COL_INT, F(bli), 100, 9},
    {"TLI", 9, "TLI", "-1", KV_COL_INT, F(tli), 100, 10},
    {"Run Date", 10, "to_char(RUN_DATE,'mm/dd/yyyy')", "' '", KV_COL_DATE, F(runDate), 100, 11},
    {"File Size", 11, "FILE_SIZE", "-1", KV_COL_INT, F(fileSize), 100, 12},
    {"Log Pkg Vol", 12, "LOG_PKG_VOL", "' '", KV_COL_TEXT, F(logPkgVol), 100, 0},
    {"Source", 13, "SOURCE", "' '", KV_COL_TEXT, F(source), 100, 0},
    {"Barcode ID", 14, "BARCODE_ID", "' '", KV_COL_TEXT, F(barcodeId), 50, 0},
    {"QC Check Flag", 15, "QC_CHK_FLG", "' '", KV_COL_TEXT, F(qcCheckFlag), 50, 0},
    {"Comments", 16, "COMMENTS", "' '", KV_COL_TEXT, F(comments), 100, 0},
    {"Releasable", 17, "RELEASABLE", "' '", KV_COL_TEXT, F(releasable), 50, 0},
    {"Release Date", 18, "to_char(RELEASE_DATE,'mm/dd/yyyy')", "' '", KV_COL_DATE, F(releaseDate), 100, 0},
};
#undef F

} // namespace

CKvRepDbWlog::CKvRepDbWlog()
{
    SetRecordSize(sizeof(KvRepWlogRecord));
}

bool CKvRepDbWlog::V_SetColFormat(KvDataFmt* format)
{
    kvrepwell::DefineColumns(format, kCurves);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, {0});
    return true;
}

void CKvRepDbWlog::V_SetDatasetLists(std::string datasetString)
{
    CKvRepDbWellDsList::V_SetDatasetLists(std::move(datasetString));
    RequireDetailList();
}

std::string CKvRepDbWlog::GetDetailSql(std::string dataset, std::string wellId)
{
    return "select " + kvrepwell::SelectItems(kCurves) + " from \n" + dataset + "_WLOG_CNTL C, " + dataset +
           "_WLOG_CURVE V" + " where \n" + " C.REFNUM=V.REFNUM AND C.WELL_ID = " + kvora::QuoteLiteral(wellId);
}

bool CKvRepDbWlog::V_GetDetailData(std::string wellId, std::string dataset)
{
    CKvDbAbsDataMgr* db = DetailDb();
    db->Select(GetDetailSql(dataset, wellId));
    return kvrepwell::AddRows(*this, *db, kCurves, sizeof(KvRepWlogRecord)) > 0;
}

CKvRepDbWlogImage::CKvRepDbWlogImage()
{
    SetRecordSize(sizeof(KvRepWlogImageRecord));
}

bool CKvRepDbWlogImage::V_SetColFormat(KvDataFmt* format)
{
    kvrepwell::DefineColumns(format, kImages);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, {0});
    return true;
}

std::string CKvRepDbWlogImage::GetDetailSql(std::string dataset, std::string wellId)
{
    const std::string owner = kvrepwell::OwnerOf(dataset);
    return "select " + kvrepwell::SelectItems(kImages) + " from \n" + owner + ".MMS_LOG_INDEX M" + " where \n" +
           " M.WELL_ID = " + kvora::QuoteLiteral(wellId);
}

bool CKvRepDbWlogImage::V_GetDetailData(std::string wellId, std::string dataset)
{
    CKvDbAbsDataMgr* db = DetailDb();
    db->Select(GetDetailSql(dataset, wellId));
    return kvrepwell::AddRows(*this, *db, kImages, sizeof(KvRepWlogImageRecord)) > 0;
}
