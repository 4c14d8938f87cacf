// CKvShpConverter: label points of the vertex buffer, the placement words
// of plans, lease blocks and leases, and operator names in the form the
// current post shows them (the work is KvExportCommon.cpp's).
#include "KvShpConverter.h"

#include "KvLog.h"
#include "KvMapBounds.h"

#include "KvExportCommon.h"

void CKvShpConverter::GetPolylineCenter(double& x, double& y, double& z, double& m)
{
    static const CKvMapBounds none;
    const CKvMapBounds& bounds = m_pMapBounds ? *m_pMapBounds : none;
    kvexport::LabelPoint(m_vecPoints, kvexport::Placement::Center, bounds, x, y);
    z = 0.0;
    m = 0.0;
}

void CKvShpConverter::GetTextPosition(std::string placement, double& x, double& y, double& z, double& m)
{
    kvexport::Placement anchor = kvexport::Placement::TopRight;
    if (!kvexport::ParsePlacement(placement, anchor)) {
        // An unknown word would leave the label at the grid origin.
        CKvLog::Output("Export - label placement \"" + placement + "\" is not known; TOP_RIGHT is used.",
                       KVLOG_SYSTEM, false);
        anchor = kvexport::Placement::TopRight;
    }
    static const CKvMapBounds none;
    const CKvMapBounds& bounds = m_pMapBounds ? *m_pMapBounds : none;
    kvexport::LabelPoint(m_vecPoints, anchor, bounds, x, y);
    z = 0.0;
    m = 0.0;
}

std::string CKvShpConverter::CalculatePlanTextPosition()
{
    return kvexport::PlanPlacement(LayerSettings(), m_nPost);
}

std::string CKvShpConverter::CalculateLeaseBlockTextPosition()
{
    return kvexport::LeaseBlockPlacement(LayerSettings(), m_nPost);
}

std::string CKvShpConverter::CalculateLeaseTextPosition()
{
    return kvexport::LeasePlacement(LayerSettings(), m_nPost);
}

void CKvShpConverter::ShpGetOperatorName(std::string& name, bool byCode)
{
    kvexport::OperatorName(LayerSettings(), m_eLayer, m_nPost, m_nUSet, name, byCode);
}
