// CKvReservoirLayer: the reservoir data set, the restyle of outlines (507), fills
// (506) and texts (508), and the legend.
#include "KvReservoirLayer.h"

#include "KvDbZizuzUrevSet.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "Reservoir Layer does not exist.  No need to refresh!";

std::vector<Step> Steps(const Restyle& run)
{
    std::vector<Step> steps = AreaSteps(run, C_CULT_RES_LINE_BOUND, C_CULT_RES_LINE_FILL);
    steps.push_back({run.PostKey(KVS_FIELD_COLOR), Attr::Color, C_CULT_RES_TEXT});
    steps.push_back({run.PostKey(KVS_FIELD_LINEWIDTH), Attr::Width, C_CULT_RES_TEXT});
    steps.push_back({run.PostKey(KVS_FIELD_POSTTEXT), Attr::Visibility, C_CULT_RES_TEXT});
    return steps;
}

} // namespace

bool CKvReservoirLayer::SetOnOff(bool on)
{
    return RefitsCube(*this, CKvLayer::SetOnOff(on));
}

CKvDb* CKvReservoirLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbReservoirSet>(progress, bounds);
}

bool CKvReservoirLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvReservoirLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}

void CKvReservoirLayer::AddLegendEntries(std::vector<CKvLegend*>& entries)
{
    AddUsetLegends(*this, entries, LegendRule());
}
