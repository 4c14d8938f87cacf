// Report-server requests: the address of a formatted report, what the
// server receives for it (a Python HTTP server stands in), where it is
// shown, the limits that refuse it, and the password, which never appears
// in an address or a log.
#include "reportbuilder_support.h"

#include "KvDbInfo.h"
#include "KvGenericReportBuilder.h"
#include "KvRepShell.h"
#include "ora_admin.h"

namespace {

class ServerBuilder : public CKvGenericReportBuilder
{
public:
    explicit ServerBuilder(E_Layer layer = L_FIELDS)
        : CKvGenericReportBuilder(layer)
    {
    }
    bool V_RunReport(std::string) override { return true; }
    using CKvGenericReportBuilder::BuildMultiABEString;
    using CKvGenericReportBuilder::RunOracleReport;
    using CKvGenericReportBuilder::V_RunListReport;
    using CKvGenericReportBuilder::InsertClauseToTempTbl;
};

// A password that would show in any address or log that held it.
const char* const kServerPassword = "Zq7-pw!secret";

class ReportServer : public rbtest::ReportDb
{
protected:
    ReportServer()
        : ReportDb(20, 40)
    {
    }
    void SetUp() override
    {
        ReportDb::SetUp();
        if (HasFatalFailure())
            return;
        std::string message;
        ASSERT_TRUE(kvora::CreateUser("DEMO", "RPTUSER", kServerPassword, message)) << message;
        CKvDbInfo info("RPTUSER", kServerPassword, "DEMO");
        info.Set11gDB(false);
        ASSERT_TRUE(server.Started());
        CKvGenericReportBuilder::S_SetServerName(server.Host());
        UseDataset(L_FIELDS, "GULF_MEXICO");
    }
    // The fixed parameters of a request of RPTUSER on DEMO, as the server
    // receives them.
    static std::string Fixed(const char* format = "htmlcss", const char* paramForm = "no")
    {
        return std::string("&USERID=RPTUSER@DEMO&P_CONNECT=RPTUSER@DEMO&DESTYPE=cache&MODE=bitmap&DESFORMAT=") +
               format + "&PAGESTREAM=yes&paramform=" + paramForm + "&recursive_load=no";
    }

    rbtest::FixtureServer server;
};

} // namespace

TEST_F(ReportServer, TheServerReceivesTheRequestAsBuilt)
{
    ServerBuilder builder;
    struct Case
    {
        const char* name;
        std::string params;
        bool paramForm;
        std::string format;    // selected format
        std::string expected;  // request target as received
    };
    const Case cases[] = {
        {"field_sum", "p_dataset=TAMBRIN.GULF_MEXICO p_clause=\"h.FIELD_NAME IN ('EI330', 'O''BRIEN')\"", false, "",
         "/reports/rwservlet?report=field_sum.jsp" + Fixed() +
             "&p_dataset=TAMBRIN.GULF_MEXICO%20p_clause=h.FIELD_NAME%20IN%20('EI330',%20'O''BRIEN')"},
        {"field", "p_clause=FIELD_NAME like 'EI%'", true, "PDF Report",
         "/reports/rwservlet?report=field.jsp" + Fixed("pdf", "yes") + "&p_clause=FIELD_NAME%20like%20'EI%25'"},
        {"unit", "P_Connect=other p_clause=a+b#c", false, "",
         "/reports/rwservlet?report=unit.jsp&USERID=RPTUSER@DEMO&DESTYPE=cache&MODE=bitmap&DESFORMAT=htmlcss"
         "&PAGESTREAM=yes&paramform=no&recursive_load=no&P_Connect=other%20p_clause=a%2Bb%23c"},
    };
    for (const Case& c : cases) {
        builder.V_SetSelectedFormat(c.format);
        const std::string url = builder.V_RunOracleReport(c.name, c.params, "FF", true, "", c.paramForm, false, false);
        ASSERT_FALSE(url.empty()) << c.name;
        EXPECT_EQ(rbtest::FixtureServer::Fetch(url).find(rbtest::FixtureServer::PAGE_TEXT) != std::string::npos,
                  true);
        ASSERT_FALSE(server.Requests().empty());
        EXPECT_EQ(server.Requests().back(), c.expected) << c.name;
        // the parts as the server reads them
        const rbtest::UrlParts parts = rbtest::SplitUrl(url);
        EXPECT_EQ(parts.scheme, "http");
        EXPECT_EQ(parts.netloc, server.Host());
        EXPECT_EQ(parts.path, "/reports/rwservlet");
        EXPECT_EQ(parts.Value("report"), std::string(c.name) + ".jsp");
        EXPECT_EQ(parts.Value("USERID"), "RPTUSER@DEMO");
        ASSERT_EQ(recorder.formatted.size(), static_cast<size_t>(&c - cases + 1));
        EXPECT_EQ(recorder.formatted.back().shown, kvrpt::Shown::Returned);
    }
    const rbtest::UrlParts like = rbtest::SplitUrl(recorder.formatted[1].url);
    EXPECT_EQ(like.Value("p_clause"), "FIELD_NAME like 'EI%'");
    const rbtest::UrlParts plus = rbtest::SplitUrl(recorder.formatted[2].url);
    EXPECT_FALSE(plus.Has("P_CONNECT"));
    EXPECT_EQ(plus.Value("P_Connect"), "other p_clause=a+b#c");
    // the password is in no address, request or log line
    for (const auto& f : recorder.formatted)
        EXPECT_EQ(f.url.find(kServerPassword), std::string::npos) << f.url;
    for (const std::string& request : server.Requests())
        EXPECT_EQ(request.find("Zq7"), std::string::npos) << request;
    EXPECT_EQ(LogText().find(kServerPassword), std::string::npos);
    EXPECT_NE(LogText().find("Report address: http://" + server.Host()), std::string::npos);
}

