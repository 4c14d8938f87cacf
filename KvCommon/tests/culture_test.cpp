// CKvLayerInfo, culture catalogue: identifiers and keys, the built titles
// of numbered well cultures, base cultures, and the per-layer lists.
#include "KvLayerInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

KVCulture C(int n) { return static_cast<KVCulture>(n); }

std::vector<int> Cultures(int layer, bool fill, bool plain)
{
    return CKvLayerInfo::S_GetLayerCultures(static_cast<E_Layer>(layer), fill, plain);
}

} // namespace

TEST(CKvLayerInfoCultures, IdentifiersAndKeys)
{
    struct Case
    {
        int culture;
        const char* identifier;
        const char* key;
    } cases[] = {
        {145, "C_CULT_LEASE_NUM_TEXT", "NUM_TEXT"},
        {671, "C_CULT_LC_POLITICAL_LINE_CULT", "LC_POLITICAL_LINE_CULT"},
        {674, "C_CULT_LC_RAILROAD_LINE_CULT", "LC_RAILROAD_LINE_CULT"},
        {684, "C_CULT_LC_MISC_COLORFILL_CULT", "LC_POLITICAL_MISC_CULT"},
        {850, "C_CULT_EX_LM_DEFAULT", "EX_LM_DEFAULT"},
        {851, "C_CULT_EX_LM_DEFAULT", "EX_LM_DEFAULT"},
        {553, "C_CULT_CUSTOM_POLYGON_TEXT", "CUSTOM_POLYGON"},
        {558, "C_CULT_CUSTOM_POLYGON_TEXT", "CUSTOM_POLYGON"},
        {0, "C_CULT_ALPHA_TEXT", "ALPHA"},
        {900, "C_CULT_ALL_TEXT", "ALL"},
        {901, "C_CULT_OMEGA_TEXT", "OMEGA"},
        {800, "C_CULT_GENERIC_LINE", "GENERIC_LINES"},
        {240, "C_CULT_WELL_DIR_LINE", "DIR_LINES"},
        // Numbered well cultures have built titles, for either flag.
        {340, "DIR_LINES1", "DIR_LINES1"},
        {435, "LOGS_TEXT2", "LOGS_TEXT2"},
        {1031, "DIR_LINE_TEXT8", "DIR_LINE_TEXT8"},
        // No entry and no base: "XX".
        {236, "XX", "XX"},
        {-5, "XX", "XX"},
        {26, "XX", "XX"},
        {260, "XX", "XX"},
        {341, "XX", "XX"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CKvLayerInfo::GetCultureTitle(C(c.culture), true), c.identifier) << c.culture;
        EXPECT_EQ(CKvLayerInfo::GetCultureTitle(C(c.culture), false), c.key) << c.culture;
    }
}

TEST(CKvLayerInfoCultures, TheMapHoldsTwoHundredFiftyThreeEntries)
{
    int titled = 0;
    for (int c = -10; c <= 2000; ++c)
        if (CKvLayerInfo::GetCultureTitle(C(c), true).rfind("C_CULT_", 0) == 0)
            ++titled;
    EXPECT_EQ(titled, 253);
}

// Every enumerator of KVCulture names the identifier its number carries in
// the catalogue, except the two numbers whose catalogue entry repeats
// another identifier and the three cultures drawn without an entry.
TEST(CKvLayerInfoCultures, EnumeratorsMatchTheirIdentifiers)
{
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::string(source) + "/include/KvLayerInfo.h");
    ASSERT_TRUE(in.is_open());
    const std::set<int> apart = {851, 558, 26, 260, 261};
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        // "    C_CULT_NAME = 123,"
        std::istringstream words(line);
        std::string name, equals, value;
        if (!(words >> name >> equals >> value) || name.rfind("C_CULT_", 0) != 0 || equals != "=")
            continue;
        const int number = std::stoi(value);
        if (apart.count(number))
            continue;
        EXPECT_EQ(CKvLayerInfo::GetCultureTitle(C(number), true), name) << number;
        ++checked;
    }
    EXPECT_EQ(checked, 251);
    EXPECT_EQ(C_CULT_PA_LINE, 26);
    EXPECT_EQ(C_CULT_WELL_NAMES_TEXT, 260);
    EXPECT_EQ(C_CULT_WELL_DEEPEST_MD_TEXT, 261);
}

