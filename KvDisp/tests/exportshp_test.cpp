// The shapefile context on the small map, read back by GDAL (ogrinfo):
// the text, line and polygon sets of each layer, their records and dBase
// attributes, the names cleaned, and a folder that cannot be written.
#include "KvDispShp.h"

#include "KvDispText.h"
#include "export_env.h"
#include "filesize_limit.h"
#include "kvfs.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using exporttest::Scratch;
using exporttest::SmallMap;
using Feature = std::map<std::string, std::string>;
namespace fs = std::filesystem;

class ShpExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!exporttest::HaveProgram("ogrinfo"))
            GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
    }
    void Write(CKvDispShp& shp, const std::string& folder, const std::string& name = "small")
    {
        shp.SetExportFolder(folder);
        shp.SetFileName(name);
        small.map.SetContext(&shp);
        small.map.Draw(L_ALL_LAYERS, 99, 99, exporttest::kEveryCulture, false);
        small.map.SetContext(nullptr);
    }
    std::map<std::string, std::vector<Feature>> Sets()
    {
        std::map<std::string, std::vector<Feature>> sets;
        for (const Feature& f : exporttest::OgrFeatures(scratch.path.string()))
            sets[f.at("layer")].push_back(f);
        return sets;
    }

    disptest::TempInstall install;
    kvui::MessageCapture boxes;
    SmallMap small;
    Scratch scratch;
};

} // namespace

TEST_F(ShpExport, EachLayerGetsItsTextLineAndPolygonSets)
{
    CKvDispShp shp;
    Write(shp, scratch.path.string());
    ASSERT_TRUE(shp.Succeeded()) << shp.Error();
    const std::map<std::string, std::vector<Feature>> sets = Sets();
    std::map<std::string, size_t> counts;
    for (const auto& [name, features] : sets)
        counts[name] = features.size();
    const std::map<std::string, size_t> expected = {
        {"small_PP_Line", 1}, // the pipeline
        {"small_LE_Poly", 1}, // the lease
        {"small_LE_Text", 1}, // its number
        {"small_LB_Poly", 1}, // the block outline, not filled
        {"small_PF_Line", 1}, // the platform's circle, a closed line
        {"small_WE_Poly", 1}, // symbol 27's square
        {"small_WE_Line", 2}, // symbol 27's line and symbol 1200's circle
        {"small_WE_Text", 1}, // symbol 1200's letter
    };
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(shp.Written().size(), expected.size());
    for (const std::string& file : shp.Written()) {
        const std::string stem = fs::path(file).replace_extension().string();
        for (const char* extension : {".shp", ".shx", ".dbf", ".cpg"})
            EXPECT_TRUE(fs::exists(stem + extension)) << stem << extension;
    }

    const Feature& text = sets.at("small_LE_Text").front();
    EXPECT_EQ(text.at("LABEL"), "OCS-G 1234");
    EXPECT_EQ(std::stod(text.at("HEIGHT")), 300.0);
    EXPECT_EQ(std::stod(text.at("ANGLE")), 30.0);
    EXPECT_EQ(text.at("COLOR"), "4");
    EXPECT_EQ(text.at("HJUST"), "c");
    EXPECT_EQ(text.at("VJUST"), "o");
    EXPECT_EQ(text.at("CULTURE"), std::to_string(C_CULT_LEASE_NUM_TEXT));
    EXPECT_EQ(text.at("geometry"), "POINT (7000 5000)");

    const Feature& line = sets.at("small_PP_Line").front();
    EXPECT_EQ(line.at("geometry"), "LINESTRING (1000 1000,5000 2000,9000 1500)");
    EXPECT_EQ(line.at("COLOR"), "5");
    EXPECT_EQ(line.at("WIDTH"), "1");
    EXPECT_EQ(line.at("ID"), "PIPE-1");

    const Feature& lease = sets.at("small_LE_Poly").front();
    EXPECT_EQ(lease.at("FILL"), "1");
    EXPECT_EQ(lease.at("COLOR"), "6");
    EXPECT_EQ(lease.at("ID"), "G1234");
    EXPECT_EQ(lease.at("geometry"), "POLYGON ((2000 4000,2000 7000,5000 7000,5000 4000,2000 4000))")
        << "an outer ring runs clockwise";
    EXPECT_EQ(sets.at("small_LB_Poly").front().at("FILL"), "0");

    // Symbol members lie where the symbol puts them.
    const Feature& letter = sets.at("small_WE_Text").front();
    EXPECT_EQ(letter.at("LABEL"), "W");
    EXPECT_EQ(letter.at("geometry"), "POINT (10000 6000)");
    EXPECT_EQ(std::stod(letter.at("ANGLE")), 45.0);
}

