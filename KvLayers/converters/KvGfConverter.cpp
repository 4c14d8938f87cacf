// CKvGfConverter: levels, the location file, the header lines, the
// GeoQuest type codes of "symmap.tab" and the APDs written as wells.  The
// records are in KvGfRecords.cpp.
#include "KvGfConverter.h"

#include "KvDataPara.h"
#include "KvDbAPDItem.h"
#include "KvDbDatasetSet.h"
#include "KvDbDirectionalItem.h"
#include "KvDbUtil.h"
#include "KvDbWellItem.h"
#include "KvLog.h"
#include "KvMapBounds.h"

#include "KvConvText_p.h"

#include <fstream>

namespace
{

const char* const kLocationHeader =
    "API NUMBER---- WELL NAME----------- OPERATOR NAME------------ ---SURF LAT --SURF LONG -----SURF X -----SURF Y "
    "SACOD SBLK SBX LEASE NUM- WELL NUM WELL T GTC ---MD --TVD --KB ---BOTT LAT --BOTT LONG -----BOTT X -----BOTT Y "
    "BACOD BBLK BBX SPUD DATE- DIZI DATE- -PPMD DATASET-----         NEW WELL NAME------";
const char* const kDirectionalHeader =
    "API NUMBER---- WELL NAME----------- MDEPTH -----TVD --SSMD ----SSTVD --INC AZIDEG AZIQUAD -DELTA-X -DELTA-Y "
    "DELTA-LAT DELTA-LON ------X-LOC ------Y-LOC --------LAT -------LONG DATASET-----         NEW WELL NAME------";

} // namespace

CKvGfConverter::CKvGfConverter() = default;

CKvGfConverter::~CKvGfConverter() = default;

bool CKvGfConverter::V_Open(int kind, int count, int number)
{
    const bool wells = m_eLayer == L_WELLS || m_eLayer == L_APDS;
    switch (kind) {
    case 4:
        if (!m_bOneFilePerLayer)
            return true;
        if (!OpenGf())
            return false;
        return wells ? OpenDirectionalFile(".txt", m_eLayer) : true;
    case 2:
        m_nPostCount = count;
        m_nPost = number;
        return !m_bOneFilePerLayer && wells ? OpenDirectionalFile(".txt", m_eLayer) : true;
    case 3:
        m_nUSetCount = count;
        m_nUSet = number;
        return true;
    case 1:
        return m_bOneFilePerLayer ? true : OpenGf();
    default:
        return true;
    }
}

bool CKvGfConverter::V_Close(int kind, int, int)
{
    // The closes report whether the files could be written: a file that
    // could not fails the export.
    const bool wells = m_eLayer == L_WELLS || m_eLayer == L_APDS;
    switch (kind) {
    case 3:
        return m_bOneFilePerLayer ? true : CloseGf();
    case 2:
        return !m_bOneFilePerLayer && wells ? CloseDirectionalFile() : true;
    case 4: {
        if (!m_bOneFilePerLayer)
            return true;
        const bool location = CloseGf();
        const bool directional = wells ? CloseDirectionalFile() : true;
        return location && directional;
    }
    default:
        return true;
    }
}

bool CKvGfConverter::OpenGf()
{
    if (m_eLayer != L_WELLS && m_eLayer != L_APDS)
        return true;
    const std::string suffix = BuildExportFileMoniker();
    m_strFileName =
        ClaimFileName(m_strMapName + "_" + (m_eLayer == L_WELLS ? "wellLoc" : "ApdLoc") + suffix + ".txt");
    if (!CreateExportFile(m_location, m_strFileName, "Fail to create GeoFrame file - "))
        return false;
    BuildGQTypeCodeMap();
    if (m_eLayer == L_WELLS)
        V_AddHeader();
    m_bFileOpen = true;
    return true;
}

bool CKvGfConverter::CloseGf()
{
    return CommitExportFile(m_location, m_bFileOpen, "GeoFrame");
}

void CKvGfConverter::V_AddHeader()
{
    if (m_bHeader)
        m_location.Line(kLocationHeader);
}

void CKvGfConverter::V_AddHeaderInfo(std::ofstream* stream)
{
    if (m_bHeader && stream)
        *stream << kDirectionalHeader << "\r\n";
}

