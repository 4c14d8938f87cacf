// CKvColor: the built-in palette, the shipped colour tables, the table file
// rules (header skip, row order of the CGM file, CGM index 256), the 40-code
// cross indexes both ways, and the exchange tables.  The shipped DXF tables
// are checked against the AutoCAD Color Index of dxflib.
#include "KvColor.h"
#include "geo_testenv.h"
#include "kvmessagebox.h"
#include "kvtestprocess.h"

#include <dxflib/dl_codes.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

const char* kOpenError = "Error opening color tab files.  Use the default colors!";

std::string ShippedTab()
{
    return geotest::SourceDir() + "/home/TAB";
}

struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

Rgb Screen(int index)
{
    Rgb c{};
    EXPECT_TRUE(CKvColor::GetRGBColor(index, c.r, c.g, c.b));
    return c;
}

Rgb Aci(int number)
{
    return {static_cast<int>(std::lround(dxfColors[number][0] * 255)),
            static_cast<int>(std::lround(dxfColors[number][1] * 255)),
            static_cast<int>(std::lround(dxfColors[number][2] * 255))};
}

std::string Rows(int count, const char* values)
{
    std::string text = "# test table #\n";
    for (int k = 0; k < count; ++k)
        text += std::to_string(k) + " " + values + "\n";
    return text;
}

} // namespace

// Before anything is loaded in the process.
TEST(CKvColor, BuiltInTablesBeforeLoading)
{
    if (!kvtest::InOwnProcess()) // the tables are loaded once per process
        return;
    EXPECT_EQ(Screen(5), (Rgb{255, 0, 0}));
    EXPECT_EQ(Screen(1), (Rgb{14, 143, 219}));
    EXPECT_EQ(Screen(39), (Rgb{74, 67, 58}));
    EXPECT_EQ(Screen(40), (Rgb{0, 0, 0}));
    EXPECT_EQ(Screen(255), (Rgb{0, 0, 0}));
    EXPECT_EQ(Screen(-1), (Rgb{0, 0, 0}));
    EXPECT_EQ(Screen(256), (Rgb{0, 0, 0}));
    double r = -1, g = -1, b = -1;
    EXPECT_TRUE(CKvColor::GetCGMColor(5, r, g, b));
    EXPECT_EQ(r, 1.0);
    EXPECT_EQ(g, 0.0);
    EXPECT_EQ(b, 0.0);
    CKvColor::GetCGMColor(39, r, g, b);
    EXPECT_EQ(r, 0.6875);
    EXPECT_EQ(g, 0.6406);
    EXPECT_EQ(b, 0.3125);
    for (int code = 0; code < 40; ++code) {
        EXPECT_EQ(CKvColor::Get256CrossIndexRGB(code), 0) << code;
        EXPECT_EQ(CKvColor::Get256CrossIndexCGM(code), 0) << code;
    }
    for (int code : {-1, 40, 1000}) {
        EXPECT_EQ(CKvColor::Get256CrossIndexRGB(code), 8);
        EXPECT_EQ(CKvColor::Get256CrossIndexCGM(code), 8);
    }
    // Every code's cross index is 0; the highest code wins.
    EXPECT_EQ(CKvColor::Convert256To40(0), 39);
    EXPECT_EQ(CKvColor::Convert256To40(5), 0);
}

TEST(CKvColor, ShippedPaletteAndCrossIndexes)
{
    if (!kvtest::InOwnProcess()) // the tables are loaded once per process
        return;
    // A conversion before loading must not stick once the palette is loaded.
    EXPECT_EQ(CKvColor::Convert256To40(0), 39);
    ASSERT_TRUE(CKvColor::LoadFile(ShippedTab()));
    EXPECT_EQ(Screen(5), (Rgb{255, 0, 0}));
    EXPECT_EQ(Screen(39), (Rgb{74, 67, 58}));
    // Entries 40-255: the colour cube, 40 + 36 r + 6 g + b.
    const int levels[] = {0, 51, 102, 153, 204, 255};
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                EXPECT_EQ(Screen(40 + 36 * r + 6 * g + b), (Rgb{levels[r], levels[g], levels[b]}));
    double cr, cg, cb;
    CKvColor::GetCGMColor(255, cr, cg, cb);
    EXPECT_EQ(cr, 1.0);
    CKvColor::GetCGMColor(1, cr, cg, cb);
    EXPECT_EQ(cr, 0.0);
    EXPECT_EQ(cg, 1.0);
    EXPECT_EQ(cb, 1.0);
    CKvColor::GetCGMColor(20, cr, cg, cb);
    EXPECT_DOUBLE_EQ(cr, static_cast<double>(0.5312f));  // read in single precision
    for (int code = 0; code < 40; ++code) {
        EXPECT_EQ(CKvColor::Get256CrossIndexRGB(code), code);
        EXPECT_EQ(CKvColor::Get256CrossIndexCGM(code), code);
        EXPECT_EQ(CKvColor::Convert256To40(code), code);
    }
    EXPECT_EQ(CKvColor::Convert256To40(200), 0);
}

