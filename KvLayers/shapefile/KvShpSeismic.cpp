// CKvShpConverter: the seismic layers.  A 2-D line is a polyline of
// "2DShotpoint"; a 3-D survey is the polygon of its outline (computed from
// its grid when regular) in "3DShotpoint" and a label at its centre in
// "3DShotpointTexts".
#include "KvShpConverter.h"

#include "KvDataPara.h"
#include "KvDb2DItem.h"
#include "KvDb3DItem.h"
#include "KvSettingsManager.h"

bool CKvShpConverter::Convert2DItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* line = dynamic_cast<CKvDb2DItem*>(item);
    if (!line)
        return false;
    LoadPoints(item);
    if (m_vecPoints.size() < 2 || !ShpClipPolyline())
        return false;
    const Record record{line->GetLineNum(),     line->GetLnPrefix(),  line->GetFirstShotPoint(),
                        line->GetLastShotPoint(), line->GetDbPosInc(), line->GetDbNegInc(),
                        line->GetContractor(),  line->GetYearShot(),  line->GetVersion(),
                        line->GetDataSource()};
    return AppendPolyline(m_sets[0], record);
}

bool CKvShpConverter::Convert3DItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* survey = dynamic_cast<CKvDb3DItem*>(item);
    if (!survey)
        return false;
    if (survey->GetIsRegular3D()) {
        if (CKvDataPara* para = survey->GetDataPara(); para && m_pSettingsMgr)
            para->SetMapBounds(m_pSettingsMgr->GetMapBoundsPtr());
        m_vecPoints = survey->BuildRegular3DLatLon();
    } else {
        LoadPoints(item);
    }
    if (m_vecPoints.size() < 2)
        return false;
    const CKvDispPoint& first = m_vecPoints.front();
    const CKvDispPoint& last = m_vecPoints.back();
    if (first.GetX() != last.GetX() || first.GetY() != last.GetY())
        m_vecPoints.push_back(first);
    if (!ShpClipPolygon())
        return false;
    const Record record{survey->GetSurveyName(),   survey->GetLatOrig() / 3600.0, survey->GetLonOrig() / 3600.0,
                        survey->GetStartInline(),  survey->GetEndInline(),        survey->GetInlineOrig(),
                        survey->GetInlineDist(),   survey->GetStartXline(),       survey->GetEndXline(),
                        survey->GetXlineOrig(),    survey->GetXlineDist(),        survey->GetInLineZoneDir(),
                        survey->GetZoneShot(),     survey->GetInlinePrefix(),     survey->GetInlineSuffix(),
                        survey->GetXlinePrefix(),  survey->GetXlineSuffix(),      survey->GetShotby(),
                        survey->GetShotbyDate(),   survey->GetProcby(),           survey->GetProcDate(),
                        survey->GetStatus(),       survey->GetOwnership(),        survey->GetRevDate(),
                        survey->GetEntryDate(),    survey->GetRefnum(),           survey->GetContractor(),
                        survey->GetSort1(),        survey->GetSort2(),            survey->GetSort3()};
    AppendOutlineAndLabel(record, false);
    return true;
}
