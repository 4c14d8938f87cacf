// CKvShpConverter: the culture lines and grids.  State and county lines,
// planning areas, lease-term lines and land culture are polylines; township
// and section grids and survey and abstract grids are outlines written as
// polylines into the set of each flag they carry, with a label at the
// outline's centre.
#include "KvShpConverter.h"

#include "KvDbCountyStateItems.h"
#include "KvDbLandCultureItem.h"
#include "KvDbSrvAbsItem.h"
#include "KvDbTwnSecItem.h"

#include "KvShpFile_p.h"

namespace
{

int Whole(const std::string& text)
{
    return kvshp::LeadingInteger(text);
}

} // namespace

bool CKvShpConverter::LoadLine(CKvDataItem* item, bool outline)
{
    m_bWritten = true;
    LoadPoints(item);
    if (m_vecPoints.size() < 2)
        return false;
    return outline ? ShpClipPolygon() : ShpClipPolyline();
}

bool CKvShpConverter::AppendLineAndLabel(int lineSet, int labelSet, const Record& line, const Record& label)
{
    if (!AppendPolyline(m_sets[lineSet], line))
        return false;
    double x = 0.0, y = 0.0, z = 0.0, m = 0.0;
    GetPolylineCenter(x, y, z, m);
    AppendPoint(m_sets[labelSet], label, x, y);
    return true;
}

bool CKvShpConverter::ConvertSTItem(CKvDataItem* item)
{
    auto* state = dynamic_cast<CKvDbStatelineItem*>(item);
    if (!LoadLine(item, false) || !state)
        return false;
    const Record record{state->GetCultName(), Whole(state->GetRefNum())};
    return AppendLineAndLabel(0, 1, record, record);
}

bool CKvShpConverter::ConvertCLItem(CKvDataItem* item)
{
    auto* county = dynamic_cast<CKvDbCountylineItem*>(item);
    if (!LoadLine(item, false) || !county)
        return false;
    const Record record{county->GetCultName(), county->GetAreacode(), Whole(county->GetRefNum())};
    return AppendLineAndLabel(0, 1, record, record);
}

bool CKvShpConverter::ConvertPAItem(CKvDataItem* item)
{
    if (!LoadLine(item, false))
        return false;
    return AppendPolyline(m_sets[0], {Whole(item->V_GetItemId())});
}

bool CKvShpConverter::ConvertLTItem(CKvDataItem* item)
{
    return ConvertPAItem(item);
}

bool CKvShpConverter::ConvertTSItem(CKvDataItem* item)
{
    auto* grid = dynamic_cast<CKvDbTwnSecItem*>(item);
    if (!LoadLine(item, true) || !grid)
        return false;
    const int refNum = Whole(item->GetItemID());
    const bool township = grid->GetRegFlag() || grid->GetTownshipFlag();
    const bool section = grid->GetRegFlag() || !grid->GetTownshipFlag();
    if (township) {
        const Record record{grid->GetTrKey(), refNum};
        if (!AppendLineAndLabel(0, 1, record, record))
            return false;
    }
    if (section) {
        const std::string text = grid->GetSecText();
        const Record record{grid->GetSecNum() + (text == "NO" ? std::string() : text), refNum};
        if (!AppendLineAndLabel(2, 3, record, record))
            return false;
    }
    return true;
}

bool CKvShpConverter::ConvertSAItem(CKvDataItem* item)
{
    auto* grid = dynamic_cast<CKvDbSrvAbsItem*>(item);
    if (!LoadLine(item, true) || !grid)
        return false;
    const Record label{grid->GetSurvey(), grid->GetNctName(), grid->GetSection()};
    const Record line{grid->GetSurvey(), grid->GetNctName(), grid->GetSection(), Whole(item->GetItemID())};
    const bool flags[] = {grid->IsSurvey(), grid->IsAbstract(), grid->IsBlockLeague(), grid->IsSection()};
    for (int k = 0; k < 4; ++k) {
        if (flags[k] && !AppendLineAndLabel(2 * k, 2 * k + 1, line, label))
            return false;
    }
    return true;
}

bool CKvShpConverter::ConvertLCItem(CKvDataItem* item)
{
    auto* culture = dynamic_cast<CKvDbLandCultureItem*>(item);
    if (!LoadLine(item, false) || !culture)
        return false;
    const bool flags[] = {culture->GetPoliticalFlag(),     culture->GetRailroadFlag(),
                          culture->GetTransportationFlag(), culture->GetWaterFeatureFlag(),
                          culture->GetUtilityFlag(),       culture->GetMiscFlag()};
    // "RefNum" stays blank.
    const Record record{culture->GetCultName()};
    for (int k = 0; k < 6; ++k) {
        if (flags[k] && !AppendPolyline(m_sets[k], record))
            return false;
    }
    return true;
}