TEST(CKvLayerInfoCultures, WellSubLayerTitles)
{
    EXPECT_EQ(CKvLayerInfo::S_GetWellSubLayerCultureTitle(C(41)), "XX");
    EXPECT_EQ(CKvLayerInfo::S_GetWellSubLayerCultureTitle(C(140)), "DIR_LINES");
    EXPECT_EQ(CKvLayerInfo::S_GetWellSubLayerCultureTitle(C(241)), "DIR_DEFAULT_LINES");
    EXPECT_EQ(CKvLayerInfo::S_GetWellSubLayerCultureTitle(C(232)), "TOPS_INDICATION");
    EXPECT_EQ(CKvLayerInfo::S_GetWellSubLayerCultureTitle(C(534)), "VELOCITY_TEXT3");
    EXPECT_EQ(CKvLayerInfo::S_GetWellSubLayerCultureTitle(C(237)), "XX");

    struct Case
    {
        int culture;
        const char* title;
    } cases[] = {
        {333, "Well Tops"},         {332, "Well Tops"},  {231, "Well Directionals"}, {541, "Well Directionals"},
        {440, "Well Directionals"}, {735, "Well Logs"},  {1234, "Well Velocities"},  {250, "XX"},
        {41, "Well Directionals"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKvLayerInfo::S_GetWellSubLayerTitle(C(c.culture)), c.title) << c.culture;
}

TEST(CKvLayerInfoCultures, BaseCultures)
{
    struct Case
    {
        int culture;
        int base;
    } cases[] = {{541, 241}, {41, 241}, {236, -1}, {240, 240}, {1031, 231}, {435, 235},
                 {333, 233}, {432, 232}, {634, 234}, {250, -1}, {-59, 241}};
    for (const Case& c : cases)
        EXPECT_EQ(CKvLayerInfo::S_GetCulture(c.culture), c.base) << c.culture;
}

TEST(CKvLayerInfoCultures, LayerListsInDrawingOrder)
{
    EXPECT_EQ(Cultures(3, true, true), (std::vector<int>{10}));
    EXPECT_EQ(Cultures(3, false, true), (std::vector<int>{11, 12}));
    EXPECT_EQ(Cultures(19, false, false), (std::vector<int>{106, 111, 107, 112}));
    EXPECT_EQ(Cultures(68, true, true), (std::vector<int>{650, 658}));
    EXPECT_EQ(Cultures(31, false, true).size(), 18u);
    EXPECT_EQ(Cultures(31, false, true).front(), 350);
    EXPECT_EQ(Cultures(31, false, true).back(), 367);
    EXPECT_EQ(Cultures(13, false, true).back(), 154);
    EXPECT_EQ(Cultures(13, false, true).size(), 25u);
    EXPECT_EQ(Cultures(25, false, true).size(), 21u);
    EXPECT_EQ(Cultures(57, false, true), (std::vector<int>{26}));
    for (int layer : {50, 53, 59, 60, 65, 69, 73, 74, 1, 99, 100}) {
        EXPECT_TRUE(Cultures(layer, true, true).empty()) << layer;
        EXPECT_TRUE(Cultures(layer, false, false).empty()) << layer;
    }
}

TEST(CKvLayerInfoCultures, PackedEntriesOfCustomAndLandmark)
{
    const std::vector<int> custom = Cultures(90, false, false);
    ASSERT_EQ(custom.size(), 8u);
    EXPECT_EQ(custom.front(), 36569089);  // 558 * 65536 + 1
    EXPECT_EQ(custom.back(), 556);
    EXPECT_EQ(Cultures(90, false, true), (std::vector<int>{550, 551, 552, 553, 554, 555, 556}));
    EXPECT_EQ(Cultures(90, true, true), (std::vector<int>{557, 558}));
    EXPECT_EQ(Cultures(90, true, false), (std::vector<int>{557, 558 * 65536 + 2}));
    EXPECT_EQ(Cultures(94, false, false), (std::vector<int>{852 * 65536 + 1, 850, 851}));
    EXPECT_EQ(Cultures(94, false, true), (std::vector<int>{850, 851}));
    EXPECT_EQ(Cultures(94, true, false), (std::vector<int>{852 * 65536 + 2}));
    EXPECT_EQ(Cultures(94, true, true), (std::vector<int>{852}));
    // The packed value's culture and sub-index come back by division.
    EXPECT_EQ(custom.front() / 65536, 558);
    EXPECT_EQ(custom.front() % 65536, 1);
}

TEST(CKvLayerInfoCultures, ConstructingAnObjectEmptiesAndRebuildsTheTitles)
{
    const std::string before = CKvLayerInfo::GetCultureTitle(C(145), true);
    {
        CKvLayerInfo info;
        EXPECT_EQ(CKvLayerInfo::GetCultureTitle(C(700), false), "FB_TRIMLINE");
    }
    EXPECT_EQ(CKvLayerInfo::GetCultureTitle(C(145), true), before);
    CKvLayerInfo* heap = new CKvLayerInfo;
    delete heap;
    EXPECT_EQ(CKvLayerInfo::GetCultureTitle(C(145), false), "NUM_TEXT");
}

// Every culture listed for a layer is titled, except the two drawn
// without an entry.
TEST(CKvLayerInfoCultures, ListedCulturesAreTitled)
{
    std::set<int> untitled;
    for (int layer = 0; layer <= 100; ++layer)
        for (bool fill : {true, false})
            for (int c : Cultures(layer, fill, true))
                if (CKvLayerInfo::GetCultureTitle(C(c), false) == "XX")
                    untitled.insert(c);
    EXPECT_EQ(untitled, (std::set<int>{26, 260}));
}
