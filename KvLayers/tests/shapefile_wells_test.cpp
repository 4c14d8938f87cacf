// The well export: depth and number texts by the post's switches (missing
// keys take the map labels' defaults and are not stored), the columns of
// "wellSurface" and "wellBottom", paths in their straight-line and
// directional sets, and the labels taken from the drawn map at the
// positions the map shows (cs2cs for the back-conversion).
#include "shapefile_env.h"

#include "KvDbDirectionalItem.h"
#include "KvDbWellItem.h"
#include "KvDispText.h"
#include "KvUtRegistry.h"

#include "KvExportCommon.h"

namespace shptest
{
namespace
{

const char* const kApi = "177094001100";

std::unique_ptr<CKvDbWellItem> Well(const std::string& id = kApi)
{
    auto well = std::make_unique<CKvDbWellItem>();
    well->SetItemID(id);
    well->SetWellID(id);
    well->SetOpCode("900");
    well->SetOCSNum("OCS-G 1234");
    well->SetRefNum("00123");
    well->SetWellType("OIL");
    well->SetMD(12000.4);
    well->SetTVD(9000.0);
    well->SetDE(80.0);
    well->SetSurfAreacode("17709");
    well->SetBottAreacode("17709");
    well->SetSurfBlock("330");
    well->SetBottBlock("331");
    well->SetBottBext("A");
    well->SetWellName("A001BP00");
    well->SetWellNum("A001");
    well->SetSpudReformat("19950314");
    well->SetDiziDate("06/30/1995");
    well->SetProspectName("BIG ONE");
    well->SetLastMW(12.46);
    well->SetPropMD(15000.0);
    well->SetPropTVD(14000.0);
    well->SetSurfPtLL(CKvDispPoint(29.0, -91.0, 0.0, true));
    well->SetBottPtLL(CKvDispPoint(29.01, -91.02, 0.0, true));
    return well;
}

// A directional survey of the well filed under its position in the post's
// directional list (-1: a hole without survey, the straight line).
void AddSurvey(CKvDbWellItem& well, int index)
{
    auto* survey = new CKvDbDirectionalItem(well.GetSurfPointLL(), well.GetBottPointLL());
    survey->SetAPINum(well.GetWellID());
    survey->SetIndex(index);
    survey->AddPoint(0.0, 0.0, true);
    if (index == -1) {
        survey->AddPoint(-1.0, -1.0, true);
    } else {
        survey->AddPoint(500.0, 300.0, true);
        survey->AddPoint(900.0, 800.0, true);
    }
    well.AddSubItem(survey, L_WELL_DIRECTIONALS);
}

class ShapeWells : public ShapeTest
{
protected:
    void SetUp() override
    {
        ShapeTest::SetUp();
        std::string error;
        ASSERT_TRUE(AddOperators(error)) << error;
        CKvSettings& wells = Layer(L_WELLS);
        wells.SetString("Post#1\\USET#0\\DATASET", "GULF_MEXICO");
        wells.SetBoolean("Post#1\\ADV_SURF_LOC", true);
        wells.SetBoolean("Post#1\\ADV_BOTTOM_LOC", true);
    }
};

TEST_F(ShapeWells, DepthAndNumberTexts)
{
    const struct
    {
        const char* name;
        double md, tvd, de;
        const char* drilling; // the last drilling depth
        std::vector<std::pair<std::string, bool>> switches;
        const char* mdText;
        const char* tvdText;
        const char* number;
    } cases[] = {
        {"defaults", 8750.4, 9000, 80, "", {}, "8750 MD", "9000 TVD", "A001"},
        {"no suffix", 8750.4, 9000, 80, "", {{"WELL_MD_TVD_SUFFIX", false}}, "8750", "9000", "A001"},
        {"zero with the drilling switch", 0, 0, 0, "12345",
         {{"MEASURED_DEPTH\\WELLS_POST_DRL_FOR_MD", true}, {"TRUE_VERT_DEPTH\\WELLS_POST_DRL_FOR_TVD", true}},
         "12345 DRL", "12345 DRL", "A001"},
        {"zero, the switch on, no drilling depth", 0, 0, 0, "",
         {{"MEASURED_DEPTH\\WELLS_POST_DRL_FOR_MD", true}}, "0", "0", "A001"},
        {"zero, the switch off", 0, 0, 0, "12345", {}, "0", "0", "A001"},
        {"below the drilling elevation, negated", 1, 9000, 80, "",
         {{"ADV_TVD_DEPTH_TYPE", false}, {"ADV_PLOT_NEG", true}}, "1 MD", "-8920 TVD", "A001"},
        {"below the drilling elevation", 1, 9000, 80, "", {{"ADV_TVD_DEPTH_TYPE", false}}, "1 MD", "8920 TVD",
         "A001"},
        // Just below zero prints as -0, which is no depth.
        {"minus zero", -0.3, -0.2, 0, "12345", {{"TRUE_VERT_DEPTH\\WELLS_POST_DRL_FOR_TVD", true}}, "0",
         "12345 DRL", "A001"},
        {"area, block and extension before the number", 1, 1, 0, "", {{"WELL_NUMBER\\ABE_PREFIX", true}}, "1 MD",
         "1 TVD", "EI331A#A001"},
    };
    for (const auto& c : cases) {
        CKvSettings settings;
        for (const auto& [key, value] : c.switches)
            settings.SetBoolean("Post#1\\" + key, value);
        auto well = Well();
        well->SetMD(c.md);
        well->SetTVD(c.tvd);
        well->SetDE(c.de);
        well->SetLastDrillingDepth(c.drilling);
        const kvexport::WellTextRules rules = kvexport::ReadWellTextRules(&settings, 1);
        EXPECT_EQ(kvexport::MeasuredDepthText(*well, rules), c.mdText) << c.name;
        EXPECT_EQ(kvexport::TrueVerticalDepthText(*well, rules), c.tvdText) << c.name;
        EXPECT_EQ(kvexport::WellNumberText(*well, rules), c.number) << c.name;
        // the suffix and prefix switches are stored when missing, as the map's
        // well labels store them; the others are not
        bool suffix = false, prefix = true;
        EXPECT_TRUE(settings.GetBoolean("Post#1\\WELL_MD_TVD_SUFFIX", suffix));
        EXPECT_TRUE(settings.GetBoolean("Post#1\\WELL_NUMBER\\ABE_PREFIX", prefix));
        int stored = 0;
        for (const auto& [key, value] : c.switches)
            stored += key == "WELL_MD_TVD_SUFFIX" || key == "WELL_NUMBER\\ABE_PREFIX" ? 0 : 1;
        EXPECT_EQ(settings.GetSettingsCount(), stored + 2) << c.name;
    }
}

TEST_F(ShapeWells, SurfaceAndBottomRecords)
{
    Layer(L_WELLS).SetBoolean("Post#1\\WELL_NUMBER\\ABE_PREFIX", true);
    auto well = Well();
    well->SetWellNum("A001X");
    ASSERT_TRUE(Export(L_WELLS, {well.get()}));
    const Table surface = ReadTable(Path("wellSurface_GULF_MEXICO.dbf"));
    ASSERT_EQ(surface.fields.size(), 12u);
    ASSERT_EQ(surface.rows.size(), 1u);
    const std::vector<std::pair<std::string, std::string>> head{
        {"WellID", kApi},      {"OpCode", "900"},       {"OCSNum", "OCS-G 1234"}, {"RefNum", "123"},
        {"WellType", "OIL"},   {"TVDepth", "9000 TVD"}, {"MDepth", "12000 MD"},   {"DrillElev", "80.00000"},
        {"OpName", "SHELL"},   {"Dataset", "GULF_MEXICO"}, {"PostUset", "Post@1\\USET@0"}, {"DataType", "WE"}};
    for (const auto& [field, value] : head)
        EXPECT_EQ(surface.Cell(0, field), value) << field;

    const Table bottom = ReadTable(Path("wellBottom_GULF_MEXICO.dbf"));
    ASSERT_EQ(bottom.fields.size(), 29u);
    ASSERT_EQ(bottom.rows.size(), 1u);
    const std::vector<std::pair<std::string, std::string>> tail{
        {"TVD", "9000 TVD"},         {"SAreaName", "EUGENE ISLAND"}, {"SMMS", "EI"},        {"SBlock", "330"},
        {"SExt", ""},                {"BAreaName", "EUGENE ISLAND"}, {"BMMS", "EI"},        {"BBlock", "331"},
        {"BExt", "A"},               {"WellName", "A001BP00"},       {"WellNum", "EI331A#A001"},
        {"SpudDate", "19950314"},    {"SpudYear", "1995"},           {"DiziDate", "06/30/1995"},
        {"Prospect", "BIG ONE"},     {"LastMW", "12.5 MW"},          {"PMD", "15000 PMD"},
        {"PTVD", "14000 PTVD"},      {"DataType", "WE"}};
    for (const auto& [field, value] : tail)
        EXPECT_EQ(bottom.Cell(0, field), value) << field;
    // The number of 12 characters is cut to the column's 11.
    EXPECT_EQ(bottom.Cell(0, "WellNum").size(), 11u);

    const Ogr points = ReadWithGdal(Path("wellBottom_GULF_MEXICO.shp"));
    ASSERT_EQ(points.rows.size(), 1u);
    EXPECT_EQ(points.Cell(0, "WKT"), "POINT ZM (-91.02 29.01 0 0)");
    EXPECT_EQ(ReadWithGdal(Path("wellSurface_GULF_MEXICO.shp")).Cell(0, "WKT"), "POINT ZM (-91 29 0 0)");
}

TEST_F(ShapeWells, LocationsNotShownWriteNothingAndAddOnlyTheTextSwitches)
{
    CKvSettings& wells = Layer(L_WELLS);
    wells.Delete("Post#1\\ADV_SURF_LOC");
    wells.Delete("Post#1\\ADV_BOTTOM_LOC");
    // the depth suffix and area-block prefix switches are stored with their
    // defaults, as the map's well labels store them; nothing else is added
    wells.Delete("Post#1\\WELL_MD_TVD_SUFFIX");
    wells.Delete("Post#1\\WELL_NUMBER\\ABE_PREFIX");
    const int before = wells.GetSettingsCount();
    auto well = Well();
    ASSERT_TRUE(Export(L_WELLS, {well.get()}));
    EXPECT_EQ(FilesIn(m_folder), std::vector<std::string>{});
    EXPECT_EQ(LogCount("There is no Wells data. No SHP file created for this layer.", false), 0)
        << "the layer had a well";
    EXPECT_EQ(wells.GetSettingsCount(), before + 2);
    bool suffix = false, prefix = true;
    EXPECT_TRUE(wells.GetBoolean("Post#1\\WELL_MD_TVD_SUFFIX", suffix) && suffix);
    EXPECT_TRUE(wells.GetBoolean("Post#1\\WELL_NUMBER\\ABE_PREFIX", prefix) && !prefix);
}

TEST_F(ShapeWells, PathsGoToTheSetOfTheirSurvey)
{
    CKvSettings& wells = Layer(L_WELLS);
    wells.SetBoolean("Post#1\\ADV_SURF_LOC", false);
    wells.SetBoolean("Post#1\\ADV_BOTTOM_LOC", false);
    wells.SetBoolean("Post#1\\DIR_SHOW_STRAIGHT", true);
    wells.SetVecString("Post#1\\USET_LIST", {"USET#0"});
    wells.SetVecString("Post#1\\MUL_WELLDIR\\USET_LIST", {"USET#0", "USET#1", "USET#2"});
    for (const char* u : {"USET#0", "USET#1", "USET#2"})
        wells.SetString(std::string("Post#1\\MUL_WELLDIR\\") + u + "\\DATASET", std::string("DEV") + u[5]);
    auto surveyed = Well("177094001101");
    AddSurvey(*surveyed, 2);
    auto straight = Well("177094001102");
    AddSurvey(*straight, -1);
    auto none = Well("177094001103");
    ASSERT_TRUE(Export(L_WELLS, {surveyed.get(), straight.get(), none.get()}));

    const Table third = ReadTable(Path("wellDir_DEV2.dbf"));
    ASSERT_EQ(third.rows.size(), 1u);
    EXPECT_EQ(third.rows[0], (std::vector<std::string>{"177094001101", "Post@1\\USET@0", "GULF_MEXICO", "WE"}));
    const std::vector<Shape> path = ReadShapes(Path("wellDir_DEV2.shp"));
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0].type, SHPT_ARCZ);
    EXPECT_EQ(path[0].x.size(), 3u);
    EXPECT_NEAR(path[0].x[0], -91.0, 1e-9) << "from the surface";
    EXPECT_NEAR(path[0].y[0], 29.0, 1e-9);

