// The settings manager's state: folders from the registry, the layer table
// and its walk, per-layer files, names and the install kind.
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvregistry.h"
#include "kvset_support.h"

#include <gtest/gtest.h>

using kvsettest::Messages;
using kvsettest::TempFolder;
using kvsettest::WriteText;

namespace {

class Manager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_work = kvsettest::UseWorkFolder(m_folder);
        kvsettest::ClearMessages();
    }

    TempFolder m_folder;
    std::string m_work; // the per-user work folder as the registry gives it
};

const int kMapLayers[] = {2,  3,  4,  5,  6,  7,  8,  10, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 28,
                          31, 53, 54, 55, 56, 57, 66, 67, 68, 69, 70, 71, 72, 73, 74, 90, 91, 92, 93, 94};

std::vector<int> Walk(CKvSettingsManager& m)
{
    std::vector<int> layers;
    for (E_Layer l = m.GetFirstLayer(); l != L_NO_LAYER; l = m.GetNextLayer())
        layers.push_back(l);
    return layers;
}

} // namespace

TEST_F(Manager, MapFolderComesFromTheWorkFolder)
{
    CKvSettingsManager defaults;
    EXPECT_EQ(defaults.GetPathName(), kvsettest::NativeWorkFolder() + "/Savefiles/");
    EXPECT_TRUE(std::filesystem::is_directory(kvsettest::NativeWorkFolder() + "/Savefiles"));
    EXPECT_EQ(defaults.GetMapName(), "Map1");
    EXPECT_TRUE(defaults.GetXYBounded());

    CKvSettingsManager maps(false, nullptr, "\\Maps");
    EXPECT_EQ(maps.GetPathName(), kvsettest::NativeWorkFolder() + "/Maps/");
    maps.SetPathName("elsewhere");
    maps.ResetPathName();
    EXPECT_EQ(maps.GetPathName(), kvsettest::NativeWorkFolder() + "/Savefiles/");
}

TEST_F(Manager, LayerTableAndWalk)
{
    CKvSettingsManager empty;
    EXPECT_EQ(empty.GetFirstLayer(), L_NO_LAYER);
    EXPECT_EQ(empty.GetNextLayer(), L_NO_LAYER);

    CKvSettingsManager m(true);
    EXPECT_EQ(Walk(m), std::vector<int>(std::begin(kMapLayers), std::end(kMapLayers)));
    EXPECT_EQ(m.GetMapName(), "Default");
    CKvSettings* wells = m.GetLayerSettings(L_WELLS);
    ASSERT_NE(wells, nullptr);
    EXPECT_EQ(wells->GetLayerID(), L_WELLS);
    EXPECT_EQ(m.GetLayerSettings(L_WELL_DIRECTIONALS), wells);
    EXPECT_EQ(m.GetLayerSettings(L_WELL_LOGS), wells);
    EXPECT_EQ(m.GetLayerSettings(static_cast<E_Layer>(1)), nullptr);
    EXPECT_EQ(m.GetLayerSettings(L_ALL_LAYERS), nullptr);
    EXPECT_EQ(Walk(m).size(), 41u);
}

TEST_F(Manager, ChangeMapNamePointsStoresIntoTheOlderForm)
{
    CKvSettingsManager m(true);
    // a folder given with "\\" is kept, and handed on, as a native path
    m.SetPathName("C:\\W\\Savefiles\\");
    m.ChangeMapName("North");
    EXPECT_EQ(m.GetMapName(), "North");
    EXPECT_EQ(m.GetLayerSettings(L_WELLS)->GetFilename(), "C:/W/Savefiles/North$/Wells.tsf");
    EXPECT_EQ(m.GetLayerSettings(L_3MILE_LINES)->GetFilename(), "C:/W/Savefiles/North$/ThreeMileLines.tsf");
    EXPECT_EQ(m.GetLayerSettings(L_LANDMARK)->GetFilename(), "C:/W/Savefiles/North$/ExternalLM.tsf");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Manager, MapNamesAreSingleFolderNames)
{
    struct Case
    {
        const char* name;
        bool valid;
    };
    const Case cases[] = {{"North", true},  {"North Slope 2", true}, {"", false},   {"   ", false},
                          {"a/b", false},   {"a\\b", false},         {"..", false}, {"x..y", false},
                          {"../x", false}};
    for (const Case& c : cases) {
        CKvSettingsManager m(true);
        kvsettest::ClearMessages();
        m.ChangeMapName(c.name);
        EXPECT_EQ(Messages().size(), c.valid ? 0u : 1u) << c.name;
        EXPECT_EQ(m.GetLayerSettings(L_WELLS)->GetFilename().empty(), !c.valid) << c.name;
    }
}

TEST_F(Manager, ExportFileNameFallsBackToTheMapName)
{
    CKvSettingsManager m;
    m.SetMapName("  Gulf  ");
    EXPECT_EQ(m.GetExportFileName(), "Gulf");
    m.SetExportFileName("export.dxf");
    EXPECT_EQ(m.GetExportFileName(), "export.dxf");
    m.SetExportFileName("");
    EXPECT_EQ(m.GetExportFileName(), "Gulf");
}

