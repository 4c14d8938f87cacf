// The layer numbering E_Layer and the culture numbering KVCulture of the
// suite, and CKvLayerInfo, their catalogue: layer titles, two-letter codes,
// table families and per-layer switches; culture identifiers, keys and the
// per-layer culture lists in drawing order; and the user culture
// descriptions of the DXF layer-name file "DxfLayerName.def".
#pragma once

#include "KvDatasetIndex.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Layers.  99 stands for all layers, 100 for no layer (the end of a layer
// walk, a title that names no layer).  Numbers without a name are valid
// layer numbers with title and code "XX".
enum E_Layer : int
{
    L_FINAL_BORDER = 2,
    L_LEASE_BLOCKS = 3,
    L_3MILE_LINES = 4,
    L_8G_LINES = 5,
    L_SHORELINES = 6,
    L_FAIRWAYS = 7,
    L_CONCESSIONS = 8,
    L_WATER_DEPTH = 10,
    L_LEASES = 13,
    L_PIPELINES = 15,
    L_2D_SHOTPOINTS = 16,
    L_COUNTY_LINES = 17,
    L_STATE_LINES = 18,
    L_TOWNSHIP_SECTION = 19,
    L_SURVEY_ABSTRACT = 20,
    L_LAND_CULTURE = 21,
    L_ONSHORE_LEASES = 22,
    L_OWNERSHIP = 23,
    L_WELLS = 25,
    L_3D_SHOTPOINTS = 26,
    L_FIELDS = 28,
    L_TEMPLATE = 30,
    L_TICK_MARKS = 31,
    L_LESSEES = 50,             // sub-layer kept in the settings of layer 13
    L_LEASE_LR = 51,            // sub-layer kept in the settings of layer 13
    L_LEASE_PRODUCTION = 52,    // sub-layer of layer 13
    L_BIDS = 53,
    L_PROSPECTS = 54,
    L_UNITS = 55,
    L_LEASE_TERM = 56,
    L_PLANNING_AREA = 57,
    L_WELL_TESTS = 59,          // sub-layer kept in the settings of layer 25
    L_WELL_DIRECTIONALS = 60,   // sub-layer of layer 25
    L_WELL_PRODUCTION = 61,     // sub-layer of layer 25
    L_WELL_COMPLETIONS = 62,    // sub-layer of layer 25
    L_WELL_VELOCITIES = 63,     // sub-layer of layer 25
    L_WELL_TOPS = 64,           // sub-layer of layer 25
    L_WELL_LOGS = 65,           // sub-layer of layer 25
    L_PLATFORMS = 66,
    L_APDS = 67,
    L_PLANS = 68,
    L_SCOUT = 69,
    L_FIELD_BLOCKS = 70,
    L_SANDS = 71,
    L_RESERVOIRS = 72,
    L_PLAYS = 73,
    L_POOLS = 74,
    L_CUSTOM = 90,
    L_KV_DRAWING = 91,
    L_SHAPE = 92,
    L_DXF = 93,
    L_LANDMARK = 94,
    L_ALL_LAYERS = 99,
    L_NO_LAYER = 100
};

