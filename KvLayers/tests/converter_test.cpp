// The converter base: which item operation each layer reaches, the export
// file names (the worked examples), the clipped and posted-directional well
// lists read from the id files, and the directional-survey files.
#include "layers_env.h"

#include "converter_env.h"
#include "KvDbAPDItem.h"
#include "KvDbWellItem.h"
#include "KvSettingsManager.h"

#include <fstream>

namespace layertest
{
namespace
{

const char* const kCleaned = "Export - Illegal charactors found in file name and replaced with '_'.";

class Converter : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        m_converter.SetSettingsMgr(&m_manager);
        m_converter.SetMapBoundPtr(&m_bounds);
    }
    CKvSettings& Layer(E_Layer layer) { return *m_manager.GetLayerSettings(layer); }

    CKvSettingsManager m_manager{true};
    RecordingConverter m_converter;
};

TEST_F(Converter, EachLayerReachesItsItemOperation)
{
    const std::pair<E_Layer, const char*> cases[] = {
        {L_LEASE_BLOCKS, "ConvertLBItem"},  {L_3MILE_LINES, "Convert3MItem"},   {L_8G_LINES, "Convert8GItem"},
        {L_SHORELINES, "ConvertSLItem"},    {L_FAIRWAYS, "ConvertARItem"},      {L_CONCESSIONS, "ConvertCNItem"},
        {L_WATER_DEPTH, "ConvertHDItem"},   {L_LEASES, "ConvertLEItem"},        {L_PIPELINES, "ConvertPPItem"},
        {L_2D_SHOTPOINTS, "Convert2DItem"}, {L_COUNTY_LINES, "ConvertCLItem"},  {L_STATE_LINES, "ConvertSTItem"},
        {L_TOWNSHIP_SECTION, "ConvertTSItem"}, {L_SURVEY_ABSTRACT, "ConvertSAItem"},
        {L_LAND_CULTURE, "ConvertLCItem"},  {L_3D_SHOTPOINTS, "Convert3DItem"}, {L_FIELDS, "ConvertFFItem"},
        {L_TICK_MARKS, "ConvertTickItem"},  {L_PROSPECTS, "ConvertProsItem"},   {L_UNITS, "ConvertUnitItem"},
        {L_LEASE_TERM, "ConvertLTItem"},    {L_PLANNING_AREA, "ConvertPAItem"}, {L_PLATFORMS, "ConvertPFItem"},
        {L_APDS, "ConvertAPDItem"},         {L_PLANS, "ConvertPlanItem"},       {L_FIELD_BLOCKS, "ConvertFBItem"},
        {L_SANDS, "ConvertFSItem"},         {L_RESERVOIRS, "ConvertFRItem"},
        {L_FINAL_BORDER, "ConvertFBdrItem"},
        // No operation: the external and custom layers, others.
        {L_ONSHORE_LEASES, ""}, {L_OWNERSHIP, ""}, {L_WELL_DIRECTIONALS, ""},
        {L_PLAYS, ""}, {L_POOLS, ""}, {L_CUSTOM, ""}, {L_KV_DRAWING, ""}, {L_SHAPE, ""}, {L_DXF, ""},
        {L_LANDMARK, ""},
    };
    CKvDbAPDItem item;
    item.SetItemID("X1");
    for (const auto& [layer, operation] : cases) {
        SCOPED_TRACE(layer);
        m_converter.calls.clear();
        m_converter.Place(layer, 1, 1, 1, 0);
        EXPECT_TRUE(m_converter.Convert(&item));
        const std::vector<std::string> expected =
            *operation ? std::vector<std::string>{std::string(operation) + " X1"} : std::vector<std::string>();
        EXPECT_EQ(m_converter.calls, expected);
    }
}

TEST_F(Converter, ClippedWellsAreLeftOutUnlessFromTheExpressModule)
{
    const fs::path temp = WorkFolder() / "Temp";
    fs::create_directories(temp);
    WriteIdFile(temp / "WEPost#2USET#1.ctm", {"W2", "", "W3"});
    WriteIdFile(temp / "WDPost#2USET#1.ptm", {"W1"});
    ASSERT_TRUE(m_converter.Open(4, L_WELLS, 0));
    ASSERT_TRUE(m_converter.Open(2, 3, 2));
    ASSERT_TRUE(m_converter.Open(3, 2, 1));
    ASSERT_TRUE(m_converter.Open(1, 0, 0));
    m_converter.calls.clear();
    for (const char* id : {"W1", "W2", "W3", "W4"}) {
        CKvDbWellItem well;
        well.SetItemID(id);
        well.SetWellID(id);
        EXPECT_TRUE(m_converter.Convert(&well));
    }
    EXPECT_EQ(m_converter.calls, (std::vector<std::string>{"ConvertWEItem W1", "ConvertWEItem W4"}));
    EXPECT_TRUE(m_converter.CheckWithPostDirItems("W1"));
    EXPECT_FALSE(m_converter.CheckWithPostDirItems("W2"));
    // Ids compare exactly.
    EXPECT_FALSE(m_converter.CheckWithClippedItems("w2"));

    m_converter.SetFromExpressModuleFlag(true);
    EXPECT_FALSE(m_converter.CheckWithClippedItems("W2"));
    EXPECT_TRUE(m_converter.CheckWithPostDirItems("W9"));

    // A list file that does not exist leaves the list as it was.
    m_converter.SetFromExpressModuleFlag(false);
    ASSERT_TRUE(m_converter.Open(3, 2, 0));
    ASSERT_TRUE(m_converter.Open(1, 0, 0));
    EXPECT_TRUE(m_converter.CheckWithClippedItems("W2"));
}

