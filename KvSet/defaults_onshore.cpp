// Default settings of the onshore culture layers, written by the settings
// manager when it rebuilds a layer (reset) or adds a post to a store:
// County Lines (17), State Lines (18), Township Section (19), Survey
// Abstract (20) and Land Culture (21).  Each gets its post with the user-set
// list ["USET#0"]; the State Lines, Township Section, Survey Abstract and
// Land Culture layers also get the change lists that their layers read.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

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
    lists.postRequery = KvStringList{KVS_ALL_QUALIFIERS, KVS_SELECT_QUALIFIER};
    lists.postRebuild = KvStringList{KVS_APPLY_CUSTOM_OFFSET, KVS_CHOSEN_LIST_ITEMS, KVS_HORIZONTAL_OFFSET,
                                     KVS_SCALE_TEXT, KVS_CENTER_TEXT};
    lists.postModify = KvStringList{};
    lists.usetRequery = KvStringList{KVS_DATASET};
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
    lists.postRequery = KvStringList{KVS_ALL_QUALIFIERS, KVS_SELECT_QUALIFIER};
    lists.postRebuild = TextRebuildList();
    lists.postModify = KvStringList{};
    lists.usetRequery = KvStringList{KVS_DATASET};
    lists.usetRebuild =
        KvStringList{KVS_SURVEY_POST_LINE, KVS_ABSTRACT_POST_LINE, KVS_SRV_SECTION_POST_LINE, KVS_LEAGUE_POST_LINE};
    lists.usetModify = KvStringList{KVS_SURVEY_LINE_COLOR,      KVS_SURVEY_LINE_TYPE,      KVS_SURVEY_LINE_WIDTH,
                                    KVS_ABSTRACT_LINE_COLOR,    KVS_ABSTRACT_LINE_TYPE,    KVS_ABSTRACT_LINE_WIDTH,
                                    KVS_SRV_SECTION_LINE_COLOR, KVS_SRV_SECTION_LINE_TYPE, KVS_SRV_SECTION_LINE_WIDTH,
                                    KVS_LEAGUE_LINE_COLOR,      KVS_LEAGUE_LINE_TYPE,      KVS_LEAGUE_LINE_WIDTH};
    return lists;
}

// The land culture's lists that its layer relies on: the post text options,
// the two fills and the lines of the six classes.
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
    lists.postRebuild = TextRebuildList();
    lists.usetRebuild = rebuild;
    lists.usetModify = modify;
    return lists;
}

// The user-set list of the post (unless only the lists are asked for) and
// the change lists when the layer has them.
void WriteCulture(CKvSettings* store, bool items, const std::string& post, const KvChangeLists* lists)
{
    if (!store)
        return;
    if (items)
        store->SetVecString(KvSetJoin(post, KVS_USET_LIST), {KVS_USET_0});
    if (lists)
        KvSetWriteChangeLists(store, *lists);
}

} // namespace

// County Lines (17): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitCountyline(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_COUNTY_LINES, given, name, std::nullopt, store, post);
    WriteCulture(store, items, post, nullptr);
}

// State Lines (18): the user-set list ["USET#0"] and the change lists.
void CKvSettingsManager::InitStateline(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_STATE_LINES, given, name, std::nullopt, store, post);
    const KvChangeLists lists = StateLineChangeLists();
    WriteCulture(store, items, post, &lists);
}

// Township Section (19): the user-set list ["USET#0"] and the change lists.
void CKvSettingsManager::InitTwnSec(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_TOWNSHIP_SECTION, given, name, std::nullopt, store, post);
    const KvChangeLists lists = TownshipChangeLists();
    WriteCulture(store, items, post, &lists);
}

// Survey Abstract (20): the user-set list ["USET#0"] and the change lists.
void CKvSettingsManager::InitSrvAbs(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_SURVEY_ABSTRACT, given, name, std::nullopt, store, post);
    const KvChangeLists lists = SurveyAbstractChangeLists();
    WriteCulture(store, items, post, &lists);
}

// Land Culture (21): the user-set list ["USET#0"], the post rebuild list
// and the user-set rebuild and modify lists.
void CKvSettingsManager::InitLandCulture(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_LAND_CULTURE, given, name, std::nullopt, store, post);
    const KvChangeLists lists = LandCultureChangeLists();
    WriteCulture(store, items, post, &lists);
}