// Cultures: the drawable parts of a layer.  The n-th extra dataset of a well
// draws its directional, tops, velocity and log cultures under the base
// culture + 100 * n; a value above 65535 packs culture * 65536 + a drawing
// sub-index; 900 stands for all cultures of a user set.  The catalogue
// titles 851 and 558 with the identifiers of 850 and 553.
enum KVCulture : int
{
    // layer 2 Final Border
    C_CULT_FB_TRIMLINE_TEXT = 700,
    C_CULT_FB_BDRLINE_TEXT = 701,
    C_CULT_FB_TITLEBLK_TEXT = 702,
    C_CULT_FB_SCALE_TEXT = 703,
    C_CULT_FB_PROJ_TEXT = 704,
    C_CULT_FB_NORTHARW_TEXT = 705,
    C_CULT_FB_LEGEND_TEXT = 706,
    C_CULT_FB_GRAFILE_TEXT = 707,
    // layer 3 Lease Blocks
    C_CULT_LB_POLYGON = 10,
    C_CULT_LB_BOUND = 11,
    C_CULT_LB_TEXT = 12,
    // layer 4 3 Mile Lines
    C_CULT_3M_LINE = 13,
    // layer 5 8 G Lines
    C_CULT_8M_LINE = 14,
    // layer 6 Shorelines
    C_CULT_SHORELINE_LINE = 15,
    // layer 7 Fairways
    C_CULT_FW_LINE = 16,
    // layer 8 Concessions
    C_CULT_CONCESSION_LINE = 17,
    C_CULT_CONCESSION_TEXT = 18,
    // layer 10 Water Depth
    C_CULT_WD_LINE = 20,
    C_CULT_WD_TEXT = 21,
    C_CULT_WD_POLYGON = 22,
    // layer 13 Leases
    C_CULT_LEASE_CLR_FILL = 137,
    C_CULT_LEASE_CLRBAND_TEXT = 138,
    C_CULT_LEASE_BNDS = 139,
    C_CULT_LEASE_OPNAME_TEXT = 141,
    C_CULT_LEASE_BONUS_TEXT = 142,
    C_CULT_LEASE_STAT_TEXT = 143,
    C_CULT_LEASE_TERM_DT_TEXT = 144,
    C_CULT_LEASE_NUM_TEXT = 145,
    C_CULT_LEASE_BPA_TEXT = 146,
    C_CULT_LEASE_ACRE_TEXT = 147,
    C_CULT_LEASE_SALE_DT_TEXT = 148,
    C_CULT_LEASE_SALE_NAME_TEXT = 149,
    C_CULT_LEASE_EXP_DT_TEXT = 150,
    C_CULT_LEASE_MIN_TEXT = 151,
    C_CULT_LEASE_EFF_DT_TEXT = 152,
    C_CULT_LEASE_STAT_DT_TEXT = 154,
    C_CULT_LEASE_LNP1_TEXT = 155,
    C_CULT_LEASE_LNP2_TEXT = 156,
    C_CULT_LEASE_LNP3_TEXT = 157,
    C_CULT_LEASE_LNP4_TEXT = 158,
    C_CULT_LEASE_LNP5_TEXT = 159,
    C_CULT_LEASE_LNP6_TEXT = 160,
    C_CULT_LEASE_LNP7_TEXT = 161,
    C_CULT_LEASE_LNP8_TEXT = 162,
    C_CULT_LEASE_LNP9_TEXT = 163,
    C_CULT_LEASE_LNP10_TEXT = 164,
    // layer 15 Pipelines
    C_CULT_PIPE_LINE = 50,
    C_CULT_PIPE_TEXT = 51,
    C_CULT_PIPE_SYMBOL = 52,
    C_CULT_PIPE_OP_TEXT = 53,
    C_CULT_PIPE_PRODCODE_TEXT = 54,
    C_CULT_PIPE_LEN_TEXT = 55,
    C_CULT_PIPE_SIZE_TEXT = 56,
    C_CULT_PIPE_STAT_TEXT = 57,
    C_CULT_PIPE_SEGNUM_TEXT = 58,
    // layer 16 2D Shotpoints
    C_CULT_2D_SYMBOL = 70,
    C_CULT_2D_LN_GROUP = 71,
    C_CULT_2D_LINE = 72,
    C_CULT_2D_TEXT = 73,
    // layer 17 County Lines
    C_CULT_COUNTY_LINE = 100,
    C_CULT_COUNTY_TEXT = 101,
    // layer 18 State Lines
    C_CULT_STATE_LINE = 102,
    C_CULT_STATE_TEXT = 103,
    // layer 19 Township Section
    C_CULT_TWN_POLYGON = 106,
    C_CULT_TWN_TEXT_CULT = 107,
    C_CULT_SEC_POLYGON = 111,
    C_CULT_SEC_TEXT_CULT = 112,
    // layer 20 Survey Abstract
    C_CULT_SRV_POLYGON = 626,
    C_CULT_SRV_NAME_CULT = 627,
    C_CULT_SRV_BLOCKNUM_CULT = 628,
    C_CULT_SRV_ABSNUM_CULT = 629,
    C_CULT_SRVSEC_POLYGON = 631,
    C_CULT_SRVSEC_SURVEYNAME_CULT = 632,
    C_CULT_SRVSEC_SECTION_NUM_CULT = 633,
    C_CULT_SRVSEC_ABSNUM_CULT = 634,
    C_CULT_ABS_POLYGON = 636,
    C_CULT_ABS_SURVEYNAME_CULT = 637,
    C_CULT_ABS_SECNUM_CULT = 638,
    C_CULT_ABS_ABSTRACT_NUMBER_CULT = 639,
    C_CULT_LEAGUE_POLYGON = 641,
    C_CULT_LEAGUE_SURVEYNAME_CULT = 642,
    C_CULT_LEAGUE_SECNUM_CULT = 643,
    C_CULT_LEAGUE_ABSNUM_CULT = 644,
    // layer 21 Land Culture
    C_CULT_LC_POLITICAL_LINE_CULT = 671,
    C_CULT_LC_POLITICAL_TEXT_CULT = 672,
    C_CULT_LC_POLITICAL_COLORFILL_CULT = 673,
    C_CULT_LC_RAILROAD_LINE_CULT = 674,
    C_CULT_LC_RAILROAD_TEXT_CULT = 675,
    C_CULT_LC_WATERFEATURE_LINE_CULT = 676,
    C_CULT_LC_WATERFEATURE_TEXT_CULT = 677,
    C_CULT_LC_UTILITY_LINE_CULT = 678,
    C_CULT_LC_UTILITY_TEXT_CULT = 679,
    C_CULT_LC_TRANSPORTATION_LINE_CULT = 680,
    C_CULT_LC_TRANSPORTATION_TEXT_CULT = 681,
    C_CULT_LC_MISC_LINE_CULT = 682,
    C_CULT_LC_MISC_TEXT_CULT = 683,
    C_CULT_LC_MISC_COLORFILL_CULT = 684,
    // layer 22 Onshore Leases
    C_CULT_OL_LINE_CULT = 690,
    C_CULT_OL_TEXT_CULT = 691,
    // layer 23 Ownership
    C_CULT_OW_LINE_CULT = 695,
    C_CULT_OW_TEXT_CULT = 696,
    // layer 25 Wells
    C_CULT_WELL_BOTTOM = 220,
    C_CULT_WELL_SURFACE = 221,
    C_CULT_WELLNUM_TEXT = 222,
    C_CULT_WELL_DIR_LINETEXT = 231,
    C_CULT_WELL_TOP_INDICT = 232,
    C_CULT_WELL_TOP_TEXT = 233,
    C_CULT_WELL_VEL_TEXT = 234,
    C_CULT_WELL_LOG_TEXT = 235,
    C_CULT_WELL_DIR_LINE = 240,
    C_CULT_WELL_DIR_DEFLINE = 241,
    C_CULT_WELLNAME_TEXT = 250,
    C_CULT_WELL_MD_TEXT = 251,
    C_CULT_WELL_TVD_TEXT = 252,
    C_CULT_WELL_APINUM_TEXT = 253,
    C_CULT_WELL_OCSNUM_TEXT = 254,
    C_CULT_WELL_OPNAME_TEXT = 255,
    C_CULT_WELL_LAST_MW_TEXT = 256,
    C_CULT_WELL_PROP_MD_TEXT = 257,
    C_CULT_WELL_PROP_TVD_TEXT = 258,
    C_CULT_WELL_LAST_DRILLREC_TEXT = 259,
    C_CULT_WELL_NAMES_TEXT = 260,
    C_CULT_WELL_DEEPEST_MD_TEXT = 261,
    // layer 26 3D Shotpoints
    C_CULT_3D_FILL_POLYGON = 80,
    C_CULT_3D_POLYGON_BOUND = 81,
    C_CULT_3D_INLINE_LINE = 82,
    C_CULT_3D_XLINE_LINE = 83,
    C_CULT_3D_INLINE_SYMBOL = 84,
    C_CULT_3D_XLINE_SYMBOL = 85,
    C_CULT_3D_POINT_SYMBOL = 86,
    C_CULT_3D_TEXT = 87,
    C_CULT_3D_INLINE_TEXT = 88,
    C_CULT_3D_XLINE_TEXT = 89,
    C_CULT_3D_PTNUM_TEXT = 90,
    C_CULT_3D_LINENUM_GROUP = 91,
    // layer 28 Fields
    C_CULT_FIELD_LINE_FILL = 500,
    C_CULT_FIELD_LINE_BOUNDARY = 501,
    C_CULT_FIELD_TEXT = 502,
    // layer 30 Template
    C_CULT_TEMPLATE_YLW_LINE = 450,
    C_CULT_TEMPLATE_YLW_TEXT = 451,
    C_CULT_TEMPLATE = 452,
    // layer 31 Tick Marks
    C_CULT_TICK_XY_EDGE = 350,
    C_CULT_TICK_XY_CENTER = 351,
    C_CULT_TICK_XY_X_ANNO = 352,
    C_CULT_TICK_XY_X_CNR = 353,
    C_CULT_TICK_XY_Y_ANNO = 354,
    C_CULT_TICK_XY_Y_CNR = 355,
    C_CULT_TICK_LL_EDGE = 356,
    C_CULT_TICK_LL_CENTER = 357,
    C_CULT_TICK_LL_LAT_ANNO = 358,
    C_CULT_TICK_LL_LAT_CNR = 359,
    C_CULT_TICK_LL_LON_ANNO = 360,
    C_CULT_TICK_LL_LON_CNR = 361,
    C_CULT_TICK_XY_Z_H_POLYGON = 362,
    C_CULT_TICK_XY_Z_V_WEST = 363,
    C_CULT_TICK_XY_Z_V_EAST = 364,
    C_CULT_TICK_XY_Z_V_SOUTH = 365,
    C_CULT_TICK_XY_Z_V_NORTH = 366,
    C_CULT_TICK_BOUNDS = 367,
    // layer 54 Prospects
    C_CULT_PROSPECT_POLYGON = 200,
    C_CULT_PROSPECT_POLYGON_BOUND = 201,
    C_CULT_PROSPECT_TEXT_CULT = 202,
    C_CULT_PROSPECT_NAME_CULT = 570,
    C_CULT_PROSPECT_DISC_DATE_CULT = 571,
    C_CULT_PROSPECT_PROD_YEAR_CULT = 572,
    C_CULT_PROSPECT_PROJ_PROD_YEAR_CULT = 573,
    C_CULT_PROSPECT_PROD_TYPE_CULT = 574,
    C_CULT_PROSPECT_STATUS_CULT = 575,
    C_CULT_PROSPECT_OPERATOR_CULT = 576,
    // layer 55 Units
    C_CULT_UNIT_POLYGON = 205,
    C_CULT_UNIT_POLYGON_BOUND = 206,
    C_CULT_UNIT_NAME_TEXT = 207,
    C_CULT_UNIT_NUMBER_TEXT = 208,
    // layer 56 Lease Term Data
    C_CULT_LTI_LINE = 25,
    // layer 57 Planning Area
    C_CULT_PA_LINE = 26,
    // layer 66 Platforms
    C_CULT_PLAT_STRUC = 400,
    C_CULT_PLAT_COMPNUM_TEXT = 401,
    C_CULT_PLAT_ABANDON_TEXT = 402,
    C_CULT_PLAT_D2S_TEXT = 403,
    C_CULT_PLAT_DRILL_TEXT = 404,
    C_CULT_PLAT_COMPANY_TEXT = 405,
    C_CULT_PLAT_HELI_TEXT = 406,
    C_CULT_PLAT_PRODFLG_TEXT = 407,
    C_CULT_PLAT_OILPROD_TEXT = 408,
    C_CULT_PLAT_STRUCNAM_TEXT = 409,
    // layer 67 APDs
    C_CULT_APD_CONAME = 600,
    C_CULT_APD_WELLNUM = 601,
    C_CULT_APD_RECV_DATE = 602,
    C_CULT_APD_APPR_DATE = 603,
    C_CULT_APD_WELLNAME_SUFFIX = 604,
    C_CULT_APD_SYMBOL = 605,
    C_CULT_APD_SYMBOL_BORDER = 606,
    // layer 68 Plans
    C_CULT_PLANS_POLYGON = 650,
    C_CULT_PLANS_POLYGON_BOUND = 651,
    C_CULT_PLANS_CONTROL_CODE = 652,
    C_CULT_PLANS_TYPE_CODE = 653,
    C_CULT_PLANS_OPERATOR = 654,
    C_CULT_PLANS_RECV_DATE = 655,
    C_CULT_PLANS_SURF_LEASE = 656,
    C_CULT_PLANS_BOTT_LEASE = 657,
    C_CULT_PLANS_SYMBOL = 658,
    C_CULT_PLANS_SYMBOL_BORDER = 659,
    C_CULT_PLANS_CTRL_NUMBER = 660,
    C_CULT_PLANS_SITE_NAME = 661,
    C_CULT_PLANS_SITE_TYPE = 662,
    C_CULT_PLANS_SITE_CANCEL_DATE = 663,
    C_CULT_PLANS_SYM_TYPE_CODE = 664,
    C_CULT_PLANS_SYM_OPERATOR = 665,
    C_CULT_PLANS_CTRL_CODE_NUM = 666,
    // layer 70 Field Blocks
    C_CULT_FIELD_BLK_LINE_FILL = 503,
    C_CULT_FIELD_BLK_LINE_BOUND = 504,
    C_CULT_FIELD_BLK_TEXT = 505,
    // layer 71 Sands
    C_CULT_SAND_LINE_FILL = 509,
    C_CULT_SAND_LINE_BOUND = 510,
    C_CULT_SAND_TEXT = 511,
    // layer 72 Reservoirs
    C_CULT_RES_LINE_FILL = 506,
    C_CULT_RES_LINE_BOUND = 507,
    C_CULT_RES_TEXT = 508,
    // layer 90 Custom
    C_CULT_CUSTOM_TEXT = 550,
    C_CULT_CUSTOM_LINE_TEXT = 551,
    C_CULT_CUSTOM_POLY_TEXT = 552,
    C_CULT_CUSTOM_POLYGON_TEXT = 553,
    C_CULT_CUSTOM_CIRCLE_TEXT = 554,
    C_CULT_CUSTOM_ARC_TEXT = 555,
    C_CULT_CUSTOM_RECT_TEXT = 556,
    C_CULT_CUSTOM_FILLRECT_TEXT = 557,
    C_CULT_CUSTOM_FILLPOLYGON_TEXT = 558,
    // layer 91 KV Drawing
    C_CULT_ED_DEFAULT_TEXT = 750,
    C_CULT_EXTERNAL_DATA = 751,
    // layer 92 Shape
    C_CULT_ES_POINT = 760,
    C_CULT_ES_POLYLINE = 761,
    C_CULT_ES_POLYGON = 762,
    C_CULT_ES_POLYGON_BDRY = 763,
    C_CULT_ES_POINT_TEXT = 764,
    C_CULT_ES_POLYLINE_TEXT = 765,
    C_CULT_ES_POLYGON_TEXT = 766,
    C_CULT_ES_POLYGON_TEXT1 = 767,
    C_CULT_ES_POLYGON_TEXT2 = 768,
    C_CULT_ES_POLYGON_TEXT3 = 769,
    C_CULT_ES_POLYGON_TEXT4 = 770,
    C_CULT_ES_POLYGON_TEXT5 = 771,
    C_CULT_ES_POLYGON_TEXT6 = 772,
    C_CULT_ES_POLYGON_TEXT7 = 773,
    C_CULT_ES_POLYGON_TEXT8 = 774,
    C_CULT_ES_POLYGON_TEXT9 = 775,
    C_CULT_ES_POLYGON_TEXT10 = 776,
    // layer 93 DXF
    C_CULT_EX_DXF_DEFAULT = 810,
    C_CULT_EX_DXF_COLORFILL = 811,
    C_CULT_EX_DXF_IT_COLORFILL = 812,
    // layer 94 Landmark
    C_CULT_EX_LM_DEFAULT = 850,
    C_CULT_EX_LM_TEXT = 851,
    C_CULT_EX_LM_COLORFILL = 852,
    // no layer
    C_CULT_ALPHA_TEXT = 0,
    C_CULT_GENERIC_LINE = 800,
    C_CULT_ALL_TEXT = 900,
    C_CULT_OMEGA_TEXT = 901,
};

