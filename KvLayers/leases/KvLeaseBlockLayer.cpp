// CKvLeaseBlockLayer: the lease-block data set and the restyle of outlines
// (11, when plotted), fills (10, when filled or banded) and texts (12).
#include "KvLeaseBlockLayer.h"

#include "KvDbLeaseBlockSet.h"
#include "KvSettings.h"
#include "KvRestyle_p.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "LeaseBlock Layer does not exist.  No need to refresh!";

std::vector<Step> Steps(const Restyle& run)
{
    const auto on = [&run](const char* name) {
        bool flag = false;
        return run.ReadBool(run.UsetKey(name), flag) && flag;
    };
    std::vector<Step> steps;
    if (on("PLOT_BOUNDARY")) {
        steps.push_back({run.UsetKey("COLOR"), Attr::Color, C_CULT_LB_BOUND});
        steps.push_back({run.UsetKey("WIDTH"), Attr::Width, C_CULT_LB_BOUND});
        steps.push_back({run.UsetKey("TYPE"), Attr::Type, C_CULT_LB_BOUND});
    }
    // Two separate rows: filled and banded both apply the colour twice.
    if (on("LEASE_COLOR_FILL"))
        steps.push_back({run.UsetKey("COLOR_FILL_BAND"), Attr::Color, C_CULT_LB_POLYGON});
    if (on("COLOR_BAND"))
        steps.push_back({run.UsetKey("COLOR_FILL_BAND"), Attr::Color, C_CULT_LB_POLYGON});
    steps.push_back({run.PostKey("TEXT_COLOR"), Attr::Color, C_CULT_LB_TEXT});
    steps.push_back({run.PostKey("TEXT_WIDTH"), Attr::Width, C_CULT_LB_TEXT});
    steps.push_back({run.PostKey("TEXT_TYPE"), Attr::Type, C_CULT_LB_TEXT});
    return steps;
}

} // namespace

CKvDb* CKvLeaseBlockLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbLeaseBlockSet>(progress, bounds);
}

bool CKvLeaseBlockLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvLeaseBlockLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}
