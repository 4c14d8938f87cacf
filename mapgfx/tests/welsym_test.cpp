// The well-symbol file reader: the shipped "welsym.tab" read into chains of
// primitives (values from the file's own text), and malformed files.
#include "mapgfx_draw.h"

#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<const GrpPrimitive*> WelsymChain(int number)
{
    std::vector<const GrpPrimitive*> out;
    for (const GrpPrimitive* p = grpWellSymbol(number); p; p = p->next)
        out.push_back(p);
    return out;
}

std::string WelsymWrite(const std::string& name, const std::string& text)
{
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

class WellSymbols : public ::testing::Test
{
protected:
    // none read when a test begins: another suite of the program may have read them
    void SetUp() override { grpFreeWellSymbols(); }
    void TearDown() override { grpFreeWellSymbols(); }
};

TEST_F(WellSymbols, ShippedFileReadsEverySymbol)
{
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string path = std::string(source) + "/home/template/welsym.tab";
    EXPECT_EQ(grpReadWellSymbolFile(path.c_str()), 20);
    EXPECT_EQ(grpSymbolFileRead(), 1);

    // 30: one outline circle of radius 60, colour 9.
    auto c30 = WelsymChain(30);
    ASSERT_EQ(c30.size(), 1u);
    EXPECT_EQ(c30[0]->type, kPrimCircle);
    EXPECT_EQ(c30[0]->fillMode, 0);
    EXPECT_EQ(c30[0]->colour, 9);
    EXPECT_FLOAT_EQ(grpCircleOf(c30[0])->radius, 60.0f);
    // 32: the same, filled, radius 120.
    auto c32 = WelsymChain(32);
    ASSERT_EQ(c32.size(), 1u);
    EXPECT_NE(c32[0]->fillMode, 0);

    // 33: a circle and four two-point strokes (code 13 with one code 14).
    auto c33 = WelsymChain(33);
    ASSERT_EQ(c33.size(), 5u);
    const GrpPolyGeom* first = grpPolyOf(c33[1]);
    ASSERT_EQ(first->count, 2);
    EXPECT_NEAR(first->points[0], 84.85281374f, 1e-4);
    EXPECT_NEAR(first->points[3], 141.42135624f, 1e-4);
    EXPECT_EQ(c33[4]->next, nullptr);

    // 41: a circle and a filled half arc from 180 degrees.
    auto c41 = WelsymChain(41);
    ASSERT_EQ(c41.size(), 2u);
    ASSERT_EQ(c41[1]->type, kPrimArc);
    EXPECT_NEAR(grpArcOf(c41[1])->start, 3.14159265f, 1e-5);
    EXPECT_NEAR(grpArcOf(c41[1])->end, 2 * 3.14159265f, 1e-5);
    EXPECT_NE(c41[1]->fillMode, 0);

    // 42: the second stroke collects two code-14 points.
    auto c42 = WelsymChain(42);
    ASSERT_EQ(c42.size(), 3u);
    EXPECT_EQ(grpPolyOf(c42[1])->count, 2);
    EXPECT_EQ(grpPolyOf(c42[2])->count, 3);

    // 43: a circle and the text "W", centred in the middle, height 140.
    auto c43 = WelsymChain(43);
    ASSERT_EQ(c43.size(), 2u);
    ASSERT_EQ(c43[1]->type, kPrimText);
    const GrpTextGeom* t = grpTextOf(c43[1]);
    EXPECT_STREQ(t->text, "W");
    EXPECT_FLOAT_EQ(t->height, 140.0f);
    EXPECT_EQ(t->horizontal, 'c');
    EXPECT_EQ(t->vertical, 'o');
    EXPECT_EQ(c43[1]->lineWidth, 1);

    EXPECT_TRUE(WelsymChain(29).empty());
}

TEST_F(WellSymbols, MalformedFiles)
{
    const std::string circle = "CIR: 30 2 999LW:  2LT:  1COL:  5FIL:FX:           1.0\r\n"
                               "Y:           2.0RAD:       3.0\r\n";
    struct Case
    {
        const char* what;
        std::string text;
        int read;
        int symbol; // a symbol that must hold one circle, or -1
    };
    const std::vector<Case> cases = {
        {"header without three fields", " SYMBOL 30\n" + circle + "EOF: 3020\n", 0, -1},
        {"CRLF lines", " SYMBOL #   30\r\n" + circle + "EOF: 3020\r\n", 1, 30},
        {"number outside the table", " SYMBOL #  250\n" + circle + "EOF: 3020\n SYMBOL #   31\n" + circle +
                                         "EOF: 3020\n",
         1, 31},
        {"file ends inside a record", " SYMBOL #   30\nCIR: 30 2 999LW:  2", 1, -1},
        {"short and unknown lines", " SYMBOL #   30\nX\nABC: 3007\n" + circle + "EOF: 3020\n", 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grpFreeWellSymbols();
        const std::string path = WelsymWrite("welsym_case.tab", c.text);
        EXPECT_EQ(grpReadWellSymbolFile(path.c_str()), c.read);
        if (c.symbol >= 0) {
            auto chain = WelsymChain(c.symbol);
            ASSERT_EQ(chain.size(), 1u);
            EXPECT_EQ(chain[0]->lineWidth, 2);
            EXPECT_EQ(chain[0]->colour, 5);
            EXPECT_FLOAT_EQ(grpCircleOf(chain[0])->x, 1.0f);
            EXPECT_FLOAT_EQ(grpCircleOf(chain[0])->radius, 3.0f);
        }
        std::remove(path.c_str());
    }
}

TEST_F(WellSymbols, MissingFileWarns)
{
    kvui::MessageCapture boxes;
    grpSetTemplateFolder("/nonexistent-folder");
    grpReadWellSymbols();
    grpSetTemplateFolder("");
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Could not open symbol file: symbols will not display properly.");
    EXPECT_EQ(grpSymbolFileRead(), 0);
}

} // namespace
