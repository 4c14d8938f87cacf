// Map files and the older map form: the map file against hand-written
// files, the bounds block, conversion of old maps, and the removal of the
// older form's folder.
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvfs.h"
#include "kvset_support.h"

#include <gtest/gtest.h>

#include <algorithm>

using kvsettest::DataFile;
using kvsettest::Messages;
using kvsettest::ReadText;
using kvsettest::TempFolder;
using kvsettest::WriteText;

namespace fs = std::filesystem;

namespace {

const char* const kMapHeading = "Error reading settings file! These lines of the map's settings do not read:";

class MapFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvsettest::UseWorkFolder(m_folder);
        kvsettest::ClearMessages();
        m_savefiles = kvsettest::NativeWorkFolder() + "/Savefiles";
        fs::create_directories(m_savefiles);
    }

    // A manager holding the Scout store with its defaults and one extra item.
    void LoadScout(CKvSettingsManager& m)
    {
        const std::string file = m_folder.File("scout.tsf");
        WriteText(file, "# KORVANE TAMBRIN PC VER 5.1\n0 EXTRA 1\nEND_OF_FILE\n");
        m.LoadLayer(L_SCOUT, file);
    }

    static void SetBounds(CKvMapBounds& b)
    {
        b.SetPrimeProj(1015);
        b.SetLatMax(29.5);
        b.SetLonMax(-89.25);
        b.SetLatMin(28.0);
        b.SetLonMin(-91.0);
        b.SetXMax(2500000.125);
        b.SetYMax(350000.0);
        b.SetXMin(1900000.0);
        b.SetZMin(-100.5);
        b.SetScale(125000);
        b.SetFeet(true);
        b.SetPickMapHeight("36");
        b.SetPickMapPercent("25 % of sheet");
        b.SetPickMultFlag(true);
        b.SetCustomMapFlag(true);
        b.SetPickArea("EI");
        b.SetPickArea("SS");
        b.SetPickBlock("330");
        b.SetPickBlock("29");
        b.SetPickExt("");
        b.SetPickExt("N");
        b.SetProjZoneCode(1015);
        b.SetRectSpec(true);
        b.SetRectifyingLat(12.5); // not written: the zone is not 99
    }

    TempFolder m_folder;
    std::string m_savefiles;
};

int IntOf(CKvSettings* s, const std::string& key)
{
    int value = -1;
    s->GetInteger(key, value);
    return value;
}

} // namespace

TEST_F(MapFile, WritesTheHandWrittenMapFile)
{
    CKvSettingsManager m;
    LoadScout(m);
    SetBounds(m.GetMapBounds());
    m.SetMapName("North");
    ASSERT_TRUE(m.SaveNewSettings(false));
    EXPECT_EQ(ReadText(m_savefiles + "/North.mpi"), ReadText(DataFile("scout_map.mpi")));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MapFile, VersionFiveLeavesOutTheFeetLine)
{
    CKvSettingsManager m;
    LoadScout(m);
    m.SetMapName("Five");
    ASSERT_TRUE(m.SaveNewSettings(true));
    const std::string text = ReadText(m_savefiles + "/Five.mpi");
    EXPECT_EQ(text.rfind("$ APP TAMBRIN_PC\n$ VERSION 5\nPRIMARY_PROJECTION 1\n", 0), 0u);
    EXPECT_EQ(text.find("US_FT_MAP"), std::string::npos);
    EXPECT_NE(text.find("SCALE 0\nMAP_WIDTH #\nMAP_HEIGHT #\nMAP_PERCENT #\n"), std::string::npos);
    EXPECT_NE(text.find("$ LAYER Scout\n# KORVANE TAMBRIN PC VER 5.000000\n"), std::string::npos);
}