void CKvGfConverter::BuildGQTypeCodeMap()
{
    const std::string path = kvconv::HomeTemplateFile("symmap.tab");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Shown once: a batch export does not stop at every user set.
        kvconv::Notice(m_bTableNoticed, "Could not open symbol map file:\n" + path +
                                            "\nGeoQuest Type Code will not be exported.");
        return;
    }
    kvconv::ReadSymbolTypeCodes(in, m_mapGQTypeCode);
}

std::string CKvGfConverter::TypeCode(const std::string& wellType)
{
    const auto found = m_mapGQTypeCode.find(kvconv::Upper(wellType));
    if (found != m_mapGQTypeCode.end())
        return found->second;
    CKvLog::Output("Use 78 as default well type", KVLOG_SYSTEM, false);
    return "78";
}

bool CKvGfConverter::ConvertWEItem(CKvDataItem* item)
{
    ConvertWellHeader(item);
    ConvertWellDir(item);
    return true;
}

bool CKvGfConverter::ConvertAPDItem(CKvDataItem* item)
{
    auto* apd = dynamic_cast<CKvDbAPDItem*>(item);
    if (!apd)
        return true;
    CKvDataPara* para = apd->GetDataPara();
    const CKvMapBounds* bounds = para && para->GetMapBounds() ? para->GetMapBounds() : m_pMapBounds;
    const int projection = bounds ? bounds->GetPrimeProj() : 0;

    CKvDbWellItem well;
    for (const CKvDispPoint& point : apd->GetPointsList()) {
        well.SetBottPtLL(point);
        well.SetSurfPtLL(point);
        double x = 0.0, y = 0.0;
        CKvDataItem::ConvertLLDrv(para, point.GetX(), point.GetY(), &x, &y, projection);
        well.SetSurfPointXY(CKvDispPoint(x, y, 0.0, true));
        well.SetBottPointXY(CKvDispPoint(x, y, 0.0, true));
    }
    well.SetSurfBlock(apd->GetSurfBlock());
    well.SetSurfBext(apd->GetSurfExt());
    well.SetBottBlock(apd->GetBottBlock());
    well.SetBottBext(apd->GetBottExt());
    well.SetWellType("APD");
    well.SetOpCode(apd->GetCompanyCode());
    well.SetWellID(apd->GetWellID());
    well.SetWellNum(apd->GetWellName());
    well.SetDataPara(para);

    const CKvDispPoint origin(0.0, 0.0, 0.0, true);
    auto* survey = new CKvDbDirectionalItem(origin, origin);
    survey->SetSurfacePointLL(well.GetSurfPointLL());
    survey->SetAPINum(well.GetWellID());
    if (well.GetWellID() == ".")
        kvconv::Notice(m_bApiNoticed, "Error! Not a valid API");
    survey->SetIndex(-1);
    survey->SetWellName(well.GetWellName());
    survey->SetWellType(well.GetWellType());
    survey->AddMD(0.0);
    survey->AddMD(well.GetMD());
    survey->AddTVD(0.0);
    survey->AddTVD(well.GetTVD());
    survey->SetDE(well.GetDE());
    survey->AddSubSea(-well.GetDE());
    survey->AddSubSea(well.GetTVD() - well.GetDE());
    for (int station = 0; station < 2; ++station) {
        survey->AddIncAngle(0.0);
        survey->AddDriftQuad("NE");
        survey->AddAziQuadAngle(0.0);
    }
    survey->AddPoint(0.0, 0.0, true);
    survey->SetDataPara(para);
    const int area = CKvDbUtil::S_GetProjectionByArea(
        well.GetWellID().substr(0, 5), CKvDbDatasetSet::S_GetGlobalOwner() + "." + CKvDbDatasetSet::S_GetGlobalDataset());
    double sx = 0.0, sy = 0.0, bx = 0.0, by = 0.0;
    CKvDataItem::ConvertLLDrv(para, well.GetSurfPointLL().GetX(), well.GetSurfPointLL().GetY(), &sx, &sy, area);
    CKvDataItem::ConvertLLDrv(para, well.GetBottPointLL().GetX(), well.GetBottPointLL().GetY(), &bx, &by, area);
    survey->AddPoint(bx - sx, by - sy, true);
    survey->SetBottomPointLL(well.GetBottPointLL());
    // The survey's map points are the well's, as the well data set gives
    // them to its wells: the stations then lie at the permit in any
    // projection, with zero offsets.
    survey->SetSurfacePointXY(well.GetSurfPointXY());
    survey->SetBottomPointXY(well.GetBottPointXY());
    well.AddSubItem(survey, L_WELL_DIRECTIONALS);
    return ConvertWEItem(&well);
}
