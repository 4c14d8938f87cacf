// CKvShorelineLayer: its data set and the restyle of its lines (culture 15).
#include "KvShorelineLayer.h"

#include "KvDbLineCultureSets.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "Shoreline Layer does not exist.  No need to refresh!";

std::vector<Step> Steps(const Restyle& run)
{
    return PostLineSteps(run, C_CULT_SHORELINE_LINE);
}

} // namespace

CKvDb* CKvShorelineLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbShoreLineSet>(progress, bounds);
}

bool CKvShorelineLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvShorelineLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}
