// The boundary line layers: their data sets and the restyle of their lines
// (13, 14, 16) by the post's COLOR, LINE_WIDTH and LINE_TYPE.
#include "KvBoundaryLineLayers.h"

#include "KvDbLineCultureSets.h"
#include "KvDispMap.h"
#include "KvLog.h"
#include "KvRestyle_p.h"

using namespace kvlayers;

namespace
{

std::vector<Step> Steps(const Restyle& run, int culture)
{
    return {{run.PostKey("COLOR"), Attr::Color, culture},
            {run.PostKey("LINE_WIDTH"), Attr::Width, culture},
            {run.PostKey("LINE_TYPE"), Attr::Type, culture}};
}

} // namespace

bool CKvBoundaryLineLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(m_strMissing, progress, Steps(run, m_nCulture));
}

bool CKvBoundaryLineLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(m_strMissing, Steps(run, m_nCulture));
}

CKvThreeMileLayer::CKvThreeMileLayer()
    : CKvBoundaryLineLayer(C_CULT_3M_LINE, "ThreeMiles Layer does not exist.  No need to refresh!")
{
}

CKvDb* CKvThreeMileLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDb3MileSet>(progress, bounds);
}

CKvEightMileLayer::CKvEightMileLayer()
    : CKvBoundaryLineLayer(C_CULT_8M_LINE, "8Miles Layer does not exist.  No need to refresh!")
{
}

CKvDb* CKvEightMileLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDb8MileSet>(progress, bounds);
}

CKvFairwayLayer::CKvFairwayLayer()
    : CKvBoundaryLineLayer(C_CULT_FW_LINE, "Fairway Layer does not exist.  No need to refresh!")
{
}

CKvDb* CKvFairwayLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbFairWaySet>(progress, bounds);
}

bool CKvFairwayLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds)
{
    if (!CKvBoundaryLineLayer::Modify(post, uset, progress, bounds))
        return false;
    // The step's result is not looked at: a pressed Cancel does not stop the drawing.
    StepProgress(progress);
    ShowStatus("Drawing Map...", progress, KVLOG_DEBUG);
    if (m_pDispMap)
        m_pDispMap->Draw(m_eLayer, S_KeyNumber(post), S_KeyNumber(uset), C_CULT_ALL_TEXT, false);
    StepProgress(progress);
    return true;
}
