// The map builds the outside GIS desktop runs, on the demo database: picked
// blocks, a window, custom bounds and the host's own map; what each hands
// to the host (the exported layers' shapefiles, counted against the
// database), the build log line by line, the lease-block projection lookup
// at a block's edge, and what a cancel leaves behind.
#include "gishost_env.h"

#include <algorithm>
#include <cstdio>
#include <regex>

namespace {

using namespace gishost;

// The map bounds a map-setting file holds: its lines before the layers.
std::string BoundsOf(const fs::path& mpi)
{
    const std::string text = ReadAll(mpi);
    return text.substr(0, text.find("$ LAYER"));
}

class GisBuilds : public GisHost
{
protected:
    // The three Eugene Island blocks 20, 21 and 27 together.
    MapBox ThreeBlocks()
    {
        const Rows rows = Install().Query(
            "select min(v.lat), max(v.lat), min(v.lon), max(v.lon) from TAMBRIN.GULF_MEXICO_LBI i, "
            "TAMBRIN.GULF_MEXICO_LBV v where i.refnum = v.refnum and i.areacode = '17709' and i.lbnum in (20, 21, 27)");
        MapBox box;
        if (rows.size() == 1 && rows[0].size() == 4) {
            box.latMin = std::stod(rows[0][0]);
            box.latMax = std::stod(rows[0][1]);
            box.lonMin = std::stod(rows[0][2]);
            box.lonMax = std::stod(rows[0][3]);
        }
        return box;
    }
    // The map's bounds as the build log gives them.
    static MapBox LoggedBox(const std::vector<std::string>& log)
    {
        MapBox box;
        for (const std::string& line : log) {
            const auto value = [&line](const char* key, double& out) {
                if (line.rfind(key, 0) == 0)
                    out = std::stod(line.substr(std::string(key).size()));
            };
            value("LatMin: ", box.latMin);
            value("LatMax: ", box.latMax);
            value("LonMin: ", box.lonMin);
            value("LonMax: ", box.lonMax);
        }
        return box;
    }
    static std::string LoggedValue(const std::vector<std::string>& log, const std::string& key)
    {
        for (const std::string& line : log)
            if (line.rfind(key, 0) == 0)
                return line.substr(key.size());
        return "<none>";
    }
    HostOptions Accept() { return HostOptions{{}, {"1"}, false}; }
    HostOptions Cancel() { return HostOptions{{}, {"2"}, false}; }
    // Lease Blocks on, for the builds that follow.
    std::vector<std::vector<std::string>> LayersOn() { return {{"bool", "KVLib_LayerOn", "3", "1"}}; }
};

TEST_F(GisBuilds, PickedBlocksBuildTheirMapAndHandItsLayersToTheHost)
{
    auto commands = LayersOn();
    commands.push_back({"multiple", "17709#20;17709#21;17709#27", ";", "1"});
    HostRun run = Install().Host(commands, Accept());
    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.Value("MULTIPLE"), "1") << run.output;
    EXPECT_TRUE(run.boxes.empty()) << run.output;

    const std::vector<std::string> picks = {"17709#20", "17709#21", "17709#27"};
    const std::vector<std::string> log = Install().BuildLog(picks);
    const std::string name = LoggedValue(log, "Map Name: ");
    ASSERT_FALSE(name.empty());
    ASSERT_EQ(name.back(), '\n');
    const std::string mapName = name.substr(0, name.size() - 1);
    const std::string scale = LoggedValue(log, "Map Scale: ");
    EXPECT_TRUE(std::regex_match(scale, std::regex("[1-9][0-9]*"))) << scale;
    // A multiple pick logs no width and height; the name and type end in a
    // line feed.
    const std::vector<std::string> expected = {"Beginning Map Build",
                                               "Map Name: " + mapName + "\n",
                                               "Map Type: XY-bounded\n",
                                               "Map Scale: " + scale,
                                               "Map Projection: 3",
                                               "Picked Area(s): \n",
                                               "17709#20",
                                               "17709#21",
                                               "17709#27",
                                               "Map Percent: ",
                                               "Ending Map Build",
                                               "Right click on the left window to configure the layers."};
    EXPECT_EQ(log, expected);

