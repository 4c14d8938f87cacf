// E_DATASET_INDEX: the database engine's table families.  Each value names
// one family of per-dataset tables, found by a table-name suffix appended to
// the dataset name ("GULF_MEXICO" + "_LEH").  The layer catalogue hands these
// values out (CKvLayerInfo::GetDatasetIND); layers without a family of their
// own hand out their layer number, which is why the type takes any int.
#pragma once

enum E_DATASET_INDEX : int
{
    DSI_LEH = 0,           // lease headers
    DSI_LEO = 1,           // lessees
    DSI_OPRIGHT = 2,       // operating rights
    DSI_WELL_HDR = 3,      // well headers
    DSI_PLI = 4,           // pipelines
    DSI_PLAT_MAS = 5,      // platforms
    DSI_PROSPECT_HDR = 6,  // prospects
    DSI_LPRO = 7,          // lease production
    DSI_WPRO_HDR = 8,      // well production
    DSI_WDIR_HDR = 9,      // directional surveys
    DSI_WELL_DIZI = 10,    // well completions
    DSI_BHI = 11,          // bids
    DSI_WLOG_CNTL = 12,    // well logs
    DSI_WTOP_CNTL = 13,    // well tops
    DSI_WVEL_CNTL = 14,    // well velocities
    DSI_MII = 15,          // 3 mile lines
    DSI_SHI = 16,          // shorelines
    DSI_FWI = 17,          // fairways
    DSI_COI = 18,          // concessions
    DSI_LBI = 19,          // lease blocks
    DSI_WDV = 20,          // water depth
    DSI_FIELD_HDR = 21,    // fields, field blocks, sands, reservoirs, plays, pools
    DSI_WELL_APD = 22,     // APDs
    DSI_PLANS_HDR = 23,    // plans
    DSI_2D = 24,           // 2D shotpoints
    DSI_3D_HDR = 25,       // 3D shotpoints
    DSI_SCI_COUNTY = 26,   // county lines
    DSI_SCI_STATE = 27,    // state lines
    DSI_8GI = 28,          // 8 G lines
    DSI_LTI = 29,          // lease term data
    DSI_UNIT_HDR = 30,     // units
    DSI_TRI = 31,          // township sections
    DSI_SAI = 32,          // survey abstracts
    DSI_CUI = 33,          // land culture
    DSI_PAI = 34,          // planning areas
    DSI_LEH_ONSHORE = 35,  // onshore leases
    DSI_SCOUT = 36,        // handed out for layer 23, ownership
    DSI_WELL_TEST = 37,    // handed out for layer 69, scout
    DSI_EXTERNAL = 38,     // handed out for layer 59, well tests
    DSI_39 = 39,
    DSI_KV_DRAWING = 40,   // external drawing files
    DSI_SHAPE = 41,        // shapefiles
    DSI_DXF = 42,          // DXF files
    DSI_LANDMARK = 43,     // Landmark project data
    DSI_44 = 44,
    DSI_45 = 45
};

// Table-name suffix of a family; "" for 39 to 45 and for any other value.
inline const char* GetDatasetSuffix(E_DATASET_INDEX index)
{
    static const char* const kSuffix[] = {
        "_LEH",      "_LEO",       "_OPRIGHT",   "_WELL_HDR",   "_PLI",       "_PLAT_MAS",  "_PROSPECT_HDR",
        "_LPRO",     "_WPRO_HDR",  "_WDIR_HDR",  "_WELL_DIZI",  "_BHI",       "_WLOG_CNTL", "_WTOP_CNTL",
        "_WVEL_CNTL", "_MII",      "_SHI",       "_FWI",        "_COI",       "_LBI",       "_WDV",
        "_FIELD_HDR", "_WELL_APD", "_PLANS_HDR", "_2D",         "_3D_HDR",    "_SCI",       "_SCI",
        "_8GI",      "_LTI",       "_UNIT_HDR",  "_TRI",        "_SAI",       "_CUI",       "_PAI",
        "_LEH",      "SCOUT",      "_WELL_TEST", "_EXTERNAL"};
    const int i = static_cast<int>(index);
    return i >= 0 && i < static_cast<int>(sizeof kSuffix / sizeof kSuffix[0]) ? kSuffix[i] : "";
}
