// CKvSandLayer: the sand data set, the restyle of outlines (510), fills
// (509) and texts (511), and the legend.
#include "KvSandLayer.h"

#include "KvDbZizuzUrevSet.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "Sand Layer does not exist.  No need to refresh!";

std::vector<Step> Steps(const Restyle& run)
{
    std::vector<Step> steps = AreaSteps(run, C_CULT_SAND_LINE_BOUND, C_CULT_SAND_LINE_FILL);
    steps.push_back({run.PostKey(KVS_FIELD_COLOR), Attr::Color, C_CULT_SAND_TEXT});
    steps.push_back({run.PostKey(KVS_FIELD_LINEWIDTH), Attr::Width, C_CULT_SAND_TEXT});
    steps.push_back({run.PostKey(KVS_FIELD_POSTTEXT), Attr::Visibility, C_CULT_SAND_TEXT});
    return steps;
}

} // namespace

bool CKvSandLayer::SetOnOff(bool on)
{
    return RefitsCube(*this, CKvLayer::SetOnOff(on));
}

CKvDb* CKvSandLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbSandSet>(progress, bounds);
}

bool CKvSandLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvSandLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}

void CKvSandLayer::AddLegendEntries(std::vector<CKvLegend*>& entries)
{
    AddUsetLegends(*this, entries, LegendRule());
}
