// CKvShpConverterExt: the side files of the map-document export.
//   layerSettings.txt  one line per kept set: file name, code, shape type,
//                      layer, "Post#p", "USET#u" (a directional path set:
//                      its directional user set's name)
//   color.txt          one line per colour of a kept set: file name and
//                      "_SymbolColor", "_LineColor" or "_FillColor", red,
//                      green, blue, shape type, layer (60 for directional
//                      paths), post, user set
//   settingsMXD.txt    projection, rectifying latitude and longitude, scale
//                      and the chosen label items of wells and leases
// Every field is followed by one blank; lines end with CR LF.
#include "KvShpConverterExt.h"

#include "KvColor.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtilLLdrv.h"
#include "kvfs.h"

#include "KvShpFile_p.h"

namespace
{

constexpr int kPathCode = 7;
constexpr int kDefaultFill = 6;

int ReadColour(const CKvSettings* settings, const std::string& key, int fallback)
{
    int value = fallback;
    if (key.empty() || !settings || !settings->GetInteger(key, value))
        value = fallback;
    return value;
}

} // namespace

// --- layer list ---------------------------------------------------------------------

void CKvShpConverterExt::WriteFileBaseSettingsForMXD(std::string& file, const std::string& fileName,
                                                     ShapeFileLayer code, int shapeType, E_Layer layer,
                                                     const std::string& postText, const std::string& userSetText)
{
    for (const std::string& field : {fileName, std::to_string(code), std::to_string(shapeType),
                                     std::to_string(static_cast<int>(layer)), postText, userSetText})
        file += field + " ";
    file += "\r\n";
}

bool CKvShpConverterExt::WriteBaseSettingsForMXD()
{
    if (!m_bBrevane)
        return true;
    const std::string post = "Post#" + std::to_string(m_nPost);
    const std::string uset = "USET#" + std::to_string(m_nUSet);
    std::string lines;
    // The kept sets in the order of their numbers, which is the order of
    // the layer's kinds.
    for (int n : m_vecKeptSets) {
        // the map document lists the final border's trim and border lines only
        if (m_eLayer == L_FINAL_BORDER && n > 1)
            continue;
        const CKvShpFileSet& set = m_sets[n];
        WriteFileBaseSettingsForMXD(lines, set.m_strShpName, set.m_eFileLayer, set.m_nShapeType, m_eLayer, post, uset);
    }
    for (TickMarkType type : m_vecKeptTicks) {
        std::string stem;
        ShapeFileLayer code = 0;
        bool xy = false;
        GetTickFileName(type, stem, code, xy);
        WriteFileBaseSettingsForMXD(lines, stem + ".shp", code, SHPT_POINTZ, m_eLayer, post, uset);
    }
    return AppendSideFile("layerSettings.txt", lines);
}

// --- well paths -----------------------------------------------------------------------

bool CKvShpConverterExt::WritePathSetLines()
{
    CKvSettings* wells = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(L_WELLS) : nullptr;
    const std::string post = "Post#" + std::to_string(m_nPost);
    std::string colours, list;
    for (const KeptPathSet& kept : m_vecKeptPathSets) {
        std::string userSet = "USET#" + std::to_string(kept.key);
        int colour = ReadColour(wells, post + "\\" + userSet + "\\COLOR", 0);
        E_Layer colourLayer = L_WELLS;
        if (kept.directional) {
            const auto name = m_mapDirSetNames.find(kept.key);
            userSet = name == m_mapDirSetNames.end() ? std::string() : name->second;
            colour = ReadColour(wells, post + "\\MUL_WELLDIR\\" + userSet + "\\COLOR", 0);
            colourLayer = L_WELL_DIRECTIONALS;
            m_bDirSetsListed = true;
        }
        WriteFileColorForMXD(colours, kept.set.m_strShpName, "_LineColor", colour, SHPT_ARCZ, colourLayer, post,
                             userSet);
        WriteFileBaseSettingsForMXD(list, kept.set.m_strShpName, kPathCode, SHPT_ARCZ, L_WELLS, post, userSet);
    }
    const bool coloured = AppendSideFile("color.txt", colours);
    return AppendSideFile("layerSettings.txt", list) && coloured;
}

// --- map settings ---------------------------------------------------------------------------

