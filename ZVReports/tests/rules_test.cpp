// The report viewer's navigation rules: which pages open a form or a
// report window, the bid pages, the PDF switch and the server address.
#include "ZVReportsRules.h"

#include "KvGenericReportBuilder.h"

#include <gtest/gtest.h>

namespace {

using kvzvreports::Action;

struct ReportsRuleCase
{
    const char* url;
    const char* target;
    Action action;
    const char* key; // the form's report key
};

TEST(ReportsRules, NavigationDecisions)
{
    const std::string s = "http://srv/reports/rwservlet?report=";
    const ReportsRuleCase cases[] = {
        {"http://srv/rpt/index", "", Action::Pass, nullptr},
        {"nbl.jsp", "", Action::Pass, nullptr}, // the page name must not start the address
        {"=nbl.jsp", "", Action::Pass, nullptr},
        {"x=nbl.jsp&desformat=htmlcss", "menu", Action::Form, "NBL"},
        {"x=NBL.JSP&desformat=htmlcss", "", Action::Form, "NBL"},
        {"x=nbl.jsp&desformat=pdf", "", Action::Pass, nullptr},
        {"x=nbl.jsp&desformat=htmlcss", "detail", Action::Pass, nullptr},
        {"x=lostbid.jsp", "", Action::Form, "LOSTBID"},
        {"x=rejbid.jsp", "", Action::Form, "REJBID"},
        {"x=apd.jsp", "", Action::Form, "APD"},
        {"x=anlesum.jsp", "", Action::Form, "ANNUAL"},
        {"x=fieldrank.jsp", "", Action::Form, "FLDRANK"},
        {"x=cmpnetprd.jsp", "", Action::Form, "CMPNETPRD"},
        {"x=cmpnetprd.jsp&desformat=pdf", "", Action::ScreenReport, nullptr},
        {"x=lease.jsp&lenum=G1", "", Action::ScreenReport, nullptr},
        {"x=leaseownerdet.jsp", "menu", Action::ScreenReport, nullptr},
        {"x=tobeexpleasedet.jsp", "", Action::ScreenReport, nullptr},
        {"x=lease.jsp&lenum=G1", "detail", Action::Pass, nullptr},
        {"x=unknown.jsp", "", Action::Pass, nullptr},
    };
    for (const ReportsRuleCase& c : cases) {
        const std::string url = std::string(c.url).rfind("x=", 0) == 0 ? s + (c.url + 2) : c.url;
        SCOPED_TRACE(url + " in \"" + c.target + "\"");
        const kvzvreports::Decision d = kvzvreports::Decide(url, c.target);
        EXPECT_EQ(d.action, c.action);
        if (c.key) {
            ASSERT_NE(d.row, nullptr);
            EXPECT_EQ(std::string(d.row->key), c.key);
        }
        if (c.action != Action::Pass) {
            EXPECT_EQ(d.base, url + "&recursive_load=no");
        }
    }
}

TEST(ReportsRules, TwentyFormsWithTheirLayers)
{
    EXPECT_EQ(kvzvreports::FormRows().size(), 20u);
    for (const kvzvreports::FormRow& row : kvzvreports::FormRows()) {
        EXPECT_EQ(row.layer, std::string(row.key) == "APD" ? L_APDS : L_LEASES) << row.key;
        EXPECT_EQ(row.bidderPage, std::string(row.key) == "LOSTBID" || std::string(row.key) == "REJBID") << row.key;
    }
}

TEST(ReportsRules, LostAndRejectedBidsGoToTheBidderPageInAnyCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a?report=lostbid.jsp&f=1", "a?report=bidder.jsp&f=1"},
        {"a?report=LostBid.jsp&f=1", "a?report=bidder.jsp&f=1"},
        {"a?report=REJBID.JSP", "a?report=bidder.jsp"},
        {"a?report=top.jsp", "a?report=top.jsp"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(kvzvreports::BidderPageRequest(in), out) << in;
}

TEST(ReportsRules, PdfSwitchAndServerAddresses)
{
    EXPECT_EQ(kvzvreports::ToPdf("a&desformat=htmlcss&b=htmlcss"), "a&desformat=pdf&b=pdf");
    const std::string kept = CKvGenericReportBuilder::S_GetServerName();
    CKvGenericReportBuilder::S_SetServerName("reports.example:8080");
    EXPECT_EQ(kvzvreports::ServerUrl(kvzvreports::START_PATH), "http://reports.example:8080/rpt/index");
    CKvGenericReportBuilder::S_SetServerName("https://secure.example");
    EXPECT_EQ(kvzvreports::ServerUrl(kvzvreports::STOP_PATH),
              "https://secure.example/reports/rwservlet?report=blank.jsp&DESTYPE=cache&mode=bitmap&desformat=htmlcss"
              "&p_stopped=1");
    CKvGenericReportBuilder::S_SetServerName(kept);
}

} // namespace
