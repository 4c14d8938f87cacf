// CKvGfConverter: the GeoFrame location record (29 fields) and directional
// records (21 fields per station).  Each field is blank-filled to its width;
// texts are cut where the layout says so, numbers are written whole.
#include "KvGfConverter.h"

#include "KvDbDirectionalItem.h"
#include "KvDbWellItem.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"

#include "KvConvText_p.h"
#include "KvExportCommon.h"

#include <algorithm>

using kvconv::First;
using kvconv::Fixed;
using kvconv::Left;
using kvconv::Right;
using kvconv::Whole;

bool CKvGfConverter::ConvertWellHeader(CKvDataItem* item)
{
    auto* well = dynamic_cast<CKvDbWellItem*>(item);
    if (!well || !m_bFileOpen)
        return true;
    const CKvDispPoint bottLL = well->GetBottPointLL(), surfLL = well->GetSurfPointLL();
    const CKvDispPoint bottXY = well->GetBottPointXY(), surfXY = well->GetSurfPointXY();
    const std::string code = TypeCode(well->GetWellType());
    CKvSettings* wells = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(L_WELLS) : nullptr;
    const std::string dataset = kvconv::WellDataset(wells, m_nPost, m_nUSet);

    const std::string fields[] = {
        Left(First(well->GetWellID(), 14), 14),
        Left(First(well->GetNewWellName(), 20), 20),
        Left(First(well->GetOpName(false), 25), 25),
        Right(Fixed(surfLL.GetX(), 6), 11),
        Right(Fixed(surfLL.GetY(), 6), 11),
        Right(Fixed(surfXY.GetX(), 2), 11),
        Right(Fixed(surfXY.GetY(), 2), 11),
        Left(First(well->GetSurfAreacode(), 5), 5),
        Right(First(well->GetSurfBlock(), 4), 4),
        Left(First(well->GetSurfBext(), 3), 3),
        Left(First(well->GetOCSNum(), 10), 10),
        Left(First(well->GetWellNum(), 8), 8),
        Left(First(well->GetWellType(), 6), 6),
        Right(First(code, 3), 3),
        Right(Whole(well->GetMD()), 5),
        Right(Whole(well->GetTVD()), 5),
        Right(Whole(well->GetDE()), 4),
        Right(Fixed(bottLL.GetX(), 6), 11),
        Right(Fixed(bottLL.GetY(), 6), 11),
        Right(Fixed(bottXY.GetX(), 2), 11),
        Right(Fixed(bottXY.GetY(), 2), 11),
        Left(First(well->GetBottAreacode(), 5), 5),
        Right(First(well->GetBottBlock(), 4), 4),
        Left(First(well->GetBottBext(), 3), 3),
        Left(First(well->GetSpudDate(), 10), 10),
        Left(First(well->GetDiziDate(), 10), 10),
        Right(Whole(well->GetPropMD()), 5),
        Left(dataset, 20),
        Left(kvconv::GeoFrameWellName(*well), 2),
    };
    std::string record;
    for (const std::string& field : fields)
        record += field + " ";
    m_location.Line(record);
    return true;
}

bool CKvGfConverter::ConvertWellDir(CKvDataItem* item)
{
    auto* well = dynamic_cast<CKvDbWellItem*>(item);
    auto* survey = well ? dynamic_cast<CKvDbDirectionalItem*>(well->GetSubItem(L_WELL_DIRECTIONALS)) : nullptr;
    // A well without a survey item has no stations to write.
    if (!survey)
        return true;
    const int projection = m_pMapBounds ? m_pMapBounds->GetPrimeProj() : 0;
    CKvSettings* wells = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(L_WELLS) : nullptr;
    const std::string post = kvexport::PostKey(m_nPost);
    const int index = survey->GetIndex();
    std::string dataset = kvconv::WellDataset(wells, m_nPost, m_nUSet);
    if (index != -1) {
        std::vector<std::string> list;
        std::string named;
        // An index past the post's directional list names no data set.
        if (wells && wells->GetVecString(post + "\\MUL_WELLDIR\\USET_LIST", list) && index >= 0 &&
            index < static_cast<int>(list.size()) &&
            wells->GetString(post + "\\MUL_WELLDIR\\" + list[static_cast<size_t>(index)] + "\\DATASET", named))
            dataset = named;
        else
            dataset.clear();
        if (!CheckWithPostDirItems(well->GetWellID()))
            return true;
    }
    std::ostream* stream = DirectionalStream(m_bOneFilePerLayer ? (index == -1 ? -1 : 0) : index);
    if (!stream)
        return true;

    m_vecStationXY = survey->GetActualXYPoints(projection);
    const std::vector<double> md = *survey->GetVecMD(), tvd = *survey->GetVecTVD();
    const std::vector<double> sstvd = *survey->GetVecSubseaTVD(), inclination = *survey->GetIncAngle();
    std::vector<double> ssmd;
    survey->GetVecSubseaMD(ssmd);
    const std::vector<CKvDispPoint> offsetXY = survey->GetOffsetXYPoints(projection);
    const std::vector<CKvDispPoint> offsetLL = survey->GetOffsetLLPoints();
    std::vector<CKvDispPoint> stationLL;
    survey->GetActualLLPoints(&stationLL);
    const int area = survey->GetAreaProjection(); // by the well id, the survey's API number
    std::vector<double> azimuths, bearings;
    std::vector<std::string> quadrants;
    survey->GetAzimuth_QuadAngle_DriftQuad_InGridNorth(azimuths, bearings, quadrants, area, projection);

    // The lists run together station by station: the records stop at the
    // shortest of them.
    const size_t stations =
        std::min({azimuths.size(), bearings.size(), quadrants.size(), md.size(), tvd.size(), ssmd.size(),
                  sstvd.size(), inclination.size(), offsetXY.size(), offsetLL.size(), m_vecStationXY.size(),
                  stationLL.size()});
    const std::string id = Left(First(well->GetWellID(), 14), 14) + " ";
    const std::string name = Left(First(well->GetNewWellName(), 20), 20) + " ";
    const std::string tail = Left(dataset, 20) + " " + Left(kvconv::GeoFrameWellName(*well), 2) + " ";
    for (size_t i = 0; i < stations; ++i) {
        const std::string& quadrant = quadrants[i];
        const std::string record =
            id + name + Right(Whole(md[i]), 6) + Right(Fixed(tvd[i], 2), 9) + Right(Whole(ssmd[i]), 7) +
            Right(Fixed(sstvd[i], 2), 10) + Right(Fixed(inclination[i], 2), 6) + Right(Fixed(azimuths[i], 2), 7) +
            " " + Left(First(quadrant, 1), 1) + Right(Fixed(bearings[i], 2), 5) +
            Left(quadrant.size() > 1 ? quadrant.substr(1, 1) : std::string(), 1) +
            Right(Fixed(offsetXY[i].GetX(), 2), 9) + Right(Fixed(offsetXY[i].GetY(), 2), 9) +
            Right(Fixed(offsetLL[i].GetX(), 6), 10) + Right(Fixed(offsetLL[i].GetY(), 6), 10) +
            Right(Fixed(m_vecStationXY[i].GetX(), 2), 12) + Right(Fixed(m_vecStationXY[i].GetY(), 2), 12) +
            Right(Fixed(stationLL[i].GetX(), 6), 12) + Right(Fixed(stationLL[i].GetY(), 6), 12) + " " + tail;
        *stream << record << "\r\n";
    }
    return true;
}
