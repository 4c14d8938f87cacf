// The defaults of every layer through the settings file and the map file,
// and the completion of a store from a reference file of defaults.
#include "defaults_expect.h"

#include <filesystem>

using namespace kvdefaults;

namespace {

class DefaultsRoundTrip : public DefaultsTest
{
protected:
    // The folder "<temp>/<name>/", created.
    std::string Folder(const std::string& name)
    {
        std::filesystem::create_directories(m_folder.Path() / name);
        return m_folder.File(name) + "/";
    }
};

std::string BaseName(const std::string& file)
{
    return file.substr(file.find_last_of("\\/") + 1);
}

int CountChangeLists(const CKvSettings& s)
{
    int count = 0;
    for (const std::string& key : ChangeListKeys())
        count += Exists(s, key) ? 1 : 0;
    return count;
}

} // namespace

TEST_F(DefaultsRoundTrip, EveryLayerSurvivesItsSettingsFile)
{
    for (std::optional<bool> gis : {std::optional<bool>(), std::optional<bool>(true)}) {
        auto m = Manager(gis, "FULL");
        const std::string folder = Folder(gis ? "gis" : "plain");
        for (E_Layer layer = m->GetFirstLayer(); layer != L_NO_LAYER; layer = m->GetNextLayer()) {
            SCOPED_TRACE(layer);
            CKvSettings& defaults = *m->GetLayerSettings(layer);
            const std::string file = folder + BaseName(defaults.GetFilename());
            ASSERT_TRUE(defaults.WriteSettingsFile(file));
            CKvSettings read(file, layer);
            EXPECT_EQ(Dump(read), Dump(defaults));
            // Everything but the change lists, which stay in memory.
            EXPECT_EQ(read.GetSettingsCount(), defaults.GetSettingsCount() - CountChangeLists(defaults));
            EXPECT_EQ(CountChangeLists(read), 0);
        }
        EXPECT_TRUE(kvsettest::Messages().empty()) << kvsettest::Messages().front();
    }
}

TEST_F(DefaultsRoundTrip, UnusualKeysAndValuesKeepTheirTypes)
{
    auto m = Manager();
    const std::string folder = Folder("odd");
    struct Case
    {
        E_Layer layer;
        Item item;
    } cases[] = {
        {L_WELLS, Str("Post#1\\LETTER_'V'_FOR_VEL.\\DESCRIPTIVE_NAME", "Well Velocities")},
        {L_WELLS, Dbl("Post#1\\LETTER_'L'_FOR_LOG\\TEX_HOFFSET", 1.0)},
        {L_WELLS, Str("Post#1\\DIR_TEXT_HEIGHT", "0.05")},
        {L_WELLS, List("Post#1\\CHOSEN_LIST_ITEMS_OLD", {})},
        {L_SCOUT, Str("Post#1\\RPT_FORMAT", "Drilling Report")},
        {L_FINAL_BORDER, Str("Post#1\\TITLE_BLOCK_DETAIL\\TEXT_STRING1", "")},
        {L_FINAL_BORDER, Str("Post#1\\TITLE_BLOCK_DETAIL\\AREA", "GULF MEXICO")},
        {L_FINAL_BORDER, List("Post#1", {"Post#1"})},
        {L_FINAL_BORDER, Str("Post#1\\LEGEND_DETAIL\\LEASE_LEGEND\\CONSTRAIN_SIZE", "10")},
        {L_TICK_MARKS, Str("Post#1\\LL_ANNOTATE_LAT_CORNER_DIRECITON", "VERTICAL")},
        {L_TICK_MARKS, Dbl("Post#1\\LL_LAT_TICK_INCREMENT\\SECONDS", 0.0)},
        {L_LEASE_BLOCKS, Str("Post#1\\EXT_POSTING", "###EXT")},
        {L_3D_SHOTPOINTS, Dbl("Post#1\\3D_PT_SYMBOL_RADIUS", 0.0225)},
        {L_SHAPE, List("Post#1\\CHOSEN_LIST_ITEMS", {})},
        {L_WATER_DEPTH, Dbl("Post#1\\Range#4\\WD_RANGE_MAX", 50000)},
    };
    for (const Case& c : cases) {
        CKvSettings& defaults = *m->GetLayerSettings(c.layer);
        const std::string file = folder + BaseName(defaults.GetFilename());
        ASSERT_TRUE(defaults.WriteSettingsFile(file));
        CKvSettings read(file, c.layer);
        EXPECT_TRUE(Has(read, "", c.item)) << c.layer;
    }
}

TEST_F(DefaultsRoundTrip, MapFileBringsBackEveryLayer)
{
    auto saved = Manager();
    ASSERT_TRUE(saved->SaveMapAs(m_folder.File("maps"), "Defaults", true, false));

    auto loaded = Manager();
    loaded->SetPathName(m_folder.File("maps"));
    loaded->SetMapName("Defaults");
    ASSERT_TRUE(loaded->LoadMap(true));
    for (E_Layer layer = saved->GetFirstLayer(); layer != L_NO_LAYER; layer = saved->GetNextLayer()) {
        SCOPED_TRACE(layer);
        CKvSettings& before = *saved->GetLayerSettings(layer);
        CKvSettings after(*loaded->GetLayerSettings(layer));
        // The load marks each layer it read.
        EXPECT_TRUE(Has(after, "", Bool("SET_DEFAULT_TEMPLATE_DS", true)));
        after.Delete("SET_DEFAULT_TEMPLATE_DS");
        EXPECT_EQ(Dump(after), Dump(before));
        // The loading map's own writers supply the change lists.
        for (const std::string& key : ChangeListKeys())
            EXPECT_EQ(ListOf(after, key), ListOf(before, key)) << key;
    }
}

TEST_F(DefaultsRoundTrip, AdjustingDefaultsToDefaultsAddsNothing)
{
    auto m = Manager();
    const std::string folder = Folder("reference");
    for (E_Layer layer = m->GetFirstLayer(); layer != L_NO_LAYER; layer = m->GetNextLayer()) {
        CKvSettings& s = *m->GetLayerSettings(layer);
        ASSERT_TRUE(s.WriteSettingsFile(folder + BaseName(s.GetFilename())));
    }
    for (E_Layer layer = m->GetFirstLayer(); layer != L_NO_LAYER; layer = m->GetNextLayer()) {
        SCOPED_TRACE(layer);
        CKvSettings& s = *m->GetLayerSettings(layer);
        const std::string before = Dump(s);
        const int count = s.GetSettingsCount();
        EXPECT_TRUE(m->AdjustLayerSetting(folder, layer));
        EXPECT_EQ(s.GetSettingsCount(), count);
        EXPECT_EQ(Dump(s), before);
    }

    // A store that lost an item gets it back from the reference.
    CKvSettings& wells = *m->GetLayerSettings(L_WELLS);
    ASSERT_TRUE(wells.Delete("Post#1\\OPERATOR_NAME\\STANDARD_OPABBR"));
    EXPECT_TRUE(m->AdjustLayerSetting(folder, L_WELLS));
    EXPECT_TRUE(Has(wells, "", Bool("Post#1\\OPERATOR_NAME\\STANDARD_OPABBR", true)));
    EXPECT_TRUE(kvsettest::Messages().empty()) << kvsettest::Messages().front();
}
