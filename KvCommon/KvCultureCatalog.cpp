// CKvLayerInfo, culture catalogue: the culture-title map (identifier and
// key of every titled culture), the built titles of the numbered well
// cultures of extra datasets, and the per-layer culture lists in drawing
// order.
#include "KvLayerInfo.h"

#include <iterator>

std::map<int, std::pair<std::string, std::string>> CKvLayerInfo::m_mapCultTitle;
bool CKvLayerInfo::m_bMapCultures = false;

namespace {

struct CultureRow
{
    int culture;
    const char* identifier;
    const char* key;
};

// The 253 titled cultures.  851 and 558 carry the identifiers of 850 and 553.
const CultureRow kCultures[] = {
    {0, "C_CULT_ALPHA_TEXT", "ALPHA"},
    {10, "C_CULT_LB_POLYGON", "POLYGONS"},
    {11, "C_CULT_LB_BOUND", "LB_BOUNDS"},
    {12, "C_CULT_LB_TEXT", "TEXT"},
    {13, "C_CULT_3M_LINE", "3MILE_LINES"},
    {14, "C_CULT_8M_LINE", "8G_LINES"},
    {15, "C_CULT_SHORELINE_LINE", "LINES"},
    {16, "C_CULT_FW_LINE", "FAIRWAY_LINES"},
    {17, "C_CULT_CONCESSION_LINE", "LINES"},
    {18, "C_CULT_CONCESSION_TEXT", "TEXT"},
    {20, "C_CULT_WD_LINE", "WATERDEPTH_LINES"},
    {21, "C_CULT_WD_TEXT", "WATERDEPTH_TEXT"},
    {22, "C_CULT_WD_POLYGON", "WATERDEPTH_POLYGONS"},
    {25, "C_CULT_LTI_LINE", "LEASE_TERM_LINES"},
    {50, "C_CULT_PIPE_LINE", "LINES"},
    {51, "C_CULT_PIPE_TEXT", "TEXT"},
    {52, "C_CULT_PIPE_SYMBOL", "SYMBOLS"},
    {53, "C_CULT_PIPE_OP_TEXT", "OPERATOR_TEXT"},
    {54, "C_CULT_PIPE_PRODCODE_TEXT", "PROD_CODE_TEXT"},
    {55, "C_CULT_PIPE_LEN_TEXT", "LENGTH_TEXT"},
    {56, "C_CULT_PIPE_SIZE_TEXT", "SIZE_TEXT"},
    {57, "C_CULT_PIPE_STAT_TEXT", "STATUS_TEXT"},
    {58, "C_CULT_PIPE_SEGNUM_TEXT", "SEGMENT_TEXT"},
    {70, "C_CULT_2D_SYMBOL", "SYMBOLS"},
    {71, "C_CULT_2D_LN_GROUP", "LINE_NUM_GROUP"},
    {72, "C_CULT_2D_LINE", "LINES"},
    {73, "C_CULT_2D_TEXT", "TEXT"},
    {80, "C_CULT_3D_FILL_POLYGON", "FILL_POLYGONS"},
    {81, "C_CULT_3D_POLYGON_BOUND", "POLYGON_BOUNDS"},
    {82, "C_CULT_3D_INLINE_LINE", "INLINE_LINES"},
    {83, "C_CULT_3D_XLINE_LINE", "CROSSLINE_LINES"},
    {84, "C_CULT_3D_INLINE_SYMBOL", "INLINE_SYMBOLS"},
    {85, "C_CULT_3D_XLINE_SYMBOL", "CROSSLINE_SYMBOLS"},
    {86, "C_CULT_3D_POINT_SYMBOL", "POINT_SYMBOLS"},
    {87, "C_CULT_3D_TEXT", "TEXT"},
    {88, "C_CULT_3D_INLINE_TEXT", "INLINE_TEXT"},
    {89, "C_CULT_3D_XLINE_TEXT", "CROSSLINE_TEXT"},
    {90, "C_CULT_3D_PTNUM_TEXT", "POINT_NUM_TEXT"},
    {91, "C_CULT_3D_LINENUM_GROUP", "2D_LN_TEXTSYM_GROUP"},
    {100, "C_CULT_COUNTY_LINE", "COUNTY_LINE"},
    {101, "C_CULT_COUNTY_TEXT", "COUNTYLINE_TEXT"},
    {102, "C_CULT_STATE_LINE", "STATE_LINE"},
    {103, "C_CULT_STATE_TEXT", "STATELINE_TEXT"},
    {106, "C_CULT_TWN_POLYGON", "TOWNSHIP_POLYGON"},
    {107, "C_CULT_TWN_TEXT_CULT", "TOWNSHIP_TEXT"},
    {111, "C_CULT_SEC_POLYGON", "SECTION_POLYGON"},
    {112, "C_CULT_SEC_TEXT_CULT", "SECTION_TEXT"},
    {137, "C_CULT_LEASE_CLR_FILL", "COLOR_FILL"},
    {138, "C_CULT_LEASE_CLRBAND_TEXT", "LEASE_CLRBAND"},
    {139, "C_CULT_LEASE_BNDS", "BOUNDS"},
    {141, "C_CULT_LEASE_OPNAME_TEXT", "OPNAME_TEXT"},
    {142, "C_CULT_LEASE_BONUS_TEXT", "BONUS_TEXT"},
    {143, "C_CULT_LEASE_STAT_TEXT", "STATUS_TEXT"},
    {144, "C_CULT_LEASE_TERM_DT_TEXT", "TERM_DATE_TEXT"},
    {145, "C_CULT_LEASE_NUM_TEXT", "NUM_TEXT"},
    {146, "C_CULT_LEASE_BPA_TEXT", "BPA_TEXT"},
    {147, "C_CULT_LEASE_ACRE_TEXT", "ACRE_TEXT"},
    {148, "C_CULT_LEASE_SALE_DT_TEXT", "SALE_DATE_TEXT"},
    {149, "C_CULT_LEASE_SALE_NAME_TEXT", "SALE_NAME_TEXT"},
    {150, "C_CULT_LEASE_EXP_DT_TEXT", "EXP_DATE_TEXT"},
    {151, "C_CULT_LEASE_MIN_TEXT", "MINERAL_TEXT"},
    {152, "C_CULT_LEASE_EFF_DT_TEXT", "EFF_DATE_TEXT"},
    {154, "C_CULT_LEASE_STAT_DT_TEXT", "STAT_DATE_TEXT"},
    {155, "C_CULT_LEASE_LNP1_TEXT", "LESSE_TEXT1"},
    {156, "C_CULT_LEASE_LNP2_TEXT", "LESSE_TEXT2"},
    {157, "C_CULT_LEASE_LNP3_TEXT", "LESSE_TEXT3"},
    {158, "C_CULT_LEASE_LNP4_TEXT", "LESSE_TEXT4"},
    {159, "C_CULT_LEASE_LNP5_TEXT", "LESSE_TEXT5"},
    {160, "C_CULT_LEASE_LNP6_TEXT", "LESSE_TEXT6"},
    {161, "C_CULT_LEASE_LNP7_TEXT", "LESSE_TEXT7"},
    {162, "C_CULT_LEASE_LNP8_TEXT", "LESSE_TEXT8"},
    {163, "C_CULT_LEASE_LNP9_TEXT", "LESSE_TEXT9"},
    {164, "C_CULT_LEASE_LNP10_TEXT", "LESSE_TEXT10"},
    {200, "C_CULT_PROSPECT_POLYGON", "PROSPECT_POLYGON"},
    {201, "C_CULT_PROSPECT_POLYGON_BOUND", "PROSPECT_POLYGON_BOUND"},
    {202, "C_CULT_PROSPECT_TEXT_CULT", "PROSPECT_TEXT"},
    {205, "C_CULT_UNIT_POLYGON", "UNIT_POLYGON"},
    {206, "C_CULT_UNIT_POLYGON_BOUND", "UNIT_POLYGON_BOUND"},
    {207, "C_CULT_UNIT_NAME_TEXT", "UNIT_NAME_TEXT"},
    {208, "C_CULT_UNIT_NUMBER_TEXT", "UNIT_NUMBER_TEXT"},
    {220, "C_CULT_WELL_BOTTOM", "BOTTOM_HOLE"},
    {221, "C_CULT_WELL_SURFACE", "SURFACE_HOLE"},
    {222, "C_CULT_WELLNUM_TEXT", "WELLNUM_TEXT"},
    {231, "C_CULT_WELL_DIR_LINETEXT", "DIR_LINE_TEXT"},
    {232, "C_CULT_WELL_TOP_INDICT", "TOPS_INDICATION"},
    {233, "C_CULT_WELL_TOP_TEXT", "TOPS_TEXT"},
    {234, "C_CULT_WELL_VEL_TEXT", "VELOCITY_TEXT"},
    {235, "C_CULT_WELL_LOG_TEXT", "LOGS_TEXT"},
    {240, "C_CULT_WELL_DIR_LINE", "DIR_LINES"},
    {241, "C_CULT_WELL_DIR_DEFLINE", "DIR_DEFAULT_LINES"},
    {250, "C_CULT_WELLNAME_TEXT", "WELLNAME_TEXT"},
    {251, "C_CULT_WELL_MD_TEXT", "MD_TEXT"},
    {252, "C_CULT_WELL_TVD_TEXT", "TVD_TEXT"},
    {253, "C_CULT_WELL_APINUM_TEXT", "APINUM_TEXT"},
    {254, "C_CULT_WELL_OCSNUM_TEXT", "OCSNUM_TEXT"},
    {255, "C_CULT_WELL_OPNAME_TEXT", "OPNAME_TEXT"},
    {256, "C_CULT_WELL_LAST_MW_TEXT", "LAST_MW_TEXT"},
    {257, "C_CULT_WELL_PROP_MD_TEXT", "PROP_MD_TEXT"},
    {258, "C_CULT_WELL_PROP_TVD_TEXT", "PROP_TVD_TEXT"},
    {259, "C_CULT_WELL_LAST_DRILLREC_TEXT", "LAST_DRLREC_TEXT"},
    {350, "C_CULT_TICK_XY_EDGE", "XY_EDGE"},
    {351, "C_CULT_TICK_XY_CENTER", "XY_CENTER"},
    {352, "C_CULT_TICK_XY_X_ANNO", "XY_X_EDGE_NOTE"},
    {353, "C_CULT_TICK_XY_X_CNR", "XY_X_CORNER_NOTE"},
    {354, "C_CULT_TICK_XY_Y_ANNO", "XY_Y_EDGE_NOTE"},
    {355, "C_CULT_TICK_XY_Y_CNR", "XY_Y_CORNER_NOTE"},
    {356, "C_CULT_TICK_LL_EDGE", "LL_EDGE"},
    {357, "C_CULT_TICK_LL_CENTER", "LL_CENTER"},
    {358, "C_CULT_TICK_LL_LAT_ANNO", "LL_LAT_EDGE_NOTE"},
    {359, "C_CULT_TICK_LL_LAT_CNR", "LL_LAT_CORNR_NOTE"},
    {360, "C_CULT_TICK_LL_LON_ANNO", "LL_LON_EDGE_NOTE"},
    {361, "C_CULT_TICK_LL_LON_CNR", "LL_LON_CORNR_NOTE"},
    {362, "C_CULT_TICK_XY_Z_H_POLYGON", "XY_Z_H_POLYGON"},
    {363, "C_CULT_TICK_XY_Z_V_WEST", "XY_Z_V_WEST_WALL"},
    {364, "C_CULT_TICK_XY_Z_V_EAST", "XY_Z_V_EAST_WALL"},
    {365, "C_CULT_TICK_XY_Z_V_SOUTH", "XY_Z_V_SOUTH_WALL"},
    {366, "C_CULT_TICK_XY_Z_V_NORTH", "XY_Z_V_NORTH_WALL"},
    {367, "C_CULT_TICK_BOUNDS", "BOUNDS"},
    {400, "C_CULT_PLAT_STRUC", "STRUCTURES"},
    {401, "C_CULT_PLAT_COMPNUM_TEXT", "COMPNUM_TEXT"},
    {402, "C_CULT_PLAT_ABANDON_TEXT", "ABANDON_TEXT"},
    {403, "C_CULT_PLAT_D2S_TEXT", "D2S_TEXT"},
    {404, "C_CULT_PLAT_DRILL_TEXT", "DRILL_TEXT"},
    {405, "C_CULT_PLAT_COMPANY_TEXT", "COMPANY_TEXT"},
    {406, "C_CULT_PLAT_HELI_TEXT", "HELI_TEXT"},
    {407, "C_CULT_PLAT_PRODFLG_TEXT", "PROD_FLAG_TEXT"},
    {408, "C_CULT_PLAT_OILPROD_TEXT", "OILPROD_TEXT"},
    {409, "C_CULT_PLAT_STRUCNAM_TEXT", "STRUC_NAME_TEXT"},
    {450, "C_CULT_TEMPLATE_YLW_LINE", "YELLOW_LINES"},
    {451, "C_CULT_TEMPLATE_YLW_TEXT", "YELLOW_TEXT"},
    {452, "C_CULT_TEMPLATE", "TEMPLATE"},
    {500, "C_CULT_FIELD_LINE_FILL", "LINE_FILL"},
    {501, "C_CULT_FIELD_LINE_BOUNDARY", "LINE_BOUNDS"},
    {502, "C_CULT_FIELD_TEXT", "TEXT"},
    {503, "C_CULT_FIELD_BLK_LINE_FILL", "BLOCK_LINE_FILL"},
    {504, "C_CULT_FIELD_BLK_LINE_BOUND", "BLOCK_LINE_BOUNDS"},
    {505, "C_CULT_FIELD_BLK_TEXT", "BLOCK_TEXT"},
    {506, "C_CULT_RES_LINE_FILL", "LINE_FILL"},
    {507, "C_CULT_RES_LINE_BOUND", "LINE_BOUNDS"},
    {508, "C_CULT_RES_TEXT", "TEXT"},
    {509, "C_CULT_SAND_LINE_FILL", "LINE_FILL"},
    {510, "C_CULT_SAND_LINE_BOUND", "LINE_BOUNDS"},
    {511, "C_CULT_SAND_TEXT", "TEXT"},
    {550, "C_CULT_CUSTOM_TEXT", "CUSTOM_TEXT"},
    {551, "C_CULT_CUSTOM_LINE_TEXT", "CUSTOM_LINE"},
    {552, "C_CULT_CUSTOM_POLY_TEXT", "CUSTOM_POLY"},
    {553, "C_CULT_CUSTOM_POLYGON_TEXT", "CUSTOM_POLYGON"},
    {554, "C_CULT_CUSTOM_CIRCLE_TEXT", "CUSTOM_CIRCLE"},
    {555, "C_CULT_CUSTOM_ARC_TEXT", "CUSTOM_ARC"},
    {556, "C_CULT_CUSTOM_RECT_TEXT", "CUSTOM_RECT"},
    {557, "C_CULT_CUSTOM_FILLRECT_TEXT", "CUSTOM_FILLEDRECT"},
    {558, "C_CULT_CUSTOM_POLYGON_TEXT", "CUSTOM_POLYGON"},
    {570, "C_CULT_PROSPECT_NAME_CULT", "PROSPECT_NAME"},
    {571, "C_CULT_PROSPECT_DISC_DATE_CULT", "PROSPECT_DISC_DATE"},
    {572, "C_CULT_PROSPECT_PROD_YEAR_CULT", "PROSPECT_PROD_YEAR"},
    {573, "C_CULT_PROSPECT_PROJ_PROD_YEAR_CULT", "PROSPECT_PROJ_PROD_YEAR"},
    {574, "C_CULT_PROSPECT_PROD_TYPE_CULT", "PROSPECT_PROD_TYPE"},
    {575, "C_CULT_PROSPECT_STATUS_CULT", "PROSPECT_STATUS"},
    {576, "C_CULT_PROSPECT_OPERATOR_CULT", "PROSPECT_OPERATOR"},
    {600, "C_CULT_APD_CONAME", "APD_CONAME"},
    {601, "C_CULT_APD_WELLNUM", "APD_WELLNUM"},
    {602, "C_CULT_APD_RECV_DATE", "APD_RECV_DATE"},
    {603, "C_CULT_APD_APPR_DATE", "APD_APPR_DATE"},
    {604, "C_CULT_APD_WELLNAME_SUFFIX", "APD_WELLNAME_SUFFIX"},
    {605, "C_CULT_APD_SYMBOL", "APD_SYMBOL"},
    {606, "C_CULT_APD_SYMBOL_BORDER", "APD_SYMBOL_BORDER"},
    {626, "C_CULT_SRV_POLYGON", "SURVEY_POLYGON"},
    {627, "C_CULT_SRV_NAME_CULT", "SURVEY_NAME"},
    {628, "C_CULT_SRV_BLOCKNUM_CULT", "SURVEY_BLOCKNUM"},
    {629, "C_CULT_SRV_ABSNUM_CULT", "SURVEY_ABSTRACT_NUMBER"},
    {631, "C_CULT_SRVSEC_POLYGON", "SURVEY_SECTION_POLYGON"},
    {632, "C_CULT_SRVSEC_SURVEYNAME_CULT", "SURVEY_SECTION_SURVEY_NAME"},
    {633, "C_CULT_SRVSEC_SECTION_NUM_CULT", "SURVEY_SECTION_NUMBER"},
    {634, "C_CULT_SRVSEC_ABSNUM_CULT", "SURVEY_SECTION_ABSTRACT_NUMBER"},
    {636, "C_CULT_ABS_POLYGON", "ABSTRACT_POLYGON"},
    {637, "C_CULT_ABS_SURVEYNAME_CULT", "ABSTRACT_SURVEY_NAME"},
    {638, "C_CULT_ABS_SECNUM_CULT", "ABSTRACT_SECTION_NUMBER"},
    {639, "C_CULT_ABS_ABSTRACT_NUMBER_CULT", "ABSTRACT_NUMBER"},
    {641, "C_CULT_LEAGUE_POLYGON", "LEAGUE_POLYGON"},
    {642, "C_CULT_LEAGUE_SURVEYNAME_CULT", "LEAGUE_TEXT_CULT"},
    {643, "C_CULT_LEAGUE_SECNUM_CULT", "LEAGUE_SECTION_NUMBER"},
    {644, "C_CULT_LEAGUE_ABSNUM_CULT", "LEAGUE_ABSTRACT_NUMBER"},
    {650, "C_CULT_PLANS_POLYGON", "PLANS_POLYGON"},
    {651, "C_CULT_PLANS_POLYGON_BOUND", "PLANS_POLYGON_BOUND"},
    {652, "C_CULT_PLANS_CONTROL_CODE", "PLANS_CONTROL_CODE"},
    {653, "C_CULT_PLANS_TYPE_CODE", "PLANS_TYPE_CODE"},
    {654, "C_CULT_PLANS_OPERATOR", "PLANS_OPERATOR"},
    {655, "C_CULT_PLANS_RECV_DATE", "PLANS_RECV_DATE"},
    {656, "C_CULT_PLANS_SURF_LEASE", "PLANS_SURF_LEASE"},
    {657, "C_CULT_PLANS_BOTT_LEASE", "PLANS_BOTT_LEASE"},
    {658, "C_CULT_PLANS_SYMBOL", "PLANS_SYMBOL"},
    {659, "C_CULT_PLANS_SYMBOL_BORDER", "PLANS_SYMBOL_BORDER"},
    {660, "C_CULT_PLANS_CTRL_NUMBER", "PLANS_CTRL_NUMBER"},
    {661, "C_CULT_PLANS_SITE_NAME", "PLANS_SITE_NAME"},
    {662, "C_CULT_PLANS_SITE_TYPE", "PLANS_SITE_TYPE"},
    {663, "C_CULT_PLANS_SITE_CANCEL_DATE", "PLANS_SITE_CANCEL_DATE"},
    {664, "C_CULT_PLANS_SYM_TYPE_CODE", "PLANS_SYM_TYPE_CODE"},
    {665, "C_CULT_PLANS_SYM_OPERATOR", "PLANS_SYM_OPERATOR"},
    {666, "C_CULT_PLANS_CTRL_CODE_NUM", "PLANS_CTRL_CODE_NUM"},
    {671, "C_CULT_LC_POLITICAL_LINE_CULT", "LC_POLITICAL_LINE_CULT"},
    {672, "C_CULT_LC_POLITICAL_TEXT_CULT", "LC_POLITICAL_TEXT_CULT"},
    {673, "C_CULT_LC_POLITICAL_COLORFILL_CULT", "LC_POLITICAL_COLORFILL_CULT"},
    {674, "C_CULT_LC_RAILROAD_LINE_CULT", "LC_RAILROAD_LINE_CULT"},
    {675, "C_CULT_LC_RAILROAD_TEXT_CULT", "LC_RAILROAD_TEXT_CULT"},
    {676, "C_CULT_LC_WATERFEATURE_LINE_CULT", "LC_WATERFEATURE_LINE_CULT"},
    {677, "C_CULT_LC_WATERFEATURE_TEXT_CULT", "LC_WATERFEATURE_TEXT_CULT"},
    {678, "C_CULT_LC_UTILITY_LINE_CULT", "LC_UTILITY_LINE_CULT"},
    {679, "C_CULT_LC_UTILITY_TEXT_CULT", "LC_UTILITY_TEXT_CULT"},
    {680, "C_CULT_LC_TRANSPORTATION_LINE_CULT", "LC_TRANSPORTATION_LINE_CULT"},
    {681, "C_CULT_LC_TRANSPORTATION_TEXT_CULT", "LC_TRANSPORTATION_TEXT_CULT"},
    {682, "C_CULT_LC_MISC_LINE_CULT", "LC_MISC_LINE_CULT"},
    {683, "C_CULT_LC_MISC_TEXT_CULT", "LC_MISC_TEXT_CULT"},
    {684, "C_CULT_LC_MISC_COLORFILL_CULT", "LC_POLITICAL_MISC_CULT"},
    {690, "C_CULT_OL_LINE_CULT", "ONSHORE_LEASES_LINE_CULT"},
    {691, "C_CULT_OL_TEXT_CULT", "ONSHORE_LEASES_TEXT_CULT"},
    {695, "C_CULT_OW_LINE_CULT", "OWNERSHIP_LINE_CULT"},
    {696, "C_CULT_OW_TEXT_CULT", "OWNERSHIP_TEXT_CULT"},
    {700, "C_CULT_FB_TRIMLINE_TEXT", "FB_TRIMLINE"},
    {701, "C_CULT_FB_BDRLINE_TEXT", "FB_BDRLINE"},
    {702, "C_CULT_FB_TITLEBLK_TEXT", "FB_TITLEBLK"},
    {703, "C_CULT_FB_SCALE_TEXT", "FB_SCALE"},
    {704, "C_CULT_FB_PROJ_TEXT", "FB_PROJ"},
    {705, "C_CULT_FB_NORTHARW_TEXT", "FB_NORTHARW"},
    {706, "C_CULT_FB_LEGEND_TEXT", "FB_LEGEND"},
    {707, "C_CULT_FB_GRAFILE_TEXT", "FB_GRAFILE"},
    {750, "C_CULT_ED_DEFAULT_TEXT", "ED_DEFAULT"},
    {751, "C_CULT_EXTERNAL_DATA", "EXTERNAL_DATA"},
    {760, "C_CULT_ES_POINT", "ES_POINT"},
    {761, "C_CULT_ES_POLYLINE", "ES_POLYLINE"},
    {762, "C_CULT_ES_POLYGON", "ES_POLYGON"},
    {763, "C_CULT_ES_POLYGON_BDRY", "ES_POLYGON_BDRY"},
    {764, "C_CULT_ES_POINT_TEXT", "ES_POINT_TEXT"},
    {765, "C_CULT_ES_POLYLINE_TEXT", "ES_POLYLINE_TEXT"},
    {766, "C_CULT_ES_POLYGON_TEXT", "ES_POLYGON_TEXT"},
    {767, "C_CULT_ES_POLYGON_TEXT1", "ES_POLYGON_TEXT1"},
    {768, "C_CULT_ES_POLYGON_TEXT2", "ES_POLYGON_TEXT2"},
    {769, "C_CULT_ES_POLYGON_TEXT3", "ES_POLYGON_TEXT3"},
    {770, "C_CULT_ES_POLYGON_TEXT4", "ES_POLYGON_TEXT4"},
    {771, "C_CULT_ES_POLYGON_TEXT5", "ES_POLYGON_TEXT5"},
    {772, "C_CULT_ES_POLYGON_TEXT6", "ES_POLYGON_TEXT6"},
    {773, "C_CULT_ES_POLYGON_TEXT7", "ES_POLYGON_TEXT7"},
    {774, "C_CULT_ES_POLYGON_TEXT8", "ES_POLYGON_TEXT8"},
    {775, "C_CULT_ES_POLYGON_TEXT9", "ES_POLYGON_TEXT9"},
    {776, "C_CULT_ES_POLYGON_TEXT10", "ES_POLYGON_TEXT10"},
    {800, "C_CULT_GENERIC_LINE", "GENERIC_LINES"},
    {810, "C_CULT_EX_DXF_DEFAULT", "EX_DXF_DEFAULT"},
    {811, "C_CULT_EX_DXF_COLORFILL", "EX_DXF_COLORFILL"},
    {812, "C_CULT_EX_DXF_IT_COLORFILL", "EX_DXF_INTRNL_CLRFILL"},
    {850, "C_CULT_EX_LM_DEFAULT", "EX_LM_DEFAULT"},
    {851, "C_CULT_EX_LM_DEFAULT", "EX_LM_DEFAULT"},
    {852, "C_CULT_EX_LM_COLORFILL", "EX_LM_COLORFILL"},
    {900, "C_CULT_ALL_TEXT", "ALL"},
    {901, "C_CULT_OMEGA_TEXT", "OMEGA"},
};

// Bases of the numbered well cultures (base + 100 * n for the n-th extra
// dataset), in the orders the lookups test them.
constexpr int kTitleBases[] = {240, 231, 235, 233, 232, 234};
constexpr int kCultureBases[] = {241, 240, 231, 235, 233, 232, 234};

bool IsNumberedFrom(int culture, int base)
{
    return (static_cast<long long>(culture) - base) % 100 == 0;
}

constexpr int kPackShift = 65536;  // culture * 65536 + drawing sub-index

int Packed(int culture, int subIndex)
{
    return culture * kPackShift + subIndex;
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> out;
    for (int c = first; c <= last; ++c)
        out.push_back(c);
    return out;
}

// Line, symbol and text lists (the second drawing pass) of the layers
// whose lists do not depend on `plain`.
std::vector<int> LineList(int layer)
{
    switch (layer) {
    case 2: return Range(700, 707);
    case 3: return {11, 12};
    case 4: return {13};
    case 5: return {14};
    case 6: return {15};
    case 7: return {16};
    case 8: return {17, 18};
    case 10: return {20, 21};
    case 13:
        return {138, 139, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151,
                152, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 154};
    case 15: return Range(50, 58);
    case 16: return Range(70, 73);
    case 17: return {100, 101};
    case 18: return {102, 103};
    case 19: return {106, 111, 107, 112};
    case 20: return {626, 631, 636, 641, 627, 628, 629, 632, 633, 634, 637, 638, 639, 642, 643, 644};
    case 21: return {671, 674, 676, 678, 680, 682, 672, 675, 677, 679, 681, 683};
    case 22: return {690, 691};
    case 23: return {695, 696};
    case 25:
        return {220, 221, 222, 250, 251, 252, 253, 254, 255, 256, 257, 258, 259, 260,
                231, 240, 241, 234, 233, 232, 235};
    case 26: return Range(81, 91);
    case 28: return {501, 502};
    case 30: return {451, 452, 450};
    case 31: return Range(350, 367);
    case 54: return {201, 202, 570, 571, 572, 573, 574, 575, 576};
    case 55: return {206, 207, 208};
    case 56: return {25};
    case 57: return {26};
    case 66: return Range(400, 409);
    case 67: return Range(600, 606);
    case 68: return {651, 659, 652, 654, 655, 656, 657, 653, 661, 662, 660, 663, 665, 664, 666};
    case 70: return {504, 505};
    case 71: return {510, 511};
    case 72: return {507, 508};
    case 91: return {750};
    case 92: return {760, 761, 764, 765, 763, 766, 767, 768, 769, 770, 771, 772, 773, 774, 775, 776};
    case 93: return {810};
    default: return {};
    }
}

// Fill lists (the first drawing pass) of the same layers.
std::vector<int> FillList(int layer)
{
    switch (layer) {
    case 3: return {10};
    case 10: return {22};
    case 13: return {137};
    case 21: return {673, 684};
    case 26: return {80};
    case 28: return {500};
    case 54: return {200};
    case 55: return {205};
    case 68: return {650, 658};
    case 70: return {503};
    case 71: return {509};
    case 72: return {506};
    case 91: return {751};
    case 92: return {762};
    case 93: return {811, 812};
    default: return {};
    }
}

} // namespace

