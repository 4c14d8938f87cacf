// The symbol-name map "symmap.tab": its column layout, comments and
// repeated names, the lookup (exact, 68 for unknown names), and the symbol
// items built from well-type names.
#include "KvDispSymbols.h"
#include "disp_testenv.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

using disptest::LogCapture;
using disptest::TempInstall;
using disptest::WriteAll;

namespace {

// The standard symbol files are tried (and missed) once, before the first test.
const bool g_symbolMapFiles = disptest::SymbolFilesOnceBefore(__FILE__);

// Columns 1-6 name, 7-17 two words, 18-20 number.
const char* const kMap = "c Well type map: name, class, status, symbol\n"
                         "ABC   OIL   PROD   7\n"
                         "cIGNORED    X      9\n"
                         "GAS   GAS   PROD  33\r\n"
                         "pa    ABAN  PLUG  36   trailing words are ignored\n"
                         "\n"
                         "XYZ   NONE  NONE\n"
                         "ZERO  NONE  NONE   0\n"
                         "GAS   GAS   PROD  34\n"
                         "LONGNAMEX   X      5\n";

class SymbolNameMap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CKvDispSymbols::S_ClearSymbolsMap(); // the map is read again at its next use
        WriteAll(install.home / "template" / "symmap.tab", kMap);
    }
    void TearDown() override { CKvDispSymbols::S_ClearSymbolsMap(); }
    TempInstall install;
};

} // namespace

TEST_F(SymbolNameMap, NamesMapToTheNumbersInColumns18To20)
{
    struct Case
    {
        const char* name;
        int number;
    };
    const Case cases[] = {
        {"ABC", 7},     // three blanks after the name are cut
        {"abc", 68},    // the lookup keeps the case: lower case finds nothing
        {"GAS", 34},    // a later line replaces an earlier one
        {"PA", 36},     // names are upper-cased when read
        {"XYZ", 0},     // a line without a number
        {"ZERO", 0},
        {"LONGNA", 5},  // the name is columns 1 to 6
        {"IGNORED", 68}, // comment lines start with c
        {"cIGNOR", 68},
        {"SURF", 68},
        {"", 68},       // blank lines define nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKvDispSymbols::S_LookUpSymbolName(c.name), c.number) << '"' << c.name << '"';
}

TEST_F(SymbolNameMap, SymbolItemsFromWellTypeNames)
{
    LogCapture log;
    EXPECT_EQ(CKvDispSymbols(CKvDispPoint(), std::string("GAS")).GetSymbolNum(), 34);
    EXPECT_EQ(CKvDispSymbols(CKvDispPoint(), std::string("NOSUCH")).GetSymbolNum(), 68);
    EXPECT_TRUE(log.Lines().empty()); // an unknown name falls back without a word

    EXPECT_EQ(CKvDispSymbols(CKvDispPoint(), std::string("XYZ")).GetSymbolNum(), 0);
    EXPECT_EQ(log.Count("Well type: XYZ is undefined!"), 1u);

    CKvDispSymbols symbol(CKvDispPoint(), 12);
    symbol.SetSymbolNum(std::string("ZERO")); // 0: the number stays
    EXPECT_EQ(symbol.GetSymbolNum(), 12);
    symbol.SetSymbolNum(std::string("ABC"));
    EXPECT_EQ(symbol.GetSymbolNum(), 7);
    symbol.SetSymbolNum(std::string("unknown"));
    EXPECT_EQ(symbol.GetSymbolNum(), 68);
}

TEST(SymbolNameMapFile, AMissingMapIsReportedOnceAndEveryNameGets68)
{
    TempInstall install; // no symmap.tab
    CKvDispSymbols::S_ClearSymbolsMap();
    kvui::MessageCapture boxes;
    EXPECT_EQ(CKvDispSymbols::S_LookUpSymbolName("OIL"), 68);
    EXPECT_EQ(CKvDispSymbols::S_LookUpSymbolName("GAS"), 68);
    const std::string path = kvfs::NativePath(install.home.string() + "\\Template\\symmap.tab");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Could not open symbol map file:\n" + path +
                                                      "\nSymbols will not display properly."});
    CKvDispSymbols::S_ClearSymbolsMap();
}
