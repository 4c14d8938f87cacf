// The settings-key vocabulary: its size and two parts, distinct repeats, and
// the texts that are easy to get wrong.
#include "KvSettingKeys.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

struct Definition
{
    std::string name;
    bool generalPart;
};

// The constants as the header defines them, in order.
std::vector<Definition> Definitions()
{
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/include/KvSettingKeys.h");
    std::vector<Definition> result;
    const std::regex definition(R"(^inline const std::string (KVS_[A-Z0-9_]+) = ".*";$)");
    bool general = true;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("#ifndef KVS_GENERAL_KEYS_ONLY", 0) == 0)
            general = false;
        std::smatch match;
        if (std::regex_match(line, match, definition))
            result.push_back({match[1], general});
    }
    return result;
}

} // namespace

TEST(SettingKeys, HeaderHoldsTwoPartsOf439And730Constants)
{
    const std::vector<Definition> all = Definitions();
    ASSERT_EQ(all.size(), 1169u);
    size_t general = 0;
    std::set<std::string> names;
    for (const Definition& d : all) {
        general += d.generalPart ? 1 : 0;
        EXPECT_TRUE(names.insert(d.name).second) << d.name;
    }
    EXPECT_EQ(general, 439u);
    EXPECT_EQ(all[438].name, "KVS_BLANK");
    EXPECT_EQ(all.front().name, "KVS_DOLLAR");
    EXPECT_EQ(all.back().name, "KVS_CUSTOM_TEXT_COLOR");
}

TEST(SettingKeys, RepeatedTextsAreDistinctConstants)
{
    EXPECT_EQ(KVS_HORIZONTAL_OFFSET, KVS_HORIZONTAL_OFFSET_DUP2);
    EXPECT_EQ(KVS_HORIZONTAL_OFFSET, KVS_HORIZONTAL_OFFSET_DUP3);
    EXPECT_NE(&KVS_HORIZONTAL_OFFSET, &KVS_HORIZONTAL_OFFSET_DUP3);
    EXPECT_EQ(KVS_ACTIVE_MAP_DUP2, "ACTIVE_MAP");
    EXPECT_EQ(KVS_USET_0_DUP2, "USET#0");
    EXPECT_EQ(KVS_ES_TEXT2_DUP2, "ES_TEXT2");
}

TEST(SettingKeys, TextsThatAreNotPlainWords)
{
    EXPECT_EQ(KVS_DOLLAR, "$");
    EXPECT_EQ(KVS_EMPTY, "");
    EXPECT_EQ(KVS_BLANK, "##BLANK##");
    EXPECT_EQ(KVS_POST_1_USET_1, "Post#1\\USET#1");
    EXPECT_EQ(KVS_POST_1_USET_1.size(), 13u);
    EXPECT_EQ(KVS_USET, "USET#");
    EXPECT_EQ(KVS_POST, "Post#");
    EXPECT_EQ(KVS_LETTER_V_FOR_VEL, "LETTER_'V'_FOR_VEL.");
    EXPECT_EQ(KVS_LESSEE_PERCENT10, "LESSEE_&_PERCENT10");
    EXPECT_EQ(KVS_BONUS_ACRES, "BONUS/ACRES");
    EXPECT_EQ(KVS_NUM_DASH_EXT, "###-EXT");
    EXPECT_EQ(KVS_EXT_NUM, "EXT###");
    EXPECT_EQ(KVS_UPPER_RIGHT_BORDER, "UPPER_RIGHT(BORDER)");
    EXPECT_EQ(KVS_ALL_REPORT_LAYER_ON_OFF, "All Report Layer On_Off");
    EXPECT_EQ(KVS_LOGIMAGE_TSF, "logimage.tsf");
    EXPECT_EQ(KVS_SERVER_TSF, "server.tsf");
    // Spellings kept as the files hold them.
    EXPECT_EQ(KVS_LL_ANNOTATE_LAT_CORNER_DIRECITON, "LL_ANNOTATE_LAT_CORNER_DIRECITON");
    EXPECT_EQ(KVS_PLAN_SYM_OPEARTOR, "PLAN_SYM_OPEARTOR");
    EXPECT_EQ(KVS_ES_POLYGON_BOUNDRY_COLOR, "ES_POLYGON_BOUNDRY_COLOR");
}
