// Operator names in the form a post shows them, from the dataset's operator
// table or the user's; placement words of plans, lease blocks and leases;
// label anchors of an outline computed in the map's grid and checked
// against PROJ's cs2cs.
#include "shapefile_env.h"

#include "KvDbUtil.h"

namespace shptest
{
namespace
{

class ShapeLabels : public ShapeTest
{
protected:
    void SetUp() override
    {
        ShapeTest::SetUp();
        std::string error;
        ASSERT_TRUE(AddOperators(error)) << error;
        // A user's operator table of the same form with another map name.
        Execute({OperatorTable("MYLIST_OPERATORS")}, error);
        ASSERT_TRUE(Execute({"delete from TAMBRIN.MYLIST_OPERATORS",
                             "insert into TAMBRIN.MYLIST_OPERATORS (code, operator, db_name, map_name, short_name) "
                             "values (900, 'SHELL OFFSHORE INC', 'SHELL OFFSHORE', 'MY SHELL', 'MSH')"},
                            error))
            << error;
    }
    std::string Name(E_Layer layer, const std::string& name)
    {
        m_converter->Place(layer, 1, 1, 1, 0);
        std::string value = name;
        m_converter->ShpGetOperatorName(value, false);
        return value;
    }
};

TEST_F(ShapeLabels, OperatorNamesByThePostsSwitches)
{
    const struct
    {
        const char* name;
        E_Layer layer;
        std::vector<std::pair<std::string, bool>> switches;
        std::vector<std::pair<std::string, std::string>> texts;
        const char* in;
        const char* out;
    } cases[] = {
        {"switches missing: the map name", L_LEASES, {}, {}, "SHELL OFFSHORE", "SHELL"},
        {"abbreviation off: unchanged", L_LEASES, {{"OPERATOR\\ABBREVIATE_NAME", false}}, {}, "SHELL OFFSHORE",
         "SHELL OFFSHORE"},
        {"standard abbreviation off: the short name", L_LEASES, {{"OPERATOR\\STANDARD_OPABBR", false}}, {},
         "SHELL OFFSHORE", "SHL"},
        {"the user's table", L_LEASES, {{"LEASE_SELECT_USER_OPTABLE", true}},
         {{"LEASE_USER_OPERATOR_TABLE", "MYLIST_OPERATORS"}}, "SHELL OFFSHORE", "MY SHELL"},
        {"the user's table switched on without a name", L_LEASES, {{"LEASE_SELECT_USER_OPTABLE", true}}, {},
         "SHELL OFFSHORE", "SHELL"},
        {"the user's table named but switched off", L_LEASES, {},
         {{"LEASE_USER_OPERATOR_TABLE", "MYLIST_OPERATORS"}}, "SHELL OFFSHORE", "SHELL"},
        {"an operator the table lacks", L_LEASES, {}, {}, "NOBODY LLC", "NOBODY LLC"},
        {"wells: their own group", L_WELLS, {{"OPERATOR_NAME\\STANDARD_OPABBR", false}}, {}, "CHEVRON USA", "CVX"},
        {"wells: a leases switch does not count", L_WELLS, {{"OPERATOR\\ABBREVIATE_NAME", false}}, {},
         "CHEVRON USA", "CHEVRON"},
        {"platforms", L_PLATFORMS, {{"PF_COMPANY\\ABBREVIATE_OP", false}}, {}, "CHEVRON USA", "CHEVRON USA"},
        {"a layer without operator settings: the map name", L_FIELDS, {{"OPERATOR\\ABBREVIATE_NAME", false}}, {},
         "CHEVRON USA", "CHEVRON"},
    };
    for (const auto& c : cases) {
        CKvSettings& settings = Layer(c.layer);
        settings.DeleteAll();
        settings.SetString("Post#1\\USET#0\\DATASET", "GULF_MEXICO");
        for (const auto& [key, value] : c.switches)
            settings.SetBoolean("Post#1\\" + key, value);
        for (const auto& [key, value] : c.texts)
            settings.SetString("Post#1\\" + key, value);
        EXPECT_EQ(Name(c.layer, c.in), c.out) << c.name;
    }
}

TEST_F(ShapeLabels, PlacementWordsOfThePosts)
{
    const struct
    {
        const char* name;
        E_Layer layer;
        std::vector<std::pair<std::string, std::string>> texts;
        std::vector<std::string> chosen; // leases: the chosen label items
        const char* word;
    } cases[] = {
        {"plan: missing", L_PLANS, {}, {}, "TOP_CENTER"},
        {"plan: CENTER", L_PLANS, {{"PLAN_VER_LOC", "CENTER"}}, {}, "TOP_CENTER"},
        {"plan: BOTTOM", L_PLANS, {{"PLAN_VER_LOC", "BOTTOM"}}, {}, "BOTTOM_CENTER"},
        {"lease block: missing", L_LEASE_BLOCKS, {}, {}, "TOP_RIGHT"},
        {"lease block: passed on", L_LEASE_BLOCKS, {{"TEXT_PLACEMENT", "BOTTOM_LEFT"}}, {}, "BOTTOM_LEFT"},
        {"lease: nothing chosen", L_LEASES, {{"LEASE_NUMBER\\LEASE_PROP_BLOCK_VER_LOC", "BOTTOM"}}, {},
         "TOP_CENTER"},
        {"lease: only the vertical word", L_LEASES, {{"LEASE_NUMBER\\LEASE_PROP_BLOCK_VER_LOC", "BOTTOM"}},
         {"LEASE_NUMBER"}, "BOTTOM_CENTER"},
        {"lease: bottom left", L_LEASES,
         {{"LEASE_NUMBER\\LEASE_PROP_BLOCK_VER_LOC", "BOTTOM"}, {"LEASE_NUMBER\\LEASE_PROP_BLOCK_HOR_LOC", "LEFT"}},
         {"LEASE_NUMBER", "OPERATOR"}, "BOTTOM_LEFT"},
        {"lease: another horizontal word", L_LEASES,
         {{"LEASE_NUMBER\\LEASE_PROP_BLOCK_VER_LOC", "BOTTOM"}, {"LEASE_NUMBER\\LEASE_PROP_BLOCK_HOR_LOC", "MID"}},
         {"LEASE_NUMBER"}, "TOP_CENTER"},
        {"lease: the first chosen item counts", L_LEASES, {{"OPERATOR\\LEASE_PROP_BLOCK_HOR_LOC", "RIGHT"}},
         {"LEASE_NUMBER", "OPERATOR"}, "TOP_CENTER"},
        {"lease: both missing", L_LEASES, {}, {"OPERATOR"}, "TOP_CENTER"},
        {"lease: top right", L_LEASES, {{"OPERATOR\\LEASE_PROP_BLOCK_HOR_LOC", "RIGHT"}}, {"OPERATOR"},
         "TOP_RIGHT"},
    };
    for (const auto& c : cases) {
        CKvSettings& settings = Layer(c.layer);
        settings.DeleteAll();
        for (const auto& [key, value] : c.texts)
            settings.SetString("Post#1\\" + key, value);
        if (!c.chosen.empty())
            settings.SetVecString("Post#1\\CHOSEN_LIST_ITEMS", c.chosen);
        m_converter->Place(c.layer, 1, 1, 1, 0);
        const std::string word = c.layer == L_PLANS            ? m_converter->CalculatePlanTextPosition()
                                 : c.layer == L_LEASE_BLOCKS ? m_converter->CalculateLeaseBlockTextPosition()
                                                             : m_converter->CalculateLeaseTextPosition();
        EXPECT_EQ(word, c.word) << c.name;
    }
}

TEST_F(ShapeLabels, AnchorsOfAnOutlineInTheMapsGrid)
{
    // A rectangle of the Louisiana South grid (zone 3, feet): x 1,800,000
    // to 1,900,000, y 100,000 to 160,000, its corners and the points below
    // by cs2cs EPSG:26782 EPSG:4267.
    m_converter->m_vecPoints = {CKvDispPoint(28.94014753, -91.95852857, 0, true),
                                CKvDispPoint(29.10514030, -91.95955355, 0, true),
                                CKvDispPoint(29.10626742, -91.64644578, 0, true),
                                CKvDispPoint(28.94127278, -91.64593328, 0, true)};
    const struct
    {
        const char* word;
        double lat, lon;
    } cases[] = {
        {"TOP_LEFT", 29.10514030, -91.95955355},      {"TOP_RIGHT", 29.10626742, -91.64644578},
        {"TOP_CENTER", 29.10579778, -91.80300054},    {"BOTTOM_LEFT", 28.94014753, -91.95852857},
        {"BOTTOM_RIGHT", 28.94127278, -91.64593328},  {"BOTTOM_CENTER", 28.94080393, -91.80223179},
        {"CENTER", 29.02330037, -91.80261585},
        // An unknown word takes the top right corner (logged).
        {"MIDDLE", 29.10626742, -91.64644578},
    };
    for (const auto& c : cases) {
        double x = 1, y = 1, z = 1, m = 1;
        m_converter->GetTextPosition(c.word, x, y, z, m);
        // The centre is the mean of the raster cells inside the ring: within
        // about a hundredth of the rectangle's width.
        const double tolerance = std::string(c.word) == "CENTER" ? 0.005 : 1e-7;
        EXPECT_NEAR(x, c.lon, tolerance) << c.word << ": longitude as X";
        EXPECT_NEAR(y, c.lat, tolerance) << c.word;
        EXPECT_EQ(z, 0.0);
        EXPECT_EQ(m, 0.0);
    }
    EXPECT_EQ(LogCount("Export - label placement \"MIDDLE\" is not known; TOP_RIGHT is used.", false), 1);

    double x1 = 0, y1 = 0, z = 0, m = 0, x2 = 0, y2 = 0;
    m_converter->GetPolylineCenter(x1, y1, z, m);
    m_converter->GetPolylineCenter(x2, y2, z, m);
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(y1, y2);
    EXPECT_EQ(m_converter->m_vecPoints.size(), 4u) << "the outline is left as it was";
}

} // namespace
} // namespace shptest
