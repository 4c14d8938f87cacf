// Default settings of the onshore culture layers, written by the settings
// manager when it rebuilds a layer (reset) or adds a post to a store:
// County Lines (17), State Lines (18), Township Section (19), Survey
// Abstract (20) and Land Culture (21).  Each draws every item of the
// dataset "GULF_MEXICO" through the user set "USET#0" and starts hidden;
// the change lists come with every call.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

// The name texts of the county and state lines, under the post: the words
// after the layer's prefix ("CL_" or "SL_").
void WriteLineNames(const CKvDefaultsPath& post, const std::string& prefix)
{
    post.Bool(prefix + "POST_NAME", true);
    post.Bool(prefix + "POST_BY_DIST", false);
    post.Dbl(prefix + "DIST", 0.03);
    post.Bool(prefix + "CHECKFIT", false);
    post.Bool(prefix + "CENTER_ALL_TEXT", true);
    post.Int(prefix + "TEXT_COLOR", 8);
    post.Int(prefix + "TEXT_WEIGHT", 0);
    post.Dbl(prefix + "TEXT_HEIGHT", 0.1);
}

// County and state lines: the boundary of the user set and the name texts.
void WriteBoundaryLines(const CKvDefaultsPath& post, const std::string& prefix)
{
    KvSetWriteBoundary(KvSetWriteAllItemsSet(post), 0);
    WriteLineNames(post, prefix);
}

// The page-wide switches and the chosen texts of the onshore text-location
// pages, each chosen text with the page's defaults; the frequency only on
// the pages that have it.
void WriteTextLocations(const CKvDefaultsPath& post, const std::vector<KvPostedText>& chosen, bool frequency)
{
    post.Bool(KVS_CENTER_TEXT, true);
    post.Bool(KVS_SCALE_TEXT, true);
    post.Bool(KVS_APPLY_CUSTOM_OFFSET, true);
    for (const CKvDefaultsPath& text : KvSetWriteChosenTexts(post, KVS_CHOSEN_LIST_ITEMS, chosen)) {
        // The text pages' own defaults, small and grey: the user raises them on the Text Locations page.
        text.Int(KVS_TEXT_COLOR, 8);
        text.Int(KVS_TEXT_WEIGHT, 0);
        text.Dbl(KVS_TEXT_HEIGHT, 0.025);
        text.Dbl(KVS_TEXT_HORIZONTAL_OFFSET, 0.01);
        text.Dbl(KVS_TEXT_VERTICAL_OFFSET, 0.01);
        text.Str(KVS_VERTICAL_OFFSET_DIRECTION, "Up");
        text.Str(KVS_VERTICAL_JUSTIFICATION, KVS_ON);
        text.Str(KVS_HORIZONTAL_JUSTIFICATION, KVS_CENTER);
        if (frequency)
            text.Dbl(KVS_TEXT_FREQUENCY, 1.0);
    }
}

// One kind of outline of a user set: shown, colour 8, width and type 0,
// under the words after the kind's prefix.
void WriteOutline(const CKvDefaultsPath& uset, const std::string& prefix)
{
    uset.Bool(prefix + "POST_LINE", true);
    uset.Int(prefix + "LINE_COLOR", 8);
    uset.Int(prefix + "LINE_WIDTH", 0);
    uset.Int(prefix + "LINE_TYPE", 0);
}

void WriteTownship(const CKvDefaultsPath& post)
{
    const CKvDefaultsPath uset = KvSetWriteAllItemsSet(post);
    WriteOutline(uset, "TWN_");
    WriteOutline(uset, "SEC_");
    WriteTextLocations(
        post, {{KVS_TOWNSHIP_AREANAME, "Township Area Name"}, {KVS_SECTION_AREANAME, "Section Area Name"}}, true);
}

void WriteSurveyAbstract(const CKvDefaultsPath& post)
{
    const CKvDefaultsPath uset = KvSetWriteAllItemsSet(post);
    for (const char* kind : {"SURVEY_", "SRV_SECTION_", "ABSTRACT_", "LEAGUE_"})
        WriteOutline(uset, kind);
    WriteTextLocations(post, {{KVS_SURVEY_NAME, "Survey Name"}, {KVS_SURVEY_ABSTRACT_NUMBER, "Survey Abstract Number"}},
                       false);
    // The margin of scaled labels: no vertical location, no offset.
    post.Str(KVS_LEASE_PROP_BLOCK_VER_LOC, "");
    for (const std::string* text : {&KVS_SURVEY_NAME, &KVS_SURVEY_ABSTRACT_NUMBER})
        post.Under(*text).Dbl(KVS_VERTICAL_OFFSET, 0.0);
}

