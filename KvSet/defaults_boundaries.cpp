// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The boundary-line layers: 3 Mile Lines (4), 8 G Lines (5), Shorelines (6),
// Fairways (7), Lease Term Data (56) and Planning Area (57).
#include "KvSettingsManager.h"

// 3 Mile Lines (4): the store, the post list and the visibility.
void CKvSettingsManager::InitThreeMile(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_3MILE_LINES, store, post, GisRuleShown(), false);
}

// 8 G Lines (5): the store, the post list and the visibility.
void CKvSettingsManager::Init8Mile(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_8G_LINES, store, post, false, false);
}

// Shorelines (6): the store, the post list and the visibility.
void CKvSettingsManager::InitShorelines(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_SHORELINES, store, post, GisRuleShown(), false);
}

// Fairways (7): the store, the post list and the visibility.
void CKvSettingsManager::InitFairways(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_FAIRWAYS, store, post, GisRuleShown(), false);
}

// Lease Term Data (56): the store, the post list and the visibility.
void CKvSettingsManager::InitLTI(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_LEASE_TERM, store, post, false, false);
}

// Planning Area (57): the store, the post list and the visibility.
void CKvSettingsManager::InitPlanArea(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_PLANNING_AREA, store, post, false, false);
}
