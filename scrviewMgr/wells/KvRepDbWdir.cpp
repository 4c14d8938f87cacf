// The directional survey reports.
#include "KvRepDbWdir.h"

#include "KvDbAbsDataMgr.h"
#include "KvMath.h"
#include "KvRepColumns.h"
#include "KvRepDbFactory.h"
#include "KvSettings.h"
#include "KvUtilLLdrv.h"
#include "ora_ident.h"

#include <cstdio>

KV_REPDB_KIND(CKvRepDbWdir);
KV_REPDB_KIND(CKvRepDbWdirImage);

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

#define F(member) KV_REP_FIELD(KvRepWdirRecord, member)
const std::vector<KvRepColumn> kWdir = {
    {"Well Number", 0, "HDR.WELL_ID", "' '", KV_COL_TEXT, F(wellNumber), 100, 1},
    {"Measured Depth", 1, "SURV.MDEPTH", "-1", KV_COL_INT, F(mdepth), 50, 2},
    // 75 rather than 50 wide: two decimals of a depth of five figures fit
    {"True Vertical Depth", 2, "round(SURV.TVD,2)", "-1", KV_COL_DOUBLE2, F(tvd), 75, 3},
    {"Inclination Angle", 3, "round(SURV.INC_ANG, 2)", "-1", KV_COL_DOUBLE2, F(incAng), 100, 4},
    {"Azimuth (Original)", 4, "SURV.AZIMUTH", "-1", KV_COL_DOUBLE2, F(azimuth), 100, 0},
    {"X Offset", 5, "SURV.XOFFSET", "-1", KV_COL_DOUBLE2, F(xOffset), 150, 5},
    {"Y Offset", 6, "SURV.YOFFSET", "-1", KV_COL_DOUBLE2, F(yOffset), 150, 6},
    {"Well Azimuth", 7, "SURV.CORR_AZI", "-1", KV_COL_DOUBLE2, F(wellAzimuth), 100, 7},
    {"Drift Direction", -1, nullptr, nullptr, KV_COL_DOUBLE2, F(driftDirection), 100, 8},
    {"Drift Quad", -1, nullptr, nullptr, KV_COL_TEXT, F(driftQuad), 100, 9},
    {"Dataset", -1, nullptr, nullptr, KV_COL_TEXT, F(dataset), 100, 0},
    {nullptr, 8, "LOC.SURF_LAT", "-1", KV_COL_DOUBLE, F(surfLat), 0, 0},
    {nullptr, 9, "LOC.SURF_LONG", "-1", KV_COL_DOUBLE, F(surfLong), 0, 0},
};
#undef F

#define F(member) KV_REP_FIELD(KvRepWdirImageRecord, member)
const std::vector<KvRepColumn> kImage = {
    {"Well ID", 0, "WELL_ID", "' '", KV_COL_TEXT, F(wellId), 250, 1},
    {"File ID", 1, "FILE_ID", "' '", KV_COL_TEXT, F(fileId), 250, 2},
    {"File Size", 2, "FILE_SIZE", "-1", KV_COL_INT, F(fileSize), 100, 3},
    {"Number of Pages", 3, "NUM_PAGES", "-1", KV_COL_INT, F(numPages), 100, 4},
    {"Lease Number", 4, "LEASE_NUMBER", "' '", KV_COL_TEXT, F(leaseNumber), 100, 5},
    {"Area ABBR", 5, "AREA_ABBR", "' '", KV_COL_TEXT, F(areaAbbr), 100, 6},
    {"Area Code", 6, "AREACODE", "' '", KV_COL_TEXT, F(areaCode), 100, 7},
    {"Block", 7, "BLOCK", "' '", KV_COL_TEXT, F(block), 100, 8},
    {"Block Number", 8, "BLOCK_NUMBER", "-1", KV_COL_INT, F(blockNumber), 100, 9},
    {"Extension", 9, "BLOCK_EXT", "' '", KV_COL_TEXT, F(blockExt), 100, 10},
    {"Well Number", 10, "WELL_NUMBER", "' '", KV_COL_TEXT, F(wellNumber), 100, 11},
    {"Received Date", 11, "to_char(RECEIVED_DATE,'mm/dd/yyyy')", "' '", KV_COL_DATE, F(receivedDate), 100, 12},
    {"Import Date", 12, "to_char(IMPORT_DATE,'mm/dd/yyyy')", "' '", KV_COL_DATE, F(importDate), 100, 13},
    {"Serial Number", 13, "SERIAL_NUM", "-1", KV_COL_INT, F(serialNum), 100, 14},
    {"Path", 14, "PATH", "' '", KV_COL_TEXT, F(path), 100, 15},
    {"Source", 15, "SOURCE", "' '", KV_COL_TEXT, F(source), 100, 16},
};
#undef F

} // namespace

// --- wdir -----------------------------------------------------------------------

CKvRepDbWdir::CKvRepDbWdir()
{
    SetRecordSize(sizeof(KvRepWdirRecord));
}

void CKvRepDbWdir::V_GetSetting(void* settings)
{
    if (!settings)
        return;
    const auto* s = static_cast<const CKvSettings*>(settings);
    bool useMap = m_bUseMapProj;
    if (s->GetBoolean("RPT_USE_MAP_PROJ", useMap))
        m_bUseMapProj = useMap;
    int projection = m_nMapProjection;
    if (s->GetInteger("MAP_PROJECTION", projection))
        m_nMapProjection = projection;
    bool feet = true;
    s->GetBoolean("MAP_FEET", feet);
    m_bMetric = !feet;
}

bool CKvRepDbWdir::V_SetColFormat(KvDataFmt* format)
{
    kvrepwell::DefineColumns(format, kWdir);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, {0, 1});
    return true;
}

