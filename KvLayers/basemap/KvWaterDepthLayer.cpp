// CKvWaterDepthLayer: the water-depth data set, the restyle of contour
// lines (20), labels (21) and depth bands (22), and the rebuild test of the
// depth ranges and contour widths.
//
// Ordinary and heavy contour lines share culture 20, each with its own
// width, and a restyle reaches a whole culture: while a post plots heavy
// lines, a change of either width rebuilds the post instead of flattening
// every line to one width.
#include "KvWaterDepthLayer.h"

#include "KvDbDepthSet.h"
#include "KvLayerKeys_p.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "WaterDepth Layer does not exist.  No need to refresh!";

bool PlotsHeavyLines(const CKvSettings* settings, const std::string& post)
{
    bool heavy = false;
    return settings && settings->GetBoolean(PostKey(post, KVS_WD_PLOT_HEAVYLINES), heavy) && heavy;
}

std::vector<Step> Steps(const Restyle& run)
{
    std::vector<Step> steps{{run.PostKey(KVS_WD_TEXT_WEIGHT), Attr::Width, C_CULT_WD_TEXT},
                            {run.PostKey(KVS_WD_TEXT_COLOR), Attr::Color, C_CULT_WD_TEXT}};
    if (!PlotsHeavyLines(run.Settings(), run.Post()))
        steps.push_back({run.PostKey(KVS_WD_LINEWIDTH), Attr::Width, C_CULT_WD_LINE});
    steps.push_back({run.PostKey(KVS_WD_LINECOLOR), Attr::Color, C_CULT_WD_LINE});
    steps.push_back({run.PostKey(KVS_WD_POLYGONCOLOR), Attr::Color, C_CULT_WD_POLYGON});
    steps.push_back({run.PostKey(KVS_WD_LINETYPE), Attr::Type, C_CULT_WD_LINE});
    // WD_HEAVY_LINEWIDTH is never applied to the culture: see the top of the file.
    return steps;
}

} // namespace

bool CKvWaterDepthLayer::SetOnOff(bool on)
{
    return RefitsCube(*this, CKvLayer::SetOnOff(on));
}

CKvDb* CKvWaterDepthLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbDepthSet>(progress, bounds);
}

bool CKvWaterDepthLayer::IsPostRebuildChanged(std::string post)
{
    if (CKvLayer::IsPostRebuildChanged(post) ||
        AnyTextChanged(m_pSettings, post, KVS_WD_RANGE_LIST,
                       {KVS_WD_RANGE_MIN, KVS_WD_RANGE_MAX, KVS_WD_CONTOUR_INTERVAL, KVS_WD_ANNOTATE_INTERVAL,
                        KVS_WD_HEAVY_LINE_INTERVAL}))
        return true;
    return PlotsHeavyLines(m_pSettings, post) && IsAnyKeyChanged(post, {KVS_WD_LINEWIDTH, KVS_WD_HEAVY_LINEWIDTH});
}

bool CKvWaterDepthLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvWaterDepthLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}