TEST_F(MapFile, ReadsAnOlderHandWrittenMapFile)
{
    fs::copy_file(DataFile("read_map.mpi"), m_savefiles + "/Read.mpi");
    CKvSettingsManager m;
    LoadScout(m);
    m.LoadLayer(L_OWNERSHIP, m_folder.File("scout.tsf")); // EXTRA 1 over the Ownership defaults
    m.GetMapBounds().SetCustomMapFlag(true);
    m.SetMapName("Read");
    ASSERT_TRUE(m.ReadNewSettings());
    EXPECT_TRUE(Messages().empty());

    CKvMapBounds& b = m.GetMapBounds();
    EXPECT_EQ(b.GetPrimeProj(), 99);
    EXPECT_EQ(b.GetSecProj(), 2);
    EXPECT_FALSE(m.GetXYBounded());
    EXPECT_FALSE(b.GetXYBounded());
    EXPECT_EQ(b.GetDepthMax(), 10.0);
    EXPECT_EQ(b.GetLonMin(), -91.0);
    EXPECT_EQ(b.GetScale(), 125000);
    EXPECT_TRUE(b.GetFeet());
    EXPECT_EQ(b.GetPickMapWidth(), "24");
    EXPECT_EQ(b.GetPickMapHeight(), "#");
    EXPECT_EQ(b.GetPickMapPercent(), "25 % of sheet");
    EXPECT_TRUE(b.GetPickOneFlag());
    EXPECT_TRUE(b.GetPickWinFlag());
    EXPECT_TRUE(b.GetCustomMapFlag()); // no line: kept
    EXPECT_EQ(b.GetPickArea(), std::vector<std::string>{"WC"});
    EXPECT_EQ(b.GetPickBlock(), std::vector<std::string>{"45"});
    EXPECT_EQ(b.GetPickExt(), std::vector<std::string>{"#"});
    EXPECT_EQ(b.GetProjZoneCode(), 99);
    EXPECT_TRUE(b.GetRectSpec());
    EXPECT_EQ(b.GetRectifyingLat(), 28.75);
    EXPECT_EQ(b.GetRectifyingLon(), -90.125);
    EXPECT_EQ(m.GetMapName(), "Read");

    CKvSettings* scout = m.GetLayerSettings(L_SCOUT);
    EXPECT_EQ(IntOf(scout, "EXTRA"), 2);
    EXPECT_EQ(IntOf(scout, "COLOR"), -1); // the unknown layer's block was skipped
    bool on = true;
    scout->GetBoolean("Post#1\\ON_OFF", on);
    EXPECT_FALSE(on);
    bool template_ds = false;
    EXPECT_TRUE(scout->GetBoolean("SET_DEFAULT_TEMPLATE_DS", template_ds));
    EXPECT_TRUE(template_ds);
    EXPECT_EQ(IntOf(scout, "DEF_DLG"), 13);
    // A layer missing from the file gets its built-in defaults.
    CKvSettings* ownership = m.GetLayerSettings(L_OWNERSHIP);
    EXPECT_EQ(IntOf(ownership, "EXTRA"), -1);
    EXPECT_EQ(IntOf(ownership, "MAP_SCALE"), 4000);
    EXPECT_EQ(ownership->GetFilename(), m.GetPathName() + "Read$/Ownership.tsf");
}