TEST_F(ReportServer, OpenedReportsSplitOffTheClause)
{
    ServerBuilder builder;
    std::vector<std::string> ids = {"'EI330'", "'SS28'"};
    EXPECT_TRUE(builder.RunOracleReport("'EI330','SS28'", "field_sum", "field", "h.FIELD_NAME", "FF"));
    EXPECT_TRUE(builder.RunOracleReport("'EI3*'", "field_sum", "field", "h.FIELD_NAME", "FF"));
    EXPECT_TRUE(builder.RunOracleReport("'EI330'~'SS28'", "field_sum", "field", "h.FIELD_NAME", "FF"));
    ASSERT_EQ(recorder.formatted.size(), 3u);
    const std::string head = "http://" + server.Host() + "/reports/rwservlet?report=";
    // the blanks before the clause separate parameters; the clause keeps its own
    EXPECT_EQ(recorder.formatted[0].url, head + "field.jsp" + Fixed() +
                                             "&p_dataset=TAMBRIN.GULF_MEXICO&p_clause=h.FIELD_NAME IN ('EI330','SS28')");
    EXPECT_EQ(recorder.formatted[1].url,
              head + "field.jsp" + Fixed() + "&p_dataset=TAMBRIN.GULF_MEXICO&p_clause=h.FIELD_NAME LIKE 'EI3!!' ");
    EXPECT_EQ(recorder.formatted[2].name, "field_sum");
    for (const auto& f : recorder.formatted) {
        EXPECT_EQ(f.shown, kvrpt::Shown::Screen);
        EXPECT_EQ(f.datasets, "TAMBRIN.GULF_MEXICO");
        EXPECT_EQ(f.windowName, "oracle0");
        EXPECT_EQ(f.reportKey, "zvoracle0");
        EXPECT_EQ(f.caption, "Oracle Report");
    }
    // the clause the server runs selects the fields named
    const std::string clause = rbtest::SplitUrl(recorder.formatted[0].url).Value("p_clause");
    std::string error;
    EXPECT_TRUE(rbtest::ParsesAsOracle("select 1 from dual h where " + clause, error)) << error;

    // with the shell: the desktop's browser, which gets the same address
    std::vector<std::string> opened;
    builder.V_RunOracleReport("field", "p_dataset=X p_clause=FIELD_NAME = 'EI330'", "FF", true, "", false, true, true);
    ASSERT_EQ(recorder.formatted.size(), 4u);
    EXPECT_EQ(recorder.formatted[3].shown, kvrpt::Shown::Browser);
    kvrpt::SetRecorder(nullptr);
    kvrepshell::SetOpenHook([&opened](const std::string& target) {
        opened.push_back(target);
        return true;
    });
    EXPECT_EQ(builder.V_RunOracleReport("field", "p_dataset=X p_clause=FIELD_NAME = 'EI330'", "FF", true, "", false,
                                        true, true),
              "");
    kvrepshell::SetOpenHook(nullptr);
    kvrpt::SetRecorder(&recorder);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], recorder.formatted[3].url);
    rbtest::FixtureServer::Fetch(opened[0]);
    EXPECT_EQ(server.Requests().back(),
              "/reports/rwservlet?report=field.jsp" + Fixed() + "&p_dataset=X&p_clause=FIELD_NAME%20=%20'EI330'");
}

TEST_F(ReportServer, RequestsThatAreRefused)
{
    ServerBuilder builder;
    // a screen text over 2000 characters
    const std::string longClause = "p_clause=FIELD_NAME IN ('" + std::string(2000, 'A') + "')";
    EXPECT_EQ(builder.V_RunOracleReport("field", longClause, "FF", true, "", false, true, false), "");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], CKvGenericReportBuilder::TOO_MANY_MESSAGE);
    EXPECT_TRUE(recorder.formatted.empty());
    // more than 100 stored ids
    std::vector<std::string> ids;
    for (int i = 0; i < 101; ++i)
        ids.push_back(std::to_string(i));
    ASSERT_TRUE(builder.InsertTempTable(ids, "FF"));
    EXPECT_EQ(builder.V_RunOracleReport("field", "p_clause=\" FIELD_NAME in ", "FF", false, "", false, true, false),
              "");
    EXPECT_EQ(Messages().size(), 2u);
    ids.pop_back();
    ASSERT_TRUE(builder.InsertTempTable(ids, "FF"));
    const std::string url =
        builder.V_RunOracleReport("field", "p_clause=\" FIELD_NAME in ", "FF", false, " and 1=1", false, false, false);
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(url, recorder.formatted[0].url);
    EXPECT_NE(recorder.formatted[0].url.find("&p_clause= FIELD_NAME in  (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums"
                                             " WHERE MACHINE_ID='" +
                                             CKvGenericReportBuilder::S_GetComputerID() + "' AND REPORT_ID= 'FF' ) "
                                             " and 1=1 "),
              std::string::npos)
        << recorder.formatted[0].url;
}