    // The exported layers hold what the database has on the map.
    const MapBox box = ThreeBlocks();
    const long blocks = Install().BlocksOn(box);
    EXPECT_GE(blocks, 3);
    EXPECT_EQ(Install().ShapeRecords(mapName, "leaseBlock"), blocks);
    // The map settings were saved for the host.
    EXPECT_TRUE(fs::exists(Install().Savefiles() / (mapName + ".mpi")));
}

TEST_F(GisBuilds, ASinglePickLogsTheBuildersWidthAndHeight)
{
    HostRun run = Install().Host({{"inspect", "17709#20", "0"}}, Accept());
    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.Value("INSPECT"), "1");
    const std::vector<std::string> log = Install().BuildLog({"17709#20"});
    const std::string scale = LoggedValue(log, "Map Scale: ");
    const std::vector<std::string> expected = {"Beginning Map Build",
                                               "Map Name: EI20\n",
                                               "Map Type: XY-bounded\n",
                                               "Map Scale: " + scale,
                                               "Map Projection: 3",
                                               "Picked Area(s): \n",
                                               "17709#20",
                                               "Map Width: 3",
                                               "Map Height: 3",
                                               "Map Percent: ",
                                               "Ending Map Build",
                                               "Right click on the left window to configure the layers."};
    EXPECT_EQ(log, expected);
}

TEST_F(GisBuilds, ClosingTheBuilderBuildsNothingAndKeepsTheMapBefore)
{
    HostRun run = Install().Host({{"inspect", "17709#20", "0"}}, Accept());
    ASSERT_EQ(run.Value("INSPECT"), "1");
    const std::string settings = BoundsOf(Install().Savefiles() / "EI20.mpi");
    ASSERT_NE(settings.find("MIN_LAT "), std::string::npos);
    Install().CleanWork();

    // A new map is asked for and the builder closed; the map saved then is
    // still the one built before.
    run = Install().Host({{"inspect", "17709#20", "0"}, {"inspect", "17707#10", "0"}, {"void", "KVLib_OnKvSaveMPI"}},
                         HostOptions{{}, {"1", "2"}, false});
    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.Value("INSPECT", 1), "0");
    EXPECT_EQ(Install().BuildLog({"17709#20"}).size(), 12u); // the first build's lines only
    EXPECT_EQ(BoundsOf(Install().Savefiles() / "EI20.mpi"), settings);
}

TEST_F(GisBuilds, AWindowInLatitudeAndLongitudeBuildsInItsBlocksProjection)
{
    const MapBox box = ThreeBlocks();
    auto commands = LayersOn();
    commands.push_back({"window", Degrees(box.lonMin), Degrees(box.latMin), Degrees(box.lonMax), Degrees(box.latMax),
                        "115", "1", "0"});
    HostRun run = Install().Host(commands, Accept());
    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.Value("WINDOW"), "1") << run.output;
    const std::vector<std::string> log = Install().BuildLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "Pick By Window: ");
    EXPECT_EQ(log[1], "Beginning Map Build");
    // The lower-left corner lies in Eugene Island: its projection, not the
    // host's 115.
    EXPECT_EQ(LoggedValue(log, "Map Projection: "), "3");
    EXPECT_EQ(LoggedValue(log, "Map bounds: "), "\n");
    EXPECT_EQ(log.back(), "Right click on the left window to configure the layers.");
    const std::string name = LoggedValue(log, "Map Name: ");
    ASSERT_FALSE(name.empty());
    const MapBox logged = LoggedBox(log);
    EXPECT_NEAR(logged.latMin, box.latMin, 0.01);
    EXPECT_NEAR(logged.lonMax, box.lonMax, 0.01);
    EXPECT_EQ(Install().ShapeRecords(name.substr(0, name.size() - 1), "leaseBlock"), Install().BlocksOn(logged));
}

