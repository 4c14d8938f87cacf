// The services of the report base: statement layout, dataset strings, record
// texts, wildcards, projections by area code, area and operator tables, the
// machine id, the registry options, and the base with its own connection.
#include "repdb_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvMisc.h"
#include "KvRepDbOwnMgr.h"
#include "kvinstall_env.h"
#include "kvregistry.h"

#include <unistd.h>

namespace reptest {
namespace {

// The protected services, opened for the tests.
class Probe : public CKvRepDb
{
public:
    using CKvRepDb::BuildSqlStr;
    using CKvRepDb::GetConnamTable;
    using CKvRepDb::GetOperatorTable;
    using CKvRepDb::GetOwnerFromDataset;
    using CKvRepDb::m_hKey;
    using CKvRepDb::PadTrailingBlanks;
    using CKvRepDb::ReadRegistry;
    using CKvRepDb::RmEndBlank;
    using CKvRepDb::ToDouble;
    using CKvRepDb::ToInt;
    using CKvRepDb::WriteRegistry;
    void SetClause(const std::string& clause) { m_strClause = clause; }
};

TEST(ReportServices, LaysOutStatementsAndSplitsDatasetStrings)
{
    Probe p;
    p.BuildSqlStr("a", "t", " ");
    EXPECT_EQ(p.GetSql(), std::string(" select\n ") + "a" + " from\n " + "t" + " \nwhere\n " + " " + "\n");
    p.SetClause("x = 1");
    p.BuildSqlStr("a, b", "t1, t2", " t1.k = t2.k and ");
    EXPECT_EQ(p.GetSql(), " select\n a, b from\n t1, t2 \nwhere\n  t1.k = t2.k and \nx = 1");

    EXPECT_EQ(p.GetOwnerFromDataset("ABC.DS1"), "ABC");
    EXPECT_EQ(p.GetOwnerFromDataset("DS1"), "TAMBRIN");
    EXPECT_EQ(p.GetOwnerFromDataset(".DS1"), "TAMBRIN");
    EXPECT_EQ(p.GetDataset(0, "A.X,B.Y"), "A.X");
    EXPECT_EQ(p.GetDataset(1, "A.X,B.Y"), "B.Y");
    EXPECT_EQ(p.GetDataset(5, "A.X,B.Y"), "B.Y");
    EXPECT_EQ(p.GetDatasetNo("A.X,B.Y"), 2);
    EXPECT_EQ(p.GetDatasetNo(""), 1);
    EXPECT_EQ(p.GetDatasetWithoutOwner("A.X"), "X");
    EXPECT_EQ(p.GetDatasetWithoutOwner("X"), "X");
    p.SetFileNameAssociate("f.tif");
    EXPECT_EQ(p.GetFileNameAssociate(), "f.tif");
}

TEST(ReportServices, TrimsPadsAndConvertsRecordTexts)
{
    kvui::MessageCapture capture;
    Probe p;
    struct Trim
    {
        const char* in;
        const char* out;
    };
    for (const Trim& t : {Trim{"AB   ", "AB"}, Trim{"   ", " "}, Trim{"", ""}, Trim{" A ", " A"}}) {
        char text[16];
        std::snprintf(text, sizeof text, "%s", t.in);
        p.RmEndBlank(text);
        EXPECT_STREQ(text, t.out) << '"' << t.in << '"';
    }
    p.RmEndBlank(nullptr);
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_NE(capture.Texts()[0].find("Run-time error at file KvRepDb"), std::string::npos);
    char pad[8] = "AB";
    p.PadTrailingBlanks(pad, 5);
    EXPECT_STREQ(pad, "AB   ");
    p.PadTrailingBlanks(pad, 3);
    EXPECT_STREQ(pad, "AB   ");

    std::string star = "SHE*", plain = "SHELL", empty;
    EXPECT_TRUE(p.IsWildCardStr(star));
    EXPECT_EQ(star, "SHE%");
    EXPECT_FALSE(p.IsWildCardStr(plain));
    EXPECT_EQ(plain, "SHELL");
    EXPECT_FALSE(p.IsWildCardStr(empty));

    // Numbers as the database renders them; ints truncated towards zero.
    EXPECT_EQ(p.ToDouble(".5"), 0.5);
    EXPECT_EQ(p.ToDouble("-2.25"), -2.25);
    EXPECT_EQ(p.ToDouble(" 1E3"), 1000.0);
    EXPECT_EQ(p.ToDouble("abc"), 0.0);
    EXPECT_EQ(p.ToInt("-1"), -1);
    EXPECT_EQ(p.ToInt("-2.9"), -2);
    EXPECT_EQ(p.ToInt("330.99"), 330);
    EXPECT_EQ(p.ToInt("1e40"), 2147483647);
    EXPECT_EQ(p.ToInt(""), 0);
}

TEST(ReportServices, TheMachineIdIsTheOneTheMapLayersWriteUnder)
{
    // computer, "-", login user, ":", process: what the layers' "L2" rows carry
    char host[256] = {};
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(CKvRepDb::Db_GetComputerID(),
              std::string(host) + "-" + kvtest::LoginName() + ":" + std::to_string(::getpid()));
    EXPECT_EQ(CKvRepDb::Db_GetComputerID(), CKvMisc::GetSessionMachineID());
}

TEST(ReportServices, KeepsOptionsInTheRegistry)
{
    kvtest::TempInstall install;
    kvui::MessageCapture capture;
    Probe p;
    const std::string key = "Software\\Korvane\\LRep5\\zvleaserep0\\Columns";
    ASSERT_TRUE(p.V_GetRegistryItems(kvreg::Root::CurrentUser, key));
    EXPECT_TRUE(kvreg::KeyExists(kvreg::Root::CurrentUser, key));
    // a missing value is written with the value passed in, and reads false
    int flag = 1;
    EXPECT_FALSE(p.ReadRegistry(p.m_hKey, "bIncludeOld", flag));
    std::uint32_t stored = 0;
    EXPECT_TRUE(kvreg::GetDword(kvreg::Root::CurrentUser, key, "bIncludeOld", stored));
    EXPECT_EQ(stored, 1u);
    ASSERT_TRUE(p.WriteRegistry(p.m_hKey, "bIncludeOld", 0));
    flag = 1;
    EXPECT_TRUE(p.ReadRegistry(p.m_hKey, "bIncludeOld", flag));
    EXPECT_EQ(flag, 0);
    // texts of at most 15 characters; a longer one counts as missing
    std::string factor = "6.0000";
    EXPECT_FALSE(p.ReadRegistry(p.m_hKey, "fFactor", factor));
    ASSERT_TRUE(p.WriteRegistry(p.m_hKey, "fFactor", "5.8000"));
    EXPECT_TRUE(p.ReadRegistry(p.m_hKey, "fFactor", factor));
    EXPECT_EQ(factor, "5.8000");
    ASSERT_TRUE(p.WriteRegistry(p.m_hKey, "fFactor", "0123456789abcdef"));
    EXPECT_FALSE(p.ReadRegistry(p.m_hKey, "fFactor", factor));
    EXPECT_EQ(factor, "5.8000");
    std::string text;
    EXPECT_TRUE(kvreg::GetValue(kvreg::Root::CurrentUser, key, "fFactor", text));
    EXPECT_EQ(text, "5.8000");
    EXPECT_EQ(capture.Count(), 0u);
    // a registry that cannot be written: the key does not open
    kvreg::SetFile(kvreg::Root::CurrentUser, "/proc/no-such/user.ini");
    EXPECT_FALSE(p.V_SetRegistryItems(kvreg::Root::CurrentUser, key));
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"failed to open RegKey"}));
    EXPECT_FALSE(p.WriteRegistry(p.m_hKey, "bIncludeOld", 1));
    EXPECT_EQ(capture.Texts().back(), "CKvRepDb::WriteRegistry FAILED");
}