TEST(CKvColor, TableFileRules)
{
    geotest::TempDir dir;
    // CGM: the first row is entry 255, the second entry 0.
    std::string cgm = "# cgm #\n255 0.25 0.5 0.75\n0 0.5 0.5 0.5\n";
    // RGB: a first token without "#" is lost: "junk" is taken as the header,
    // so the row labelled 0 is read from "0 1 2 3".
    std::string rgb = "junk 0 1 2 3 1 4 5 6\n";
    // tpc: 1-based palette index, CGM index 256 stored as 0.
    std::string tpc = "# cross\nindex # a 10 256 b 11 7\n";
    for (int code = 2; code < 40; ++code)
        tpc += "c 100 2\n";
    kvtest::WriteAll(dir / "cgm_color.tab", cgm);
    kvtest::WriteAll(dir / "rgb_color.tab", rgb);
    kvtest::WriteAll(dir / "tpc_color.tab", tpc);
    ASSERT_TRUE(CKvColor::LoadFile(dir.Path()));
    double r, g, b;
    CKvColor::GetCGMColor(255, r, g, b);
    EXPECT_EQ(r, 0.25);
    EXPECT_EQ(b, 0.75);
    CKvColor::GetCGMColor(0, r, g, b);
    EXPECT_EQ(r, 0.5);
    EXPECT_EQ(Screen(0), (Rgb{1, 2, 3}));
    EXPECT_EQ(Screen(1), (Rgb{4, 5, 6}));
    EXPECT_EQ(CKvColor::Get256CrossIndexRGB(0), 9);
    EXPECT_EQ(CKvColor::Get256CrossIndexCGM(0), 0);
    EXPECT_EQ(CKvColor::Get256CrossIndexRGB(1), 10);
    EXPECT_EQ(CKvColor::Get256CrossIndexCGM(1), 7);
    EXPECT_EQ(CKvColor::Convert256To40(10), 1);
    EXPECT_EQ(CKvColor::Convert256To40(99), 39);
}

TEST(CKvColor, MissingTableLeavesThePaletteAndSaysSo)
{
    geotest::TempDir dir;
    kvtest::WriteAll(dir / "tpc_color.tab", Rows(40, "2 2"));
    kvtest::WriteAll(dir / "rgb_color.tab", Rows(256, "9 9 9"));
    const Rgb before = Screen(5);
    const int crossBefore = CKvColor::Get256CrossIndexRGB(3);
    kvui::MessageCapture capture;
    EXPECT_FALSE(CKvColor::LoadFile(dir.Path()));  // no cgm_color.tab
    EXPECT_FALSE(CKvColor::LoadFile(dir / "nowhere"));
    ASSERT_EQ(capture.Count(), 2u);
    EXPECT_EQ(capture.Texts()[0], kOpenError);
    EXPECT_EQ(capture.Texts()[1], kOpenError);
    EXPECT_EQ(Screen(5), before);
    EXPECT_EQ(CKvColor::Get256CrossIndexRGB(3), crossBefore);
}

TEST(CKvColor, ImportTable)
{
    geotest::TempDir home;
    geotest::RegistryHome registry(home.Path());
    CKvColor::ClearImpColorVector();
    EXPECT_EQ(CKvColor::GetImpColor(5, CKvColor::IMP_DXF), 8);  // nothing loaded
    kvtest::WriteAll(home / "TAB/dxf_import_color.tab", "# dxf #\n0 9\n1 3\n2 abc\n3 12x\n");
    ASSERT_TRUE(CKvColor::LoadImpColorFile(CKvColor::IMP_DXF));
    ASSERT_EQ(CKvColor::m_vecIMP_Color.size(), 257u);  // missing rows are empty texts
    EXPECT_EQ(CKvColor::GetImpColor(1, CKvColor::IMP_DXF), 2);
    EXPECT_EQ(CKvColor::GetImpColor(3, CKvColor::IMP_DXF), 11);
    EXPECT_EQ(CKvColor::GetImpColor(2, CKvColor::IMP_DXF), -1);  // no number
    EXPECT_EQ(CKvColor::GetImpColor(100, CKvColor::IMP_DXF), -1);  // empty row
    EXPECT_EQ(CKvColor::GetImpColor(257, CKvColor::IMP_DXF), 8);
    EXPECT_EQ(CKvColor::GetImpColor(-1, CKvColor::IMP_DXF), 8);
    CKvColor::ClearImpColorVector();
    EXPECT_EQ(CKvColor::GetImpColor(1, CKvColor::IMP_DXF), 8);
    EXPECT_FALSE(CKvColor::LoadImpColorFile(static_cast<CKvColor::E_IMPORT_COLOR>(1)));
}