void CKvLayerInfo::S_BuildCultureTitles()
{
    for (const CultureRow& row : kCultures)
        m_mapCultTitle[row.culture] = {row.identifier, row.key};
    m_bMapCultures = true;
}

std::string CKvLayerInfo::GetCultureTitle(KVCulture culture, bool identifier)
{
    if (m_mapCultTitle.empty())
        m_bMapCultures = false;
    if (m_mapCultTitle.empty() || !m_bMapCultures)
        S_BuildCultureTitles();
    const auto it = m_mapCultTitle.find(culture);
    if (it != m_mapCultTitle.end())
        return identifier ? it->second.first : it->second.second;
    if (culture > 0)
        return S_GetWellSubLayerCultureTitle(culture);
    return "XX";
}

std::string CKvLayerInfo::S_GetWellSubLayerCultureTitle(KVCulture culture)
{
    if (culture >= 231 && culture <= 241 && !(culture >= 236 && culture <= 239))
        return GetCultureTitle(culture, false);
    for (int base : kTitleBases) {
        if (!IsNumberedFrom(culture, base))
            continue;
        const long long n = (static_cast<long long>(culture) - base) / 100;
        std::string title = GetCultureTitle(static_cast<KVCulture>(base), false);
        if (n > 0)
            title += std::to_string(n);
        return title;
    }
    return "XX";
}