// --- with the database ---------------------------------------------------

class ReportLookups : public RepDbTest
{
protected:
    void SetUp() override
    {
        RepDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_db = std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE);
        m_probe.SetDbPtr(m_db.get());
        m_probe.SetParameters("probe", "", "", "", "", "TAMBRIN.GULF_MEXICO", "", false);
    }
    int Selects(const std::string& table) const
    {
        int n = 0;
        const std::string log = LogText();
        for (std::size_t at = log.find(table); at != std::string::npos; at = log.find(table, at + 1))
            ++n;
        return n;
    }
    std::unique_ptr<CKvDbAbsDataMgr> m_db;
    Probe m_probe;
};

TEST_P(ReportLookups, FindsProjectionsOncePerAreaCode)
{
    struct Case
    {
        const char* area;
        int projection;
        bool message;
    };
    const Case cases[] = {{"17707A", 3, false}, {"17709", 3, false}, {"60701", 2, false}, {"17711", -1, true},
                          {"17712", -1, true},  {"1'x", -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        const std::size_t messages = Messages().size();
        EXPECT_EQ(m_probe.GetProjByAreacode(c.area, "TAMBRIN.GULF_MEXICO"), c.projection);
        ASSERT_EQ(Messages().size(), messages + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(Messages().back(),
                      std::string("Error retrieving projection for areacode") + c.area + ",report to Korvane.");
        }
    }
    const int lookups = Selects("select BASEPROJ from TAMBRIN.GULF_MEXICO_CONNAM2");
    EXPECT_EQ(lookups, 5) << "no query for 17707A";
    // again: from the cache, reported no more
    for (const Case& c : cases)
        EXPECT_EQ(m_probe.GetProjByAreacode(c.area, "TAMBRIN.GULF_MEXICO"), c.projection);
    EXPECT_EQ(Selects("select BASEPROJ from TAMBRIN.GULF_MEXICO_CONNAM2"), lookups);
    EXPECT_EQ(Messages().size(), 3u);
    // the report's own connection, not the main one
    EXPECT_FALSE(m_db->IsConnected());
}

TEST_P(ReportLookups, ExpandsWildcardsWithQuotedPatternsAndPlainNames)
{
    std::vector<std::string> values;
    EXPECT_EQ(m_probe.GetWildCardVecStr("AREANAME", "TAMBRIN.GULF_MEXICO_CONNAM2", "O'BRIEN%", values), 1);
    EXPECT_EQ(values, std::vector<std::string>{"O'BRIEN AREA"});
    const long all = Count("select count(*) from GULF_MEXICO_CONNAM2 where areaname like '%I%'");
    EXPECT_EQ(m_probe.GetWildCardVecStr("areaname", "GULF_MEXICO_CONNAM2", "%I%", values), all);
    EXPECT_EQ(static_cast<long>(values.size()), all + 1);
    // names that are no plain names run nothing
    const std::size_t before = LogText().size();
    EXPECT_EQ(m_probe.GetWildCardVecStr("areaname", "GULF_MEXICO_CONNAM2 x, dual", "%", values), 0);
    EXPECT_EQ(m_probe.GetWildCardVecStr("areaname from dual --", "GULF_MEXICO_CONNAM2", "%", values), 0);
    EXPECT_EQ(LogText().substr(before).find("select"), std::string::npos);
    EXPECT_TRUE(Messages().empty());
}

TEST_P(ReportLookups, NamesTheAreaAndOperatorTablesUsed)
{
    std::string table;
    m_probe.GetConnamTable("TAMBRIN.GULF_MEXICO", "TAMBRIN", table, true);
    EXPECT_EQ(table, "TAMBRIN.GULF_MEXICO_CONNAM2");
    m_probe.GetConnamTable("TAMBRIN.SECOND", "TAMBRIN", table, false);
    EXPECT_EQ(m_probe.V_GetConTable(), "\nTAMBRIN.GULF_MEXICO_CONNAM2");
    // GULF_MEXICO has its own operator table in the layout of the schema's,
    // SECOND has none
    m_probe.GetOperatorTable("TAMBRIN.GULF_MEXICO", "TAMBRIN", table, true);
    EXPECT_EQ(table, "TAMBRIN.GULF_MEXICO_OPERATORS");
    m_probe.GetOperatorTable("TAMBRIN.SECOND", "TAMBRIN", table, true);
    EXPECT_EQ(table, "TAMBRIN.KVI_OPERATORS");
    EXPECT_EQ(m_probe.V_GetOpTable(), "\nTAMBRIN.GULF_MEXICO_OPERATORS\nTAMBRIN.KVI_OPERATORS");
}

// A detail kind of the own-connection base: one record per row of its main
// query, holding the pair and the area name that its detail query finds.
struct PairRecord
{
    char first[11];
    char second[40];
    char detail[34];
};

class PairKind : public CKvRepDbOwnMgr
{
public:
    bool V_OraSelectDetail(std::string first, std::string second) override
    {
        m_pOwnMgrDb->Select("select areaname from TAMBRIN.GULF_MEXICO_CONNAM2 where stcode = '" + first + "'");
        auto* r = static_cast<PairRecord*>(NewRecord(sizeof(PairRecord), "no memory"));
        SetText(r->first, first.c_str());
        SetText(r->second, second.c_str());
        SetText(r->detail, m_pOwnMgrDb->NumberOfRows() ? m_pOwnMgrDb->GetItem(0, 0) : "");
        AddRecord(r);
        return true;
    }
};

TEST_P(ReportLookups, TheOwnConnectionBaseRunsTheClauseAndOneDetailQueryPerRow)
{
    const std::string machine = CKvRepDb::Db_GetComputerID();
    Sql({"insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + machine + "', 'WC', '17709,TAMBRIN.GULF_MEXICO')",
         "insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + machine + "', 'WC', '60701,TAMBRIN.SECOND')"});
    struct Case
    {
        const char* what;
        std::string clause;
        std::string sql;
        int rows;
    };
    const std::string split = "SUBSTR(refnum,1,INSTR(refnum,',')-1), SUBSTR(refnum,INSTR(refnum,',')+1) ";
    const Case cases[] = {
        {"one pair", "WELL_ID IN (SUBSTR('17709,TAMBRIN.GULF_MEXICO',1,5), 'TAMBRIN.GULF_MEXICO') )",
         " select\n SUBSTR('17709,TAMBRIN.GULF_MEXICO',1,5), 'TAMBRIN.GULF_MEXICO' from\n dual \nwhere\n "
         "rownum!=0\n",
         1},
        {"pairs in the id table",
         "WELL_ID IN (" + split + "FROM TAMBRIN.tam2000_rpt_refnums WHERE MACHINE_ID='" + machine +
             "' AND REPORT_ID= 'WC' )",
         " select\n " + split + " from\n TAMBRIN.tam2000_rpt_refnums \nwhere\n MACHINE_ID='" + machine +
             "' AND REPORT_ID= 'WC' \n",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PairKind kind;
        RecordingSink sink;
        kind.SetSink(&sink);
        kind.SetParameters("weh_cmt", "", "", "", "", "", c.clause.c_str(), false);
        kind.SetDbPtr(m_db.get());
        void** records = kind.OraGetData();
        const int count = records ? kind.GetNumItems() : 0;
        EXPECT_EQ(kind.GetSql(), c.sql);
        EXPECT_TRUE(kind.GetClause().empty());
        ASSERT_EQ(count, c.rows) << (sink.Texts().empty() ? "" : sink.Texts()[0]);
        // the id table's pairs come in no order of the statement's: the
        // pair of 17709 by its key
        const PairRecord* first = nullptr;
        for (int i = 0; i < count && !first; ++i) {
            if (std::string(static_cast<const PairRecord*>(records[i])->first) == "17709")
                first = static_cast<const PairRecord*>(records[i]);
        }
        ASSERT_NE(first, nullptr) << "no pair of 17709";
        EXPECT_STREQ(first->first, "17709");
        EXPECT_STREQ(first->second, "TAMBRIN.GULF_MEXICO");
        EXPECT_STREQ(first->detail, "EUGENE ISLAND");
        EXPECT_EQ(sink.Progresses().back(), "Getting Well Detail Data[" + std::to_string(c.rows - 1) + "]");
        CKvRepDb::FreeRecords(records, count);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ReportLookups, ::testing::Values(Backend::File, Backend::Server), BackendName);

} // namespace
} // namespace reptest
