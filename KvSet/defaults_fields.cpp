// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The field-like layers: Fields (28), Field Blocks (70), Sands (71),
// Reservoirs (72), Plays (73), Pools (74), and the Prospects (54) and
// Units (55) layers.  The Fields writer sets "ON_OFF" itself.
#include "KvSettingsManager.h"

// Fields (28): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitField(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_FIELDS, store, post, std::nullopt, true);
}

// Field Blocks (70): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitFieldBlk(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_FIELD_BLOCKS, store, post, std::nullopt, true);
}

// Sands (71): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitSand(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_SANDS, store, post, std::nullopt, true);
}

// Reservoirs (72): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitReservoir(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_RESERVOIRS, store, post, std::nullopt, true);
}

// Plays (73): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitPlay(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_PLAYS, store, post, std::nullopt, true);
}

// Pools (74): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitPool(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_POOLS, store, post, std::nullopt, true);
}

// Prospects (54): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitPROSPECT(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_PROSPECTS, store, post, std::nullopt, true);
}

// Units (55): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitUnit(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_UNITS, store, post, std::nullopt, true);
}