TEST_F(GisBuilds, TheBlockLookupTakesThePointAtFullPrecision)
{
    // Eugene Island's box begins at its minimum longitude; a point 1e-5
    // degrees inside it belongs to it, one 1e-5 outside to no block (its
    // latitude lies below the neighbour's box).
    const double minLon = std::stod(Install().Value("select minlon from TAMBRIN.GULF_MEXICO_LBD where areacode = '17709'"));
    const double minLat = std::stod(Install().Value("select minlat from TAMBRIN.GULF_MEXICO_LBD where areacode = '17709'"));
    const struct
    {
        double lon;
        const char* projection;
    } cases[] = {{minLon + 1e-5, "3"}, {minLon - 1e-5, "115"}};
    for (const auto& c : cases) {
        char lon[40], lat[40], lonMax[40], latMax[40];
        std::snprintf(lon, sizeof lon, "%.10f", c.lon);
        std::snprintf(lat, sizeof lat, "%.10f", minLat + 0.01);
        std::snprintf(lonMax, sizeof lonMax, "%.10f", c.lon + 0.1);
        std::snprintf(latMax, sizeof latMax, "%.10f", minLat + 0.1);
        HostRun run = Install().Host({{"window", lon, lat, lonMax, latMax, "115", "1", "0"}}, Accept());
        ASSERT_TRUE(run.Done()) << run.output;
        EXPECT_EQ(LoggedValue(Install().BuildLog(), "Map Projection: "), c.projection) << lon;
        // The host's own map: the trace file names the projection.
        Install().CleanWork();
        run = Install().Host({{"external", lat, lon, latMax, lonMax, "0"}});
        EXPECT_EQ(run.Value("EXTERNAL"), "1") << run.output;
        EXPECT_EQ(ReadAll(Install().UserWork() / "ExternalMXD.dbg"),
                  std::string("CKvLibrary_Doc::InspectExternalMXD\r\nInside CKvLibrary_Doc::InspectExternalMXD!!\n"
                              "Map Projection: ") +
                      c.projection + "\r\n")
            << lon;
        Install().CleanWork();
    }
}

TEST_F(GisBuilds, ALeaseBlockDatasetThatIsNoPlainNameIsNotLookedUp)
{
    // Map settings whose Lease Blocks data set carries SQL of its own.
    HostRun save = Install().Host({{"text", "KVLib_SaveSettingsForExternalMap", "poison"}});
    ASSERT_EQ(save.Value("KVLib_SaveSettingsForExternalMap"), "1") << save.output;
    const fs::path file = Install().Savefiles() / "poison.mpi";
    std::string text = ReadAll(file);
    const std::size_t layer = text.find("$ LAYER Lease_Blocks");
    ASSERT_NE(layer, std::string::npos);
    const std::string key = "\\DATASET GULF_MEXICO";
    const std::size_t item = text.find(key, layer);
    ASSERT_NE(item, std::string::npos);
    text.replace(item, key.size(), "\\DATASET GULF_MEXICO_LBD where 1=0 union select 7 from dual --");
    WriteAll(file, text);

    // Inside Eugene Island's box; the poisoned name is refused, so the
    // projection comes from the UTM zone (15) and no database error shows.
    HostRun run = Install().Host({{"text", "KVLib_LoadMapSettings", file.string()},
                                  {"external", "29.0", "-91.2", "29.2", "-91.0", "0"}});
    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.Value("KVLib_LoadMapSettings"), "1");
    EXPECT_EQ(run.Value("EXTERNAL"), "1");
    EXPECT_TRUE(run.boxes.empty()) << run.output;
    EXPECT_EQ(LoggedValue(Install().BuildLog(), "Map Projection: "), "115");
}

TEST_F(GisBuilds, AWindowWithoutProjectionIsRefused)
{
    for (const char* latLon : {"0", "1"}) {
        HostRun run = Install().Host({{"window", "-91.2", "28.9", "-91.0", "29.1", "0", latLon, "0"}});
        ASSERT_TRUE(run.Done()) << run.output;
        EXPECT_EQ(run.Value("WINDOW"), "0");
        EXPECT_EQ(run.Texts(), std::vector<std::string>{"Error in pick by window! Projection is 0!!"});
        EXPECT_TRUE(Install().BuildLog().empty());
    }
}