TEST_F(MapFile, RoundTripKeepsBoundsAndSettings)
{
    CKvSettingsManager saved(true);
    SetBounds(saved.GetMapBounds());
    saved.SetXYBounded(false);
    saved.GetMapBounds().SetLatMin(28.1234564);
    saved.GetLayerSettings(L_LEASES)->SetString("Post#1\\USET#0\\DATASET", "GULF MEXICO");
    saved.GetLayerSettings(L_LEASES)->SetDouble("Post#1\\FACTOR", 0.3333333);
    ASSERT_TRUE(saved.SaveMapAs(m_folder.File("maps"), "Round Trip", true, false));
    EXPECT_TRUE(fs::exists(m_folder.File("maps") + "/Round Trip.mpi"));

    CKvSettingsManager loaded(true);
    loaded.SetPathName(m_folder.File("maps"));
    loaded.SetMapName("Round Trip");
    ASSERT_TRUE(loaded.LoadMap(true));
    CKvMapBounds& b = loaded.GetMapBounds();
    EXPECT_FALSE(loaded.GetXYBounded());
    EXPECT_EQ(b.GetLatMin(), 28.123456);
    EXPECT_EQ(b.GetXMax(), 2500000.125);
    EXPECT_EQ(b.GetPickMapWidth(), "#");
    EXPECT_EQ(b.GetPickExt(), (std::vector<std::string>{"#", "N"}));
    EXPECT_EQ(b.GetRectifyingLat(), 0.0);
    std::string dataset;
    loaded.GetLayerSettings(L_LEASES)->GetString("Post#1\\USET#0\\DATASET", dataset);
    EXPECT_EQ(dataset, "GULF MEXICO");
    double factor = 0;
    loaded.GetLayerSettings(L_LEASES)->GetDouble("Post#1\\FACTOR", factor);
    EXPECT_EQ(factor, 0.333333);
    EXPECT_TRUE(Messages().empty());
}

// Picks as the builders make them: a block typed without digits (area
// 17709, block "ABC": no block number, the extension ABC), a pick list
// without its blocks, several picks.  Each map reads back with its picks
// and with the layer settings written after them.
TEST_F(MapFile, EveryPickListReadsBackWithTheLayersAfterIt)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> areas, blocks, exts;
        std::vector<std::string> extsRead;
    };
    const Case cases[] = {
        {"a block without digits", {"17709"}, {""}, {"ABC"}, {"ABC"}},
        {"no blocks", {"17709"}, {}, {" "}, {"#"}},
        {"three picks", {"EI", "SS", "WC"}, {"330", "29", "7"}, {"", "N", "S"}, {"#", "N", "S"}},
    };
    for (const Case& c : cases) {
        kvsettest::ClearMessages();
        CKvSettingsManager saved(true);
        SetBounds(saved.GetMapBounds());
        CKvMapBounds& picks = saved.GetMapBounds();
        picks.ResetABEVec();
        for (const std::string& a : c.areas)
            picks.SetPickArea(a);
        for (const std::string& b : c.blocks)
            picks.SetPickBlock(b);
        for (const std::string& e : c.exts)
            picks.SetPickExt(e);
        saved.GetLayerSettings(L_FINAL_BORDER)->SetBoolean(KVS_ON_OFF, true);
        saved.GetLayerSettings(L_APDS)->SetBoolean(KVS_ON_OFF, true);
        saved.GetLayerSettings(L_SHAPE)->SetInteger("Post#1\\MARK", 92);
        ASSERT_TRUE(saved.SaveMapAs(m_savefiles, "Picks", true, false)) << c.what;

        CKvSettingsManager loaded(true);
        loaded.SetPathName(m_savefiles);
        loaded.SetMapName("Picks");
        ASSERT_TRUE(loaded.LoadMap(true)) << c.what;
        const CKvMapBounds& b = loaded.GetMapBounds();
        EXPECT_EQ(b.GetPickArea(), c.areas) << c.what;
        EXPECT_EQ(b.GetPickBlock(), c.blocks) << c.what;
        EXPECT_EQ(b.GetPickExt(), c.extsRead) << c.what;
        EXPECT_EQ(b.GetProjZoneCode(), 1015) << c.what;
        for (E_Layer layer : {L_FINAL_BORDER, L_APDS}) {
            bool on = false;
            loaded.GetLayerSettings(layer)->GetBoolean(KVS_ON_OFF, on);
            EXPECT_TRUE(on) << c.what << ": layer " << layer;
        }
        EXPECT_EQ(IntOf(loaded.GetLayerSettings(L_SHAPE), "Post#1\\MARK"), 92) << c.what;
        EXPECT_TRUE(Messages().empty()) << c.what << ": " << Messages().front();
    }
}

