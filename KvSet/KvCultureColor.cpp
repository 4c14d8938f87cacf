// Culture to colour key: for one culture drawn by a post (P) and user set
// (U), the key of its colour setting in the layer's store.  The first
// operation holds the tables of the earlier layers, the 2-D seismic rows and
// the well sub-layer rules; the second one the later layers (templates,
// fields, permits, surveys, plans, land culture, map border, external files).
#include "KvSettings.h"
#include "KvSettingKeys.h"

#include <string>
#include <vector>

namespace {

enum class Form {
    Uset, // P\U\a
    Post  // P\a, P\a\b or P\a\b\c
};

// One row: the cultures first..last share one key.
struct Row
{
    int first;
    int last;
    Form form;
    const std::string* a;
    const std::string* b = nullptr;
    const std::string* c = nullptr;
};

Row U(int first, int last, const std::string& a)
{
    return {first, last, Form::Uset, &a};
}

Row P(int first, int last, const std::string& a, const std::string* b = nullptr, const std::string* c = nullptr)
{
    return {first, last, Form::Post, &a, b, c};
}

// A posted field: P\field\TEXT_COLOR.
Row F(int culture, const std::string& field)
{
    return {culture, culture, Form::Post, &field, &KVS_TEXT_COLOR};
}

std::string Join(const std::string& a, const std::string& b)
{
    return a + "\\" + b;
}

std::string BuildKey(const Row& row, const std::string& post, const std::string& uset)
{
    if (row.form == Form::Uset)
        return Join(Join(post, uset), *row.a);
    std::string key = Join(post, *row.a);
    if (row.b)
        key = Join(key, *row.b);
    if (row.c)
        key = Join(key, *row.c);
    return key;
}

const std::vector<Row>& FirstTable()
{
    static const std::vector<Row> rows = {
        U(10, 10, KVS_COLOR_FILL_BAND),
        U(11, 11, KVS_COLOR), U(17, 17, KVS_COLOR), U(50, 50, KVS_COLOR), U(72, 72, KVS_COLOR),
        U(81, 81, KVS_COLOR), U(100, 100, KVS_COLOR), U(102, 102, KVS_COLOR), U(137, 138, KVS_COLOR),
        U(201, 201, KVS_COLOR), U(206, 206, KVS_COLOR), U(400, 400, KVS_COLOR),
        P(12, 12, KVS_TEXT_COLOR), P(18, 18, KVS_TEXT_COLOR),
        P(13, 16, KVS_COLOR), P(25, 26, KVS_COLOR), P(52, 52, KVS_COLOR), P(353, 353, KVS_COLOR),
        P(355, 355, KVS_COLOR),
        P(20, 20, KVS_WD_LINECOLOR), P(21, 21, KVS_WD_TEXT_COLOR), P(22, 22, KVS_WD_POLYGONCOLOR),
        U(80, 80, KVS_FILL_COLOR), U(200, 200, KVS_FILL_COLOR), U(205, 205, KVS_FILL_COLOR),
        P(82, 82, KVS_3D_INLINE_COLOR), P(83, 83, KVS_3D_XLINE_COLOR), P(84, 84, KVS_3D_INLINE_SYMBOL_COLOR),
        P(85, 85, KVS_3D_XLINE_SYMBOL_COLOR), P(86, 86, KVS_3D_PT_SYMBOL_COLOR),
        P(87, 87, KVS_3D_SURVEY_TEXTCOLOR), P(88, 88, KVS_3D_INLINE_TEXT_COLOR),
        P(89, 89, KVS_3D_XLINE_TEXT_COLOR), P(90, 90, KVS_3D_PTNUM_COLOR),
        // The line-number group shares the crossline text key.
        P(91, 91, KVS_3D_XLINE_TEXT_COLOR),
        P(101, 101, KVS_CL_TEXT_COLOR), P(103, 103, KVS_SL_TEXT_COLOR),
        U(106, 106, KVS_TWN_LINE_COLOR), U(111, 111, KVS_SEC_LINE_COLOR),
        F(107, KVS_TOWNSHIP_AREANAME), F(112, KVS_SECTION_AREANAME),
        P(139, 139, KVS_LEASE_BOUND_COLOR),
        P(207, 208, KVS_UNIT_TEXT_COLOR),
        U(220, 222, KVS_COLOR), U(241, 241, KVS_COLOR), U(250, 260, KVS_COLOR),
        P(350, 350, KVS_XY_EDGE_TICK_COLOR), P(351, 351, KVS_XY_CENTER_TICK_COLOR),
        P(352, 352, KVS_XY_ANNOTATE_X_COLOR), P(354, 354, KVS_XY_ANNOTATE_Y_COLOR),
        P(356, 356, KVS_LL_EDGE_TICK_COLOR), P(357, 357, KVS_LL_CENTER_TICK_COLOR),
        P(358, 358, KVS_LL_ANNOTATE_LAT_COLOR), P(359, 359, KVS_LL_ANNOTATE_LAT_CORNER_COLOR),
        P(360, 360, KVS_LL_ANNOTATE_LON_COLOR), P(361, 361, KVS_LL_ANNOTATE_LON_CORNER_COLOR),
        P(362, 362, KVS_XY_Z_HORIZONTAL_FILLED_POLYGON_COLOR), P(363, 363, KVS_XY_Z_VERTICAL_WEST_WALL_COLOR),
        P(364, 364, KVS_XY_Z_VERTICAL_EAST_WALL_COLOR),
        // The 3-D tick-mark item colours its wall of culture 365 from the
        // north-wall setting and that of 366 from the south-wall one.
        P(365, 365, KVS_XY_Z_VERTICAL_NORTH_WALL_COLOR), P(366, 366, KVS_XY_Z_VERTICAL_SOUTH_WALL_COLOR),
        P(367, 367, KVS_TM_BNDS_COLOR),
        // Posted text fields.
        F(53, KVS_OPERATOR), F(141, KVS_OPERATOR), F(54, KVS_PROD_CODE), F(55, KVS_LENGTH), F(56, KVS_SIZE),
        F(57, KVS_STATUS), F(143, KVS_STATUS), F(58, KVS_SEGMENT_NUMBER), F(142, KVS_BONUS),
        F(144, KVS_TERM_DATE), F(145, KVS_LEASE_ID), F(146, KVS_BONUS_ACRES), F(147, KVS_ACRES),
        F(148, KVS_SALE_DATE), F(149, KVS_SALE_NAME), F(150, KVS_EXPIRATION_DATE), F(151, KVS_MINERAL),
        F(152, KVS_EFFECTIVE_DATE), F(154, KVS_STATUS_DATE),
        F(155, KVS_LESSEE_PERCENT1), F(156, KVS_LESSEE_PERCENT2), F(157, KVS_LESSEE_PERCENT3),
        F(158, KVS_LESSEE_PERCENT4), F(159, KVS_LESSEE_PERCENT5), F(160, KVS_LESSEE_PERCENT6),
        F(161, KVS_LESSEE_PERCENT7), F(162, KVS_LESSEE_PERCENT8), F(163, KVS_LESSEE_PERCENT9),
        F(164, KVS_LESSEE_PERCENT10),
        F(401, KVS_COMPLEX_ID), F(402, KVS_ABANDONED_FLAG), F(403, KVS_DIST2SHORE), F(404, KVS_DRILL_FLAG),
        F(405, KVS_PF_COMPANY), F(406, KVS_HELIPORT_FLAG), F(407, KVS_PROD_FLAG), F(408, KVS_OIL_PROD_FLAG),
        F(409, KVS_STRUC_NAME),
        F(570, KVS_PROSPECT_NAME), F(571, KVS_PROSPECT_DISCOVERY_DATE), F(572, KVS_PROSPECT_PROD_YEAR),
        F(573, KVS_PROSPECT_PROJECTED_PROD_YEAR), F(574, KVS_PROSPECT_PROD_TYPE), F(575, KVS_PROSPECT_STATUS),
        F(576, KVS_PROSPECT_OPERATOR),
    };
    return rows;
}

const std::vector<Row>& SecondTable()
{
    static const std::vector<Row> rows = {
        P(450, 452, KVS_COLOR),
        U(500, 500, KVS_FILL_COLOR), U(503, 503, KVS_FILL_COLOR), U(506, 506, KVS_FILL_COLOR),
        U(509, 509, KVS_FILL_COLOR),
        U(501, 501, KVS_COLOR), U(504, 504, KVS_COLOR), U(507, 507, KVS_COLOR), U(510, 510, KVS_COLOR),
        P(502, 502, KVS_FIELD_COLOR), P(505, 505, KVS_FIELD_COLOR), P(508, 508, KVS_FIELD_COLOR),
        P(511, 511, KVS_FIELD_COLOR),
        F(600, KVS_APD_COMPANY_NAME), F(601, KVS_APD_WELL_NUM), F(602, KVS_APD_RECEIVED_DATE),
        F(603, KVS_APD_APPROVED_DATE), F(604, KVS_APD_WELLNAME_SUFFIX),
        U(605, 605, KVS_COLOR), P(606, 606, KVS_APD_SYMBOL_BORDER_COLOR),
        U(626, 626, KVS_SURVEY_LINE_COLOR), U(631, 631, KVS_SRV_SECTION_LINE_COLOR),
        U(636, 636, KVS_ABSTRACT_LINE_COLOR), U(641, 641, KVS_LEAGUE_LINE_COLOR),
        F(627, KVS_SURVEY_NAME), F(628, KVS_SURVEY_BLOCK_NUMBER), F(629, KVS_ABSTRACT_NUMBER),
        F(632, KVS_SRV_SECTION_SURVEY_NAME), F(633, KVS_SRV_SECTION_SECTION_NUMBER),
        F(634, KVS_SRV_SECTION_NUMBER),
        F(637, KVS_ABSTRACT_SURVEY_NAME), F(638, KVS_ABSTRACT_SECTION_NUMBER), F(639, KVS_ABSTRACT_NUMBER),
        F(642, KVS_LEAGUE_SURVEY_NAME), F(643, KVS_LEAGUE_SECTION_NUMBER), F(644, KVS_LEAGUE_ABSTRACT_NUMBER),
        U(650, 650, KVS_COLOR_FILL_BAND), U(651, 651, KVS_COLOR), U(658, 658, KVS_SYMBOL_COLOR),
        P(659, 659, KVS_PLAN_SYMBOL_BORDER_COLOR),
        F(652, KVS_PLAN_CTRL_CODE), F(653, KVS_PLAN_TYPE_CODE), F(654, KVS_PLAN_OPERATOR),
        F(655, KVS_PLAN_RECEIVED_DATE), F(656, KVS_PLAN_SURF_LEASE), F(657, KVS_PLAN_BOTT_LEASE),
        F(660, KVS_PLAN_CTRL_NUMBER), F(661, KVS_PLAN_SITE_NAME), F(662, KVS_PLAN_SITE_TYPE),
        F(663, KVS_PLAN_SITE_CANCEL_DATE), F(664, KVS_PLAN_SYM_TYPE_CODE), F(665, KVS_PLAN_SYM_OPEARTOR),
        U(671, 671, KVS_LC_POLITICAL_LINE_COLOR), U(673, 673, KVS_LC_POLITICAL_COLORFILL),
        U(674, 674, KVS_LC_RAILROAD_LINE_COLOR), U(676, 676, KVS_LC_WATER_LINE_COLOR),
        U(678, 678, KVS_LC_UTILITY_LINE_COLOR), U(680, 680, KVS_LC_TRANSPORT_LINE_COLOR),
        U(682, 682, KVS_LC_MISC_LINE_COLOR), U(684, 684, KVS_LC_MISC_COLORFILL),
        F(672, KVS_LC_POLITICAL_SURVEY_NAME), F(675, KVS_LC_RAILROAD_SURVEY_NAME),
        F(677, KVS_LC_WATER_SURVEY_NAME), F(679, KVS_LC_UTILITY_SURVEY_NAME),
        F(681, KVS_LC_TRANSPORT_SURVEY_NAME), F(683, KVS_LC_MISC_SURVEY_NAME),
        P(700, 700, KVS_BORDER_DETAIL, &KVS_TRIM_LINE, &KVS_LINECOLOR),
        P(701, 701, KVS_BORDER_DETAIL, &KVS_BORDER_LINE, &KVS_LINECOLOR),
        P(702, 702, KVS_TITLE_BLOCK_DETAIL, &KVS_TD_TEXT_COLOR),
        P(703, 703, KVS_SCALE_TEXT_DETAIL, &KVS_TD_TEXT_COLOR),
        P(704, 704, KVS_PROJ_TEXT_DETAIL, &KVS_TD_TEXT_COLOR),
        P(705, 705, KVS_NORTH_ARROW_DETAIL, &KVS_TD_LINE_COLOR),
        U(706, 707, KVS_COLOR),
        P(760, 760, KVS_ES_POINT_COLOR), P(761, 761, KVS_ES_POLYLINE_COLOR),
        P(762, 762, KVS_ES_POLYGON_FILL_COLOR), P(763, 763, KVS_ES_POLYGON_BOUNDRY_COLOR),
        P(764, 765, KVS_ES_TEXT_COLOR),
        F(767, KVS_ES_TEXT1), F(768, KVS_ES_TEXT2_DUP2), F(769, KVS_ES_TEXT3), F(770, KVS_ES_TEXT4),
        F(771, KVS_ES_TEXT5), F(772, KVS_ES_TEXT6), F(773, KVS_ES_TEXT7), F(774, KVS_ES_TEXT8),
        F(775, KVS_ES_TEXT9), F(776, KVS_ES_TEXT10),
        P(850, 850, KVS_ELM_BOUNDRY_COLOR), P(851, 851, KVS_ELM_TEXT_COLOR), P(852, 852, KVS_ELM_FILL_COLOR),
    };
    return rows;
}

const Row* FindRow(const std::vector<Row>& rows, int culture)
{
    for (const Row& row : rows)
        if (culture >= row.first && culture <= row.last)
            return &row;
    return nullptr;
}

// The 2-D seismic rows: a flag (missing counts as true) chooses between the
// user set's colour and a post-wide colour.
bool SeismicKey(const CKvSettings* settings, int culture, const std::string& post, const std::string& uset,
                std::string& key)
{
    const std::string* flag = nullptr;
    const std::string* postWide = nullptr;
    switch (culture) {
    case 70: flag = &KVS_2D_SAME_SYMBOL_COLOR; postWide = &KVS_2D_SYMBOL_COLOR; break;
    case 71: flag = &KVS_2D_SAME_TEXT_COLOR; postWide = &KVS_2D_LN_TEXT_COLOR; break;
    case 73: flag = &KVS_2D_SAME_TEXT_COLOR; postWide = &KVS_2D_TEXT_COLOR; break;
    default: return false;
    }
    bool same = true;
    if (settings)
        settings->GetBoolean(Join(post, *flag), same);
    key = same ? Join(Join(post, uset), KVS_COLOR) : Join(post, *postWide);
    return true;
}

// The well sub-layer rules: the culture base + 100 k is the k-th user set of
// the sub-layer's list.  Only the base itself matches on other layers than
// Wells (25).
bool WellKey(const CKvSettings* settings, int culture, const std::string& post, std::string& key)
{
    struct Rule
    {
        int base;
        const std::string* group;
    };
    static const Rule rules[] = {
        {240, &KVS_MUL_WELLDIR}, {231, &KVS_MUL_WELLDIR}, {233, &KVS_MUL_WELLTOP},
        {234, &KVS_MUL_WELLVEL}, {235, &KVS_MUL_WELLLOG},
    };
    const bool wells = settings && settings->GetLayerID() == L_WELLS;
    for (const Rule& rule : rules) {
        const int offset = culture - rule.base;
        if (offset % 100 != 0 || (offset != 0 && !wells))
            continue;
        const std::string group = Join(post, *rule.group);
        std::vector<std::string> sets;
        const int k = offset / 100;
        if (settings && settings->GetVecString(Join(group, KVS_USET_LIST), sets) && k >= 0
            && k < static_cast<int>(sets.size()))
            key = Join(Join(group, sets[k]), KVS_COLOR);
        return true;
    }
    return false;
}

} // namespace

bool CKvSettings::S_GetCultureColorSettingString(CKvSettings* settings, KVCulture culture, std::string post,
                                                 std::string uset, std::string& key)
{
    const int number = static_cast<int>(culture);
    if (const Row* row = FindRow(FirstTable(), number)) {
        key = BuildKey(*row, post, uset);
        return true;
    }
    if (SeismicKey(settings, number, post, uset, key))
        return true;
    if (WellKey(settings, number, post, key))
        return true;
    return S_GetCultureColorSettingString2(settings, culture, post, uset, key);
}

bool CKvSettings::S_GetCultureColorSettingString2(CKvSettings*, KVCulture culture, std::string post,
                                                  std::string uset, std::string& key)
{
    const Row* row = FindRow(SecondTable(), static_cast<int>(culture));
    if (!row)
        return false;
    key = BuildKey(*row, post, uset);
    return true;
}
