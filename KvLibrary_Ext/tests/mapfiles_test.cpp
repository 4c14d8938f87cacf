// The map and map-setting files of the external map library as the host
// reaches them: map-setting files saved for a map and read back in a fresh
// host, the host's map names checked, binary map files opened (an older
// one converted once, a damaged one left alone) and DXF drawings read.
#include "gishost_env.h"

#include "KvDispFileIO.h"
#include "KvDispMap.h"
#include "KvDispPolyLine.h"
#include "kvmsgbox.h"

namespace {

using namespace gishost;

class GisMapFiles : public GisHost
{
protected:
    // A binary map file of two lines; `version` 0 writes the current one.
    static void WriteMapFile(const fs::path& path, int version)
    {
        CKvDispMap map(nullptr);
        map.SetUseWaitCursor(false);
        map.SetMapBound(CKvDispPoint(0, 0, 0, true), CKvDispPoint(1000, 500, 0, true));
        for (int i = 0; i < 2; ++i) {
            auto* line = new CKvDispPolyLine;
            line->AddPoint(CKvDispPoint(0, 10.0 * i, 0.0, true));
            line->AddPoint(CKvDispPoint(100, 10.0 * i, 0.0, true));
            line->SetColor(4, 0);
            map.AddItem(line, L_KV_DRAWING, 0, 0, static_cast<KVCulture>(750), false);
        }
        CKvDispFileIO io(&map);
        if (version) {
            io.SaveR5Map(true);
            io.SetCurVer(version);
        }
        ASSERT_TRUE(io.SaveFile(path.string()));
    }
    // A map file's settings beside it, as the library saves them.
    void SettingsBeside(const fs::path& map)
    {
        const std::string name = map.stem().string();
        HostRun run = Install().Host({{"text", "KVLib_SaveSettingsForExternalMap", name}});
        ASSERT_EQ(run.Value("KVLib_SaveSettingsForExternalMap"), "1") << run.output;
        fs::copy_file(Install().Savefiles() / (name + ".mpi"), map.parent_path() / (name + ".mpi"),
                      fs::copy_options::overwrite_existing);
        Install().CleanWork();
    }
    // Opens a file through the host's map command (its file dialog
    // answered with the path), then asks for the current map path.
    HostRun OpenMap(const fs::path& path, std::vector<int> answers = {})
    {
        return Install().Host({{"void", "KVLib_LoadTambrinMap"}, {"pair", "path", "-"}},
                              HostOptions{std::move(answers), {"file=" + path.string()}, false});
    }
    static long Count(const std::vector<std::string>& lines, const std::string& prefix)
    {
        long n = 0;
        for (const std::string& line : lines)
            n += line.rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(GisMapFiles, MapSettingsSavedForTheHostComeBackInAFreshHost)
{
    HostRun save = Install().Host({{"bool", "KVLib_LayerOn", "3", "1"},
                                   {"text", "KVLib_SaveSettingsForExternalMap", "gulf"}});
    ASSERT_TRUE(save.Done()) << save.output;
    EXPECT_EQ(save.Value("KVLib_SaveSettingsForExternalMap"), "1");
    const fs::path file = Install().Savefiles() / "gulf.mpi";
    ASSERT_TRUE(fs::exists(file));

    // The path forms the host may give: the file, its .map sibling, a
    // folder with a dot in its name.
    const fs::path dotted = Install().root / "maps.2014" / "gulf";
    fs::create_directories(dotted.parent_path());
    fs::copy_file(file, dotted.parent_path() / "gulf.mpi");
    for (const std::string& path : {file.string(), (Install().Savefiles() / "gulf.map").string(), dotted.string()}) {
        HostRun load = Install().Host({{"bool", "KVLib_GetLayerOn", "3"},
                                       {"text", "KVLib_LoadMapSettings", path},
                                       {"bool", "KVLib_GetLayerOn", "3"}});
        ASSERT_TRUE(load.Done()) << load.output;
        EXPECT_EQ(load.Value("KVLib_GetLayerOn", 0), "0") << path;
        EXPECT_EQ(load.Value("KVLib_LoadMapSettings"), "1") << path;
        EXPECT_EQ(load.Value("KVLib_GetLayerOn", 1), "1") << path;
        EXPECT_TRUE(load.boxes.empty()) << load.output;
    }
    // A map that was never saved cannot be read.
    HostRun missing = Install().Host({{"text", "KVLib_LoadMapSettings", (Install().Savefiles() / "none.mpi").string()}});
    EXPECT_EQ(missing.Value("KVLib_LoadMapSettings"), "0");
}

TEST_F(GisMapFiles, SavingAgainReplacesTheFileWithoutDeletingItFirst)
{
    HostRun run = Install().Host({{"bool", "KVLib_LayerOn", "3", "1"},
                                  {"text", "KVLib_SaveSettingsForExternalMap", "gulf"},
                                  {"bool", "KVLib_LayerOn", "3", "0"},
                                  {"text", "KVLib_SaveSettingsForExternalMap", "gulf"},
                                  {"text", "KVLib_LoadMapSettings", (Install().Savefiles() / "gulf.mpi").string()},
                                  {"bool", "KVLib_GetLayerOn", "3"}});
    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.Value("KVLib_SaveSettingsForExternalMap", 1), "1");
    EXPECT_EQ(run.Value("KVLib_GetLayerOn"), "0");
    EXPECT_TRUE(run.boxes.empty()) << run.output;
    // No temporary is left beside it.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(Install().Savefiles()))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(GisMapFiles, TheCurrentMapsSettingsAreSavedUnderItsNameWithoutExtension)
{
    for (const char* name : {"gulf.map", "gulf"}) {
        HostRun run = Install().Host({{"text", "KVLib_SaveSettingsForExternalMap", name}, {"void", "KVLib_OnKvSaveMPI"}});
        ASSERT_TRUE(run.Done()) << run.output;
        EXPECT_TRUE(fs::exists(Install().Savefiles() / "gulf.mpi")) << name;
        EXPECT_EQ(run.Value("KVLib_SaveSettingsForExternalMap"), "1") << name;
        Install().CleanWork();
    }
}

TEST_F(GisMapFiles, TheHostsMapNameMustBeAPlainName)
{
    const struct
    {
        const char* name;
        bool saved;
    } cases[] = {{"gulf west", true}, {"../escape", false}, {"a/b", false}, {"a\\b", false}, {"", false}};
    for (const auto& c : cases) {
        HostRun run = Install().Host({{"text", "KVLib_SaveSettingsForExternalMap", c.name}});
        ASSERT_TRUE(run.Done()) << run.output;
        EXPECT_EQ(run.Value("KVLib_SaveSettingsForExternalMap"), c.saved ? "1" : "0") << c.name;
        EXPECT_EQ(run.boxes.size(), c.saved ? 0u : 1u) << c.name << "\n" << run.output;
        Install().CleanWork();
    }
    EXPECT_FALSE(fs::exists(Install().UserWork() / "escape.mpi"));
}

TEST_F(GisMapFiles, AnOlderMapFileIsConvertedOnceAfterAFullRead)
{
    const fs::path path = Install().root / "maps" / "old.map";
    fs::create_directories(path.parent_path());
    WriteMapFile(path, 5000);
    SettingsBeside(path);
    // A moved label of the map, in its label-offset file.
    const fs::path offsets = Install().root / "maps" / "old.off";
    WriteAll(offsets, "CULTURE NAME                            X              Y              \r\n"
                      "EI20_LABEL  5.5  6.25  \r\n");
    const std::string before = ReadAll(path);
    const std::vector<std::string> asked = {"The map file " + path.string() +
                                            " was saved by an older version.\nDo you want to convert it to the "
                                            "current version? (No opens it as it is and leaves the file unchanged.)"};

    // asked first: No (the default) opens it as it is
    HostRun unchanged = OpenMap(path);
    ASSERT_TRUE(unchanged.Done()) << unchanged.output;
    EXPECT_EQ(unchanged.Value("TEXT"), path.string());
    EXPECT_EQ(unchanged.Texts(), asked);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(Count(Install().LogEntries(), "Saving map to - "), 0);

    Install().CleanWork();
    HostRun first = OpenMap(path, {KV_IDYES});
    ASSERT_TRUE(first.Done()) << first.output;
    EXPECT_EQ(first.Value("TEXT"), path.string());
    EXPECT_EQ(first.Texts(), asked);
    const std::string converted = ReadAll(path);
    EXPECT_NE(converted, before);
    EXPECT_EQ(Count(Install().LogEntries(), "Saving map to - "), 1);
    // The label offsets were written back with the converted map.
    EXPECT_NE(ReadAll(offsets).find("EI20_LABEL  5.5  6.25"), std::string::npos) << ReadAll(offsets);

    // The file is current now: opening it again writes nothing.
    Install().CleanWork();
    HostRun second = OpenMap(path);
    ASSERT_TRUE(second.Done()) << second.output;
    EXPECT_EQ(ReadAll(path), converted);
    EXPECT_EQ(Count(Install().LogEntries(), "Saving map to - "), 0);
    EXPECT_TRUE(second.boxes.empty()) << second.output;
}

// A damaged file is read through before anything is replaced: the map
// opened before stays the current one, and the file is not written.
TEST_F(GisMapFiles, ADamagedOlderMapFileIsLeftAsItIs)
{
    const fs::path path = Install().root / "maps" / "cut.map", good = Install().root / "maps" / "good.map";
    fs::create_directories(path.parent_path());
    WriteMapFile(path, 5000);
    WriteMapFile(good, 0);
    SettingsBeside(path);
    SettingsBeside(good);
    std::string bytes = ReadAll(path);
    bytes.resize(bytes.size() - 20);
    WriteAll(path, bytes);

    HostRun run =
        Install().Host({{"void", "KVLib_LoadTambrinMap"}, {"void", "KVLib_LoadTambrinMap"}, {"pair", "path", "-"}},
                       HostOptions{{}, {"file=" + good.string(), "file=" + path.string()}, false});
    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.Value("TEXT"), good.string());
    EXPECT_EQ(ReadAll(path), bytes);
    EXPECT_EQ(Count(Install().LogEntries(), "Saving map to - "), 0);
    ASSERT_EQ(run.Texts().size(), 1u) << run.output;
    const std::string said = "The map " + path.string() + " could not be opened: it ends inside the record at byte ";
    EXPECT_EQ(run.Texts()[0].rfind(said, 0), 0u) << run.Texts()[0];
}

TEST_F(GisMapFiles, ADxfDrawingIsReadAndOneThatGivesNothingIsSaidSo)
{
    const std::string line = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0.0\n20\n0.0\n30\n0.0\n11\n100.0\n21\n"
                             "100.0\n31\n0.0\n0\nENDSEC\n0\nEOF\n";
    const std::string empty = "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n";
    const struct
    {
        const char* file;
        const std::string* text;
        std::vector<std::string> boxes;
    } cases[] = {{"drawing.DxF", &line, {}}, {"blank.dxf", &empty, {"@"}}};
    for (const auto& c : cases) {
        const fs::path path = Install().root / "dxf" / c.file;
        WriteAll(path, *c.text);
        HostRun run = OpenMap(path);
        ASSERT_TRUE(run.Done()) << run.output;
        EXPECT_EQ(run.Value("TEXT"), path.string()) << c.file;
        if (c.boxes.empty()) {
            EXPECT_TRUE(run.boxes.empty()) << c.file << "\n" << run.output;
        } else {
            EXPECT_EQ(run.Texts(), std::vector<std::string>{"Nothing was read from the DXF file " + path.string() +
                                                              "."})
                << c.file;
        }
        Install().CleanWork();
    }
}

} // namespace

// The library opens a map as the map program does: damaged label offsets
// are said and the map opens; damaged settings are asked about, No opens
// nothing and Yes opens the map with default settings.
TEST_F(GisMapFiles, DamagedCompanionsAreSaidAndAskedAboutAsInTheMapProgram)
{
    const fs::path path = Install().root / "maps" / "north.map";
    fs::create_directories(path.parent_path());
    WriteMapFile(path, 0);
    SettingsBeside(path);
    WriteAll(Install().root / "maps" / "north.off", "no offsets here");
    HostRun offsets = OpenMap(path);
    ASSERT_TRUE(offsets.Done()) << offsets.output;
    EXPECT_EQ(offsets.Value("TEXT"), path.string());
    ASSERT_EQ(offsets.Texts().size(), 1u) << offsets.output;
    EXPECT_EQ(offsets.Texts()[0].rfind("The label offset file " + (Install().root / "maps" / "north.off").string() +
                                           " cannot be read: it is no label offset file",
                                       0),
              0u)
        << offsets.Texts()[0];

    fs::remove(Install().root / "maps" / "north.off");
    const fs::path settings = Install().root / "maps" / "north.mpi";
    WriteAll(settings, "$ APP TAMBRIN_PC\n$ VERSION 5.1\nMAX_X x\n");
    const std::string before = ReadAll(settings);
    for (const int answer : {KV_IDNO, KV_IDYES}) {
        Install().CleanWork();
        HostRun run = OpenMap(path, {answer});
        ASSERT_TRUE(run.Done()) << run.output;
        ASSERT_EQ(run.Texts().size(), 1u) << run.output;
        EXPECT_EQ(run.Texts()[0].rfind("The settings of the map " + path.string() + " cannot be read:\n", 0), 0u)
            << run.Texts()[0];
        EXPECT_EQ(run.Value("TEXT"), answer == KV_IDYES ? path.string() : std::string()) << run.output;
        EXPECT_EQ(ReadAll(settings), before);
    }
}