// With the map's projection every set has its projection file, which GDAL
// reads as the set's spatial reference; without one none is written.
TEST_F(ShpExport, EverySetGetsTheMapsProjectionFile)
{
    const std::string wkt =
        "PROJCS[\"NAD_1927_Louisiana_South\",GEOGCS[\"GCS_North_American_1927\",DATUM[\"D_North_American_1927\","
        "SPHEROID[\"Clarke_1866\",6378206.4,294.9786982]],PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\","
        "0.0174532925199433]],PROJECTION[\"Lambert_Conformal_Conic\"],PARAMETER[\"False_Easting\",2000000.0],"
        "PARAMETER[\"False_Northing\",0.0],PARAMETER[\"Central_Meridian\",-91.3333333333],"
        "PARAMETER[\"Standard_Parallel_1\",29.3],PARAMETER[\"Standard_Parallel_2\",30.7],"
        "PARAMETER[\"Latitude_Of_Origin\",28.6666666667],UNIT[\"Foot_US\",0.3048006096012192]]";
    for (const bool projected : {true, false}) {
        SCOPED_TRACE(projected ? "with the map's projection" : "without");
        const fs::path folder = scratch.path / (projected ? "projected" : "plain");
        fs::create_directories(folder);
        CKvDispShp shp;
        if (projected)
            shp.SetProjection(wkt);
        Write(shp, folder.string(), "ei");
        ASSERT_TRUE(shp.Succeeded()) << shp.Error();
        ASSERT_FALSE(shp.Written().empty());
        for (const std::string& file : shp.Written()) {
            const fs::path prj = fs::path(file).replace_extension(".prj");
            EXPECT_EQ(fs::exists(prj), projected) << prj;
            const std::string info = exporttest::Run({"ogrinfo", "-ro", "-so", "-al", file});
            EXPECT_EQ(info.find("Lambert_Conformal_Conic") != std::string::npos ||
                          info.find("Louisiana") != std::string::npos,
                      projected)
                << file << ":\n" << info;
        }
    }
}

TEST_F(ShpExport, NamesAreCleanedAndTextsKeepTheirCodePage)
{
    // A label of an older file (1252 bytes) and one from the database (UTF-8).
    const char* const texts[] = {"25\t N\xE9" "e", "Caf\xC3\xA9 \xE6\x97\xA5"};
    for (int i = 0; i < 2; ++i) {
        auto* label = new CKvDispText;
        label->SetLabel(texts[i]);
        label->SetPoint(CKvDispPoint(3000, 3000 + 500 * i, 0, true));
        label->SetVertHeight(100.0f);
        small.map.AddItem(label, L_LEASES, 0, 0, C_CULT_LEASE_NUM_TEXT, false);
    }
    CKvDispShp shp;
    Write(shp, scratch.path.string(), "Main/map: 1");
    ASSERT_TRUE(shp.Succeeded()) << shp.Error();
    for (const std::string& file : shp.Written())
        EXPECT_EQ(fs::path(file).parent_path(), scratch.path) << "every file stays in the export folder";
    const std::map<std::string, std::vector<Feature>> sets = Sets();
    ASSERT_TRUE(sets.count("Main_map_ 1_LE_Text"));
    std::set<std::string> labels;
    for (const Feature& f : sets.at("Main_map_ 1_LE_Text"))
        labels.insert(f.at("LABEL"));
    EXPECT_TRUE(labels.count("25\xC2\xB0 N\xC3\xA9" "e")) << "the degree sign and e acute, as GDAL reads code page 1252";
    EXPECT_TRUE(labels.count("Caf\xC3\xA9 ?")) << "the UTF-8 e acute in the code page, a character it has not as ?";
}

TEST_F(ShpExport, AFolderThatCannotHoldTheFilesFailsNamingTheFile)
{
    ASSERT_TRUE(kvfs::WriteFileAtomic((scratch.path / "plain").string(), "x"));
    T_KV_STRUC_DISP_INFO info;
    info.m_nStatus = 1;
    CKvDispShp shp;
    shp.SetDispInfo(&info);
    Write(shp, (scratch.path / "plain").string());
    EXPECT_FALSE(shp.Succeeded());
    EXPECT_NE(shp.Error().find("plain"), std::string::npos) << shp.Error();
    EXPECT_EQ(info.m_nStatus, 0);

    CKvDispShp full;
    {
        kvtest::FileSizeLimit limit(50);
        ASSERT_TRUE(limit.Ok());
        Write(full, scratch.path.string());
    }
    EXPECT_FALSE(full.Succeeded());
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch.path))
        EXPECT_EQ(entry.path().filename(), "plain") << "no file or temporary of the failed set";
}