TEST_F(Converter, FileNamesOfTheWorkedExamples)
{
    struct Case {
        const char* name;
        E_Layer layer;
        int postCount, post, usetCount, uset;
        const char* qualName; // null: none
        const char* dataset;  // null: none
        bool onePerLayer;
        const char* full;
        const char* shortForm;
        int cleanings;        // log lines of replaced characters
    };
    const Case cases[] = {
        {"two posts, named user set", L_LEASES, 2, 1, 3, 2, "Active", nullptr, false, "_Post#1_Active", "_Active", 0},
        {"one post, three unnamed", L_LEASES, 1, 1, 3, 2, nullptr, nullptr, false, "_Dataset#2", "_Dataset#2", 0},
        {"one post, one unnamed", L_LEASES, 1, 1, 1, 0, nullptr, nullptr, false, "", "", 0},
        {"wells by dataset", L_WELLS, 1, 1, 1, 0, "Deep", "GULF_MEXICO", false, "_GULF_MEXICO", "_Deep", 0},
        {"illegal characters", L_LEASES, 1, 1, 1, 0, "A/B", nullptr, false, "_A_B", "_A_B", 2},
        {"colour suffix", L_LEASES, 1, 1, 1, 0, "Active - Color", nullptr, false, "_Active - Color", "_Active", 0},
        {"one file per layer", L_LEASES, 2, 1, 1, 0, "Active", nullptr, true, "", "_Active", 0},
        // The short form is cleaned too: a name cannot lead out of the folder.
        {"a name with a path", L_LEASES, 1, 1, 1, 0, "../up\\x", nullptr, false, "_.._up_x", "_.._up_x", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKvSettings& settings = Layer(c.layer);
        const std::string key = "Post#" + std::to_string(c.post) + "\\USET#" + std::to_string(c.uset);
        settings.Delete(key + "\\QUAL_NAME");
        settings.Delete(key + "\\DATASET");
        if (c.qualName)
            settings.SetString(key + "\\QUAL_NAME", c.qualName);
        if (c.dataset)
            settings.SetString(key + "\\DATASET", c.dataset);
        m_converter.SetOneFilePerLayer(c.onePerLayer);
        m_converter.Place(c.layer, c.postCount, c.post, c.usetCount, c.uset);
        const int before = LogCount(kCleaned, false);
        EXPECT_EQ(m_converter.BuildExportFileMoniker(), c.full);
        EXPECT_EQ(m_converter.BuildExportFileShortMoniker(), c.shortForm);
        EXPECT_EQ(LogCount(kCleaned, false) - before, c.cleanings);
    }
    m_converter.SetMapMame("North/South");
    EXPECT_EQ(m_converter.GetMapName(), "North_South");
    std::string name = "a:b*c?d\"e<f>g|h";
    EXPECT_EQ(CKvConverter::ValidateStringAsFileName(name), 7);
    EXPECT_EQ(name, "a_b_c_d_e_f_g_h");
}

TEST_F(Converter, DirectionalAndStraightLineNames)
{
    CKvSettings& wells = Layer(L_WELLS);
    wells.SetVecString("Post#1\\MUL_WELLDIR\\USET_LIST", {"USET#0", "USET#3"});
    wells.SetString("Post#1\\MUL_WELLDIR\\USET#0\\DATASET", "DEV");
    wells.SetVecString("Post#1\\USET_LIST", {"USET#0", "USET#1"});
    wells.Delete("Post#1\\USET#0\\DATASET");
    wells.SetString("Post#1\\USET#1\\DATASET", "ALL");
    m_converter.SetMapMame("Map1");

    m_converter.Place(L_LEASES, 2, 1, 1, 0); // the Wells settings whatever the layer
    std::string straight;
    std::vector<std::string> files, datasets;
    ASSERT_TRUE(m_converter.BuildExportDirectionalFileMoniker(straight, files, datasets, false));
    EXPECT_EQ(straight, "Map1_wellDir_Post#1_StraightLine");
    EXPECT_EQ(files, (std::vector<std::string>{"Map1_wellDir_Post#1_DEV", "Map1_wellDir_Post#1"}));
    EXPECT_EQ(datasets, (std::vector<std::string>{"DEV", ""}));

    m_converter.Place(L_WELLS, 1, 1, 1, 0);
    std::vector<int> usets;
    files.clear();
    datasets.clear();
    ASSERT_TRUE(m_converter.BuildExportStraightlineFileMoniker(files, datasets, usets, true));
    EXPECT_EQ(files, (std::vector<std::string>{"wellDir_StraightLine", "wellDir_ALL_StraightLine"}));
    EXPECT_EQ(datasets, (std::vector<std::string>{"", "ALL"}));
    EXPECT_EQ(usets, (std::vector<int>{0, 1}));

    // No directional list: false, the lists untouched.
    m_converter.Place(L_WELLS, 1, 2, 1, 0);
    files = {"kept"};
    EXPECT_FALSE(m_converter.BuildExportDirectionalFileMoniker(straight, files, datasets, true));
    EXPECT_EQ(files, std::vector<std::string>{"kept"});
    EXPECT_EQ(straight, "wellDir_StraightLine");
}

TEST_F(Converter, DirectionalFilesGoToTheExportFolder)
{
    const fs::path folder = WorkFolder() / "export";
    fs::create_directories(folder);
    CKvSettings& wells = Layer(L_WELLS);
    wells.SetVecString("Post#0\\MUL_WELLDIR\\USET_LIST", {"USET#0", "USET#1", "USET#2"});
    wells.SetString("Post#0\\MUL_WELLDIR\\USET#0\\DATASET", "DEV");
    m_converter.SetMapMame("Map1");
    m_converter.SetExportFolder(folder.string());
    m_converter.Place(L_WELLS, 2, 0, 1, 0);

    ASSERT_TRUE(m_converter.OpenDirectionalFile(".txt", L_WELLS));
    EXPECT_EQ(m_converter.StreamKeys(), (std::vector<int>{-1, 0, 1, 2}));
    // Two directional user sets without a dataset would share a name: the
    // second gets its own.
    const char* names[] = {"Map1_wellDir_Post#0_StraightLine.txt", "Map1_wellDir_Post#0_DEV.txt",
                           "Map1_wellDir_Post#0.txt", "Map1_wellDir_Post#0_2.txt"};
    for (const char* file : names)
        EXPECT_FALSE(fs::exists(folder / file)) << file << ": written under a temporary until closed";
    EXPECT_TRUE(m_converter.CloseDirectionalFile());
    for (const char* file : names)
        EXPECT_TRUE(fs::exists(folder / file)) << file;
    EXPECT_EQ(LogCount("Export - Map1_wellDir_Post#0.txt is already a file of this export; this one is written as "
                       "Map1_wellDir_Post#0_2.txt.",
                       false),
              1);
    EXPECT_TRUE(m_converter.StreamKeys().empty());
    EXPECT_TRUE(m_converter.CloseDirectionalFile()); // nothing open: true

    ASSERT_TRUE(m_converter.OpenDirectionalFile(".wdt", L_APDS));
    EXPECT_EQ(m_converter.StreamKeys(), std::vector<int>{-1});
    m_converter.CloseDirectionalFile();
    EXPECT_TRUE(fs::exists(folder / "Map1_ApdDir_Post#0_StraightLine.wdt"));

    m_converter.SetOneFilePerLayer(true);
    ASSERT_TRUE(m_converter.OpenDirectionalFile(".txt", L_WELLS));
    EXPECT_EQ(m_converter.StreamKeys(), (std::vector<int>{-1, 0}));
    m_converter.CloseDirectionalFile();
    EXPECT_TRUE(fs::exists(folder / "Map1_wellDir_StraightLine.txt"));
    EXPECT_TRUE(fs::exists(folder / "Map1_wellDir.txt"));
    m_converter.Place(L_APDS, 2, 0, 1, 0);
    ASSERT_TRUE(m_converter.OpenDirectionalFile(".txt", L_APDS));
    m_converter.CloseDirectionalFile();
    EXPECT_TRUE(fs::exists(folder / "Map1_ApdDir_StraightLine.txt"));
    EXPECT_TRUE(fs::exists(folder / "Map1_ApdDir.txt"));
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_NE(entry.path().extension(), ".kvpart") << entry.path();
}

TEST_F(Converter, AFileThatCannotBeMadeStopsAndLeavesNothingOpen)
{
    m_converter.SetMapMame("Map1");
    m_converter.Place(L_WELLS, 1, 1, 1, 0);
    Layer(L_WELLS).SetVecString("Post#1\\MUL_WELLDIR\\USET_LIST", {"USET#0"});
    // The straight-line file is checked like the others.
    m_converter.SetExportFolder((WorkFolder() / "no" / "such").string());
    EXPECT_FALSE(m_converter.OpenDirectionalFile(".txt", L_WELLS));
    EXPECT_TRUE(m_converter.StreamKeys().empty());
    EXPECT_EQ(LogCount("Fail to create directional file - Map1_wellDir_StraightLine.txt", false), 1);

    // A directional file that fails after the straight-line one closes it again.
    const fs::path folder = WorkFolder() / "export2";
    fs::create_directories(folder / "Map1_wellDir.txt"); // a folder where the file should go
    m_converter.SetExportFolder(folder.string());
    EXPECT_FALSE(m_converter.OpenDirectionalFile(".txt", L_WELLS));
    EXPECT_TRUE(m_converter.StreamKeys().empty());
    EXPECT_EQ(LogCount("Fail to create directional file - Map1_wellDir.txt", false), 1);
}

} // namespace
} // namespace layertest
