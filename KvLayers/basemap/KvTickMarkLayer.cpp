// CKvTickMarkLayer: the tick-mark data set and the restyle of ticks,
// labels, corner labels, walls, floor and bounds box (cultures 350 to 367)
// from the 35 settings under "Post#1".
#include "KvTickMarkLayer.h"

#include "KvDbMapFrameSets.h"
#include "KvDbTickItem.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "TickMarks Layer does not exist.  No need to refresh!";

struct Row {
    const char* name;
    Attr attr;
    int culture;
};

// The north wall's settings restyle 365 and the south wall's 366: the
// cultures under which the 3-D item adds them.
const Row kRows[] = {
    {"XY_EDGE_TICKS", Attr::Visibility, C_CULT_TICK_XY_EDGE},
    {"XY_EDGE_TICK_COLOR", Attr::Color, C_CULT_TICK_XY_EDGE},
    {"XY_ANNOTATE_X", Attr::Visibility, C_CULT_TICK_XY_X_ANNO},
    {"XY_ANNOTATE_X_COLOR", Attr::Color, C_CULT_TICK_XY_X_ANNO},
    {"XY_ANNOTATE_Y", Attr::Visibility, C_CULT_TICK_XY_Y_ANNO},
    {"XY_ANNOTATE_Y_COLOR", Attr::Color, C_CULT_TICK_XY_Y_ANNO},
    {"XY_CENTER_TICKS", Attr::Visibility, C_CULT_TICK_XY_CENTER},
    {"XY_CENTER_TICK_COLOR", Attr::Color, C_CULT_TICK_XY_CENTER},
    {"LL_EDGE_TICKS", Attr::Visibility, C_CULT_TICK_LL_EDGE},
    {"LL_EDGE_TICK_COLOR", Attr::Color, C_CULT_TICK_LL_EDGE},
    {"LL_ANNOTATE_LAT", Attr::Visibility, C_CULT_TICK_LL_LAT_ANNO},
    {"LL_ANNOTATE_LAT_COLOR", Attr::Color, C_CULT_TICK_LL_LAT_ANNO},
    {"LL_ANNOTATE_LON", Attr::Visibility, C_CULT_TICK_LL_LON_ANNO},
    {"LL_ANNOTATE_LON_COLOR", Attr::Color, C_CULT_TICK_LL_LON_ANNO},
    {"LL_ANNOTATE_LAT_CORNER_ON", Attr::Visibility, C_CULT_TICK_LL_LAT_CNR},
    {"LL_ANNOTATE_LAT_CORNER_COLOR", Attr::Color, C_CULT_TICK_LL_LAT_CNR},
    {"LL_ANNOTATE_LON_CORNER_ON", Attr::Visibility, C_CULT_TICK_LL_LON_CNR},
    {"LL_ANNOTATE_LON_CORNER_COLOR", Attr::Color, C_CULT_TICK_LL_LON_CNR},
    {"LL_CENTER_TICKS", Attr::Visibility, C_CULT_TICK_LL_CENTER},
    {"LL_CENTER_TICK_COLOR", Attr::Color, C_CULT_TICK_LL_CENTER},
    {"XY_Z_VERTICAL_WEST_WALL_ON", Attr::Visibility, C_CULT_TICK_XY_Z_V_WEST},
    {"XY_Z_VERTICAL_WEST_WALL_COLOR", Attr::Color, C_CULT_TICK_XY_Z_V_WEST},
    {"XY_Z_VERTICAL_EAST_WALL_ON", Attr::Visibility, C_CULT_TICK_XY_Z_V_EAST},
    {"XY_Z_VERTICAL_EAST_WALL_COLOR", Attr::Color, C_CULT_TICK_XY_Z_V_EAST},
    {"XY_Z_VERTICAL_NORTH_WALL_ON", Attr::Visibility, C_CULT_TICK_XY_Z_V_SOUTH},
    {"XY_Z_VERTICAL_NORTH_WALL_COLOR", Attr::Color, C_CULT_TICK_XY_Z_V_SOUTH},
    {"XY_Z_VERTICAL_SOUTH_WALL_ON", Attr::Visibility, C_CULT_TICK_XY_Z_V_NORTH},
    {"XY_Z_VERTICAL_SOUTH_WALL_COLOR", Attr::Color, C_CULT_TICK_XY_Z_V_NORTH},
    {"XY_Z_HORIZONTAL_FILLED_POLYGON_ON", Attr::Visibility, C_CULT_TICK_XY_Z_H_POLYGON},
    {"XY_Z_HORIZONTAL_FILLED_POLYGON_COLOR", Attr::Color, C_CULT_TICK_XY_Z_H_POLYGON},
    {"LL_TEXT_WEIGHT", Attr::Width, C_CULT_TICK_LL_LAT_ANNO},
    {"LL_TEXT_WEIGHT", Attr::Width, C_CULT_TICK_LL_LON_ANNO},
    {"LL_TEXT_WEIGHT", Attr::Width, C_CULT_TICK_LL_LAT_CNR},
    {"LL_TEXT_WEIGHT", Attr::Width, C_CULT_TICK_LL_LON_CNR},
    {"XY_TEXT_WEIGHT", Attr::Width, C_CULT_TICK_XY_X_ANNO},
    {"XY_TEXT_WEIGHT", Attr::Width, C_CULT_TICK_XY_Y_ANNO},
    {"TM_BNDS_WT", Attr::Width, C_CULT_TICK_BOUNDS},
    {"TM_BOUNDS_TYPE", Attr::Type, C_CULT_TICK_BOUNDS},
    {"TM_BNDS_COLOR", Attr::Color, C_CULT_TICK_BOUNDS},
};

// Every tick setting is read under the first post.
std::vector<Step> Steps(const Restyle&)
{
    std::vector<Step> steps;
    for (const Row& row : kRows)
        steps.push_back({KVS_POST_1 + "\\" + row.name, row.attr, row.culture});
    return steps;
}

} // namespace

CKvDb* CKvTickMarkLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return IsSwitchedOn() ? new CKvDbTickSet(m_pLayerData, progress, m_pDispMap, bounds, m_pSettings) : nullptr;
}

bool CKvTickMarkLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    // Colours carried from 0, widths and line types from 2, in one value.
    Restyle run(*this, post, uset, StartValues{0, 2, 2});
    if (!run.HasDisplay(kMissing))
        return false;
    ShowStatus("Modifying Primitives...", progress, KVLOG_DEBUG);
    bool shown = false; // the switch carried from the last one read
    for (const Step& step : Steps(run)) {
        if (step.attr != Attr::Visibility) {
            run.Apply(step);
            if (step.attr == Attr::Width)
                run.type = run.width;
            else if (step.attr == Attr::Type)
                run.width = run.type;
        } else if (run.Changed(step.key)) {
            run.ReadBool(step.key, shown);
            run.SetVisible(shown, step.culture);
        }
    }
    return true;
}

bool CKvTickMarkLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}

bool CKvTickMarkLayer::LayOutForView(CKvDispMap& target, CKvMapBounds* view)
{
    if (!view || !IsSwitchedOn())
        return false;
    return LayOutShownPosts(L_TICK_MARKS, view, target, [&](CKvDataPara& para) {
               CKvDbTickItem ticks;
               ticks.SetProjectInfo(m_pProjInfo);
               ticks.V_AddToMap(&para);
           }) > 0;
}
