// CKvStateLineLayer: the state-line data set and the restyle of the lines
// (102), only where the user set plots its boundary, and of the name texts
// (103).
#include "KvStateLineLayer.h"

#include "KvDbCountyStateSets.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "State Line Layer does not exist.  No need to refresh!";

std::vector<Step> Steps(const Restyle& run)
{
    std::vector<Step> steps;
    bool plotted = false;
    run.ReadBool(run.UsetKey(KVS_PLOT_BOUNDARY), plotted);
    if (plotted) {
        steps.push_back({run.UsetKey(KVS_COLOR), Attr::Color, C_CULT_STATE_LINE});
        steps.push_back({run.UsetKey(KVS_WIDTH), Attr::Width, C_CULT_STATE_LINE});
        steps.push_back({run.UsetKey(KVS_TYPE), Attr::Type, C_CULT_STATE_LINE});
    }
    steps.push_back({run.PostKey(KVS_SL_TEXT_COLOR), Attr::Color, C_CULT_STATE_TEXT});
    steps.push_back({run.PostKey(KVS_SL_TEXT_WEIGHT), Attr::Width, C_CULT_STATE_TEXT});
    return steps;
}

} // namespace

CKvDb* CKvStateLineLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbStatelineSet>(progress, bounds);
}

bool CKvStateLineLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvStateLineLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}