// A map file that cannot be read whole: the file and the line are said,
// and the map opens with the rest of the file read past the line (a number
// that does not read taken as 0).  A save that replaces it
// keeps it beside the new one ("<name>.mpi.damaged") and says so; a file
// changed since, or read whole, is replaced as usual.
TEST_F(MapFile, AnUnreadableMapFileIsSaidWithItsLine)
{
    CKvSettingsManager saved(true);
    SetBounds(saved.GetMapBounds());
    saved.GetLayerSettings(L_FINAL_BORDER)->SetInteger("Post#1\\MARK", 2);
    saved.GetLayerSettings(L_WELLS)->SetInteger("Post#1\\MARK", 25);
    saved.GetLayerSettings(L_APDS)->SetInteger("Post#1\\MARK", 7);
    ASSERT_TRUE(saved.SaveMapAs(m_savefiles, "Damaged", true, false));
    const std::string file = kvfs::NativePath(m_savefiles + "/Damaged.mpi");
    const std::string good = ReadText(file);
    const auto lineOf = [&good](const std::string& text) {
        const size_t at = good.find(text);
        return at == std::string::npos ? -1L : 1L + static_cast<long>(std::count(good.begin(), good.begin() + at, '\n'));
    };

    // a line of the bounds does not read: the rest of the bounds and the
    // layers are read
    std::string damaged = good;
    damaged.replace(damaged.find("MAX_X "), 6, "MAX_X x");
    WriteText(file, damaged);
    {
        CKvSettingsManager m(true);
        m.SetPathName(m_savefiles);
        m.SetMapName("Damaged");
        EXPECT_TRUE(m.LoadMap(true));
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], std::string(kMapHeading) + "\n" + file + ", line " +
                                     std::to_string(lineOf("MAX_X ")) + ": \"x2500000.125000\" is no number");
        EXPECT_EQ(m.GetMapBounds().GetXMax(), 0.0);
        EXPECT_EQ(m.GetMapBounds().GetScale(), 125000);
        EXPECT_EQ(IntOf(m.GetLayerSettings(L_FINAL_BORDER), "Post#1\\MARK"), 2);
        EXPECT_EQ(IntOf(m.GetLayerSettings(L_WELLS), "Post#1\\MARK"), 25);

        kvsettest::ClearMessages();
        ASSERT_TRUE(m.SaveMap(true, false));
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], "The file " + file + " could not be read when it was opened. This save replaced "
                                                      "it, and keeps it as " + file + ".damaged.");
        EXPECT_EQ(ReadText(file + ".damaged"), damaged);
        EXPECT_NE(ReadText(file), damaged);
        // saved again: the file is the one written, nothing more is kept
        kvsettest::ClearMessages();
        ASSERT_TRUE(m.SaveMap(true, false));
        EXPECT_TRUE(Messages().empty());
        // damaged again, then mended by hand before the save
        WriteText(file, damaged);
        EXPECT_TRUE(m.LoadMap(true));
        WriteText(file, good);
        kvsettest::ClearMessages();
        ASSERT_TRUE(m.SaveMap(true, false));
        EXPECT_TRUE(Messages().empty());
        EXPECT_FALSE(fs::exists(file + ".damaged-2"));
        fs::remove(file + ".damaged");
    }

    // a line of a layer's block does not read: the layers before and after
    // it, and its other lines, are read
    kvsettest::ClearMessages();
    damaged = good;
    const size_t wells = damaged.find("0 Post#1\\MARK 25");
    ASSERT_NE(wells, std::string::npos);
    damaged.replace(wells, 16, "0 Post#1\\MARK twentyfive");
    WriteText(file, damaged);
    CKvSettingsManager m(true);
    m.SetPathName(m_savefiles);
    m.SetMapName("Damaged");
    EXPECT_TRUE(m.LoadMap(true));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], std::string(kMapHeading) + "\n" + file + ", line " +
                                 std::to_string(lineOf("0 Post#1\\MARK 25")) + ": \"twentyfive\" is no whole number");
    EXPECT_EQ(m.GetMapBounds().GetScale(), 125000);
    EXPECT_EQ(IntOf(m.GetLayerSettings(L_FINAL_BORDER), "Post#1\\MARK"), 2);
    EXPECT_EQ(IntOf(m.GetLayerSettings(L_WELLS), "Post#1\\MARK"), 0);
    EXPECT_EQ(IntOf(m.GetLayerSettings(L_APDS), "Post#1\\MARK"), 7);
}