bool CKvShpConverterExt::WriteSettingsForMXD()
{
    if (!m_pMapBounds)
        return false;
    std::string text = "MXD_PROJECTION " + std::to_string(m_pMapBounds->GetPrimeProj()) + "\r\n";
    text += kvshp::Format("MXD_RECT_LAT %.6f\r\n", CKvUtilLLdrv::GetRectLat());
    text += kvshp::Format("MXD_RECT_LON %.6f\r\n", CKvUtilLLdrv::GetRectLon());
    const int scale = m_pSettingsMgr ? m_pSettingsMgr->GetMapBounds().GetScale() : m_pMapBounds->GetScale();
    text += "MAPSCALE " + std::to_string(scale) + "\r\n";
    for (const auto& [layer, prefix] : {std::pair<E_Layer, const char*>{L_WELLS, "WELL_TEXT_LOCATION"},
                                        std::pair<E_Layer, const char*>{L_LEASES, "LEASE_TEXT_LOCATION"}}) {
        CKvSettings* settings = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(layer) : nullptr;
        if (!settings)
            continue;
        std::vector<std::string> posts;
        settings->GetVecString("POST_LIST", posts);
        for (const std::string& post : posts) {
            std::vector<std::string> items;
            settings->GetVecString(post + "\\CHOSEN_LIST_ITEMS", items);
            if (items.empty())
                continue;
            std::string line = std::string(prefix) + "_" + post + " ";
            for (size_t i = 0; i < items.size(); ++i)
                line += (i ? "," : "") + items[i];
            text += line + "\r\n";
        }
    }
    std::string error;
    if (!kvfs::WriteFileAtomic(ExportPath("settingsMXD.txt"), text, &error)) {
        CKvLog::Output("Fail to write file - settingsMXD.txt (" + error + ")", KVLOG_SYSTEM, false);
        return false;
    }
    return true;
}

// --- colours -------------------------------------------------------------------------------------

void CKvShpConverterExt::WriteFileColorForMXD(std::string& file, const std::string& fileName,
                                              const std::string& colourKind, int colourIndex, int shapeType,
                                              E_Layer layer, const std::string& postText,
                                              const std::string& userSetText)
{
    if (fileName.rfind("fbdr_", 0) == 0)
        return;
    int red = 0, green = 0, blue = 0;
    CKvColor::GetRGBColor(colourIndex, red, green, blue);
    for (const std::string& field : {fileName + colourKind, std::to_string(red), std::to_string(green),
                                     std::to_string(blue), std::to_string(shapeType),
                                     std::to_string(static_cast<int>(layer)), postText, userSetText})
        file += field + " ";
    file += "\r\n";
}

void CKvShpConverterExt::GetLayerColorSettingString(std::string& lineKey, std::string& fillKey,
                                                    std::string& switchKey, int kind)
{
    const std::string P = "Post#" + std::to_string(m_nPost) + "\\";
    const std::string U = P + "USET#" + std::to_string(m_nUSet) + "\\";
    lineKey.clear();
    fillKey.clear();
    switchKey.clear();
    static const char* const kSurvey[] = {"SURVEY_LINE_COLOR", "ABSTRACT_LINE_COLOR", "LEAGUE_LINE_COLOR",
                                          "SRV_SECTION_LINE_COLOR"};
    static const char* const kCulture[] = {"LC_POLITICAL_LINE_COLOR", "LC_RAILROAD_LINE_COLOR",
                                           "LC_TRANSPORT_LINE_COLOR", "LC_WATER_LINE_COLOR",
                                           "LC_UTILITY_LINE_COLOR",   "LC_MISC_LINE_COLOR"};
    switch (m_eLayer) {
    case L_LEASE_BLOCKS:
    case L_PLANS:
        lineKey = U + "COLOR", fillKey = U + "COLOR_FILL_BAND", switchKey = U + "LEASE_COLOR_FILL";
        break;
    case L_LEASES:
        lineKey = P + "LEASE_BOUND_COLOR", fillKey = U + "COLOR", switchKey = U + "LEASE_COLOR_FILL";
        break;
    case L_3MILE_LINES:
    case L_8G_LINES:
    case L_SHORELINES:
    case L_LEASE_TERM:
    case L_PLANNING_AREA: lineKey = P + "COLOR"; break;
    case L_FAIRWAYS: lineKey = fillKey = P + "COLOR"; break;
    case L_WATER_DEPTH: lineKey = P + "WD_LINECOLOR"; break;
    case L_3D_SHOTPOINTS:
    case L_FIELDS:
    case L_PROSPECTS:
    case L_UNITS:
    case L_FIELD_BLOCKS:
    case L_SANDS:
    case L_RESERVOIRS:
        lineKey = U + "COLOR", fillKey = U + "FILL_COLOR", switchKey = U + "LEASE_COLOR_FILL";
        break;
    case L_TICK_MARKS: lineKey = P + "TM_BNDS_COLOR"; break;
    case L_APDS: lineKey = P + "APD_SYMBOL_BORDER_COLOR", fillKey = U + "COLOR"; break;
    case L_TOWNSHIP_SECTION: lineKey = U + (kind == 0 ? "TWN_LINE_COLOR" : "SEC_LINE_COLOR"); break;
    case L_SURVEY_ABSTRACT:
        if (kind >= 0 && kind < 4)
            lineKey = U + kSurvey[kind];
        break;
    case L_LAND_CULTURE:
        if (kind >= 0 && kind < 6)
            lineKey = U + kCulture[kind];
        if (kind == 0)
            fillKey = U + "LC_POLITICAL_COLORFILL", switchKey = U + "LC_POLITICAL_COLORFILL_CHECK";
        if (kind == 5)
            fillKey = U + "LC_MISC_COLORFILL", switchKey = U + "LC_MISC_COLORFILL_CHECK";
        break;
    default: lineKey = U + "COLOR"; break;
    }
}