std::string CKvLayerInfo::S_GetWellSubLayerTitle(KVCulture culture)
{
    if (IsNumberedFrom(culture, 231) || IsNumberedFrom(culture, 240) || IsNumberedFrom(culture, 241))
        return GetLayerTitle(L_WELL_DIRECTIONALS);
    if (IsNumberedFrom(culture, 235))
        return GetLayerTitle(L_WELL_LOGS);
    if (IsNumberedFrom(culture, 233) || IsNumberedFrom(culture, 232))
        return GetLayerTitle(L_WELL_TOPS);
    if (IsNumberedFrom(culture, 234))
        return GetLayerTitle(L_WELL_VELOCITIES);
    return "XX";
}

KVCulture CKvLayerInfo::S_GetCulture(int culture)
{
    for (int base : kCultureBases)
        if (IsNumberedFrom(culture, base))
            return static_cast<KVCulture>(base);
    return static_cast<KVCulture>(-1);
}

std::vector<int> CKvLayerInfo::S_GetLayerCultures(E_Layer layer, bool fill, bool plain)
{
    return S_PopulateLayerCults(layer, fill, plain);
}

std::vector<int> CKvLayerInfo::S_PopulateLayerCults(E_Layer layer, bool fill, bool plain)
{
    if (layer == L_CUSTOM) {
        if (fill)
            return {557, plain ? 558 : Packed(558, 2)};
        std::vector<int> list = plain ? std::vector<int>{} : std::vector<int>{Packed(558, 1)};
        for (int c = 550; c <= 556; ++c)
            list.push_back(c);
        return list;
    }
    if (layer == L_LANDMARK) {
        if (fill)
            return {plain ? 852 : Packed(852, 2)};
        std::vector<int> list = plain ? std::vector<int>{} : std::vector<int>{Packed(852, 1)};
        list.push_back(850);
        list.push_back(851);
        return list;
    }
    return fill ? FillList(layer) : LineList(layer);
}
