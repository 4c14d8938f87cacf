// CKvUnitLayer: the unit data set, the restyle of outlines (206), fills
// (205) and texts (207, 208), and the legend.
#include "KvUnitLayer.h"

#include "KvDbConcessionsSet.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "Unit Layer does not exist.  No need to refresh!";

std::vector<Step> Steps(const Restyle& run)
{
    std::vector<Step> steps = AreaSteps(run, C_CULT_UNIT_POLYGON_BOUND, C_CULT_UNIT_POLYGON);
    for (int culture : {C_CULT_UNIT_NAME_TEXT, C_CULT_UNIT_NUMBER_TEXT})
        steps.push_back({run.PostKey(KVS_UNIT_TEXT_COLOR), Attr::Color, culture});
    for (int culture : {C_CULT_UNIT_NAME_TEXT, C_CULT_UNIT_NUMBER_TEXT})
        steps.push_back({run.PostKey(KVS_UNIT_TEXT_LINEWIDTH), Attr::Width, culture});
    return steps;
}

} // namespace

CKvDb* CKvUnitLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbUnitSet>(progress, bounds);
}

bool CKvUnitLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvUnitLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}

void CKvUnitLayer::AddLegendEntries(std::vector<CKvLegend*>& entries)
{
    LegendRule rule;
    rule.before = " Unit (";
    AddUsetLegends(*this, entries, rule);
}
