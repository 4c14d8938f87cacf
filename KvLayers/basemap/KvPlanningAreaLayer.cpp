// CKvPlanningAreaLayer: its data set and the restyle of its lines (culture 26).
#include "KvPlanningAreaLayer.h"

#include "KvDbLineCultureSets.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "Planning Area Layer does not exist.  No need to refresh!";

std::vector<Step> Steps(const Restyle& run)
{
    return PostLineSteps(run, C_CULT_PA_LINE);
}

} // namespace

CKvDb* CKvPlanningAreaLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbPlanAreaSet>(progress, bounds);
}

bool CKvPlanningAreaLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvPlanningAreaLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}