TEST(CKvColor, ExportTables)
{
    geotest::TempDir home;
    geotest::RegistryHome registry(home.Path());
    kvtest::WriteAll(home / "TAB/lm_color.tab", Rows(256, "red"));
    kvtest::WriteAll(home / "TAB/dxf_color.tab", "# dxf #\n0 7\n1 150\n");
    kvtest::WriteAll(home / "mine.tab", "# mine #\n0 33\n");

    ASSERT_TRUE(CKvColor::LoadExpColorFile(CKvColor::EXP_LANDMARK, ""));
    EXPECT_EQ(CKvColor::GetEXPColor(255, CKvColor::EXP_LANDMARK), "red");
    EXPECT_EQ(CKvColor::GetEXPColor(300, CKvColor::EXP_LANDMARK), "white");
    ASSERT_TRUE(CKvColor::LoadExpColorFile(CKvColor::EXP_DXF, ""));
    EXPECT_EQ(CKvColor::GetEXPColor(1, CKvColor::EXP_DXF), "150");
    EXPECT_EQ(CKvColor::GetEXPColor(300, CKvColor::EXP_DXF), "7");
    EXPECT_EQ(CKvColor::GetEXPColor(2, CKvColor::EXP_DXF), "7");  // beyond the rows present
    ASSERT_TRUE(CKvColor::LoadExpColorFile(CKvColor::EXP_DXF, home / "mine.tab"));
    EXPECT_EQ(CKvColor::GetEXPColor(0, CKvColor::EXP_DXF), "33");

    kvui::MessageCapture capture;
    EXPECT_FALSE(CKvColor::LoadExpColorFile(CKvColor::EXP_SMT, ""));  // no smt_color.tab
    EXPECT_EQ(capture.Count(), 1u);
    EXPECT_TRUE(CKvColor::m_vecEXP_Color.empty());
    EXPECT_EQ(CKvColor::GetEXPColor(0, CKvColor::EXP_SMT), "white");
    EXPECT_EQ(CKvColor::GetEXPColor(0, static_cast<CKvColor::E_EXPORT_COLOR>(7)), "");
    EXPECT_FALSE(CKvColor::LoadExpColorFile(static_cast<CKvColor::E_EXPORT_COLOR>(7), ""));
    EXPECT_EQ(capture.Count(), 1u);

    CKvColor::LoadExpColorFile(CKvColor::EXP_DXF, "");
    CKvColor constructed;
    EXPECT_TRUE(CKvColor::m_vecEXP_Color.empty());
}

// Palette colours that are exactly an AutoCAD colour export as such a colour
// and come back from import as a palette entry of the same colour.
TEST(CKvColor, ShippedDxfTablesKeepExactColours)
{
    geotest::RegistryHome registry(geotest::SourceDir() + "/home");
    ASSERT_TRUE(CKvColor::LoadFile(ShippedTab()));
    ASSERT_TRUE(CKvColor::LoadExpColorFile(CKvColor::EXP_DXF, ""));
    ASSERT_TRUE(CKvColor::LoadImpColorFile(CKvColor::IMP_DXF));
    ASSERT_EQ(CKvColor::m_vecEXP_Color.size(), 256u);
    int exact = 0;
    for (int index = 0; index < 256; ++index) {
        const int number = std::stoi(CKvColor::GetEXPColor(index, CKvColor::EXP_DXF));
        ASSERT_GE(number, 1);
        ASSERT_LE(number, 255);
        for (int n = 1; n < 256; ++n) {
            if (n == 7 || !(Aci(n) == Screen(index)))
                continue;
            EXPECT_EQ(Aci(number), Screen(index)) << "index " << index;
            EXPECT_EQ(Screen(CKvColor::GetImpColor(n, CKvColor::IMP_DXF)), Aci(n)) << "DXF " << n;
            ++exact;
            break;
        }
    }
    EXPECT_GT(exact, 5);
    EXPECT_EQ(CKvColor::GetEXPColor(0, CKvColor::EXP_DXF), "7");  // black
    EXPECT_EQ(Screen(CKvColor::GetImpColor(7, CKvColor::IMP_DXF)), (Rgb{0, 0, 0}));
    EXPECT_EQ(CKvColor::GetImpColor(0, CKvColor::IMP_DXF), 8);
    EXPECT_EQ(CKvColor::GetImpColor(256, CKvColor::IMP_DXF), 8);
}