TEST_F(GisBuilds, ClosingTheWindowsBuilderLeavesTheBoundsAsTheyWere)
{
    HostRun run = Install().Host({{"inspect", "17709#20", "0"}, {"void", "KVLib_OnKvSaveMPI"}}, Accept());
    ASSERT_EQ(run.Value("INSPECT"), "1");
    const std::string settings = BoundsOf(Install().Savefiles() / "EI20.mpi");
    ASSERT_NE(settings.find("MIN_LAT "), std::string::npos);
    Install().CleanWork();
    run = Install().Host({{"inspect", "17709#20", "0"},
                          {"window", "-91.9", "28.9", "-91.7", "29.1", "115", "1", "0"},
                          {"void", "KVLib_OnKvSaveMPI"}},
                         HostOptions{{}, {"1", "2"}, false});
    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.Value("WINDOW"), "0");
    // The map saved after the closed builder is the one built before.
    EXPECT_EQ(BoundsOf(Install().Savefiles() / "EI20.mpi"), settings);
}

TEST_F(GisBuilds, ACustomMapLogsItsLinesWithoutLineFeeds)
{
    // 28 50' to 29 10' north, 91 20' to 90 50' west, entered as latitude
    // and longitude; the map's centre is in UTM zone 15 (Gulf of Mexico).
    auto commands = LayersOn();
    commands.push_back({"bool", "KVLib_Inspect_Custom", "0"});
    HostOptions options;
    options.actions = {"2100",   "1247=28", "1248=50", "1241=-91", "1242=20",    "1226=29",
                       "1231=10", "1244=-90", "1245=50", "1238=CUSTOM1", "1"};
    HostRun run = Install().Host(commands, options);
    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.Value("KVLib_Inspect_Custom"), "1") << run.output;
    const std::vector<std::string> log = Install().BuildLog();
    const std::string scale = LoggedValue(log, "Map Scale: ");
    const std::string projection = LoggedValue(log, "Map Projection: ");
    const std::vector<std::string> expected = {"Pick Custom: ",
                                               "Beginning Map Build",
                                               "Map Name: CUSTOM1",
                                               "Map Type: LL-bounded",
                                               "Map Scale: " + scale,
                                               "Map Projection: " + projection,
                                               "Map bounds: ",
                                               "LatMin: 28.8333",
                                               "LatMax: 29.1667",
                                               "LonMin: -91.3333",
                                               "LonMax: -90.8333",
                                               "Ending Map Build",
                                               "Right click on the left window to configure the layers."};
    EXPECT_EQ(log, expected);
    const MapBox logged = LoggedBox(log);
    EXPECT_EQ(Install().ShapeRecords("CUSTOM1", "leaseBlock"), Install().BlocksOn(logged, true));
}

TEST_F(GisBuilds, ACustomMapWhoseQueriesFailKeepsTheLayersDatasets)
{
    // A map centred at 147 30' west lies in UTM zone 6: the layers switch to
    // the Alaska data set, which the demo database lacks, so the queries
    // fail; the datasets the settings hold afterwards are the Gulf's again.
    auto commands = LayersOn();
    commands.push_back({"bool", "KVLib_LayerOn", "13", "1"});
    commands.push_back({"bool", "KVLib_Inspect_Custom", "0"});
    commands.push_back({"text", "KVLib_SaveSettingsForExternalMap", "after"});
    HostOptions options;
    options.actions = {"2100",   "1247=60", "1248=0", "1241=-148", "1242=30",     "1226=60",
                       "1231=30", "1244=-147", "1245=30", "1238=ALASKA1", "1"};
    HostRun run = Install().Host(commands, options);
    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.Value("KVLib_Inspect_Custom"), "0");
    EXPECT_EQ(run.Value("KVLib_SaveSettingsForExternalMap"), "1");
    const std::vector<std::string> log = Install().BuildLog();
    // the log says that the build failed, and why: nobody cancelled it
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.rfind("Map Build failed: ", 0) == 0; }),
              1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Cancelled Map Build"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Ending Map Build"), 0);
    const std::string settings = ReadAll(Install().Savefiles() / "after.mpi");
    EXPECT_EQ(settings.find("DATASET ALASKA83"), std::string::npos);
    EXPECT_NE(settings.find("USET#0\\DATASET GULF_MEXICO"), std::string::npos);
}

