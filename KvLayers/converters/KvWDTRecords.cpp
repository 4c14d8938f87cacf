// CKvWDTConverter: the records of one well: a 110-character location
// record into the surface and the bottom file, two 105-character offset
// records, and a 75-character directional record per survey station.
#include "KvWDTConverter.h"

#include "KvDbDirectionalItem.h"
#include "KvDbWellItem.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingsManager.h"

#include "KvConvText_p.h"

#include <algorithm>

using kvconv::First;
using kvconv::Fixed;
using kvconv::Left;
using kvconv::Right;
using kvconv::Whole;

bool CKvWDTConverter::ConvertWellItem(CKvDataItem* item, E_Layer layer)
{
    auto* well = dynamic_cast<CKvDbWellItem*>(item);
    if (!well)
        return true;
    const CKvDispPoint surface = well->GetSurfPointXY(), bottom = well->GetBottPointXY();
    const int projection = m_pMapBounds ? m_pMapBounds->GetPrimeProj() : 0;

    std::string type = kvconv::Upper(well->GetWellType());
    if (type == " ")
        type = "AAAAAAAA";
    std::string code;
    if (const auto found = m_mapWellType.find(type); found != m_mapWellType.end()) {
        code = found->second;
    } else {
        code = "WELL";
        CKvLog::Output("Use WELL as default well type", KVLOG_SYSTEM, false);
    }
    const E_Layer operators = layer == L_APDS ? L_APDS : L_WELLS;
    CKvSettings* settings = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(operators) : nullptr;
    const std::string opColumn = kvconv::OperatorColumn(*well, settings, operators, m_nPost, m_nUSet);
    const std::string shortOp = First(well->GetOpName(false), 3);
    const std::string typeCode = Left(First(code, 25), 25);

    // Columns 1-54: operator, id, short operator, block and extension, well
    // number, lease.
    const auto head = [&](const std::string& block, const std::string& extension) {
        return Left(opColumn, 15) + " " + Left(well->GetWellID(), 12) + " " + Left(shortOp, 3) + " " +
               Right(First(block, 4), 4) + Left(First(extension, 1), 1) + Left(First(well->GetWellNum(), 8), 8) + " " +
               Left(First(well->GetOCSNum(), 6), 6) + " ";
    };
    const auto location = [&](const std::string& block, const std::string& extension, double depth,
                              const CKvDispPoint& at) {
        return head(block, extension) + Right(Whole(depth), 5) + " " + typeCode + Right(Fixed(at.GetX(), 1), 10) +
               Right(Fixed(at.GetY(), 1), 10) + Right(Whole(well->GetDE()), 4) + " ";
    };
    const auto offset = [&](double depth, double dx, double dy) {
        return head(well->GetSurfBlock(), well->GetSurfBext()) + Right(Whole(depth), 5) + " " + typeCode + " " +
               Right(Fixed(dx, 1), 9) + " " + Right(Fixed(dy, 1), 9);
    };
    if (m_bWDTSurf && m_bSurfOpen)
        m_ofsSurf.Line(location(well->GetSurfBlock(), well->GetSurfBext(), well->GetMD(), surface));
    if (m_bWDTBott && m_bBottOpen)
        m_ofsBott.Line(location(well->GetBottBlock(), well->GetBottBext(), well->GetTVD(), bottom));
    if (m_bWDTOff && m_bOffOpen) {
        m_ofsOff.Line(offset(0.0, 0.0, 0.0));
        m_ofsOff.Line(offset(well->GetTVD(), bottom.GetX() - surface.GetX(), bottom.GetY() - surface.GetY()));
    }
    if (!m_bWDTDir)
        return true;

    auto* survey = dynamic_cast<CKvDbDirectionalItem*>(well->GetSubItem(L_WELL_DIRECTIONALS));
    // A well without a survey item has no stations to write.
    if (!survey)
        return true;
    const int index = survey->GetIndex();
    if (index != -1 && !CheckWithPostDirItems(well->GetWellID()))
        return true;
    std::ostream* stream = DirectionalStream(m_bOneFilePerLayer ? (index == -1 ? -1 : 0) : index);
    if (!stream)
        return false;
    const std::vector<double> md = *survey->GetVecMD(), tvd = *survey->GetVecTVD();
    std::vector<CKvDispPoint> offsets = survey->GetOffsetXYPoints(projection);
    if (!offsets.empty() && offsets.back().GetX() == -1.0)
        offsets.pop_back(); // the straight hole's end marker
    const std::string head20 = Left(First(well->GetWellID(), 12), 12) + "   " +
                               Right(First(well->GetSurfBlock(), 4), 4) + Left(First(well->GetSurfBext(), 1), 1) +
                               Left(First(well->GetWellNum(), 8), 8) + "  ";
    // The lists run together station by station: the records stop at the
    // shortest of them.
    for (size_t i = 0; i < std::min({offsets.size(), md.size(), tvd.size()}); ++i)
        *stream << head20 << Right(Whole(tvd[i]), 6) << "  " << Right(Fixed(offsets[i].GetX(), 2), 9) << " "
                << Right(Fixed(offsets[i].GetY(), 2), 9) << " " << Right(Whole(md[i]), 6) << "  "
                << Right(Fixed(tvd[i], 2), 9) << "\r\n";
    return true;
}