void CKvRepDbWdir::V_SetDatasetLists(std::string datasetString)
{
    CKvRepDbWellDsList::V_SetDatasetLists(std::move(datasetString));
    RequireDetailList();
}

std::string CKvRepDbWdir::GetDetailSql(std::string dataset, std::string wellId)
{
    return "select " + kvrepwell::SelectItems(kWdir) + " from \n " + dataset + "_WDIR_SURV SURV," + dataset +
           "_WDIR_HDR HDR, " + m_strQueryDataset + "_WELL_HDR WHDR, " + m_strQueryDataset +
           "_WELL_LOC LOC where HDR.WELL_ID = " + kvora::QuoteLiteral(wellId) +
           " AND (SURV.REFNUM = HDR.REFNUM) AND (WHDR.WELL_ID = HDR.WELL_ID) AND (WHDR.REFNUM = LOC.REFNUM)" +
           "order by surv.refnum, SURV.mdepth";
}

bool CKvRepDbWdir::ConvertOffsets(double& x, double& y, double& stationLat, double& stationLon, double surfaceLat,
                                  double surfaceLon, std::string wellId, std::string dataset)
{
    const int native = GetProjByAreacode(wellId.substr(0, 5), dataset);
    if (native == m_nMapProjection)
        return true;
    // Without both zones and the surface position the offsets cannot be
    // carried over: none (-1) instead of numbers from a zone that is not one.
    if (native <= 0 || m_nMapProjection <= 0 || surfaceLat == -1.0 || surfaceLon == -1.0)
        return false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    CKvUtilLLdrv::LLdrv(surfaceLat, surfaceLon, &x0, &y0, native, 0, 1, 100.0f, 0.0f, 0.0f);
    CKvUtilLLdrv::XYdrv(x0 + x, y0 + y, &stationLat, &stationLon, native, 0, 1, 100.0f, 0.0f, 0.0f);
    CKvUtilLLdrv::LLdrv(stationLat, stationLon, &x2, &y2, m_nMapProjection, 0, 1, 100.0f, 0.0f, 0.0f);
    CKvUtilLLdrv::LLdrv(surfaceLat, surfaceLon, &x1, &y1, m_nMapProjection, 0, 1, 100.0f, 0.0f, 0.0f);
    x = x2 - x1;
    y = y2 - y1;
    return true;
}

void CKvRepDbWdir::ConvertAzimuth(double& azimuth, double stationLat, double stationLon, std::string wellId,
                                  std::string dataset)
{
    const int native = GetProjByAreacode(wellId.substr(0, 5), dataset);
    if (native == m_nMapProjection)
        return;
    double map = 0, own = 0;
    CKvUtilLLdrv::Converge(stationLat, stationLon, &map, m_nMapProjection);
    CKvUtilLLdrv::Converge(stationLat, stationLon, &own, native);
    // The geodesy gives the convergence in radians.
    azimuth = own * kDegreesPerRadian + azimuth - map * kDegreesPerRadian;
}

bool CKvRepDbWdir::V_GetDetailData(std::string wellId, std::string dataset)
{
    CKvDbAbsDataMgr* db = DetailDb();
    db->Select(GetDetailSql(dataset, wellId));
    const std::string name = GetDatasetWithoutOwner(dataset);
    return kvrepwell::AddRows(*this, *db, kWdir, sizeof(KvRepWdirRecord), [&](void* record, int row) {
               auto* r = static_cast<KvRepWdirRecord*>(record);
               if (m_bUseMapProj && row != 0) {
                   double lat = r->surfLat, lon = r->surfLong;
                   if (ConvertOffsets(r->xOffset, r->yOffset, lat, lon, r->surfLat, r->surfLong, r->wellNumber,
                                      dataset)) {
                       ConvertAzimuth(r->wellAzimuth, lat, lon, r->wellNumber, dataset);
                   } else {
                       r->xOffset = r->yOffset = -1.0;
                       r->wellAzimuth = -1.0;
                   }
               }
               if (m_bMetric) {
                   if (r->xOffset != -1.0)
                       r->xOffset *= 0.3048;
                   if (r->yOffset != -1.0)
                       r->yOffset *= 0.3048;
               }
               if (name.size() >= sizeof r->dataset)
                   ShowMessage(kvrepwell::RunTimeError("scrviewMgr\\KvRepDbWdir", 127));
               SetText(r->dataset, name.c_str());
               r->driftDirection = CKvMath::S_GetDriftDir(r->wellAzimuth);
               SetText(r->driftQuad, CKvMath::S_GetDriftQuad(r->wellAzimuth).c_str());
           }) > 0;
}

// --- wdirimage ------------------------------------------------------------------

CKvRepDbWdirImage::CKvRepDbWdirImage()
{
    SetRecordSize(sizeof(KvRepWdirImageRecord));
}

bool CKvRepDbWdirImage::V_SetColFormat(KvDataFmt* format)
{
    kvrepwell::DefineColumns(format, kImage);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, {0});
    return true;
}

std::string CKvRepDbWdirImage::GetDetailSql(std::string dataset, std::string wellId)
{
    const std::string owner = kvrepwell::OwnerOf(dataset);
    return "select " + kvrepwell::SelectItems(kImage) + " from \n" + owner + "." + "KVI_DIR_IMAGE_INDEX M" +
           " where \n" + " M.WELL_ID = " + kvora::QuoteLiteral(wellId);
}

bool CKvRepDbWdirImage::V_GetDetailData(std::string wellId, std::string dataset)
{
    CKvDbAbsDataMgr* db = DetailDb();
    db->Select(GetDetailSql(dataset, wellId));
    return kvrepwell::AddRows(*this, *db, kImage, sizeof(KvRepWdirImageRecord)) > 0;
}
