// Defaults of the onshore culture posts: the county and state lines with
// their names, the township, survey-abstract and land-culture outlines with
// their chosen texts, and the keys that these layers restyle.
#include "defaults_expect.h"

using namespace kvdefaults;

namespace {

class OnshoreDefaults : public DefaultsTest
{
};

// Every item of "GULF_MEXICO" through the one user set "USET#0".
std::vector<Item> AllItems()
{
    return {Bool("ALL_QUALIFIERS", true), Bool("SELECT_QUALIFIER", false), List("USET_LIST", {"USET#0"}),
            Str("USET#0\\DATASET", "GULF_MEXICO")};
}

void Append(std::vector<Item>& items, const std::vector<Item>& more)
{
    items.insert(items.end(), more.begin(), more.end());
}

// The boundary of the user set and the name options of the county ("CL_")
// and state ("SL_") line sheets.
std::vector<Item> BoundaryLines(const std::string& p)
{
    std::vector<Item> items = AllItems();
    Append(items, {Bool("USET#0\\PLOT_BOUNDARY", true), Int("USET#0\\COLOR", 0), Int("USET#0\\TYPE", 0),
                   Int("USET#0\\WIDTH", 0), Bool(p + "POST_NAME", true), Bool(p + "POST_BY_DIST", false),
                   Dbl(p + "DIST", 0.03), Bool(p + "CHECKFIT", false), Bool(p + "CENTER_ALL_TEXT", true),
                   Int(p + "TEXT_COLOR", 8), Int(p + "TEXT_WEIGHT", 0), Dbl(p + "TEXT_HEIGHT", 0.1)});
    return items;
}

// One outline kind of the user set: shown, colour 8, width and type 0.
std::vector<Item> Outline(const std::string& p)
{
    const std::string u = "USET#0\\" + p;
    return {Bool(u + "POST_LINE", true), Int(u + "LINE_COLOR", 8), Int(u + "LINE_WIDTH", 0),
            Int(u + "LINE_TYPE", 0)};
}

// The text-location page: its switches, the chosen texts with their
// captions and each one's defaults.
std::vector<Item> TextLocations(const std::vector<std::pair<std::string, std::string>>& chosen, bool frequency)
{
    std::vector<Item> items = {Bool("CENTER_TEXT", true), Bool("SCALE_TEXT", true),
                               Bool("APPLY_CUSTOM_OFFSET", true)};
    Strings monikers;
    for (const auto& [moniker, caption] : chosen) {
        monikers.push_back(moniker);
        const std::string t = moniker + "\\";
        Append(items, {Str(t + "DESCRIPTIVE_NAME", caption), Int(t + "TEXT_COLOR", 8), Int(t + "TEXT_WEIGHT", 0),
                       Dbl(t + "TEXT_HEIGHT", 0.025), Dbl(t + "TEXT_HORIZONTAL_OFFSET", 0.01),
                       Dbl(t + "TEXT_VERTICAL_OFFSET", 0.01), Str(t + "VERTICAL_OFFSET_DIRECTION", "Up"),
                       Str(t + "VERTICAL_JUSTIFICATION", "ON"), Str(t + "HORIZONTAL_JUSTIFICATION", "CENTER")});
        if (frequency)
            items.push_back(Dbl(t + "TEXT_FREQUENCY", 1.0));
    }
    items.push_back(List("CHOSEN_LIST_ITEMS", monikers));
    return items;
}

std::vector<Item> Township()
{
    std::vector<Item> items = AllItems();
    Append(items, Outline("TWN_"));
    Append(items, Outline("SEC_"));
    Append(items, TextLocations({{"TOWNSHIP_AREANAME", "Township Area Name"},
                                 {"SECTION_AREANAME", "Section Area Name"}},
                                true));
    return items;
}

std::vector<Item> SurveyAbstract()
{
    std::vector<Item> items = AllItems();
    for (const char* kind : {"SURVEY_", "SRV_SECTION_", "ABSTRACT_", "LEAGUE_"})
        Append(items, Outline(kind));
    Append(items, TextLocations({{"SURVEY_NAME", "Survey Name"}, {"SURVEY_ABSTRACT_NUMBER", "Survey Abstract Number"}},
                                false));
    Append(items, {Str("LEASE_PROP_BLOCK_VER_LOC", ""), Dbl("SURVEY_NAME\\VERTICAL_OFFSET", 0.0),
                   Dbl("SURVEY_ABSTRACT_NUMBER\\VERTICAL_OFFSET", 0.0)});
    return items;
}

std::vector<Item> LandCulture()
{
    std::vector<Item> items = AllItems();
    for (const char* kind : {"POLITICAL", "RAILROAD", "TRANSPORT", "WATER", "UTILITY", "MISC"})
        Append(items, Outline(std::string("LC_") + kind + "_"));
    for (const char* fill : {"LC_POLITICAL_COLORFILL", "LC_MISC_COLORFILL"})
        Append(items, {Bool(std::string("USET#0\\") + fill + "_CHECK", false), Int(std::string("USET#0\\") + fill, 8)});
    Append(items, TextLocations({{"LC_POLITICAL_SURVEY_NAME", "Political Text"},
                                 {"LC_RAILROAD_SURVEY_NAME", "Railroad Text"}},
                                true));
    return items;
}

Strings OutlineKeys(const std::vector<std::string>& prefixes)
{
    Strings keys;
    for (const std::string& p : prefixes)
        for (const char* key : {"LINE_COLOR", "LINE_WIDTH", "LINE_TYPE", "POST_LINE"})
            keys.push_back(p + key);
    return keys;
}

std::vector<LayerDefaults> OnshoreLayers()
{
    Strings landUset = OutlineKeys({"LC_POLITICAL_", "LC_RAILROAD_", "LC_TRANSPORT_", "LC_WATER_", "LC_UTILITY_",
                                    "LC_MISC_"});
    landUset.push_back("LC_POLITICAL_COLORFILL");
    landUset.push_back("LC_MISC_COLORFILL");
    return {
        {L_COUNTY_LINES, BoundaryLines("CL_"), {"PLOT_BOUNDARY", "COLOR", "WIDTH", "TYPE"},
         {"CL_TEXT_COLOR", "CL_TEXT_WEIGHT"}, {}},
        {L_STATE_LINES, BoundaryLines("SL_"), {"PLOT_BOUNDARY", "COLOR", "WIDTH", "TYPE"},
         {"SL_TEXT_COLOR", "SL_TEXT_WEIGHT"}, {}},
        {L_TOWNSHIP_SECTION, Township(), OutlineKeys({"TWN_", "SEC_"}), {}, {"TOWNSHIP_AREANAME", "SECTION_AREANAME"}},
        {L_SURVEY_ABSTRACT, SurveyAbstract(), OutlineKeys({"SURVEY_", "ABSTRACT_", "SRV_SECTION_", "LEAGUE_"}), {},
         {"SURVEY_NAME", "SURVEY_ABSTRACT_NUMBER"}},
        {L_LAND_CULTURE, LandCulture(), landUset, {}, {"LC_POLITICAL_SURVEY_NAME", "LC_RAILROAD_SURVEY_NAME"}},
    };
}

} // namespace

