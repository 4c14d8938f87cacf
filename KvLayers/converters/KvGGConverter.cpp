// CKvGGConverter: levels, the well file with its two header lines, and the
// WH, B2, SD and ST records of each well.  Fields follow each other without
// separators; blank fields are as many blanks as their width.
#include "KvGGConverter.h"

#include "KvDbDirectionalItem.h"
#include "KvDbWellItem.h"
#include "KvMapBounds.h"

#include "KvConvText_p.h"

#include <algorithm>

using kvconv::First;
using kvconv::Fixed;
using kvconv::Left;
using kvconv::Right;
using kvconv::Whole;

namespace
{

std::string Blank(size_t width)
{
    return std::string(width, ' ');
}

} // namespace

CKvGGConverter::CKvGGConverter() = default;

CKvGGConverter::~CKvGGConverter() = default;

bool CKvGGConverter::V_Open(int kind, int count, int number)
{
    StorePosition(kind, count, number);
    switch (kind) {
    case 4: return m_bOneFilePerLayer ? OpenGG() : true;
    case 1: return m_bOneFilePerLayer ? true : OpenGG();
    default: return true;
    }
}

bool CKvGGConverter::V_Close(int kind, int, int)
{
    // The close reports whether the file could be written.
    if ((kind == 3 && !m_bOneFilePerLayer) || (kind == 4 && m_bOneFilePerLayer))
        return CloseGG();
    return true;
}

bool CKvGGConverter::OpenGG()
{
    const std::string suffix = BuildExportFileMoniker();
    if (m_eLayer != L_WELLS)
        return true;
    m_strFileName = ClaimFileName(m_strMapName + "_" + "wellData" + suffix + ".txt");
    if (!CreateExportFile(m_ofsWellData, m_strFileName, "Fail to create GeoMapgfx file - "))
        return false;
    m_bFileOpen = true;
    V_AddHeaderInfo(&m_ofsWellData.Stream());
    return true;
}

bool CKvGGConverter::CloseGG()
{
    return CommitExportFile(m_ofsWellData, m_bFileOpen, "GeoMapgfx");
}

void CKvGGConverter::V_AddHeaderInfo(std::ostream* stream)
{
    WriteGGUnitInfo(stream);
}

void CKvGGConverter::WriteGGUnitInfo(std::ostream* stream)
{
    if (!stream)
        return;
    const bool feet = !m_pMapBounds || m_pMapBounds->GetFeet();
    *stream << "## ASCII4 Export file header:\r\n" << (feet ? "## Exported As EN:" : "## Exported As ME:") << "\r\n";
}

bool CKvGGConverter::ConvertWEItem(CKvDataItem* item)
{
    auto* well = dynamic_cast<CKvDbWellItem*>(item);
    if (!well || !m_bFileOpen)
        return true;
    const std::string id = well->GetWellID();
    const CKvDispPoint surfLL = well->GetSurfPointLL(), bottLL = well->GetBottPointLL();
    const int projection = m_pMapBounds ? m_pMapBounds->GetPrimeProj() : 0;

    m_ofsWellData.Line(
        "WH" + Left(id, 26) + Left(First(well->GetOpName(false), 40), 40) + Left(well->GetWellName(), 60) +
        Left(well->GetWellNum(), 20) + Right(Fixed(surfLL.GetX(), 6), 11) + Right(Fixed(surfLL.GetY(), 6), 11) +
        Left(well->GetWellType(), 40) + Blank(20) + Right(Whole(well->GetDE()), 16) + Blank(16) + Blank(16) +
        Right(Whole(well->GetMD()), 16) + Blank(20) + Blank(20) + Left(well->GetWaterDepth(), 16) + Blank(12) +
        Left(well->GetSpudDate(), 10) + Left(well->GetDiziDate(), 10) + Blank(30) + Left(well->GetBottAreacode(), 60) +
        Blank(15) + Left(well->GetFieldName(), 40) + Left(First(id, 2), 20) +
        Left(id.size() > 2 ? id.substr(2, 3) : std::string(), 25) + Blank(25) + Blank(20) + Blank(12) + Blank(26) +
        Blank(20) + Blank(24) + Blank(24) + Left(well->GetOCSNum(), 60) + Blank(26) + Blank(12) + Blank(12) +
        Blank(3) + Blank(80));
    m_ofsWellData.Line("B2" + Left(id, 26) + Blank(12) + Blank(12) + Blank(20) + Left(well->GetBottAreacode(), 12) +
                       Left(well->GetOCSNum(), 8) + Left(well->GetBottBlock(), 6) + Blank(240));

    double east = 0.0, north = 0.0;
    well->GetBottOffXYinTrueNorth(east, north, projection);
    auto* survey = dynamic_cast<CKvDbDirectionalItem*>(well->GetSubItem(L_WELL_DIRECTIONALS));
    double firstMD = 0.0;
    if (survey) {
        const std::vector<double>& md = *survey->GetVecMD();
        const auto deeper = std::find_if(md.begin(), md.end(), [](double d) { return d > 0.0; });
        if (deeper != md.end())
            firstMD = *deeper;
    }
    m_ofsWellData.Line("SD" + Left(id, 26) + Blank(20) + Blank(12) + Left("0.000000", 20) + Blank(30) +
                       Right(Fixed(north, 2), 8) + Right(Fixed(east, 2), 8) + Right(Whole(firstMD), 8) +
                       Right(Whole(well->GetTVD()), 8) + Right(Fixed(bottLL.GetX(), 6), 11) +
                       Right(Fixed(bottLL.GetY(), 6), 11));
    if (!survey)
        return true;

    const std::vector<double> md = *survey->GetVecMD(), tvd = *survey->GetVecTVD();
    const std::vector<double> inclination = *survey->GetIncAngle();
    std::vector<CKvDispPoint> stations;
    survey->GetActualLLPoints(&stations);
    std::vector<CKvDispPoint> offsets;
    std::vector<double> azimuths;
    survey->GetOffsetXYAzimuthInTrueNorth(offsets, azimuths, survey->GetAreaProjection());
    // The lists run together station by station: the records stop at the
    // shortest of them.
    const size_t count =
        std::min({azimuths.size(), offsets.size(), md.size(), tvd.size(), inclination.size(), stations.size()});
    for (size_t i = 0; i < count; ++i)
        m_ofsWellData.Line("ST" + Left(First(id, 14), 26) + Blank(12) + Blank(20) + Left(std::to_string(i + 1), 12) +
                           Right(Fixed(md[i], 2), 11) + Right(Fixed(tvd[i], 2), 11) +
                           Right(Fixed(inclination[i], 2), 8) + Right(Fixed(azimuths[i], 2), 8) +
                           Right(Fixed(offsets[i].GetY(), 2), 10) + Right(Fixed(offsets[i].GetX(), 2), 10) +
                           Right(Fixed(stations[i].GetX(), 6), 11) + Right(Fixed(stations[i].GetY(), 6), 11));
    return true;
}
