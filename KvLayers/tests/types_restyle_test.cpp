// The restyle (Modify) and its change test (Refresh) of the layer types,
// each as a table of cases on a probe map (restyle_env.h), with the edge
// cases their descriptions single out.
#include "restyle_env.h"

#include "Kv2DLayer.h"
#include "Kv3DLayer.h"
#include "KvBoundaryLineLayers.h"
#include "KvConcessionCountyLayers.h"
#include "KvCustomLayer.h"
#include "KvExternalLayers.h"
#include "KvFieldLayers.h"
#include "KvLandCultureLayer.h"
#include "KvLeaseBlockLayer.h"
#include "KvLeaseLayer.h"

namespace layertest
{
namespace
{

using Names = std::vector<std::string>;

class TypeRestyle : public RestyleTest
{
};

TEST_F(TypeRestyle, Leases)
{
    CKvLeaseLayer layer;
    Attach(layer, L_LEASES,
           {C_CULT_LEASE_CLR_FILL, C_CULT_LEASE_CLRBAND_TEXT, C_CULT_LEASE_BNDS, C_CULT_LEASE_OPNAME_TEXT,
            C_CULT_LEASE_NUM_TEXT, C_CULT_LEASE_LNP1_TEXT, C_CULT_LEASE_LNP10_TEXT});
    const RestyleCase cases[] = {
        {"bounds", {}, {{p + "LEASE_BOUND_COLOR", 4}, {p + "LEASE_BOUND_WIDTH", 3}, {p + "LEASE_BOUND_TYPE", 2}},
         {{C_CULT_LEASE_BNDS, {4, 3, 2, true}}}, true},
        {"fill only", {{u + "COLOR_BAND", false}}, {{u + "COLOR", 9}}, {{C_CULT_LEASE_CLR_FILL, Colour(9)}}, true},
        {"fill and band", {{u + "COLOR_BAND", true}}, {{u + "COLOR", 9}},
         {{C_CULT_LEASE_CLR_FILL, Colour(9)}, {C_CULT_LEASE_CLRBAND_TEXT, Colour(9)}}, true},
        {"chosen texts",
         {{p + "CHOSEN_LIST_ITEMS", Names{"LEASE_ID", "LESSEE_&_PERCENT10"}}},
         {{p + "LEASE_ID\\TEXT_COLOR", 6}, {p + "LESSEE_&_PERCENT10\\TEXT_WEIGHT", 2}},
         {{C_CULT_LEASE_NUM_TEXT, Colour(6)}, {C_CULT_LEASE_LNP10_TEXT, Width(2)}},
         true},
        // A chosen text without a culture list: reported, applied nowhere.
        {"a text without culture", {{p + "CHOSEN_LIST_ITEMS", Names{"NO_SUCH"}}}, {{p + "NO_SUCH\\TEXT_COLOR", 6}},
         {}, true},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("Leases Layer does not exist.  No need to refresh!");
}

TEST_F(TypeRestyle, LeaseBlocks)
{
    CKvLeaseBlockLayer layer;
    Attach(layer, L_LEASE_BLOCKS, {C_CULT_LB_POLYGON, C_CULT_LB_BOUND, C_CULT_LB_TEXT});
    const RestyleCase cases[] = {
        {"outlines not plotted", {{u + "PLOT_BOUNDARY", false}}, {{u + "COLOR", 5}, {u + "WIDTH", 2}, {u + "TYPE", 3}},
         {}, false},
        {"outlines plotted", {{u + "PLOT_BOUNDARY", true}}, {{u + "COLOR", 5}, {u + "WIDTH", 2}, {u + "TYPE", 3}},
         {{C_CULT_LB_BOUND, {5, 2, 3, true}}}, true},
        {"no fill, no band", {{u + "LEASE_COLOR_FILL", false}, {u + "COLOR_BAND", false}},
         {{u + "COLOR_FILL_BAND", 7}}, {}, false},
        {"banded", {{u + "COLOR_BAND", true}}, {{u + "COLOR_FILL_BAND", 7}}, {{C_CULT_LB_POLYGON, Colour(7)}}, true},
        // The text rows are post settings applied to the user set given.
        {"texts", {}, {{p + "TEXT_TYPE", 2}, {p + "TEXT_WIDTH", 3}}, {{C_CULT_LB_TEXT, {1, 3, 2, true}}}, true},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("LeaseBlock Layer does not exist.  No need to refresh!");
}

TEST_F(TypeRestyle, SeismicLines)
{
    CKv2DLayer layer;
    const int numberText = (C_CULT_2D_LN_GROUP << 16) + 5, numberSymbol = (C_CULT_2D_LN_GROUP << 16) + 6;
    Attach(layer, L_2D_SHOTPOINTS, {C_CULT_2D_LINE, C_CULT_2D_TEXT, C_CULT_2D_SYMBOL, numberText});
    const Look untouchedText = ProbeMap::kUntouched;
    const RestyleCase cases[] = {
        // The line colour takes along the parts whose switch is on.
        {"line colour, text follows",
         {{u + "COLOR", 1}, {p + "2D_SAME_TEXT_COLOR", true}, {p + "2D_SAME_SYMBOL_COLOR", false}},
         {{u + "COLOR", 9}},
         {{C_CULT_2D_LINE, Colour(9)}, {C_CULT_2D_TEXT, Colour(9)}},
         true},
        {"switch turned on takes the line colour",
         {{u + "COLOR", 4}, {p + "2D_SAME_TEXT_COLOR", false}, {p + "2D_TEXT_COLOR", 6}},
         {{p + "2D_SAME_TEXT_COLOR", true}},
         {{C_CULT_2D_TEXT, Colour(4)}},
         true},
        {"switch turned off takes the own colour",
         {{u + "COLOR", 4}, {p + "2D_SAME_TEXT_COLOR", true}, {p + "2D_TEXT_COLOR", 6}},
         {{p + "2D_SAME_TEXT_COLOR", false}},
         {{C_CULT_2D_TEXT, Colour(6)}},
         true},
        // The later step wins: the explicit colour stays drawn.
        {"switch and colour together",
         {{u + "COLOR", 4}, {p + "2D_SAME_TEXT_COLOR", false}, {p + "2D_TEXT_COLOR", 6}},
         {{p + "2D_SAME_TEXT_COLOR", true}, {p + "2D_TEXT_COLOR", 3}},
         {{C_CULT_2D_TEXT, Colour(3)}},
         true},
        {"a weight uses its low 8 bits", {}, {{p + "2D_TEXT_WEIGHT", 258}}, {{C_CULT_2D_TEXT, Width(2)}}, true},
        // Only the text member of the groups; the symbol member keeps its colour.
        {"line-number text in its group",
         {{p + "2D_LN_SAME_TEXT_COLOR", false}},
         {{p + "2D_LN_TEXT_COLOR", 12}},
         {{numberText, Colour(12)}, {numberSymbol, untouchedText}},
         true},
        {"line-number symbol following the line",
         {{p + "2D_LN_SAME_SYM_COLOR", true}, {u + "COLOR", 2}},
         {{u + "COLOR", 10}},
         {{C_CULT_2D_LINE, Colour(10)}, {numberSymbol, Colour(10)}},
         true},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("2D Layer does not exist.  No need to refresh!");
}

TEST_F(TypeRestyle, SeismicSurveys)
{
    CKv3DLayer layer;
    const int inlineGroup = (C_CULT_3D_LINENUM_GROUP << 16) + 1;
    Attach(layer, L_3D_SHOTPOINTS,
           {C_CULT_3D_FILL_POLYGON, C_CULT_3D_POLYGON_BOUND, C_CULT_3D_INLINE_LINE, C_CULT_3D_XLINE_LINE,
            C_CULT_3D_TEXT, inlineGroup});
    const auto member = [](int m) { return (C_CULT_3D_LINENUM_GROUP << 16) + m; };
    const RestyleCase cases[] = {
        {"in-line width", {}, {{p + "3D_INLINE_WIDTH", 3}}, {{C_CULT_3D_INLINE_LINE, Width(3)}}, true},
        // Only the in-line labels of the groups; the cross-line labels keep theirs.
        {"in-line label colour", {}, {{p + "3D_INLINE_TEXT_COLOR", 5}}, {{member(2), Colour(5)}}, true},
        {"fill colour", {}, {{u + "FILL_COLOR", 7}}, {{C_CULT_3D_FILL_POLYGON, Colour(7)}}, true},
        // Unreadable: 8 for the survey colours, 0 for the rest.
        {"unreadable values", {}, {{u + "COLOR", true}, {p + "3D_XLINE_COLOR", true}},
         {{C_CULT_3D_POLYGON_BOUND, Colour(8)}, {C_CULT_3D_XLINE_LINE, Colour(0)}}, true},
        {"survey text weight", {}, {{p + "3D_SURVEY_TEXTWEIGHT", 300}}, {{C_CULT_3D_TEXT, Width(300 & 0xff)}}, true},
        {"nothing changed", {}, {}, {}, false},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("3D Layer does not exist.  No need to refresh!");
}

TEST_F(TypeRestyle, BoundaryLines)
{
    CKvThreeMileLayer threeMile;
    CKvEightMileLayer eightMile;
    CKvFairwayLayer fairways;
    const std::tuple<CKvLayer*, E_Layer, int> layers[] = {
        {&threeMile, L_3MILE_LINES, C_CULT_3M_LINE},
        {&eightMile, L_8G_LINES, C_CULT_8M_LINE},
        {&fairways, L_FAIRWAYS, C_CULT_FW_LINE},
    };
    for (const auto& [layer, number, culture] : layers) {
        SCOPED_TRACE(number);
        Attach(*layer, number, {culture});
        Run({"type", {}, {{p + "LINE_TYPE", 2}}, {{culture, Type(2)}}, true});
        Run({"colour and width", {}, {{p + "COLOR", 6}, {p + "LINE_WIDTH", 3}}, {{culture, {6, 3, 1, true}}}, true});
    }
    Missing("Fairway Layer does not exist.  No need to refresh!");
}

TEST_F(TypeRestyle, FairwaysDrawTheirUserSetThemselves)
{
    CKvFairwayLayer layer;
    Attach(layer, L_FAIRWAYS, {C_CULT_FW_LINE});
    m_map.Add(L_FAIRWAYS, 1, 0, {C_CULT_FW_LINE});
    m_map.Forget();
    EXPECT_TRUE(layer.Modify("Post#1", "USET#0", &m_progress, &m_bounds));
    EXPECT_EQ(m_progress.steps, 2);
    EXPECT_EQ(m_map.Draws(), 1);
    EXPECT_EQ(m_progress.statuses.back(), "Fairways - Drawing Map...");
}

TEST_F(TypeRestyle, ConcessionsAndCountyLines)
{
    CKvConcessionLayer concessions;
    Attach(concessions, L_CONCESSIONS, {C_CULT_CONCESSION_LINE, C_CULT_CONCESSION_TEXT});
    Run({"label weight", {}, {{p + "TEXT_WEIGHT", 2}}, {{C_CULT_CONCESSION_TEXT, Width(2)}}, true});
    Run({"outline", {}, {{u + "COLOR", 3}}, {{C_CULT_CONCESSION_LINE, Colour(3)}}, true});
    Missing("Concession Layer does not exist.  No need to refresh!");

    CKvCountyLineLayer counties;
    Attach(counties, L_COUNTY_LINES, {C_CULT_COUNTY_LINE, C_CULT_COUNTY_TEXT});
    const RestyleCase cases[] = {
        {"boundaries not plotted", {{u + "PLOT_BOUNDARY", false}}, {{u + "COLOR", 3}}, {}, false},
        {"labels whatever is plotted", {{u + "PLOT_BOUNDARY", false}}, {{p + "CL_TEXT_COLOR", 4}},
         {{C_CULT_COUNTY_TEXT, Colour(4)}}, true},
        {"boundaries plotted", {{u + "PLOT_BOUNDARY", true}}, {{u + "WIDTH", 3}}, {{C_CULT_COUNTY_LINE, Width(3)}},
         true},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("County Line Layer does not exist.  No need to refresh!");
}

TEST_F(TypeRestyle, FieldsAndFieldBlocks)
{
    CKvFieldLayer fields;
    CKvFieldBlockLayer blocks;
    const std::tuple<CKvLayer*, E_Layer, int, int, int, const char*> layers[] = {
        {&fields, L_FIELDS, C_CULT_FIELD_LINE_BOUNDARY, C_CULT_FIELD_LINE_FILL,
         C_CULT_FIELD_TEXT, "Field Layer does not exist.  No need to refresh!"},
        {&blocks, L_FIELD_BLOCKS, C_CULT_FIELD_BLK_LINE_BOUND,
         C_CULT_FIELD_BLK_LINE_FILL, C_CULT_FIELD_BLK_TEXT, "Field Block Layer does not exist.  No need to refresh!"},
    };
    for (const auto& [layer, number, boundary, fill, names, missing] : layers) {
        SCOPED_TRACE(number);
        Attach(*layer, number, {boundary, fill, names});
        const RestyleCase cases[] = {
            {"names hidden", {{p + "FIELD_POSTTEXT", true}}, {{p + "FIELD_POSTTEXT", false}}, {{names, kHidden}},
             true},
            // Hiding the lines keeps the fill, and the other way round.
            {"lines hidden", {{u + "PLOT_BOUNDARY", true}}, {{u + "PLOT_BOUNDARY", false}}, {{boundary, kHidden}},
             true},
            {"fill hidden", {{u + "LEASE_COLOR_FILL", true}}, {{u + "LEASE_COLOR_FILL", false}}, {{fill, kHidden}},
             true},
            {"line type low bits", {}, {{u + "TYPE", 258}}, {{boundary, Type(2)}}, true},
            {"fill colour and name width", {}, {{u + "FILL_COLOR", 6}, {p + "FIELD_LINEWIDTH", 2}},
             {{fill, Colour(6)}, {names, Width(2)}}, true},
        };
        for (const RestyleCase& c : cases)
            Run(c);
        Missing(missing);
    }
}

TEST_F(TypeRestyle, ShapesByKind)
{
    CKvExternalShapeLayer layer;
    Attach(layer, L_SHAPE,
           {C_CULT_ES_POINT, C_CULT_ES_POLYLINE, C_CULT_ES_POLYGON, C_CULT_ES_POLYGON_BDRY, C_CULT_ES_POLYLINE_TEXT,
            C_CULT_ES_POLYGON_TEXT1, C_CULT_ES_POLYGON_TEXT2});
    const RestyleCase cases[] = {
        {"polygon label of the second item", {{p + "ES_TYPE", 3}, {p + "CHOSEN_LIST_ITEMS", Names{"A", "B"}}},
         {{p + "B\\TEXT_COLOR", 5}, {p + "A\\TEXT_WEIGHT", 2}},
         {{C_CULT_ES_POLYGON_TEXT2, Colour(5)}, {C_CULT_ES_POLYGON_TEXT1, Width(2)}}, true},
        {"polylines ignore the labels", {{p + "ES_TYPE", 2}, {p + "CHOSEN_LIST_ITEMS", Names{"A"}}},
         {{p + "A\\TEXT_COLOR", 5}, {p + "ES_POLYLINE_TYPE", 3}}, {{C_CULT_ES_POLYLINE, Type(3)}}, true},
        {"another kind restyles nothing", {{p + "ES_TYPE", 4}}, {{p + "ES_POINT_COLOR", 5}}, {}, false},
        {"no kind restyles nothing", {}, {{p + "ES_POINT_COLOR", 5}}, {}, false},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    // The label tests do not look at the kind of shapes.
    Set(p + "ES_TYPE", 2);
    Set(p + "CHOSEN_LIST_ITEMS", Names{"A"});
    m_settings.ResetChanged();
    Set(p + "A\\TEXT_COLOR", 8);
    EXPECT_TRUE(layer.IsPostModifyChanged("Post#2"));
    EXPECT_FALSE(layer.IsPostRebuildChanged("Post#2"));
    Missing("External Shape Layer does not exist.  No need to refresh!");
}

TEST_F(TypeRestyle, LandmarkMergedOrApart)
{
    CKvExternalLmLayer layer;
    const int boundaryMember = (C_CULT_EX_LM_COLORFILL << 16) + 1;
    Attach(layer, L_LANDMARK, {C_CULT_EX_LM_DEFAULT, C_CULT_EX_LM_TEXT, boundaryMember});
    const int fillMember = (C_CULT_EX_LM_COLORFILL << 16) + 2;
    const RestyleCase cases[] = {
        {"merged", {{p + "ELM_MERGE_CHECK", 1}}, {{p + "ELM_FILL_COLOR", 4}, {p + "ELM_BOUNDRY_COLOR", 6}},
         {{fillMember, Colour(4)}, {boundaryMember, Colour(6)}}, true},
        {"apart", {{p + "ELM_MERGE_CHECK", 0}}, {{p + "ELM_BOUNDRY_COLOR", 6}, {p + "ELM_BOUNDRY_WIDTH", 3}},
         {{C_CULT_EX_LM_DEFAULT, {6, 3, 1, true}}}, true},
        // The text size has no display attribute: reported only.
        {"text size", {}, {{p + "ELM_TEXT_SIZE", 2}}, {}, true},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("External Land Mark Project Layer does not exist.  No need to refresh!");
}

TEST_F(TypeRestyle, LandCulture)
{
    CKvLandCultureLayer layer;
    Attach(layer, L_LAND_CULTURE,
           {C_CULT_LC_POLITICAL_LINE_CULT, C_CULT_LC_POLITICAL_COLORFILL_CULT, C_CULT_LC_RAILROAD_LINE_CULT,
            C_CULT_LC_TRANSPORTATION_LINE_CULT, C_CULT_LC_MISC_LINE_CULT, C_CULT_LC_MISC_TEXT_CULT,
            C_CULT_LC_MISC_COLORFILL_CULT, C_CULT_LC_WATERFEATURE_TEXT_CULT});
    const RestyleCase cases[] = {
        {"railroad colour", {}, {{u + "LC_RAILROAD_LINE_COLOR", 12}}, {{C_CULT_LC_RAILROAD_LINE_CULT, Colour(12)}},
         true},
        {"transport hidden", {{u + "LC_TRANSPORT_POST_LINE", true}}, {{u + "LC_TRANSPORT_POST_LINE", false}},
         {{C_CULT_LC_TRANSPORTATION_LINE_CULT, kHidden}}, true},
        {"fills, not lines", {}, {{u + "LC_MISC_COLORFILL", 5}, {u + "LC_POLITICAL_COLORFILL", 6}},
         {{C_CULT_LC_MISC_COLORFILL_CULT, Colour(5)}, {C_CULT_LC_POLITICAL_COLORFILL_CULT, Colour(6)}}, true},
        {"a chosen label's weight",
         {{p + "CHOSEN_LIST_ITEMS", Names{"LC_WATER_SURVEY_NAME", "LC_MISC_SURVEY_NAME"}}},
         {{p + "LC_MISC_SURVEY_NAME\\TEXT_WEIGHT", 2}}, {{C_CULT_LC_MISC_TEXT_CULT, Width(2)}}, true},
        {"a label no longer chosen", {{p + "CHOSEN_LIST_ITEMS", Names{"LC_WATER_SURVEY_NAME"}}},
         {{p + "LC_MISC_SURVEY_NAME\\TEXT_COLOR", 2}}, {}, false},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    Set(p + "CHOSEN_LIST_ITEMS", Names{"LC_WATER_SURVEY_NAME"});
    m_settings.ResetChanged();
    Set(p + "LC_WATER_SURVEY_NAME\\TEXT_HEIGHT", 3);
    EXPECT_TRUE(layer.IsPostRebuildChanged("Post#2"));
    EXPECT_FALSE(layer.IsPostModifyChanged("Post#2"));
    Missing("Land Culture Layer does not exist.  No need to refresh!");
}

TEST_F(TypeRestyle, LayersThatOnlyRedrawOrDoNothing)
{
    RecordingProgress progress;
    CKvCustomLayer custom;
    EXPECT_TRUE(custom.Modify("Post#1", "USET#0", &progress, &m_bounds));
    EXPECT_TRUE(custom.Refresh("Post#1", "USET#0"));
    Set("ON_OFF", true);
    custom.SetSettings(&m_settings);
    EXPECT_EQ(custom.CreateDataSet(&progress, &m_bounds), nullptr);
    // A map build requeries every layer that is on: the custom layer has
    // nothing to query, and its user sets do not fail the build.
    Set("POST_LIST", std::vector<std::string>{"Post#1"});
    Set("Post#1\\USET_LIST", std::vector<std::string>{"USET#0", "USET#1"});
    custom.SetRefreshLevel(KV_REFRESH_REQUERY);
    EXPECT_FALSE(custom.RunRefresh(&m_bounds, &progress));
    EXPECT_EQ(custom.GetUsetLevel("Post#1", "USET#1"), KV_REFRESH_IGNORE);
    CKvExternalDataLayer drawing;
    CKvExternalDxfLayer dxf;
    for (CKvLayer* layer : std::initializer_list<CKvLayer*>{&drawing, &dxf}) {
        EXPECT_FALSE(layer->Modify("Post#1", "USET#0", &progress, &m_bounds));
        EXPECT_FALSE(layer->Refresh("Post#1", "USET#0"));
    }
}

} // namespace
} // namespace layertest