TEST_F(OnshoreDefaults, ResetWritesTheDefaultsOfThePages)
{
    auto m = Manager();
    for (const LayerDefaults& entry : OnshoreLayers()) {
        SCOPED_TRACE(entry.layer);
        ExpectHiddenLayerPost(*m->GetLayerSettings(entry.layer), entry);
    }
    // The survey-abstract page has no text frequency.
    EXPECT_FALSE(Exists(*m->GetLayerSettings(L_SURVEY_ABSTRACT), "Post#1\\SURVEY_NAME\\TEXT_FREQUENCY"));
}

TEST_F(OnshoreDefaults, EveryRestyledKeyIsWrittenAndReachesTheLayer)
{
    auto m = Manager();
    for (const LayerDefaults& entry : OnshoreLayers()) {
        SCOPED_TRACE(entry.layer);
        ExpectRestyledKeys(*m->GetLayerSettings(entry.layer), entry);
    }
}

TEST_F(OnshoreDefaults, EveryKeyOfTheChangeListsIsWritten)
{
    // Post-level names the lists give for keys that stand under each chosen
    // text (or, for HORIZONTAL_OFFSET, under nothing the layer reads).
    const Strings perText = {"POST_REBUILD: HORIZONTAL_OFFSET", "POST_REBUILD: TEXT_HORIZONTAL_OFFSET",
                             "POST_REBUILD: TEXT_VERTICAL_OFFSET", "POST_REBUILD: HORIZONTAL_JUSTIFICATION",
                             "POST_REBUILD: VERTICAL_JUSTIFICATION"};
    auto m = Manager();
    for (const LayerDefaults& entry : OnshoreLayers()) {
        SCOPED_TRACE(entry.layer);
        for (const std::string& missing : MissingListedKeys(*m->GetLayerSettings(entry.layer)))
            EXPECT_NE(std::find(perText.begin(), perText.end(), missing), perText.end()) << missing;
    }
}

TEST_F(OnshoreDefaults, GisProjectsGetTheSameDefaults)
{
    auto plain = Manager();
    auto gis = Manager(true, "VIEWER");
    for (const LayerDefaults& entry : OnshoreLayers())
        EXPECT_EQ(Dump(*gis->GetLayerSettings(entry.layer)), Dump(*plain->GetLayerSettings(entry.layer)))
            << entry.layer;
}