TEST_F(Manager, LoadLayerMergesTheFileOverDefaults)
{
    const std::string file = m_folder.File("onshore.tsf");
    WriteText(file, "# KORVANE TAMBRIN PC VER 5.1\n0 MAP_SCALE 2000\n2 EXTRA x\nEND_OF_FILE\n");
    CKvSettingsManager m;
    m.LoadLayer(L_ONSHORE_LEASES, file);
    CKvSettings* s = m.GetLayerSettings(L_ONSHORE_LEASES);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetLayerID(), L_ONSHORE_LEASES);
    int scale = 0;
    s->GetInteger("MAP_SCALE", scale);
    EXPECT_EQ(scale, 2000);
    std::vector<std::string> usets;
    EXPECT_TRUE(s->GetVecString("Post#1\\USET_LIST", usets));
    bool on = false;
    EXPECT_TRUE(s->GetBoolean("ON_OFF", on));
    EXPECT_TRUE(on);
    EXPECT_EQ(Walk(m), std::vector<int>{22});

    // Replacing the store: a file that can't be read leaves the defaults.
    s->SetInteger("MAP_SCALE", 1);
    m.LoadLayer(L_ONSHORE_LEASES, m_folder.File("missing.tsf"));
    ASSERT_EQ(Messages().size(), 1u);
    m.GetLayerSettings(L_ONSHORE_LEASES)->GetInteger("MAP_SCALE", scale);
    EXPECT_EQ(scale, 4000);
}

TEST_F(Manager, LayerFilesAreSavedExportedAndRemoved)
{
    CKvSettingsManager m(true);
    m.ChangeMapName("Keep");
    std::filesystem::create_directories(kvsettest::NativeWorkFolder() + "/Savefiles/Keep$");
    ASSERT_TRUE(m.SaveLayer(L_SCOUT));
    const std::string scout = kvsettest::NativeWorkFolder() + "/Savefiles/Keep$/Scout.tsf";
    EXPECT_TRUE(std::filesystem::exists(scout));
    EXPECT_FALSE(m.SaveLayer(static_cast<E_Layer>(1)));

    const std::string post = m_folder.File("post.tpf");
    ASSERT_TRUE(m.ExportSubset(L_SCOUT, "Post#1", post));
    CKvSettings* leases = m.GetLayerSettings(L_LEASES);
    m.ImportSubset(L_LEASES, "Post#9", post);
    std::string dataset;
    EXPECT_TRUE(leases->GetString("USET#1\\DATASET", dataset));
    EXPECT_EQ(dataset, "SCOUTCHECK");

    m.GetLayerSettings(L_SCOUT)->SetInteger("X", 1);
    m.ResetChanged();
    EXPECT_FALSE(m.GetLayerSettings(L_SCOUT)->IsChanged());

    ASSERT_TRUE(m.SaveLayer(L_LEASES));
    m.RemoveSettingFiles(kvsettest::NativeWorkFolder() + "/Savefiles/Keep$", L_SCOUT);
    EXPECT_FALSE(std::filesystem::exists(scout));
    EXPECT_TRUE(std::filesystem::exists(kvsettest::NativeWorkFolder() + "/Savefiles/Keep$/Leases.tsf"));
    m.RemoveSettingFiles(kvsettest::NativeWorkFolder() + "/Savefiles/Keep$", L_ALL_LAYERS);
    EXPECT_FALSE(std::filesystem::exists(kvsettest::NativeWorkFolder() + "/Savefiles/Keep$/Leases.tsf"));
    EXPECT_TRUE(std::filesystem::is_directory(kvsettest::NativeWorkFolder() + "/Savefiles/Keep$"));
}

TEST_F(Manager, MapBoundsAreCopied)
{
    CKvMapBounds bounds;
    bounds.SetMapName("Copied");
    bounds.SetPickArea("EI");
    CKvSettingsManager m;
    m.SetMapBounds(bounds);
    bounds.SetPickArea("SS");
    EXPECT_EQ(m.GetMapName(), "Copied");
    EXPECT_EQ(m.GetMapBounds().GetPickArea().size(), 1u);
    EXPECT_EQ(m.GetMapBoundsPtr(), &m.GetMapBounds());
    m.SetXYBounded(false);
    EXPECT_FALSE(m.GetXYBounded());
}

TEST_F(Manager, InstallKindDecidesVisibilityInGisProjects)
{
    struct Case
    {
        const char* option;
        bool gis;
        bool shown;
    };
    const Case cases[] = {{"FULL", true, true}, {"full", true, false}, {"", true, false}, {"", false, true}};
    for (const Case& c : cases) {
        kvsettest::UseWorkFolder(m_folder, c.option);
        if (!*c.option)
            kvreg::DeleteValue("SOFTWARE\\KORVANE\\TAMBRIN", "INSTALL_OPTION");
        CKvProjectInfo info;
        info.SetISGIS(c.gis);
        CKvSettingsManager m(true, &info);
        for (E_Layer layer : {L_SCOUT, L_CUSTOM, L_LEASES}) {
            bool on = !c.shown;
            EXPECT_TRUE(m.GetLayerSettings(layer)->GetBoolean("ON_OFF", on));
            EXPECT_EQ(on, c.shown) << c.option << " " << layer;
        }
        bool on = false;
        m.GetLayerSettings(L_ONSHORE_LEASES)->GetBoolean("ON_OFF", on);
        EXPECT_TRUE(on);
    }
}
