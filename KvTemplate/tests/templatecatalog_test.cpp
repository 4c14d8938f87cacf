// The onshore template catalogue: the shipped file, the token records with
// names split over several tokens, the header limit, values without digits
// and the lookup name of a pick.
#include "KvTemplateCatalog_p.h"
#include "disp_testenv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string Record(const std::string& name, const std::string& projection)
{
    return "abbr: XX fips: 99 name: " + name + " longmin: -94.0 latmin: 28.9 longmax: -88.8 latmax: 33.0 proj: " +
           projection + " userproj: 8503 units: FEET datum: NAD27 scale: 500000 file: x.jie\n";
}

int Find(const std::string& text, const std::string& name)
{
    std::istringstream in(text);
    return CKvTemplateCatalog::S_FindProjection(in, name);
}

const std::string kHeader = "abbreviation, state code, name, extent, projections, units, datum, scale, file\n";

} // namespace

TEST(TemplateCatalog, ShippedCatalogueNamesTheStatesAndTheRegions)
{
    disptest::TempInstall install;
    install.CopyFromSourceHome("template/onshore/template.txt");
    const std::string path = CKvTemplateCatalog::S_GetCataloguePath();
    EXPECT_EQ(path, install.home.string() + "\\template\\onshore\\template.txt");
    const struct { const char* name; int projection; } cases[] = {
        {"LOUISIANA", 3}, {"TEXAS", 1},        {"USAMAP", 199},     {"W_C_GULF", 115},  {"EASTGULF", 116},
        {"GULFMEXICO", 115}, {"ALASKAOFF", 1699}, {"NORTHSLOPE", 1605}, {"GULFALASKA", 1606},
        {"louisiana", 0}, // names compare exactly
    };
    for (const auto& c : cases)
        EXPECT_EQ(CKvTemplateCatalog::S_FindProjectionInFile(path, c.name), c.projection) << c.name;
}

TEST(TemplateCatalog, RecordsAreTokenStreams)
{
    const struct { const char* what; std::string text; const char* name; int projection; } cases[] = {
        {"first record", kHeader + Record("LOUISIANA", "3") + Record("TEXAS", "1"), "LOUISIANA", 3},
        {"second record", kHeader + Record("LOUISIANA", "3") + Record("TEXAS", "1"), "TEXAS", 1},
        {"no such name", kHeader + Record("LOUISIANA", "3"), "TEXAS", 0},
        {"name of two tokens, joined", kHeader + Record("NEW MEXICO", "30"), "NEWMEXICO", 30},
        {"name of two tokens, never with the blank", kHeader + Record("NEW MEXICO", "30"), "NEW MEXICO", 0},
        {"value without digits", kHeader + Record("LOUISIANA", "abc"), "LOUISIANA", 0},
        {"leading digits only", kHeader + Record("LOUISIANA", "27x"), "LOUISIANA", 27},
        {"value past int", kHeader + Record("LOUISIANA", "99999999999"), "LOUISIANA", 0},
        {"lines carry no meaning",
         kHeader + "abbr:\nLA fips: 22\tname:\n  LOUISIANA longmin: 1 a: 1 b: 2 c: 3 proj: 17 d: 1 e: 1 f: 1 g: 1 h: 1\n",
         "LOUISIANA", 17},
        {"name running to the end", kHeader + "abbr: LA fips: 22 name: LOUISIANA latmin: 1", "LOUISIANA", 0},
        {"record cut short", kHeader + "abbr: LA fips: 22 name: LOUISIANA longmin: 1 latmin: 2 proj:", "LOUISIANA", 0},
        {"empty", "", "LOUISIANA", 0},
        {"header only", kHeader, "LOUISIANA", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Find(c.text, c.name), c.projection) << c.what;
}

TEST(TemplateCatalog, TheFirstMatchEndsTheRead)
{
    // Whatever follows the matching record is not read.
    EXPECT_EQ(Find(kHeader + Record("TEXAS", "1") + "abbr: broken name: TEXAS", "TEXAS"), 1);
    // A duplicate name answers with the first record.
    EXPECT_EQ(Find(kHeader + Record("TEXAS", "1") + Record("TEXAS", "2"), "TEXAS"), 1);
}

TEST(TemplateCatalog, HeaderOfMoreThan499CharactersFailsEveryRead)
{
    const std::string longest(499, 'h');
    EXPECT_EQ(Find(longest + "\n" + Record("TEXAS", "1"), "TEXAS"), 1);
    EXPECT_EQ(Find(longest + "h\n" + Record("TEXAS", "1"), "TEXAS"), 0);
}

TEST(TemplateCatalog, MissingFileGivesProjectionZero)
{
    EXPECT_EQ(CKvTemplateCatalog::S_FindProjectionInFile("/nonexistent/template.txt", "TEXAS"), 0);
}

TEST(TemplateCatalog, LookupNameIsTheTextAfterTheFirstBackslash)
{
    EXPECT_EQ(CKvTemplateCatalog::S_LookupName("LOUISIANA"), "LOUISIANA");
    EXPECT_EQ(CKvTemplateCatalog::S_LookupName("onshore\\LOUISIANA"), "LOUISIANA");
    EXPECT_EQ(CKvTemplateCatalog::S_LookupName("a\\b\\TEXAS"), "b\\TEXAS");
    EXPECT_EQ(CKvTemplateCatalog::S_LookupName("\\"), "");
}
