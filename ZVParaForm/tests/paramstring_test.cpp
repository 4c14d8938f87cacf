// The report parameter string: the encoding of the criteria text, the
// parameter markers, the builder's clauses and the refusals.
#include "paraform_env.h"

#include "KvDbInfo.h"
#include "KvRptParaFormDlg.h"

#include <gtest/gtest.h>

using paratest::Criteria;
using paratest::Decoded;

namespace {

struct ParamEncodeCase
{
    const char* in;
    const char* out;
};

TEST(ParamStringEncoding, ElevenReplacementsInOrder)
{
    const ParamEncodeCase cases[] = {
        {"a  b", "a b"},
        {"a   b", "a  b"},
        {"a    b", "a  b"},
        {"a     b", "a   b"},
        {"O'NEIL", "O`NEIL"},
        {"A,B", "A~B"},
        {"(x)", "[x]"},
        {"A&B", "A^^B"},
        {" and( p_rank=10", "p_rank=10"},
        {" and (X = 'a') ", "[X = `a`] "},
        {" and not (X = 'a') ", "not [X = `a`] "},
        {"1+2", "1**2"},
        {"50%", "50!!"},
        {" and( STCODE in ('A','B')", "STCODE in [`A`~`B`]"},
    };
    for (const ParamEncodeCase& c : cases) {
        std::string text = c.in;
        kvparaform::ConvertSpecialChars(text);
        EXPECT_EQ(text, c.out) << "input: \"" << c.in << "\"";
    }
}

TEST(ParamStringEncoding, PercentEncodingKeepsSeparators)
{
    EXPECT_EQ(kvparaform::PercentEncode("&p_x= a#b?c"), "&p_x=%20a%23b%3Fc");
    EXPECT_EQ(kvparaform::PercentEncode("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(kvparaform::PercentEncode("user/pw@svc"), "user%2Fpw%40svc");
}

class ParamStringDb : public paratest::ParaDb
{
};

TEST_F(ParamStringDb, FieldRankAreaPlanningAndTopGolden)
{
    Area("FLDRANK", "stcode", {"17707"}, {""});
    List("FLDRANK", "p_planarea", {"C"}, "LPLANA");
    List("FLDRANK", "p_rank", {"10"}, "p_rank");
    bool ok = false;
    const std::string params = Params("FLDRANK", true, &ok);
    ASSERT_TRUE(ok) << testing::PrintToString(Messages());
    const std::string head = "&USERID=TAMBRIN%2Ftambrin%40TEST&P_CONNECT=TAMBRIN%2Ftambrin%40TEST"
                             "&p_dataset=TAMBRIN.GULF_MEXICO&p_areacode=";
    EXPECT_EQ(params.substr(0, head.size()), head);
    EXPECT_EQ(Decoded(Criteria(params)), "&p_areacode= in [`17707`] &p_planarea= = `C`&p_rank=10");
}

TEST_F(ParamStringDb, AreaOfOtherReportsKeepsStcodeAndSkipsBlocks)
{
    // 177* gives the three areas; SS with block 330 stays out
    Area("NBL", "stcode", {"177*", "17709"}, {"", " 330 "});
    EXPECT_EQ(Decoded(Criteria(Params("NBL", true))), "&p_areacode= in [`17707`~`17708`~`17709`]");
    // without values-only the column stays
    EXPECT_EQ(Decoded(Criteria(Params("NBL", false))), "&p_areacode=STCODE in [`17707`~`17708`~`17709`]");
}

TEST_F(ParamStringDb, RejectedCriterionCarriesNot)
{
    List("NBL", "p_planarea", {"C", "W"}, "LPLANA", false);
    EXPECT_EQ(Decoded(Criteria(Params("NBL", true))), "&p_planarea=not LPLANA in [`C`~ `W`] ");
}

TEST_F(ParamStringDb, NvlWrappedColumnMarkedBeforeTheWrapper)
{
    // the full form: the column of a text column compares through nvl
    List("NBL", "p_planarea", {"C"}, "LPLANA");
    EXPECT_EQ(Decoded(Criteria(Params("NBL", false))), "&p_planarea=[nvl[LPLANA~ ` `] = `C`] ");
}

TEST_F(ParamStringDb, CheckBoxWritesYesOrNo)
{
    for (const bool ticked : {true, false}) {
        m_settings.DeleteDataset("LEASEOWNER");
        Used("LEASEOWNER", "p_showdetails", 10);
        m_settings.SetBoolean("LEASEOWNER\\p_showdetails\\CHECK_UNCHECK", ticked);
        std::string column = "p_showdetails";
        m_settings.SetString("LEASEOWNER\\p_showdetails\\COLUMN_NAME", column);
        EXPECT_EQ(Decoded(Criteria(Params("LEASEOWNER", true))),
                  std::string("&p_showdetails=") + (ticked ? "YES" : "NO"));
    }
}

TEST_F(ParamStringDb, SortChoiceBecomesOrderPosition)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Company", "1"},       {"Amount Exposed", "2 desc"}, {"Amount Spent", "3 desc"},
        {"Bids", "4 desc"},     {"High Bids", "6 desc"},      {"Nothing listed", "1"},
    };
    for (const auto& [choice, value] : cases) {
        m_settings.DeleteDataset("TOP");
        List("TOP", "p_orderBy", {choice}, "p_orderBy");
        EXPECT_EQ(Decoded(Criteria(Params("TOP", true))), std::string("&p_orderBy=") + value) << choice;
    }
}

TEST_F(ParamStringDb, WaterDepthWrittenWithTwoDecimals)
{
    Used("OPENBLK", "p_wdepth", 5);
    m_settings.SetDouble("OPENBLK\\p_wdepth\\MINIMUM", 100.0);
    m_settings.SetDouble("OPENBLK\\p_wdepth\\MAXIMUM", 2000.0);
    std::string column = "p_wdepth";
    m_settings.SetString("OPENBLK\\p_wdepth\\COLUMN_NAME", column);
    m_settings.SetBoolean("OPENBLK\\p_wdepth\\SELECT", true);
    EXPECT_EQ(Decoded(Criteria(Params("OPENBLK", true))), "&p_wdepth= between 100.00 and 2000.00 ");
}

TEST_F(ParamStringDb, NoCriteriaGivesTheThreeParametersOnly)
{
    EXPECT_EQ(Params("NBL", true),
              "&USERID=TAMBRIN%2Ftambrin%40TEST&P_CONNECT=TAMBRIN%2Ftambrin%40TEST&p_dataset=TAMBRIN.GULF_MEXICO");
}

TEST_F(ParamStringDb, SpecialCharactersTravelEncoded)
{
    List("UNDRILLED", "p_status", {"A&B'C #1?"}, "p_status");
    const std::string params = Params("UNDRILLED", true);
    EXPECT_EQ(Decoded(Criteria(params)), "&p_status= = `A^^B``C #1?` ");
    EXPECT_EQ(params.find_first_of("#? '"), std::string::npos) << params;
}

TEST_F(ParamStringDb, TenFieldsAcceptedElevenRefused)
{
    for (int n = 1; n <= 10; ++n)
        List("ANNUAL", "p_f" + std::to_string(n), {"C"}, "LPLANA");
    bool ok = false;
    Params("ANNUAL", true, &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(Messages().empty()) << testing::PrintToString(Messages());
    List("ANNUAL", "p_f11", {"C"}, "LPLANA");
    Params("ANNUAL", true, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Too many fields have been chosen! Please modify your configuration."});
}

TEST_F(ParamStringDb, FiftyValuesAcceptedFiftyOneRefused)
{
    std::vector<std::string> values;
    for (int n = 0; n < 50; ++n)
        values.push_back("V" + std::to_string(n));
    List("NBL", "p_planarea", values, "LPLANA");
    bool ok = false;
    Params("NBL", true, &ok);
    EXPECT_TRUE(ok);
    values.push_back("V50");
    List("NBL", "p_planarea", values, "LPLANA");
    Params("NBL", true, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Too many items have been chosen! Please select 50 items or less."});
}

TEST_F(ParamStringDb, FailedLogonRefusedWithMessage)
{
    CKvDbInfo wrong("TAMBRIN", "wrong", "TEST");
    bool ok = true;
    Params("NBL", true, &ok);
    CKvDbInfo right("TAMBRIN", "tambrin", "TEST");
    EXPECT_FALSE(ok);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("could not be prepared"), std::string::npos) << Messages()[0];
}

TEST_F(ParamStringDb, UnusableDatasetRefused)
{
    std::string params = "kept";
    EXPECT_FALSE(kvparaform::BuildParamString(&m_settings, "NBL", "TAMBRIN", "GULF;DROP", true, params));
    EXPECT_EQ(params, "kept");
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ParamStringDb, LoginNotWrittenToTheLog)
{
    List("NBL", "p_planarea", {"C"}, "LPLANA");
    const std::string params = Params("NBL", true);
    ASSERT_NE(params.find("tambrin"), std::string::npos);
    EXPECT_EQ(LogText().find("tambrin"), std::string::npos);
    EXPECT_EQ(LogText().find("P_CONNECT"), std::string::npos);
}

TEST(ParamStringDataset, FromTheLayersFirstUserSet)
{
    CKvSettings layer;
    EXPECT_EQ(kvparaform::ReportDataset(&layer), "GULF_MEXICO");
    std::string ds = "DEFAULT_SET";
    layer.SetString("Post#1\\USET#0\\DATASET", ds);
    EXPECT_EQ(kvparaform::ReportDataset(&layer), "DEFAULT_SET");
    layer.SetVecString("POST_LIST", {"Post#2"});
    EXPECT_EQ(kvparaform::ReportDataset(&layer), "DEFAULT_SET"); // no user sets in the post
    layer.SetVecString("Post#2\\USET_LIST", {"USET#4"});
    ds = "SECOND";
    layer.SetString("Post#2\\USET#4\\DATASET", ds);
    EXPECT_EQ(kvparaform::ReportDataset(&layer), "SECOND");
}

} // namespace
