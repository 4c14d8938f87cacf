// CKvGfConverter: levels, the location file, the header lines, the
// GeoQuest type codes of "symmap.tab" and the APDs written as wells.  The
// records are in KvGfRecords.cpp.
#include "KvGfConverter.h"

#include "KvDbAPDItem.h"
#include "KvDbWellItem.h"
#include "KvLog.h"

#include "KvConvText_p.h"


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
    StorePosition(kind, count, number);
    const bool wells = m_eLayer == L_WELLS || m_eLayer == L_APDS;
    switch (kind) {
    case 4:
        if (!m_bOneFilePerLayer)
            return true;
        if (!OpenGf())
            return false;
        return wells ? OpenDirectionalFile(".txt", m_eLayer) : true;
    case 2:
        return !m_bOneFilePerLayer && wells ? OpenDirectionalFile(".txt", m_eLayer) : true;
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

void CKvGfConverter::V_AddHeaderInfo(std::ostream* stream)
{
    if (m_bHeader && stream)
        *stream << kDirectionalHeader << "\r\n";
}

void CKvGfConverter::BuildGQTypeCodeMap()
{
    kvconv::ReadTemplateTable("symmap.tab", "Could not open symbol map file:\n",
                              "\nGeoQuest Type Code will not be exported.", m_bTableNoticed,
                              kvconv::ReadSymbolTypeCodes, m_mapGQTypeCode);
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
    CKvDbWellItem well;
    kvconv::WellFromApd(*apd, well, false, m_bApiNoticed);
    return ConvertWEItem(&well);
}
