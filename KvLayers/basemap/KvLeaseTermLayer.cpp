// CKvLeaseTermLayer: its data set and the restyle of its lines (culture 25).
#include "KvLeaseTermLayer.h"

#include "KvDbLineCultureSets.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "Lease Term Layer does not exist.  No need to refresh!";

std::vector<Step> Steps(const Restyle& run)
{
    return PostLineSteps(run, C_CULT_LTI_LINE);
}

} // namespace

CKvDb* CKvLeaseTermLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbLTILineSet>(progress, bounds);
}

bool CKvLeaseTermLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvLeaseTermLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}