// Each kind of line that does not read, wherever it stands in the map file,
// is named once, and everything else is read: the map saved again from what
// was read is the map saved again from the whole file, but for the fields a
// cut bounds block does not give.
TEST_F(MapFile, ALineThatDoesNotReadIsPassedOverAndTheRestRead)
{
    CKvSettingsManager saved(true);
    SetBounds(saved.GetMapBounds());
    saved.GetLayerSettings(L_FINAL_BORDER)->SetInteger("Post#1\\MARK", 2);
    saved.GetLayerSettings(L_WELLS)->SetInteger("Post#1\\MARK", 25);
    saved.GetLayerSettings(L_APDS)->SetInteger("Post#1\\MARK", 7);
    ASSERT_TRUE(saved.SaveMapAs(m_savefiles, "Whole", true, false));
    const std::string good = ReadText(m_savefiles + "/Whole.mpi");
    // what a load of a file gives, saved again
    const auto again = [this](const std::string& text, std::vector<std::string>* said) {
        WriteText(m_savefiles + "/Read.mpi", text);
        kvsettest::ClearMessages();
        CKvSettingsManager m(true);
        m.SetPathName(m_savefiles);
        m.SetMapName("Read");
        EXPECT_TRUE(m.LoadMap(true));
        if (said)
            *said = Messages();
        EXPECT_TRUE(m.SaveMapAs(m_savefiles, "Again", true, false));
        return ReadText(m_savefiles + "/Again.mpi");
    };
    const std::string whole = again(good, nullptr);
    const auto at = [&good](const std::string& text) { return good.find(text); };
    const auto lineAt = [&good](size_t offset) { return kvfs::LineOfOffset(good, offset); };
    const size_t wells = at("$ LAYER Wells");
    const size_t endBeforeWells = good.rfind("END_OF_FILE\n", wells);
    const size_t scale = at("SCALE "), firstLayer = at("$ LAYER ");
    struct Case
    {
        const char* what;
        std::string text;
        long line;       // the line named
        std::string why;
        bool boundsCut = false;
    };
    const Case cases[] = {
        {"a word alone after the header", std::string(good).insert(at("PRIMARY_PROJECTION"), "@@@\n"),
         lineAt(at("PRIMARY_PROJECTION")), "the line has no value"},
        {"a binary line inside the bounds", std::string(good).insert(scale, "\x01\x02 junk\n"), lineAt(scale),
         "byte 1 in column 1 is no text"},
        {"words between two layers", std::string(good).insert(wells, "@@@ garbage words\n"), lineAt(wells),
         "it is no layer line (\"$ LAYER <title>\"): the lines up to the next layer line are passed over"},
        {"a block without its end", std::string(good).erase(endBeforeWells, 12), lineAt(wells) - 1,
         "the settings before this layer line end without \"END_OF_FILE\""},
        {"the bounds cut short", std::string(good).erase(scale, firstLayer - scale), lineAt(scale),
         "the map bounds end before this layer line", true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> said;
        const std::string read = again(c.text, &said);
        const std::string file = kvfs::NativePath(m_savefiles + "/Read.mpi");
        EXPECT_EQ(said, std::vector<std::string>{std::string(kMapHeading) + "\n" + file + ", line " +
                                                 std::to_string(c.line) + ": " + c.why})
            << c.what;
        if (!c.boundsCut) {
            EXPECT_EQ(read, whole) << c.what;
            continue;
        }
        // the bounds before the cut, and every layer
        EXPECT_EQ(read.substr(0, read.find("SCALE ")), whole.substr(0, whole.find("SCALE "))) << c.what;
        EXPECT_EQ(read.substr(read.find("$ LAYER ")), whole.substr(whole.find("$ LAYER "))) << c.what;
    }
}

// The check before an open: a whole file passes; damaged bounds, a damaged
// layer block, random bytes and a missing file fail with what the load
// would say, and nothing is shown.
TEST_F(MapFile, TheCheckReadsTheFileThroughAndShowsNothing)
{
    CKvSettingsManager saved(true);
    SetBounds(saved.GetMapBounds());
    ASSERT_TRUE(saved.SaveMapAs(m_savefiles, "Checked", true, false));
    const std::string file = kvfs::NativePath(m_savefiles + "/Checked.mpi");
    const std::string good = ReadText(file);
    std::string bounds = good;
    bounds.replace(bounds.find("MAX_X "), 6, "MAX_X x");
    const std::string block = good.substr(0, good.find("END_OF_FILE")); // cut inside the first layer's block
    std::string noise(3000, '\0');
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    const struct
    {
        const char* what;
        std::string text;
        std::string said; // the start of the error; empty: the file is whole
    } cases[] = {
        {"whole", good, ""},
        {"bounds", bounds, std::string(kMapHeading) + "\n" + file + ", line "},
        {"a layer's block cut short", block, std::string(kMapHeading) + "\n" + file + ", line "},
        {"random bytes", noise, "Error reading settings file!"},
    };
    for (const auto& c : cases) {
        WriteText(file, c.text);
        std::string error;
        EXPECT_EQ(CKvSettingsManager::S_CheckMapFile(file, error), c.said.empty()) << c.what;
        EXPECT_EQ(error.rfind(c.said, 0), 0u) << c.what << ": " << error;
        EXPECT_EQ(error.empty(), c.said.empty()) << c.what << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(CKvSettingsManager::S_CheckMapFile(m_savefiles + "/Missing.mpi", error));
    EXPECT_EQ(error, "Can't read the settings file " + kvfs::NativePath(m_savefiles + "/Missing.mpi"));
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(MapFile, OlderFormIsConvertedOnOpen)
{
    CKvSettingsManager old(true);
    SetBounds(old.GetMapBounds());
    old.GetLayerSettings(L_WELLS)->SetInteger("Post#1\\MARK", 77);
    old.SetMapName("Old");
    ASSERT_TRUE(old.SaveMap(false, false));
    ASSERT_TRUE(fs::exists(m_savefiles + "/Old$/Old.bnd"));
    ASSERT_TRUE(fs::exists(m_savefiles + "/Old$/Wells.tsf"));
    EXPECT_EQ(ReadText(m_savefiles + "/Old$/Old.bnd").rfind("PRIMARY_PROJECTION 1015\n", 0), 0u);

    CKvSettingsManager opened(true);
    opened.SetMapName("Old");
    ASSERT_TRUE(opened.LoadMap(true));
    EXPECT_TRUE(fs::exists(m_savefiles + "/Old.mpi"));
    EXPECT_FALSE(fs::exists(m_savefiles + "/Old$"));
    EXPECT_EQ(IntOf(opened.GetLayerSettings(L_WELLS), "Post#1\\MARK"), 77);
    EXPECT_EQ(opened.GetMapBounds().GetScale(), 125000);
    EXPECT_TRUE(Messages().empty());

    CKvSettingsManager older(true);
    older.SetMapName("Old");
    ASSERT_TRUE(older.LoadMap(true));
    EXPECT_EQ(IntOf(older.GetLayerSettings(L_WELLS), "Post#1\\MARK"), 77);
}

// An older form with a file that does not read is said, converted, and kept
// beside the map file (byte for byte) until a save of the map replaces it.
TEST_F(MapFile, ADamagedOlderFormStaysUntilTheMapIsSaved)
{
    CKvSettingsManager old(true);
    SetBounds(old.GetMapBounds());
    old.GetLayerSettings(L_WELLS)->SetInteger("Post#1\\MARK", 77);
    old.SetMapName("Old");
    ASSERT_TRUE(old.SaveMap(false, false));
    const std::string wells = m_savefiles + "/Old$/Wells.tsf";
    std::string damaged = ReadText(wells);
    damaged.insert(damaged.find("0 Post#1\\MARK 77"), "9 JUNK\n");
    WriteText(wells, damaged);

    CKvSettingsManager opened(true);
    opened.SetMapName("Old");
    ASSERT_TRUE(opened.LoadMap(true));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(kvfs::NativePath(wells) + ", line "), std::string::npos) << Messages()[0];
    EXPECT_TRUE(fs::exists(m_savefiles + "/Old.mpi"));
    EXPECT_EQ(ReadText(wells), damaged);
    ASSERT_TRUE(opened.SaveMap(true, false));
    EXPECT_FALSE(fs::exists(m_savefiles + "/Old$"));
}

TEST_F(MapFile, OlderFormLoadsItsLayerFiles)
{
    CKvSettingsManager old(true);
    old.GetLayerSettings(L_PIPELINES)->SetInteger("Post#1\\MARK", 5);
    old.SetMapName("Layers");
    ASSERT_TRUE(old.SaveMap(false, true));

    CKvSettingsManager loaded(true);
    loaded.GetLayerSettings(L_PIPELINES)->SetInteger("Post#1\\OTHER", 1);
    loaded.SetMapName("Layers");
    ASSERT_TRUE(loaded.LoadMap(false));
    EXPECT_EQ(IntOf(loaded.GetLayerSettings(L_PIPELINES), "Post#1\\MARK"), 5);
    EXPECT_EQ(IntOf(loaded.GetLayerSettings(L_PIPELINES), "Post#1\\OTHER"), -1);
    EXPECT_TRUE(fs::exists(m_savefiles + "/Layers$"));
}

TEST_F(MapFile, SavingOverAnOlderFormKeepsTheCurrentBounds)
{
    CKvSettingsManager old(true);
    old.GetMapBounds().SetScale(1000);
    old.SetMapName("Same");
    ASSERT_TRUE(old.SaveMap(false, false));

    CKvSettingsManager current(true);
    current.GetMapBounds().SetScale(2000);
    current.SetMapName("Same");
    ASSERT_TRUE(current.SaveMap(true, false));
    EXPECT_EQ(current.GetMapBounds().GetScale(), 2000);
    EXPECT_FALSE(fs::exists(m_savefiles + "/Same$"));
    EXPECT_NE(ReadText(m_savefiles + "/Same.mpi").find("\nSCALE 2000\n"), std::string::npos);
}

TEST_F(MapFile, Failures)
{
    CKvSettingsManager m(true);
    m.SetMapName("Nowhere");
    EXPECT_FALSE(m.LoadMap(false));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Can't open settings file Nowhere.\nSettings not read.");

    kvsettest::ClearMessages();
    m.SetIGIS(true);
    EXPECT_FALSE(m.LoadMap(false));
    EXPECT_TRUE(Messages().empty());

    EXPECT_FALSE(m.LoadMap(true));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Can't read the settings file " + kvfs::NativePath(m.GetPathName() + "\\Nowhere.mpi"));

    kvsettest::ClearMessages();
    m.SetPathName(m_folder.File("a/b/c"));
    EXPECT_FALSE(m.SaveNewSettings(false));
    ASSERT_EQ(Messages().size(), 1u);
    // the file, and why it could not be written: its folder could not be made
    const std::string folder = kvfs::NativePath(m_folder.File("a/b/c"));
    const std::string file = kvfs::NativePath(m_folder.File("a/b/c") + "\\Nowhere.mpi");
    EXPECT_EQ(Messages()[0], "Can't write to settings file " + file + ": cannot make the folder " + folder +
                                 ": No such file or directory");

    kvsettest::ClearMessages();
    EXPECT_FALSE(m.SaveMap(false, false));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Can't write to settings file " + folder, 0), 0u) << Messages()[0];
    EXPECT_NE(Messages()[0].find(": cannot make the folder " + folder + ": No such file or directory"),
              std::string::npos)
        << Messages()[0];
}

TEST_F(MapFile, MapNamesNeverLeaveTheMapFolder)
{
    const std::string outside = m_folder.File("outside");
    fs::create_directories(outside);
    WriteText(outside + "/keep.txt", "keep");
    CKvSettingsManager m(true);
    for (const char* name : {"../outside", "..", "a\\..\\..\\outside", ""}) {
        kvsettest::ClearMessages();
        EXPECT_FALSE(m.SaveMapAs(m_savefiles, name, true, false)) << name;
        EXPECT_FALSE(m.SaveMap(false, false)) << name;
        EXPECT_FALSE(m.LoadMap(true)) << name;
        EXPECT_EQ(Messages().size(), 3u) << name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::exists(outside + "/keep.txt"));
    for (const auto& entry : fs::recursive_directory_iterator(m_folder.Path())) {
        EXPECT_NE(entry.path().extension(), ".mpi") << entry.path();
        EXPECT_NE(entry.path().extension(), ".bnd") << entry.path();
    }
}

TEST_F(MapFile, OnlyTheMapsOwnFolderIsRemoved)
{
    // A link named like the older form's folder, leading to other files.
    const std::string other = m_folder.File("other");
    fs::create_directories(other);
    WriteText(other + "/Linked.bnd", "PRIMARY_PROJECTION 1\n");
    WriteText(other + "/precious.txt", "keep");
    fs::create_directory_symlink(other, m_savefiles + "/Linked$");

    CKvSettingsManager m(true);
    m.SetMapName("Linked");
    EXPECT_FALSE(m.SaveMap(true, false));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "can't delete file.");
    EXPECT_TRUE(fs::exists(other + "/precious.txt"));
    EXPECT_FALSE(fs::exists(m_savefiles + "/Linked.mpi"));
}

// An older form's folder replaced by a save goes only once the map file is
// in place: a save that cannot write the file keeps it whole, and so does a
// save into a set that is not committed; the set's commit removes it.
TEST_F(MapFile, TheOlderFormGoesOnlyWithTheSavedFile)
{
    const auto older = [&] {
        CKvSettingsManager old(true);
        old.GetMapBounds().SetScale(1000);
        old.SetMapName("Kept");
        ASSERT_TRUE(old.SaveMap(false, false));
        ASSERT_TRUE(fs::exists(m_savefiles + "/Kept$/Kept.bnd"));
    };
    CKvSettingsManager current(true);
    current.GetMapBounds().SetScale(2000);
    current.SetMapName("Kept");

    // the map file cannot be written: a folder in its way
    older();
    fs::create_directory(m_savefiles + "/Kept.mpi");
    EXPECT_FALSE(current.SaveMap(true, false));
    EXPECT_TRUE(fs::exists(m_savefiles + "/Kept$/Kept.bnd"));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Can't write to settings file ", 0), 0u) << Messages()[0];
    kvsettest::ClearMessages();
    fs::remove(m_savefiles + "/Kept.mpi");

    const std::string mpi = kvfs::NativePath(m_savefiles + "/Kept.mpi");
    for (const bool commit : {false, true}) {
        kvfs::FileSet::Names names;
        names.journal = mpi + ".journal";
        names.members = {mpi};
        names.folders = {kvfs::NativePath(m_savefiles + "/Kept$")};
        kvfs::FileSet set(names);
        ASSERT_TRUE(set.Open());
        current.SetFileSet(&set);
        EXPECT_TRUE(current.SaveMap(true, false));
        current.SetFileSet(nullptr);
        EXPECT_TRUE(fs::exists(m_savefiles + "/Kept$/Kept.bnd")) << "before the commit";
        if (commit) {
            ASSERT_TRUE(set.Commit()) << set.Error();
            EXPECT_FALSE(fs::exists(m_savefiles + "/Kept$"));
            EXPECT_NE(ReadText(mpi).find("\nSCALE 2000\n"), std::string::npos);
        }
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}
