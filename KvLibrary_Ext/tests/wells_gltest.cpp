// The Wells layer in the outside GIS desktop's builds, on the demo
// database.  An installation whose option is not "FULL" starts the well
// post hidden: switching the layer on queries no wells until the user ticks
// the post in the layer's dialog (whose text page holds an OpenGL preview,
// hence the X display).  Then the build's wells and the exported layers, as
// GDAL reads them, match what SQL finds on the map.
#include "gishost_env.h"

#include <algorithm>
#include <set>

namespace {

using namespace gishost;

// Southern Shelf (17711) block 9.
const char* const kBlock = "17711#9";
const char* const kMap = "SS9";

class GisWells : public GisHost
{
protected:
    static std::vector<std::string> Build() { return {"inspect", kBlock, "0"}; }
    static std::vector<std::vector<std::string>> LayersOn()
    {
        return {{"bool", "KVLib_LayerOn", "25", "1"}, {"bool", "KVLib_LayerOn", "3", "1"}};
    }
    long LogLines(const std::string& prefix)
    {
        const std::vector<std::string> log = Install().LogEntries();
        return std::count_if(log.begin(), log.end(),
                             [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }
    // The log's "<n> Records of Wells ..." count; -1 when missing.
    long LoggedWells(const std::string& what)
    {
        for (const std::string& line : Install().LogEntries()) {
            const std::size_t at = line.find(" Records of Wells " + what);
            if (at != std::string::npos)
                return std::stol(line.substr(line.rfind(' ', at - 1) + 1));
        }
        return -1;
    }
    // Well ids whose surface or bottom hole lies on the map.
    std::set<std::string> WellsOn(const MapBox& b)
    {
        const std::string lat = " between " + Degrees(b.latMin) + " and " + Degrees(b.latMax);
        const std::string lon = " between " + Degrees(b.lonMin) + " and " + Degrees(b.lonMax);
        std::set<std::string> ids;
        for (const Row& row : Install().Query("select h.well_id from TAMBRIN.GULF_MEXICO_WELL_HDR h, "
                                              "TAMBRIN.GULF_MEXICO_WELL_LOC l where h.refnum = l.refnum and "
                                              "((l.surf_lat" + lat + " and l.surf_long" + lon + ") or (l.bott_lat" +
                                              lat + " and l.bott_long" + lon + "))"))
            ids.insert(row.at(0));
        return ids;
    }
};

TEST_F(GisWells, TheLayerSwitchAloneLeavesTheHiddenWellPostUnqueried)
{
    std::vector<std::vector<std::string>> commands = LayersOn();
    commands.push_back(Build());
    HostRun run = Install().Host(commands, HostOptions{{}, {"1"}, false, true});
    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.Value("KVLib_LayerOn", 0), "1");
    EXPECT_EQ(run.Value("INSPECT"), "1");
    EXPECT_EQ(LogLines("Lease Blocks - Retrieving "), 1);
    EXPECT_EQ(LogLines("Wells - "), 0);
    EXPECT_FALSE(fs::exists(Install().ShapeFolder(kMap) / "wellSurface_GULF_MEXICO.shp"));
}

TEST_F(GisWells, WithThePostTickedTheBuildExportsTheWellsAndBlocksSqlFindsOnTheMap)
{
    std::vector<std::vector<std::string>> commands = {{"bool", "KVLib_Config_Dialog", "25"}};
    for (const auto& c : LayersOn())
        commands.push_back(c);
    commands.push_back(Build());
    // The post list line ticked, the dialog's OK (6), then the builder's OK.
    HostRun run = Install().Host(commands, HostOptions{{}, {"1042=+Post#1", "6", "1"}, false, true});
    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.Value("KVLib_Config_Dialog"), "1");
    ASSERT_EQ(run.Value("INSPECT"), "1");
    EXPECT_TRUE(run.boxes.empty()) << run.output;

    const MapBox box = Install().SavedBox(kMap);
    ASSERT_LT(box.latMin, box.latMax);
    const std::set<std::string> wells = WellsOn(box);
    // The block's own wells, as their offshore records name it, lie on its map.
    const Rows own = Install().Query("select h.well_id from TAMBRIN.GULF_MEXICO_WELL_HDR h, "
                                     "TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o where h.refnum = o.refnum and "
                                     "o.surf_area = '17711' and o.surf_block = 9");
    ASSERT_FALSE(own.empty());
    for (const Row& row : own)
        EXPECT_EQ(wells.count(row.at(0)), 1u) << row.at(0);

    const long count = static_cast<long>(wells.size());
    EXPECT_EQ(LoggedWells("Retrieved"), count);
    EXPECT_EQ(LoggedWells("Displayed"), count);

    const fs::path folder = Install().ShapeFolder(kMap);
    const long blocks = Install().BlocksOn(box);
    EXPECT_GE(blocks, 1);
    const struct
    {
        const char* file;
        long features;
    } layers[] = {{"wellSurface_GULF_MEXICO.shp", count},
                  {"wellBottom_GULF_MEXICO.shp", count},
                  {"leaseBlock.shp", blocks},
                  {"leaseBlockText.shp", blocks},
                  {"MapBound.shp", 1}};
    for (const auto& layer : layers)
        EXPECT_EQ(OgrFeatureCount(folder / layer.file), layer.features) << layer.file;
    const std::vector<std::string> exported = OgrFieldValues(folder / "wellSurface_GULF_MEXICO.shp", "WellID");
    EXPECT_EQ(std::set<std::string>(exported.begin(), exported.end()), wells);
}

} // namespace
