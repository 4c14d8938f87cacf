// Well status, the symbol map file and the built-in area tables.
#include "mapgfx_draw.h"
#include "mapgfx_layers.h"
#include "mapgfx_window.h"

#include "kvfs_fault.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string WellTypesWrite(const std::string& name, const std::string& text)
{
    const auto path = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

TEST(MapWellTypes, AbandonedStatusesAreExactAndCaseSensitive)
{
    for (const char* t : {"P&A", "PA", "D&A", "J&A", "ABDN", "PAOS", "PAGS", "PAOW", "AOW", "PAGW", "AGW", "PAOGW",
                          "PAOGS"})
        EXPECT_EQ(grpIsActiveWellStatus(t), 0) << t;
    for (const char* t : {"p&a", "pa", "OIL", "PA ", "", "ABD", "DRY"})
        EXPECT_EQ(grpIsActiveWellStatus(t), 1) << t;
}

TEST(MapWellTypes, SymbolMapFileRules)
{
    std::string text = "c a comment line, skipped\n"
                       "OIL    OIL  PROD  32\n"
                       "gas GAS PROD 33 29\n"
                       "\n"                      // an empty code that matches nothing
                       "LONGCODE9 X Y 40\n"      // cut to 7 characters
                       "FEW 1\n"                 // fewer fields: symbol 0
                       "dnone - - 68\n"
                       "OIL X Y 99\n"            // a later duplicate is never found
                       "WIDE X Y 41 " + std::string(120, 'z') + "\n" // the rest is skipped
                       "  cX Y Z 5\n";           // not a comment: 'c' is not first
    const std::string path = WellTypesWrite("symmap_rules.tab", text);
    ASSERT_EQ(grpReadSymbolMapFile(path.c_str()), 9);
    std::remove(path.c_str());
    const std::vector<std::pair<std::string, int>> expected = {{"OIL", 32}, {"gas", 33}, {"", 0},
                                                               {"LONGCOD", 40}, {"FEW", 0}, {"dnone", 68},
                                                               {"OIL", 99}, {"WIDE", 41}, {"cX", 5}};
    for (int i = 0; i < grpSymbolMapCount(); ++i) {
        EXPECT_EQ(grpSymbolMapEntry(i)->code, expected[static_cast<std::size_t>(i)].first) << i;
        EXPECT_EQ(grpSymbolMapEntry(i)->symbol, expected[static_cast<std::size_t>(i)].second) << i;
    }
    EXPECT_EQ(grpDefaultWellSymbol(), 68);
    const std::pair<const char*, int> lookups[] = {{"oil", 32}, {"GAS", 33}, {"UNKNOWN", 68}, {"", 0},
                                                   {"longcod", 40}, {"LONGCODE9", 68}};
    for (const auto& [type, symbol] : lookups)
        EXPECT_EQ(grpWellSymbolForType(type), symbol) << type;
}

TEST(MapWellTypes, SymbolMapLimitsAndDefaults)
{
    // More than 100 entries: the rest is ignored; no dnone: default 0.
    std::string text;
    for (int i = 0; i < 130; ++i)
        text += "T" + std::to_string(i) + " a b " + std::to_string(i) + "\n";
    const std::string path = WellTypesWrite("symmap_many.tab", text);
    EXPECT_EQ(grpReadSymbolMapFile(path.c_str()), kSymbolMapEntries);
    std::remove(path.c_str());
    EXPECT_EQ(grpWellSymbolForType("T99"), 99);
    EXPECT_EQ(grpWellSymbolForType("T100"), 0);
    EXPECT_EQ(grpReadSymbolMapFile("/nonexistent/symmap.tab"), -1);
    EXPECT_EQ(grpSymbolMapCount(), 0);
}

// The shipped symbol map and well symbols, broken off by a read the system
// refuses: each is refused as a file that does not open (the map's table
// left empty), not taken in part; read whole after.
TEST(MapWellTypes, AReadThatFailsRefusesTheFile)
{
    const std::string templates = std::string(std::getenv("TAMBRIN_SOURCE_DIR")) + "/home/template/";
    const struct
    {
        const char* file;
        int (*read)(const char*);
    } files[] = {{"symmap.tab", grpReadSymbolMapFile}, {"welsym.tab", grpReadWellSymbolFile}};
    for (const auto& f : files) {
        const std::string path = templates + f.file;
        for (const long nth : {1L, 2L}) {
            SCOPED_TRACE(std::string(f.file) + " read " + std::to_string(nth));
            kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Read, nth, EIO);
            EXPECT_EQ(f.read(path.c_str()), -1);
            kvfs::fault::Off();
            ASSERT_TRUE(kvfs::fault::Failed());
            EXPECT_EQ(kvfs::fault::Failed()->path, path);
            if (f.read == grpReadSymbolMapFile) {
                EXPECT_EQ(grpSymbolMapCount(), 0);
                EXPECT_EQ(grpDefaultWellSymbol(), 0);
            }
        }
        EXPECT_GT(f.read(path.c_str()), 0) << f.file;
    }
}

TEST(MapWellTypes, ShippedSymbolMapGolden)
{
    const std::string path = std::string(std::getenv("TAMBRIN_SOURCE_DIR")) + "/home/template/symmap.tab";
    ASSERT_GT(grpReadSymbolMapFile(path.c_str()), 0);
    // Expected from the file itself, read here word by word.
    std::ifstream in(path);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == 'c')
            continue;
        std::istringstream words(line);
        std::string code, a, b;
        int symbol = 0;
        words >> code >> a >> b >> symbol;
        ASSERT_LT(n, grpSymbolMapCount());
        EXPECT_EQ(grpSymbolMapEntry(n)->code, code.substr(0, 7)) << line;
        EXPECT_EQ(grpSymbolMapEntry(n)->symbol, symbol) << line;
        ++n;
    }
    EXPECT_EQ(n, grpSymbolMapCount());
    // The well types the map is for.
    EXPECT_EQ(grpWellSymbolForType("oil"), 32);
    EXPECT_EQ(grpWellSymbolForType("P&A"), 36);
    EXPECT_EQ(grpWellSymbolForType("no such type"), grpDefaultWellSymbol());
}

TEST(MapWellTypes, AreaNamesAndRelatedAreas)
{
    kvui::MessageCapture boxes;
    const std::pair<const char*, const char*> names[] = {
        {"17707", "SOUTH MARSH ISLAND"}, {"1770799", "SOUTH MARSH ISLAND"}, {"99999", "SOUTH MARSH ISLAND N. ADDN"},
        {"01297", "MOBILE BAY"}, {"42245", "JEFFERSON COUNTY"}, {"60811", "GREEN CANYON"}};
    for (const auto& [code, name] : names)
        EXPECT_STREQ(grpAreaNameForCode(code), name) << code;
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_STREQ(grpAreaNameForCode("1234567"), "N/A");
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Area Name Not Found for code 12345, Please report to Korvane");

    const std::pair<const char*, std::vector<std::string>> related[] = {
        {"42708", {"42606"}},
        {"42350", {"42355", "42354", "42007", "42391", "42008", "42006", "42352", "42356"}},
        {"17709", {}},
        {"4270", {}}};
    for (const auto& [code, codes] : related) {
        grpPickedBlocks().count = 0;
        grpAddRelatedAreaCodes(code);
        ASSERT_EQ(grpPickedBlocks().count, static_cast<int>(codes.size())) << code;
        for (std::size_t i = 0; i < codes.size(); ++i)
            EXPECT_EQ(grpPickedBlocks().areaCode[i], codes[i]) << code;
    }
    grpPickedBlocks().count = 0;
}

} // namespace
