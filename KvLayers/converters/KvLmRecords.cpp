// CKvLmConverter: the block of one well in the Landmark well file: the
// header records (code, 24 blanks, separator, value from column 31), then
// a pair of records per pick, a triple per log curve and one record per
// survey station.  Every field is left-justified and blank-filled.
#include "KvLmConverter.h"

#include "KvDbDirectionalItem.h"
#include "KvDbWLogItem.h"
#include "KvDbWTopsItem.h"
#include "KvDbWellItem.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingsManager.h"

#include "KvConvText_p.h"

#include <algorithm>

using kvconv::Fixed;
using kvconv::Left;

bool CKvLmConverter::ConvertWEItem(CKvDataItem* item)
{
    auto* well = dynamic_cast<CKvDbWellItem*>(item);
    if (!well || !m_bFileOpen)
        return true;
    const CKvDispPoint surfLL = well->GetSurfPointLL(), surfXY = well->GetSurfPointXY();
    const std::string id = well->GetWellID();
    const auto depth = m_mapPlgBkTd.find(id);
    const std::string plugged =
        depth == m_mapPlgBkTd.end() || depth->second == -1.0 ? std::string() : Fixed(depth->second, 2);
    CKvSettings* wells = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(L_WELLS) : nullptr;
    const std::string opName = kvconv::OperatorColumn(*well, wells, L_WELLS, m_nPost, m_nUSet);
    const std::string field = well->GetFieldName().empty() ? std::string("UNKNOWN") : well->GetFieldName();
    const std::string name = well->GetWellName();

    const auto header = [this](const char* code, char separator, const std::string& value) {
        m_file.Line(Left(code, 5) + std::string(24, ' ') + separator + value);
    };
    m_file.Line("FF:" + Left(id, 24) + "    " + Left(name, 40));
    header("0101:", ':', Left(opName, 40));
    header("0102:", ':', std::string(24, ' '));
    header("0103:", ':', Left(name, 40));
    header("0104:", ':', Left(well->GetWellNum(), 8));
    header("0105:", ':', Left("UNKNOWN", 8));
    header("0106:", ':', Left("UNKNOWN", 40));
    header("0107:", ':', Left("UNKNOWN", 40));
    header("0110:", ':', Left("UNKNOWN", 40));
    header("0112:", ':', Left(field, 40));
    header("0208:", ':', Left(Fixed(surfLL.GetX(), 9), 15) + ":" + Left(Fixed(surfLL.GetY(), 9), 15));
    header("0209:", ':', Left(Fixed(surfXY.GetX(), 3), 15) + ":" + Left(Fixed(surfXY.GetY(), 3), 15));
    header("0501:", ':', Left(Fixed(well->GetMD(), 2), 8) + std::string(27, ' ') + ":" + Left(plugged, 8));
    header("0401:", ':', Left(Fixed(well->GetDE(), 3), 8) + std::string(7, ' ') + ":");
    header("0201:", ':', Left(well->GetBottAreaname(false), 40));
    header("0202:", ' ', Left(well->GetOCSNum(), 10));
    header("0203:", ' ', std::string(10, ' '));
    header("0205:", ' ', std::string(4, ' '));
    header("0301:", ':', Left(well->GetDiziDate(), 10));

    // Parallel lists of a sub-item run together: each loop stops at the
    // shortest of them.
    if (auto* tops = dynamic_cast<CKvDbWTopsItem*>(well->GetSubItem(L_WELL_TOPS))) {
        const std::vector<std::string> names = tops->GetVecName();
        const std::vector<double> md = tops->GetVecTopMD(), tvd = tops->GetVecTopTVD();
        const double elevation = tops->GetDrillElev();
        for (size_t i = 0; i < std::min({names.size(), md.size(), tvd.size()}); ++i) {
            std::string pick = names[i];
            if (pick.size() > 24) {
                pick.resize(23);
                CKvLog::Output("Well(" + id + "), PickName \"" + names[i] + "\" is truncated to \"" + pick + "\"",
                               KVLOG_SYSTEM, true);
            }
            m_file.Line(Left("0801:", 5) + std::string(25, ' ') + Left(pick, 24) + std::string(20, ' '));
            m_file.Line(Left("0802:", 5) + std::string(25, ' ') + Left(Fixed(md[i], 2), 8) + ":" +
                        Left(Fixed(tvd[i] - elevation, 2), 8));
        }
    }
    if (auto* logs = dynamic_cast<CKvDbWLogItem*>(well->GetSubItem(L_WELL_LOGS))) {
        const std::vector<std::string> names = logs->GetVecCurName();
        const std::vector<double> numbers = logs->GetVecCurNum(), starts = logs->GetVecCurDepthST();
        for (size_t i = 0; i < std::min({names.size(), numbers.size(), starts.size()}); ++i) {
            m_file.Line("AA:");
            m_file.Line("BB:" + Left(names[i], 24));
            m_file.Line("CC:" + Left(Fixed(starts[i], 2), 10) + Left(Fixed(numbers[i], 2), 10));
        }
    }
    if (auto* survey = dynamic_cast<CKvDbDirectionalItem*>(well->GetSubItem(L_WELL_DIRECTIONALS))) {
        std::vector<CKvDispPoint> offsets = survey->GetOffsetXYPoints(m_pMapBounds ? m_pMapBounds->GetPrimeProj() : 0);
        const std::vector<double> tvd = *survey->GetVecTVD();
        // The bottom marker of a survey that stops short of the bottom hole
        // (-1, -1) is no station: its offset would be written as a place.
        if (!offsets.empty() && offsets.back().GetX() == -1.0 && offsets.back().GetY() == -1.0)
            offsets.pop_back();
        for (size_t i = 0; i < std::min(offsets.size(), tvd.size()); ++i)
            m_file.Line("HH:" + Left(Fixed(offsets[i].GetX(), 3), 10) + Left(Fixed(offsets[i].GetY(), 3), 10) +
                        Left(Fixed(tvd[i], 3), 10));
    }
    return true;
}