class CKvLayerInfo
{
public:
    // Constructing or destroying any object empties the culture-title map
    // and the built-in description map.
    CKvLayerInfo();
    CKvLayerInfo(const CKvLayerInfo&);
    CKvLayerInfo& operator=(const CKvLayerInfo&) { return *this; }
    virtual ~CKvLayerInfo();

    // Layer catalogue.
    static std::string GetLayerTitle(E_Layer layer);   // "XX" without title
    static std::string GetLayerAbbr(E_Layer layer);    // "XX" outside the table
    static E_Layer GetLayerEnum(const std::string& title);  // exact match; 100 for none
    static E_DATASET_INDEX GetDatasetIND(E_Layer layer);
    static bool GetPriortized(E_Layer layer);
    static bool IsAllowedToAddPost(E_Layer layer);
    static bool IsAllowedToImport(E_Layer layer);
    static bool IsAllowedToExport(E_Layer layer);
    static bool IsAllowedToClear(E_Layer layer);
    static bool S_CheckWhiteConvert(E_Layer layer);
    static bool DrawOnce(E_Layer layer);
    static bool S_BuildSecondaryIndex(E_Layer layer);

    // Culture catalogue.  identifier true: "C_CULT_..."; false: the key.
    static std::string GetCultureTitle(KVCulture culture, bool identifier);
    static std::string S_GetWellSubLayerCultureTitle(KVCulture culture);
    static std::string S_GetWellSubLayerTitle(KVCulture culture);
    // Base well culture of a numbered well culture, -1 for none.
    static KVCulture S_GetCulture(int culture);
    // The layer's fill list (fill true) or its line, symbol and text list,
    // in drawing order; plain false packs sub-indexes into layers 90 and 94.
    static std::vector<int> S_GetLayerCultures(E_Layer layer, bool fill, bool plain);

    // User culture descriptions of the DXF layer-name file.
    static void S_PopulateKvCultDesc();
    static void S_LoadUserCultDesc(std::string path);
    static std::string S_GetUserCultTitle(KVCulture culture);
    static void S_UpdateUserDescFile(std::string path);

private:
    static std::vector<int> S_PopulateLayers();
    static std::vector<int> S_PopulateLayerCults(E_Layer layer, bool fill, bool plain);
    static void S_BuildCultureTitles();
    static bool S_GetFirstCMapIdxValue(std::string& identifier, std::string& key);
    static bool S_GetNextCMapIdxValue(std::string& identifier, std::string& key);

    static std::map<int, std::pair<std::string, std::string>> m_mapCultTitle;  // culture -> (identifier, key)
    static bool m_bMapCultures;                                  // the title map has been built
    static std::map<std::string, std::string> m_mapKvCultDesc;   // identifier -> key
    static bool m_bPopKvCultDesc;                                // built-in descriptions gathered once
    static std::map<std::string, std::string> m_mapUserCultDesc; // identifier -> user description
    static std::map<std::string, std::string>::const_iterator m_CMapIdxPos;  // description iteration
};
