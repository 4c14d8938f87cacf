// The GeoQuest V10 keyword file: the blocks of a worked well, which blocks
// and well names the switches choose, the widths of the keyword values,
// well symbols, surveys without stations, depth-time pairs, the file of a
// user set without wells, and a write error.
#include "converters_env.h"

#include "KvDbWVelocityItem.h"
#include "KvGq10Converter.h"

#include <functional>

namespace convtest
{
namespace
{

class GeoQuest : public ConvTest
{
protected:
    void SetUp() override
    {
        ConvTest::SetUp();
        Use(m_converter);
    }
    // The lines of the user set's file, written by a fresh converter with
    // the switches (GQID1, GQID2, GQDVT, GWDIR, GWHD).
    std::vector<std::string> Export(std::vector<CKvDataItem*> wells, std::vector<bool> switches)
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        CKvGq10Converter converter;
        Use(converter);
        converter.SetGQID1Flag(switches[0]);
        converter.SetGQID2Flag(switches[1]);
        converter.SetGQDVTFlag(switches[2]);
        converter.SetGWDIRFlag(switches[3]);
        converter.SetGWHDFlag(switches[4]);
        EXPECT_TRUE(Drive(L_WELLS, {{wells}}));
        bool crlf = false;
        std::vector<std::string> lines = Lines(Path("Gulf_GULF_MEXICO_gqswellv10.txt"), &crlf);
        EXPECT_TRUE(crlf || lines.empty());
        return lines;
    }
    CKvGq10Converter m_converter;
};

void AddVelocities(CKvDbWellItem& well, int twoWay, const std::vector<std::pair<double, double>>& pairs)
{
    auto* velocity = new CKvDbWVelocityItem;
    velocity->SetDatum(35);
    velocity->SetTwoway(twoWay);
    for (const auto& [depth, time] : pairs) {
        velocity->AddDepth(depth);
        velocity->AddTime(time);
    }
    well.AddSubItem(velocity, L_WELL_VELOCITIES);
}

TEST_F(GeoQuest, TheBlocksOfAWell)
{
    auto well = Well();
    AddSurvey(*well, 0, {CKvDispPoint(0, 0, 0, true), CKvDispPoint(500, 300, 0, true)}, {0, 1234.56}, {0, 1200});
    AddVelocities(*well, 1, {{1000.0, 0.5}, {2000.25, 0.75}});
    const std::vector<std::string> lines = Export({well.get()}, {true, false, true, true, true});
    const std::vector<std::string> expected = {
        "WELL-NAME     EI330_SHL_A001",
        "API-CODE      177094001100",
        "UWI           177094001100",
        "(surface)",
        "(bottom)",
        "KB-ELEV               80.00 FT",
        "PD            SL              0.00 FT",
        "WELL-STATUS   gas ",
        "WELL-SYMBOL      78",
        "FIELD-NAME    EUGENE ISLAND 330 ",
        "OPERATOR      SHELL OFFSHORE",
        "TOTAL-DEPTH        12345.90 FT",
        "WELL-DESC1   OCS-G  ",
        "ARRAY-DATA    DEVSVY",
        "eoh",
        "       0.00000000      0.00000000         0.00",
        "     500.00000000    300.00000000      1200.00",
        "eod",
        "WELL-NAME     EI330_SHL_A001",
        "UWI           177094001100",
        "DVT-DP-DTMELV               35.00 F",
        "DVT-TM-DTMELV               35.00 F",
        "DVT-VELTOSEIS               35.00 FT/S",
        "ARRAY-DATA    DT",
        "eoh",
        "comment.................... Depth .....  Time ",
        std::string(23, ' ') + "   1000.00   1.00000000", // two-way: the times doubled
        std::string(23, ' ') + "   2000.25   1.50000000",
        "eod",
        "eof",
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i)
        if (i != 3 && i != 4) {
            EXPECT_EQ(lines[i], expected[i]) << i;
        }
    // Map X and Y by cs2cs EPSG:4267 EPSG:26782 (2106570.4219, 121374.7355
    // and 2100166.2694, 124993.1565), with six decimals.
    EXPECT_EQ(lines[3].substr(0, 14), "SURFACE-LOC   ");
    EXPECT_EQ(lines[3].size(), 14u + 17 + 1 + 15 + 1);
    EXPECT_NEAR(NumberAt(lines[3], 15, 31), 2106570.4219, 0.02);
    EXPECT_NEAR(NumberAt(lines[3], 33, 47), 121374.7355, 0.02);
    EXPECT_EQ(Columns(lines[3], 25, 25), ".");
    EXPECT_NEAR(NumberAt(lines[4], 15, 31), 2100166.2694, 0.02);
    EXPECT_NEAR(NumberAt(lines[4], 33, 47), 124993.1565, 0.02);
    EXPECT_EQ(LogCount("Exporting GeoQuest V10 Well Velocity file successfully", false), 1) << "once, for the file";
}

TEST_F(GeoQuest, TheSwitchesChooseBlocksAndNames)
{
    auto well = Well();
    AddVelocities(*well, 0, {{1000.0, 0.5}});
    const struct
    {
        const char* name;
        std::vector<bool> switches; // GQID1, GQID2, GQDVT, GWDIR, GWHD
        size_t count;
        std::vector<std::pair<size_t, std::string>> lines; // index, text
    } cases[] = {
        {"header without survey", {true, false, false, false, true}, 16, {{13, "eoh"}, {14, "eod"}, {15, "eof"}}},
        {"velocities only", {true, false, true, false, false}, 11,
         {{0, "WELL-NAME     EI330_SHL_A001"}, {5, "ARRAY-DATA    DT"}, {8, std::string(23, ' ') + "   1000.00   0.50000000"},
          {10, "eof"}}},
        {"no block: eof all the same", {true, false, false, false, false}, 1, {{0, "eof"}}},
        {"both name forms: the lease form", {true, true, false, false, true}, 16,
         {{0, "WELL-NAME     OCS-G 1234_SHL_A001"}}},
        {"no name form", {false, false, false, false, true}, 16, {{0, "WELL-NAME     "}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = Export({well.get()}, c.switches);
        ASSERT_EQ(lines.size(), c.count);
        for (const auto& [index, text] : c.lines)
            EXPECT_EQ(lines[index], text) << index;
    }
}

TEST_F(GeoQuest, ValuesAndSymbols)
{
    const struct
    {
        const char* name;
        std::function<void(CKvDbWellItem&)> change;
        size_t line;
        std::string text;
    } cases[] = {
        {"a 10-character id", [](CKvDbWellItem& w) { w.SetWellID("1770940011"); }, 1, "API-CODE        1770940011"},
        {"a 14-character id", [](CKvDbWellItem& w) { w.SetWellID("17709400110000"); }, 2,
         "UWI           17709400110000"},
        {"a long well type", [](CKvDbWellItem& w) { w.SetWellType("PRODUCING"); }, 7, "WELL-STATUS    PRODUCIN "},
        {"a field name of 35 characters",
         [](CKvDbWellItem& w) { w.SetFieldName("ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789"); }, 9,
         "FIELD-NAME         ABCDEFGHIJKLMNOPQRSTUVWXYZ1234 "},
        {"an elevation of 82.5", [](CKvDbWellItem& w) { w.SetDE(82.5); }, 5, "KB-ELEV               82.50 FT"},
        {"symbol of D&A", [](CKvDbWellItem& w) { w.SetWellType("D&A"); }, 8, "WELL-SYMBOL      26"},
        {"symbol of OIL", [](CKvDbWellItem& w) { w.SetWellType("OIL"); }, 8, "WELL-SYMBOL      90"},
        {"symbols compare exactly", [](CKvDbWellItem& w) { w.SetWellType("oil"); }, 8, "WELL-SYMBOL      78"},
        {"symbol of no type", [](CKvDbWellItem& w) { w.SetWellType(""); }, 8, "WELL-SYMBOL      72"},
        {"symbol of KIL", [](CKvDbWellItem& w) { w.SetWellType("KIL"); }, 8, "WELL-SYMBOL      38"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto well = Well();
        c.change(*well);
        const std::vector<std::string> lines = Export({well.get()}, {true, false, false, true, true});
        ASSERT_GT(lines.size(), c.line);
        EXPECT_EQ(lines[c.line], c.text);
    }
}

TEST_F(GeoQuest, SurveysWithoutStations)
{
    // No survey item: the surface and the bottom-hole offset, its
    // coordinates rounded to single precision.
    auto plain = Well();
    std::vector<std::string> lines = Export({plain.get()}, {true, false, false, true, true});
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[15], "       0.00000000      0.00000000         0.00");
    const double dx = NumberAt(lines[16], 1, 17), dy = NumberAt(lines[16], 18, 33);
    EXPECT_NEAR(dx, -6404.1525, 0.02);
    EXPECT_NEAR(dy, 3618.4210, 0.02);
    // Single-precision values, printed to eight decimals.
    EXPECT_NEAR(dx, static_cast<double>(static_cast<float>(dx)), 5e-9);
    EXPECT_NEAR(dy, static_cast<double>(static_cast<float>(dy)), 5e-9);
    EXPECT_EQ(Columns(lines[16], 34, 46), "      9000.00");

    // A straight hole's end marker is no station; offsets and depths of
    // unequal length stop at the shorter.
    auto marked = Well();
    AddSurvey(*marked, -1, {CKvDispPoint(0, 0, 0, true), CKvDispPoint(-1, -1, 0, true)}, {0, 12345.9}, {0, 9000});
    EXPECT_EQ(Export({marked.get()}, {true, false, false, true, true}).size(), 18u);
    auto uneven = Well();
    AddSurvey(*uneven, 0, {CKvDispPoint(0, 0, 0, true), CKvDispPoint(5, 5, 0, true), CKvDispPoint(9, 9, 0, true)},
              {0, 50, 90}, {0, 50});
    EXPECT_EQ(Export({uneven.get()}, {true, false, false, true, true}).size(), 19u);
}

TEST_F(GeoQuest, AUserSetWithoutWellsLeavesAnEmptyFile)
{
    EXPECT_TRUE(Export({}, {true, false, true, true, true}).empty());
    EXPECT_EQ(Files(), std::vector<std::string>{"Gulf_GULF_MEXICO_gqswellv10.txt"});
}

TEST_F(GeoQuest, AWriteErrorFailsTheExportAndLeavesNoHalfFile)
{
    const auto wells = Wells(200);
    ExpectWriteErrorLeavesNothing(L_WELLS, Items(wells),
                                  "Fail to write GeoQuest V10 Well Velocities file - Gulf_GULF_MEXICO_gqswellv10.txt (");
    EXPECT_EQ(LogCount("Exporting GeoQuest V10 Well Velocity file successfully", false), 0);
}

} // namespace
} // namespace convtest