TEST_F(ReportServer, WithoutAServerTheUserIsToldAndNothingIsSent)
{
    for (const char* name : {CKvGenericReportBuilder::NO_SERVER_NAME, ""}) {
        CKvGenericReportBuilder::S_SetServerName(name);
        ServerBuilder builder;
        EXPECT_EQ(builder.V_RunOracleReport("field", "p_clause=1=1", "FF", true, "", false, false, false), "");
        EXPECT_EQ(builder.V_RunOracleReport("field", "p_clause=1=1", "FF", true, "", false, true, false), "");
    }
    EXPECT_EQ(Messages(), std::vector<std::string>(4, "No report server is set: Settings > Server..."));
    EXPECT_TRUE(recorder.formatted.empty());
    EXPECT_TRUE(server.Requests().empty());
    // the list report of the same fields still opens, and lists them
    ServerBuilder builder;
    std::vector<std::string> fields;
    for (const auto& row : Rows("select field_name from TAMBRIN.GULF_MEXICO_FIELD_HDR where rownum <= 2"))
        fields.push_back(row[0]);
    ASSERT_FALSE(fields.empty());
    std::string clause;
    ASSERT_TRUE(builder.BuildMultiIDQry(fields, clause, "FF"));
    builder.V_RunListReport("field", "TAMBRIN.GULF_MEXICO", "FIELD_NAME", "FF", "field0", "zvfield0", "Fields", nullptr,
                            clause);
    ASSERT_EQ(recorder.lists.size(), 1u);
    EXPECT_EQ(CountWhere("TAMBRIN.GULF_MEXICO_FIELD_HDR", recorder.lists[0].clause), static_cast<long>(fields.size()));
}

TEST_F(ReportServer, AreaAndBlockLists)
{
    ServerBuilder builder;
    std::string out = "x ";
    EXPECT_TRUE(builder.BuildMultiABEString({"EI", "SS"}, {"330", "28"}, out, false));
    EXPECT_EQ(out, "x 'EI330', 'SS28'");
    out.clear();
    EXPECT_TRUE(builder.BuildMultiABEString({"O'B"}, {"7"}, out, false));
    EXPECT_EQ(out, "'O''B7'");
    EXPECT_FALSE(builder.BuildMultiABEString({"EI"}, {}, out, false));
    EXPECT_FALSE(builder.BuildMultiABEString({"EI", "SS"}, {"1"}, out, false));
    EXPECT_EQ(Messages(), std::vector<std::string>(2, "No record from this report."));
    // translated: the area code's abbreviation from the area table
    const auto rows = Rows("select stcode, area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 where area_abbr is not null");
    ASSERT_FALSE(rows.empty());
    out.clear();
    EXPECT_TRUE(builder.BuildMultiABEString({rows[0][0], "no-such-code"}, {"12", "13"}, out, true));
    EXPECT_EQ(out, "'" + rows[0][1] + "12', '13'");
}

TEST_F(ReportServer, AStoredClauseReplacesTheWorkstationsOldOne)
{
    // the table's name is unqualified: the schema's own user writes it
    CKvDbInfo info("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
    info.Set11gDB(false);
    ServerBuilder builder;
    builder.InsertClauseToTempTbl("ws-1", "a = 'x'");
    builder.InsertClauseToTempTbl("ws-2", "b = 1");
    builder.InsertClauseToTempTbl("ws-1", "name = 'O''B' or c = 'it''s'");
    EXPECT_EQ(Rows("select where_clause from TAMBRIN.ZV9I_WHERE where machine_id = 'ws-1'"),
              (std::vector<std::vector<std::string>>{{"name = 'O''B' or c = 'it''s'"}}));
    EXPECT_EQ(Count("select count(*) from TAMBRIN.ZV9I_WHERE"), 2);
    // a clause the column cannot hold: the old one stays, the user is told
    builder.InsertClauseToTempTbl("ws-2", std::string(5000, 'x'));
    EXPECT_EQ(Rows("select where_clause from TAMBRIN.ZV9I_WHERE where machine_id = 'ws-2'"),
              (std::vector<std::vector<std::string>>{{"b = 1"}}));
    EXPECT_EQ(Messages().size(), 1u);
}
