// The base's helpers of the builders: area texts of quoted codes, the ids
// of navigation keys with their length bound, qualified datasets, and the
// URL text work (clean-up, escaping, the clause split of an opened report).
#include "KvGenericReportBuilder.h"
#include "KvNavKey.h"
#include "KvReportUrl.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

namespace {

class HelperBuilder : public CKvGenericReportBuilder
{
public:
    HelperBuilder()
        : CKvGenericReportBuilder(L_2D_SHOTPOINTS)
    {
    }
    bool V_RunReport(std::string) override { return true; }
    using CKvGenericReportBuilder::AppendKeyIds;
};

std::vector<CKvNavKey> HelperKeys(int count, const std::string& id)
{
    std::vector<CKvNavKey> keys(static_cast<size_t>(count));
    for (CKvNavKey& key : keys)
        key.SetID(id);
    return keys;
}

} // namespace

TEST(BaseHelpers, AreaTextsHoldOnlyQuotedCodes)
{
    struct Case
    {
        const char* text;
        bool quoted;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"'MC'", true, {"MC"}},
        {" ('MC', 'GA' ) ", true, {"MC", "GA"}},
        {"('O''B')", true, {"O'B"}},
        {"MC", false, {}},
        {"('MC' or 1=1)", false, {}},
        {"'MC'; drop table x", false, {}},
        {"('MC',)", false, {}},
        {"()", false, {}},
        {"'MC", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> codes{"old"};
        EXPECT_EQ(CKvGenericReportBuilder::S_ParseAreaCodes(c.text, codes), c.quoted) << c.text;
        EXPECT_EQ(codes, c.codes) << c.text;
        EXPECT_EQ(CKvGenericReportBuilder::S_IsQuotedAreaText(c.text), c.quoted) << c.text;
    }
}

TEST(BaseHelpers, KeyIdsStopPastTheirBound)
{
    kvtest::TempInstall install;
    kvui::MessageCapture capture;
    HelperBuilder builder;
    EXPECT_EQ(builder.AppendKeyIds(HelperKeys(2, "11"), " refnum in (", false), " refnum in (11,11,");
    EXPECT_EQ(builder.AppendKeyIds(HelperKeys(1, "O'B"), "", true), "'O''B',");
    EXPECT_TRUE(capture.Texts().empty());
    // 300 ids of 8 digits: 1800 characters is not beyond; the 201st passes
    const std::string text = builder.AppendKeyIds(HelperKeys(300, "12345678"), "", false);
    EXPECT_EQ(text.size(), 201u * 9);
    ASSERT_EQ(capture.Texts().size(), 1u);
    EXPECT_EQ(capture.Texts()[0], "Only able to display first 201 items due to size limitation");
    // no message when the last key takes it past the bound
    capture.Clear();
    EXPECT_EQ(builder.AppendKeyIds(HelperKeys(201, "12345678"), "", false).size(), 201u * 9);
    EXPECT_TRUE(capture.Texts().empty());
}

TEST(BaseHelpers, DatasetsAreQualifiedOnlyWhenPlain)
{
    kvtest::TempInstall install;
    const std::string owner = CKvGenericReportBuilder::S_GetOwner();
    EXPECT_EQ(CKvGenericReportBuilder::S_QualifiedDataset("TGSGOM"), owner + ".TGSGOM");
    EXPECT_EQ(CKvGenericReportBuilder::S_QualifiedDataset("X; drop"), owner + ".NO_DATASET");
    EXPECT_EQ(CKvGenericReportBuilder::S_QualifiedDataset(""), owner + ".NO_DATASET");
    EXPECT_EQ(CKvGenericReportBuilder::S_QuoteForReport("O'B"), "'O''B'");
}

TEST(BaseHelpers, OpenedAddressesSplitOffTheirClause)
{
    struct Case
    {
        const char* address;
        const char* opened;
    };
    const Case cases[] = {
        {"http://h/r?report=a.jsp&p_dataset=X p_other=Y p_clause=A IN ('1', '2')",
         "http://h/r?report=a.jsp&p_dataset=X&p_other=Y&p_clause=A IN ('1', '2')"},
        {"http://h/r?report=a.jsp&x=1 P_WCLAUSE=a = 'b c'", "http://h/r?report=a.jsp&x=1&P_WCLAUSE=a = 'b c'"},
        {"http://h/r?report=a.jsp&x=1 p_Clause=1 p_clause2=2", "http://h/r?report=a.jsp&x=1&p_Clause=1 p_clause2=2"},
        {"http://h/r?report=a.jsp&a b", "http://h/r?report=a.jsp&a&b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvrpturl::OpenedAddress(c.address), c.opened) << c.address;
    EXPECT_EQ(kvrpturl::CleanParams("p_clause=\"a = 'O''B'\""), "p_clause=a = 'O''B'");
    EXPECT_EQ(kvrpturl::Encode("a%b+c#d\xc3\xa9"), "a%25b%2Bc%23d%C3%A9");
    EXPECT_EQ(kvrpturl::Decode("a%25b%2Bc%23d%C3%A9%zz%4"), "a%b+c#d\xc3\xa9%zz%4");
}