// The six land culture classes: every line shown in colour 8, width and
// type 0; the political and miscellaneous areas unfilled, fill colour 8.
void WriteLandCulture(const CKvDefaultsPath& post)
{
    const CKvDefaultsPath uset = KvSetWriteAllItemsSet(post);
    for (const char* kind : {"POLITICAL", "RAILROAD", "TRANSPORT", "WATER", "UTILITY", "MISC"})
        WriteOutline(uset, std::string("LC_") + kind + "_");
    for (const std::string* fill : {&KVS_LC_POLITICAL_COLORFILL, &KVS_LC_MISC_COLORFILL}) {
        uset.Bool(*fill + "_CHECK", false);
        uset.Int(*fill, 8);
    }
    WriteTextLocations(
        post, {{KVS_LC_POLITICAL_SURVEY_NAME, "Political Text"}, {KVS_LC_RAILROAD_SURVEY_NAME, "Railroad Text"}}, true);
}

KvChangeLists CountyLineChangeLists()
{
    KvChangeLists lists;
    KvSetSetQualifierRequery(lists);
    lists.postRebuild = KvStringList{KVS_CL_POST_NAME, KVS_CL_POST_BY_DIST, KVS_CL_CHECKFIT,
                                     KVS_CL_CENTER_ALL_TEXT, KVS_CL_TEXT_HEIGHT, KVS_CL_DIST};
    lists.postModify = KvStringList{KVS_CL_TEXT_COLOR, KVS_CL_TEXT_WEIGHT};
    lists.usetRebuild = KvStringList{KVS_PLOT_BOUNDARY};
    lists.usetModify = KvStringList{KVS_COLOR, KVS_TYPE, KVS_WIDTH};
    return lists;
}

KvChangeLists StateLineChangeLists()
{
    KvChangeLists lists;
    lists.postRequery = KvStringList{};
    lists.postRebuild = KvStringList{KVS_SL_POST_NAME,       KVS_SL_POST_BY_DIST, KVS_SL_CHECKFIT,
                                     KVS_SL_CENTER_ALL_TEXT, KVS_SL_TEXT_HEIGHT,  KVS_SL_DIST};
    lists.postModify = KvStringList{KVS_SL_TEXT_COLOR, KVS_SL_TEXT_WEIGHT};
    lists.usetRequery = KvStringList{KVS_DATASET};
    lists.usetRebuild = KvStringList{KVS_PLOT_BOUNDARY};
    lists.usetModify = KvStringList{KVS_COLOR, KVS_TYPE, KVS_WIDTH};
    return lists;
}

KvChangeLists TownshipChangeLists()
{
    KvChangeLists lists;
    KvSetSetQualifierRequery(lists);
    lists.postRebuild = KvStringList{KVS_APPLY_CUSTOM_OFFSET, KVS_CHOSEN_LIST_ITEMS, KVS_HORIZONTAL_OFFSET,
                                     KVS_SCALE_TEXT, KVS_CENTER_TEXT};
    lists.postModify = KvStringList{};
    lists.usetRebuild = KvStringList{KVS_TWN_POST_LINE, KVS_SEC_POST_LINE};
    lists.usetModify = KvStringList{KVS_TWN_LINE_COLOR, KVS_TWN_LINE_TYPE, KVS_TWN_LINE_WIDTH,
                                    KVS_SEC_LINE_COLOR, KVS_SEC_LINE_TYPE, KVS_SEC_LINE_WIDTH};
    return lists;
}

// The text options that rebuild a survey-abstract or land-culture post.
KvStringList TextRebuildList()
{
    return KvStringList{KVS_APPLY_CUSTOM_OFFSET, KVS_CHOSEN_LIST_ITEMS,        KVS_TEXT_HORIZONTAL_OFFSET,
                        KVS_TEXT_VERTICAL_OFFSET, KVS_SCALE_TEXT,              KVS_CENTER_TEXT,
                        KVS_HORIZONTAL_JUSTIFICATION, KVS_VERTICAL_JUSTIFICATION};
}

KvChangeLists SurveyAbstractChangeLists()
{
    KvChangeLists lists;
    KvSetSetQualifierRequery(lists);
    lists.postRebuild = TextRebuildList();
    lists.postModify = KvStringList{};
    lists.usetRebuild =
        KvStringList{KVS_SURVEY_POST_LINE, KVS_ABSTRACT_POST_LINE, KVS_SRV_SECTION_POST_LINE, KVS_LEAGUE_POST_LINE};
    lists.usetModify = KvStringList{KVS_SURVEY_LINE_COLOR,      KVS_SURVEY_LINE_TYPE,      KVS_SURVEY_LINE_WIDTH,
                                    KVS_ABSTRACT_LINE_COLOR,    KVS_ABSTRACT_LINE_TYPE,    KVS_ABSTRACT_LINE_WIDTH,
                                    KVS_SRV_SECTION_LINE_COLOR, KVS_SRV_SECTION_LINE_TYPE, KVS_SRV_SECTION_LINE_WIDTH,
                                    KVS_LEAGUE_LINE_COLOR,      KVS_LEAGUE_LINE_TYPE,      KVS_LEAGUE_LINE_WIDTH};
    return lists;
}