    const Table line = ReadTable(Path("wellDir_GULF_MEXICO_StraightLine.dbf"));
    ASSERT_EQ(line.rows.size(), 1u);
    EXPECT_EQ(line.rows[0][0], "177094001102");
    const std::vector<Shape> straightPath = ReadShapes(Path("wellDir_GULF_MEXICO_StraightLine.shp"));
    ASSERT_EQ(straightPath.size(), 1u);
    EXPECT_NEAR(straightPath[0].x.back(), -91.02, 1e-7) << "to the bottom hole";
    EXPECT_NEAR(straightPath[0].y.back(), 29.01, 1e-7);
    // Directional sets that received nothing are removed, with a line each.
    EXPECT_FALSE(fs::exists(Path("wellDir_DEV0.shp")));
    EXPECT_FALSE(fs::exists(Path("wellDir_DEV1.shp")));
    EXPECT_EQ(LogCount("There is no directional data from dataset -  DEV0. No SHP file created for this dataset.",
                       false),
              1);
}

TEST_F(ShapeWells, LabelsWhereTheMapShowsThem)
{
    CKvUtRegistry::SetRegistry(CKvUtRegistry::S_GetWorkPath(), "PUBMAP", "yes");
    auto well = Well();
    // Drawn labels in the map's grid (Louisiana South, feet): the well
    // name moved by the user (the map keeps the offset), the last drilling
    // record (no text of its own), and two well numbers of which only the
    // first counts.
    auto text = [&](KVCulture culture, double x, double y) {
        auto* label = new CKvDispText;
        label->SetID(kApi);
        label->SetLabel("drawn");
        label->SetPoint(CKvDispPoint(x, y, 0.0, true));
        // Filed as the map files labels, under offset ids of their own.
        m_map.map.AddItemWithOffsetOption(label, L_WELLS, 1, 0, culture, false, false, true);
    };
    text(C_CULT_WELLNAME_TEXT, 1850000, 130000);
    m_map.map.SetOffsetPoint(std::string("e250+") + kApi, CKvDispPoint(110, 70, 0, true));
    text(C_CULT_WELL_LAST_DRILLREC_TEXT, 1850000, 130000);
    text(C_CULT_WELLNUM_TEXT, 1851000, 131000);
    text(C_CULT_WELLNUM_TEXT, 1852000, 132000);
    ASSERT_TRUE(Export(L_WELLS, {well.get()}));
    CKvUtRegistry::SetRegistry(CKvUtRegistry::S_GetWorkPath(), "PUBMAP", "NO");

    const Table labels = ReadTable(Path("wellTexts_GULF_MEXICO.dbf"));
    ASSERT_EQ(labels.rows.size(), 2u);
    EXPECT_EQ(labels.rows[0][0], "A001") << "the number, in the order of the label kinds";
    EXPECT_EQ(labels.rows[1][0], "A001BP00");
    const std::vector<Shape> points = ReadShapes(Path("wellTexts_GULF_MEXICO.shp"));
    ASSERT_EQ(points.size(), 2u);
    // cs2cs EPSG:26782 EPSG:4267 of (1851000, 131000) and of the name's
    // anchor moved by its offset, (1850110, 130070).
    EXPECT_NEAR(points[0].x[0], -91.79950006, 1e-7);
    EXPECT_NEAR(points[0].y[0], 29.02606149, 1e-7);
    EXPECT_NEAR(points[1].x[0], -91.80227261, 1e-7);
    EXPECT_NEAR(points[1].y[0], 29.02349410, 1e-7);
}

} // namespace
} // namespace shptest
