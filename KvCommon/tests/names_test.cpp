// The shared name vocabulary: its count and order, and the texts whose
// exact form callers depend on.
#include "KvNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

TEST(KvNames, TextsCallersDependOn)
{
    EXPECT_EQ(KV_PATH_SEP, std::string(1, '\\'));
    EXPECT_EQ(PICK_AREA_CODE, QString(" -AREA CODE-"));
    EXPECT_EQ(PICK_AREA_NAME, QString(" -AREA NAME-"));
    EXPECT_EQ(PICK_MMS_CODE, QString(" -MMS CODE-"));
    EXPECT_EQ(KV_LIST_MARKER, QString("<LIST>"));
    EXPECT_EQ(LAYER_NAME_KV_DRAWING, "KV Drawing");
    EXPECT_EQ(APP_ID_GIS, "GIS");
    EXPECT_EQ(DATASET_WORD_SCOUTCHECK, "SCOUTCHECK");
    EXPECT_EQ(CULT_LIST_ALPHA, "ALPHA");
    EXPECT_EQ(CULT_LIST_ALL, "ALL");
    EXPECT_EQ(CULT_LIST_OMEGA, "OMEGA");
    EXPECT_EQ(LEASE_STATUS_RELINQUISHED_OR_CANCELLED, "RELINQUISHED OR CANCELLED");
    EXPECT_EQ(PIPE_STATUS_A_C, "A/C");
    EXPECT_EQ(PIPE_PRODUCT_H2O, "H2O");
}

// The header lists the 201 constants in their fixed order, each with its
// number; the nine QString ones are 1 and 9 to 15.
TEST(KvNames, HeaderHoldsTheTwoHundredOneConstantsInOrder)
{
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::string(source) + "/include/KvNames.h");
    ASSERT_TRUE(in.is_open());
    std::string line;
    int expected = 1, qstrings = 0;
    while (std::getline(in, line)) {
        // inline const <type> <NAME> = "<text>"; // <number>
        std::istringstream words(line);
        std::string inlineWord, constWord, type, name, equals;
        if (!(words >> inlineWord >> constWord >> type >> name >> equals) || inlineWord != "inline" ||
            constWord != "const" || equals != "=")
            continue;
        const size_t mark = line.rfind("\"; // ");
        ASSERT_NE(mark, std::string::npos) << line;
        EXPECT_EQ(std::stoi(line.substr(mark + 6)), expected) << line;
        EXPECT_TRUE(type == "QString" || type == "std::string") << line;
        const bool qstring = type == "QString";
        EXPECT_EQ(qstring, expected == 1 || (expected >= 9 && expected <= 15)) << line;
        qstrings += qstring;
        ++expected;
    }
    EXPECT_EQ(expected - 1, 201);
    EXPECT_EQ(qstrings, 8);
}