// The land culture's lists that its layer relies on: the post text options,
// the two fills and the lines of the six classes; the qualifier modes and
// the dataset requery, as on the other onshore layers.
KvChangeLists LandCultureChangeLists()
{
    const std::string* classes[][4] = {
        {&KVS_LC_POLITICAL_POST_LINE, &KVS_LC_POLITICAL_LINE_COLOR, &KVS_LC_POLITICAL_LINE_TYPE,
         &KVS_LC_POLITICAL_LINE_WIDTH},
        {&KVS_LC_RAILROAD_POST_LINE, &KVS_LC_RAILROAD_LINE_COLOR, &KVS_LC_RAILROAD_LINE_TYPE,
         &KVS_LC_RAILROAD_LINE_WIDTH},
        {&KVS_LC_TRANSPORT_POST_LINE, &KVS_LC_TRANSPORT_LINE_COLOR, &KVS_LC_TRANSPORT_LINE_TYPE,
         &KVS_LC_TRANSPORT_LINE_WIDTH},
        {&KVS_LC_WATER_POST_LINE, &KVS_LC_WATER_LINE_COLOR, &KVS_LC_WATER_LINE_TYPE, &KVS_LC_WATER_LINE_WIDTH},
        {&KVS_LC_UTILITY_POST_LINE, &KVS_LC_UTILITY_LINE_COLOR, &KVS_LC_UTILITY_LINE_TYPE,
         &KVS_LC_UTILITY_LINE_WIDTH},
        {&KVS_LC_MISC_POST_LINE, &KVS_LC_MISC_LINE_COLOR, &KVS_LC_MISC_LINE_TYPE, &KVS_LC_MISC_LINE_WIDTH},
    };
    KvStringList rebuild{KVS_LC_POLITICAL_COLORFILL_CHECK, KVS_LC_MISC_COLORFILL_CHECK};
    KvStringList modify{KVS_LC_POLITICAL_COLORFILL, KVS_LC_MISC_COLORFILL};
    for (const auto& keys : classes) {
        rebuild.push_back(*keys[0]);
        for (int i = 1; i < 4; ++i)
            modify.push_back(*keys[i]);
    }
    KvChangeLists lists;
    KvSetSetQualifierRequery(lists);
    lists.postRebuild = TextRebuildList();
    lists.usetRebuild = rebuild;
    lists.usetModify = modify;
    return lists;
}

} // namespace

// County Lines (17): the boundary of "USET#0" and the county names.
void CKvSettingsManager::InitCountyline(bool reset, CKvSettings* given, std::string name)
{
    WriteLayerDefaults(reset, L_COUNTY_LINES, given, name, false,
                       [](const CKvDefaultsPath& post) { WriteBoundaryLines(post, "CL_"); }, CountyLineChangeLists());
}

// State Lines (18): the boundary of "USET#0" and the state names.
void CKvSettingsManager::InitStateline(bool reset, CKvSettings* given, std::string name)
{
    WriteLayerDefaults(reset, L_STATE_LINES, given, name, false,
                       [](const CKvDefaultsPath& post) { WriteBoundaryLines(post, "SL_"); }, StateLineChangeLists());
}

// Township Section (19): township and section outlines and area names.
void CKvSettingsManager::InitTwnSec(bool reset, CKvSettings* given, std::string name)
{
    WriteLayerDefaults(reset, L_TOWNSHIP_SECTION, given, name, false, WriteTownship, TownshipChangeLists());
}

// Survey Abstract (20): the four kinds of outlines, survey names and
// abstract numbers.
void CKvSettingsManager::InitSrvAbs(bool reset, CKvSettings* given, std::string name)
{
    WriteLayerDefaults(reset, L_SURVEY_ABSTRACT, given, name, false, WriteSurveyAbstract, SurveyAbstractChangeLists());
}

// Land Culture (21): the lines and fills of the six classes, political and
// railroad names.
void CKvSettingsManager::InitLandCulture(bool reset, CKvSettings* given, std::string name)
{
    WriteLayerDefaults(reset, L_LAND_CULTURE, given, name, false, WriteLandCulture, LandCultureChangeLists());
}
