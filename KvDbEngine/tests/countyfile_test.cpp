// The county file reader: county codes, token records, names of several
// tokens, the first matching record, records that break off.
#include "KvCountyFile_p.h"

#include <gtest/gtest.h>

namespace {

using kvdbengine::CountyRecord;

TEST(CountyFile, CodesNameTheFileAndTheNumber)
{
    struct Case { const char* code; bool ok; const char* state; const char* county; } cases[] = {
        {"48001", true, "48", "1"}, {"01003", true, "1", "3"},   {"48010", true, "48", "10"},
        {"22113", true, "22", "113"}, {"48000", true, "48", "0"}, {"4800", false, "", ""},
        {"", false, "", ""},         {"../01", false, "", ""},   {"/x001", false, "", ""},
        {"480015", true, "48", "1"},
    };
    for (const Case& c : cases) {
        std::string state, county;
        EXPECT_EQ(kvdbengine::SplitCountyCode(c.code, state, county), c.ok) << c.code;
        if (c.ok) {
            EXPECT_EQ(state, c.state) << c.code;
            EXPECT_EQ(county, c.county) << c.code;
        }
    }
}

TEST(CountyFile, RecordsAreTokenSequences)
{
    const std::string text = "a 1 b ANDERSON longmin: -95 c 31 d -94 e 32 f 60 g 8507\n"
                             "a 409 b SAN\n\tPATRICIO longmin: -97.90 c 27.82 d -97.19 e 28.33 f 2 g 8502 "
                             "a 409 b LATER longmin: 1 c 2 d 3 e 4 f 5 g 6";
    CountyRecord r;
    ASSERT_TRUE(kvdbengine::FindCountyRecord(text, "409", r));
    EXPECT_EQ(r.name, "SANPATRICIO");
    EXPECT_EQ(r.minLon, "-97.90");
    EXPECT_EQ(r.minLat, "27.82");
    EXPECT_EQ(r.maxLon, "-97.19");
    EXPECT_EQ(r.maxLat, "28.33");
    EXPECT_EQ(r.projection, "2");
    EXPECT_EQ(r.userProjection, "8502");
    ASSERT_TRUE(kvdbengine::FindCountyRecord(text, "1", r));
    EXPECT_EQ(r.name, "ANDERSON");
    EXPECT_FALSE(kvdbengine::FindCountyRecord(text, "01", r));
    EXPECT_FALSE(kvdbengine::FindCountyRecord(text, "7", r));
}

TEST(CountyFile, RecordsThatBreakOffAreNotFound)
{
    const char* texts[] = {
        "a 5 b NAME longmin: -95 c 31 d -94 e 32 f 60 g",
        "a 5 b NAME WITHOUT END",
        "a 5",
        "",
        "   \n\t ",
    };
    for (const char* text : texts) {
        CountyRecord r;
        EXPECT_FALSE(kvdbengine::FindCountyRecord(text, "5", r)) << text;
    }
}

} // namespace
