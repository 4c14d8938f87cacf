// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The onshore culture layers: County Lines (17), State Lines (18), Township
// Section (19), Survey Abstract (20) and Land Culture (21).
#include "KvSettingsManager.h"

// County Lines (17): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitCountyline(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_COUNTY_LINES, store, post, std::nullopt, true);
}

// State Lines (18): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitStateline(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_STATE_LINES, store, post, std::nullopt, true);
}

// Township Section (19): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitTwnSec(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_TOWNSHIP_SECTION, store, post, std::nullopt, true);
}

// Survey Abstract (20): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitSrvAbs(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_SURVEY_ABSTRACT, store, post, std::nullopt, true);
}

// Land Culture (21): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitLandCulture(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_LAND_CULTURE, store, post, std::nullopt, true);
}