bool CKvShpConverterExt::WriteColorForMXD()
{
    if (!m_bBrevane)
        return true;
    const std::string post = "Post#" + std::to_string(m_nPost);
    const std::string uset = "USET#" + std::to_string(m_nUSet);
    CKvSettings* settings = LayerSettings();
    std::string lineKey, fillKey, switchKey;
    GetLayerColorSettingString(lineKey, fillKey, switchKey, 0);
    const int colour = ReadColour(settings, lineKey, 0);
    const int fill = ReadColour(settings, fillKey, kDefaultFill);
    bool useFill = false;
    if (switchKey.empty() || !settings || !settings->GetBoolean(switchKey, useFill))
        useFill = false;
    std::string lines;
    // A line for a kept set only.
    auto line = [&](int n, const char* kind, int index) {
        if (IsKept(n))
            WriteFileColorForMXD(lines, m_sets[n].m_strShpName, kind, index, m_sets[n].m_nShapeType, m_eLayer, post,
                                 uset);
    };
    auto kindColour = [&](int kind) {
        std::string l, f, s;
        GetLayerColorSettingString(l, f, s, kind);
        return ReadColour(settings, l, 0);
    };
    if (m_eLayer == L_WELLS || m_eLayer == L_PLATFORMS || m_eLayer == L_LEASES)
        line(0, "_SymbolColor", colour);
    if (m_eLayer == L_WELLS) {
        line(1, "_SymbolColor", colour);
        line(2, "_LineColor", colour); // "wellTexts", kept only under "PUBMAP"
    }
    if (m_eLayer == L_APDS) {
        line(0, "_FillColor", fill);
        line(0, "_LineColor", colour);
    } else if (m_eLayer != L_FINAL_BORDER) {
        line(0, "_LineColor", colour);
        if (useFill)
            line(0, "_FillColor", fill);
    }
    switch (m_eLayer) {
    case L_3D_SHOTPOINTS: line(1, "_LineColor", colour); break;
    case L_PLANS:
        line(2, "_FillColor", ReadColour(settings, UsetKey() + "\\SYMBOL_COLOR", kDefaultFill));
        line(2, "_LineColor", ReadColour(settings, PostKey() + "\\PLAN_SYMBOL_BORDER_COLOR", 0));
        break;
    case L_TOWNSHIP_SECTION: line(2, "_LineColor", kindColour(1)); break;
    case L_SURVEY_ABSTRACT:
        for (int k = 1; k <= 3; ++k)
            line(2 * k, "_LineColor", kindColour(k));
        break;
    case L_LAND_CULTURE:
        for (int k = 1; k <= 5; ++k)
            line(k, "_LineColor", kindColour(k));
        break;
    default: break;
    }
    return AppendSideFile("color.txt", lines);
}