// EI 20 built, then a custom map whose queries fail: the map the library
// holds afterwards is EI 20's, so the map settings saved then are EI 20's.
TEST_F(GisBuilds, AFailedBuildLeavesTheMapBeforeIt)
{
    auto commands = LayersOn();
    commands.push_back({"bool", "KVLib_LayerOn", "13", "1"});
    commands.push_back({"inspect", "17709#20", "0"});
    commands.push_back({"bool", "KVLib_Inspect_Custom", "0"});
    commands.push_back({"text", "KVLib_SaveSettingsForExternalMap", "after"});
    HostOptions options;
    options.actions = {"1",       "2100",    "1247=60",  "1248=0",   "1241=-148", "1242=30",
                       "1226=60", "1231=30", "1244=-147", "1245=30", "1238=ALASKA1", "1"};
    HostRun run = Install().Host(commands, options);
    ASSERT_TRUE(run.Done()) << run.output;
    ASSERT_EQ(run.Value("INSPECT"), "1") << run.output;
    EXPECT_EQ(run.Value("KVLib_Inspect_Custom"), "0");
    const std::vector<std::string> log = Install().LogEntries();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) {
                                return line.rfind("The build did not complete: the map shown before it is back", 0) ==
                                       0;
                            }),
              1);
    const MapBox built = Install().SavedBox("EI20");
    const MapBox after = Install().SavedBox("after");
    EXPECT_NE(built.latMin, 0.0);
    EXPECT_EQ(after.latMin, built.latMin);
    EXPECT_EQ(after.latMax, built.latMax);
    EXPECT_EQ(after.lonMin, built.lonMin);
    EXPECT_EQ(after.lonMax, built.lonMax);
}

TEST_F(GisBuilds, TheHostsOwnMapGetsAProjectionAndTheBuildersScale)
{
    // Boxes outside every lease block: the projection comes from the UTM
    // zone of their centre; the host's projection argument counts for
    // nothing.
    const struct
    {
        const char *lonMin, *lonMax, *projection;
    } cases[] = {{"-91.5", "-90.5", "115"}, {"-148.5", "-147.5", "1606"}, {"-80.5", "-79.5", "1617"}};
    for (const auto& c : cases) {
        HostRun run = Install().Host({{"external", "25.0", c.lonMin, "25.5", c.lonMax, "116"},
                                      {"external", "25.0", c.lonMin, "25.5", c.lonMax, "116"}});
        ASSERT_TRUE(run.Done()) << run.output;
        EXPECT_EQ(run.Value("EXTERNAL", 1), "1") << run.output;
        // Two calls leave the second call's two entries.
        EXPECT_EQ(ReadAll(Install().UserWork() / "ExternalMXD.dbg"),
                  std::string("CKvLibrary_Doc::InspectExternalMXD\r\nInside CKvLibrary_Doc::InspectExternalMXD!!\n"
                              "Map Projection: ") +
                      c.projection + "\r\n");
        const std::vector<std::string> log = Install().BuildLog();
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ(log[0], "Add Layer To External Map: ");
        EXPECT_EQ(LoggedValue(log, "Map Projection: "), c.projection);
        EXPECT_EQ(LoggedValue(log, "LatMin: "), "25");
        // The layers get the scale the builder chooses, never 0.
        const std::string scale = LoggedValue(log, "Map Scale: ");
        EXPECT_TRUE(std::regex_match(scale, std::regex("[1-9][0-9]*"))) << scale;
        Install().CleanWork();
    }
    // Projection 0 after the fallback (a centre 1600 zones west): refused
    // after the trace file's first entry.
    HostRun run = Install().Host({{"external", "0", "-9786", "1", "-9786", "115"}});
    EXPECT_EQ(run.Value("EXTERNAL"), "0");
    EXPECT_EQ(run.Texts(), std::vector<std::string>{"Error in pick by window! Current projection is 0!!"});
    EXPECT_EQ(ReadAll(Install().UserWork() / "ExternalMXD.dbg"), "CKvLibrary_Doc::InspectExternalMXD\r\n");
}

} // namespace
