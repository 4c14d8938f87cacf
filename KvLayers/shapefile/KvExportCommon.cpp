// The exporters' shared helpers (KvExportCommon.h): operator names by the
// post's switches, label points in the map's grid, placement words and the
// well depth and number texts.
#include "KvExportCommon.h"

#include "KvDbUtil.h"
#include "KvDbWellItem.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvUtilGeo.h"
#include "KvUtilLLdrv.h"

#include "KvShpFile_p.h"

namespace kvexport
{
namespace
{

bool ReadBool(const CKvSettings* settings, const std::string& key, bool fallback)
{
    bool value = fallback;
    if (settings && !settings->GetBoolean(key, value))
        value = fallback;
    return value;
}

std::string ReadString(const CKvSettings* settings, const std::string& key, const std::string& fallback)
{
    std::string value;
    if (!settings || !settings->GetString(key, value))
        return fallback;
    return value;
}

struct OperatorKeys
{
    E_Layer layer;
    const char* group;
    const char* abbreviate;
    const char* userSwitch;
    const char* userTable;
};

const OperatorKeys kOperatorKeys[] = {
    {L_LEASES, "OPERATOR", "ABBREVIATE_NAME", "LEASE_SELECT_USER_OPTABLE", "LEASE_USER_OPERATOR_TABLE"},
    {L_PIPELINES, "OPERATOR", "ABBREVIATE_OP", "PIPE_SELECT_USER_OPTABLE", "PIPE_USER_OPERATOR_TABLE"},
    {L_WELLS, "OPERATOR_NAME", "ABBREVIATE_OP", "WELL_SELECT_USER_OPTABLE", "WELL_USER_OPERATOR_TABLE"},
    {L_PLATFORMS, "PF_COMPANY", "ABBREVIATE_OP", "PLATFORM_SELECT_USER_OPTABLE", "PLATFORM_USER_OPERATOR_TABLE"},
    {L_APDS, "APD_COMPANY_NAME", "ABBREVIATE_OP", "APD_SELECT_USER_OPTABLE", "APD_USER_OPERATOR_TABLE"},
    {L_PLANS, "PLAN_OPERATOR", "ABBREVIATE_OP", "PLANS_SELECT_USER_OPTABLE", "PLANS_USER_OPERATOR_TABLE"},
};

// The grid copy of an outline in the map's primary projection.
std::vector<CKvDispPoint> ToGrid(const std::vector<CKvDispPoint>& outline, const CKvMapBounds& bounds)
{
    const int units = bounds.GetFeet() ? 0 : 1;
    std::vector<CKvDispPoint> grid;
    grid.reserve(outline.size());
    for (const CKvDispPoint& p : outline) {
        double x = 0.0, y = 0.0;
        CKvUtilLLdrv::LLdrv(p.GetX(), p.GetY(), &x, &y, bounds.GetPrimeProj(), units, 1, 100.0f, 0.0f, 0.0f);
        grid.emplace_back(x, y, 0.0, true);
    }
    return grid;
}

} // namespace

std::string PostKey(int post)
{
    return "Post#" + std::to_string(post);
}

std::string UsetKey(int post, int uset)
{
    return PostKey(post) + "\\USET#" + std::to_string(uset);
}

// --- operator names --------------------------------------------------------

void OperatorName(const CKvSettings* settings, E_Layer layer, int post, int uset, std::string& name, bool byCode)
{
    const OperatorKeys* keys = nullptr;
    for (const OperatorKeys& k : kOperatorKeys) {
        if (k.layer == layer)
            keys = &k;
    }
    const std::string P = PostKey(post);
    E_KV_OPRNAME form = KV_OPRNAME_MAP;
    std::string userTable;
    if (keys) {
        const std::string group = P + "\\" + keys->group + "\\";
        if (!ReadBool(settings, group + keys->abbreviate, true))
            return;
        form = ReadBool(settings, group + "STANDARD_OPABBR", true) ? KV_OPRNAME_MAP : KV_OPRNAME_SHORT;
        if (ReadBool(settings, P + "\\" + keys->userSwitch, false))
            userTable = ReadString(settings, P + "\\" + keys->userTable, "");
    }
    const std::string dataset = ReadString(settings, UsetKey(post, uset) + "\\DATASET", "");
    name = CKvDbUtil::S_GetOprName(dataset, name, byCode, form, userTable);
}

// --- label points ------------------------------------------------------------

bool ParsePlacement(const std::string& word, Placement& placement)
{
    static const struct
    {
        const char* word;
        Placement placement;
    } kWords[] = {{"CENTER", Placement::Center},           {"TOP_RIGHT", Placement::TopRight},
                  {"TOP_LEFT", Placement::TopLeft},        {"TOP_CENTER", Placement::TopCenter},
                  {"BOTTOM_RIGHT", Placement::BottomRight}, {"BOTTOM_LEFT", Placement::BottomLeft},
                  {"BOTTOM_CENTER", Placement::BottomCenter}};
    for (const auto& w : kWords) {
        if (word == w.word) {
            placement = w.placement;
            return true;
        }
    }
    return false;
}

void LabelPoint(const std::vector<CKvDispPoint>& outline, Placement placement, const CKvMapBounds& bounds,
                double& lon, double& lat)
{
    std::vector<CKvDispPoint> grid = ToGrid(outline, bounds);
    CKvDispPoint anchor;
    if (placement == Placement::Center || grid.empty()) {
        anchor = CKvUtilGeo::S_FindPolylineCenter(grid);
    } else {
        switch (placement) {
        case Placement::TopRight: anchor = CKvUtilGeo::S_FindPolyUpRight(grid); break;
        case Placement::TopLeft: anchor = CKvUtilGeo::S_FindPolyUpLeft(grid); break;
        case Placement::TopCenter: anchor = CKvUtilGeo::S_FindPolyUpCenter(grid); break;
        case Placement::BottomRight: anchor = CKvUtilGeo::S_FindPolyDownRight(grid); break;
        case Placement::BottomLeft: anchor = CKvUtilGeo::S_FindPolyDownLeft(grid); break;
        case Placement::BottomCenter: anchor = CKvUtilGeo::S_FindPolyDownCenter(grid); break;
        case Placement::Center: break;
        }
    }
    double latitude = 0.0, longitude = 0.0;
    CKvUtilLLdrv::XYdrv(anchor.GetX(), anchor.GetY(), &latitude, &longitude, bounds.GetPrimeProj(),
                        bounds.GetFeet() ? 0 : 1, 1, 100.0f, 0.0f, 0.0f);
    lon = longitude;
    lat = latitude;
}

std::string PlanPlacement(const CKvSettings* settings, int post)
{
    const std::string word = ReadString(settings, PostKey(post) + "\\PLAN_VER_LOC", "");
    return word == "BOTTOM" ? "BOTTOM_CENTER" : "TOP_CENTER";
}

std::string LeaseBlockPlacement(const CKvSettings* settings, int post)
{
    return ReadString(settings, PostKey(post) + "\\TEXT_PLACEMENT", "TOP_RIGHT");
}

std::string LeasePlacement(const CKvSettings* settings, int post)
{
    std::vector<std::string> chosen;
    if (settings)
        settings->GetVecString(PostKey(post) + "\\CHOSEN_LIST_ITEMS", chosen);
    if (chosen.empty())
        return "TOP_CENTER";
    const std::string item = PostKey(post) + "\\" + chosen.front() + "\\";
    const std::string vertical = ReadString(settings, item + "LEASE_PROP_BLOCK_VER_LOC", "TOP");
    const std::string horizontal = ReadString(settings, item + "LEASE_PROP_BLOCK_HOR_LOC", "CENTER");
    if (vertical != "TOP" && vertical != "BOTTOM")
        return "TOP_CENTER";
    if (horizontal != "LEFT" && horizontal != "CENTER" && horizontal != "RIGHT")
        return "TOP_CENTER";
    return vertical + "_" + horizontal;
}

// --- well texts ------------------------------------------------------------------

WellTextRules ReadWellTextRules(CKvSettings* settings, int post)
{
    const std::string P = PostKey(post) + "\\";
    WellTextRules rules;
    auto readOrWrite = [settings](const std::string& key, bool fallback) {
        bool value = fallback;
        if (settings && !settings->GetBoolean(key, value))
            settings->SetBoolean(key, value);
        return value;
    };
    rules.suffix = readOrWrite(P + "WELL_MD_TVD_SUFFIX", true);
    rules.drillingForMD = ReadBool(settings, P + "MEASURED_DEPTH\\WELLS_POST_DRL_FOR_MD", false);
    rules.drillingForTVD = ReadBool(settings, P + "TRUE_VERT_DEPTH\\WELLS_POST_DRL_FOR_TVD", false);
    rules.trueVertical = ReadBool(settings, P + "ADV_TVD_DEPTH_TYPE", true);
    rules.plotNegative = ReadBool(settings, P + "ADV_PLOT_NEG", false);
    rules.abePrefix = readOrWrite(P + "WELL_NUMBER\\ABE_PREFIX", false);
    return rules;
}

std::string WholeDepth(double value)
{
    std::string printed = kvshp::Format("%.0lf", value);
    // A depth just below zero is no depth.
    if (printed == "-0")
        printed = "0";
    return printed;
}

namespace
{

std::string DepthText(double value, const char* suffix, bool suffixOn, bool drillingOn, const CKvDbWellItem& well)
{
    const std::string printed = WholeDepth(value);
    if (printed != "0")
        return suffixOn ? printed + suffix : printed;
    const std::string drilling = well.GetLastDrillingDepth();
    if (drillingOn && !drilling.empty() && drilling != " ")
        return drilling + " DRL";
    return printed;
}

} // namespace

std::string MeasuredDepthText(const CKvDbWellItem& well, const WellTextRules& rules)
{
    return DepthText(well.GetMD(), " MD", rules.suffix, rules.drillingForMD, well);
}

std::string TrueVerticalDepthText(const CKvDbWellItem& well, const WellTextRules& rules)
{
    double value = well.GetTVD();
    if (!rules.trueVertical) {
        value = well.GetTVD() - well.GetDE();
        if (rules.plotNegative)
            value = -value;
    }
    return DepthText(value, " TVD", rules.suffix, rules.drillingForTVD, well);
}

std::string WellNumberText(CKvDbWellItem& well, const WellTextRules& rules)
{
    if (!rules.abePrefix)
        return well.GetWellNum();
    return well.GetBottAreaname(true) + well.GetBottBlock() + well.GetBottBext() + "#" + well.GetWellNum();
}

} // namespace kvexport
