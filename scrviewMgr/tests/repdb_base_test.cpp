// The report base on the fixture database (repdb_support.cpp), with a small
// kind of its own over the area table: the fetch with the clauses the report
// builders make, progress and messages through the sink, refused datasets,
// a missing table, database errors, a fetch that fails half-way, the worker
// thread, and the column format.
#include "repdb_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvMisc.h"
#include "KvRepDb.h"
#include "KvTableOwner.h"

#include <QCoreApplication>

#include <cstring>
#include <functional>
#include <thread>

namespace reptest {
namespace {

struct AreaRecord
{
    char code[7];
    char name[34];
    int projection;
    double projectionAsDouble;
};

// The area table of a dataset, one record per row.
class AreaKind : public CKvRepDb
{
public:
    AreaKind() { SetRecordSize(sizeof(AreaRecord)); }

    std::string column = "nvl(baseproj,-1)"; // the third select item
    int failAfter = -1;                      // rows before a CKvRepException
    int columns = 3;                         // columns of the format
    std::thread::id fetchThread;

    bool V_SetColFormat(KvDataFmt* format) override
    {
        AddColumn(format, "Area Code", KV_REP_FIELD(AreaRecord, code), KV_COL_TEXT, 0, 0, 60, 1);
        AddColumn(format, "Area Name", KV_REP_FIELD(AreaRecord, name), KV_COL_TEXT, 0, 0, 150, 2);
        for (int i = 2; i < columns; ++i)
            AddColumn(format, "Projection", KV_REP_FIELD(AreaRecord, projection), KV_COL_INT, 1, 1, 50);
        format->windowRect[2] = 800;
        return true;
    }
    bool V_SetSqlStr(std::string dataset, std::string) override
    {
        BuildSqlStr("nvl(stcode,' '), nvl(areaname,' '), " + column, dataset + "_CONNAM2", " ");
        return true;
    }
    bool V_OraSelect(std::string sql) override
    {
        fetchThread = std::this_thread::get_id();
        m_pDb->Select(sql);
        for (int i = 0; i < m_pDb->NumberOfRows(); ++i) {
            if (i == failAfter)
                throw CKvRepException("the kind gave up");
            auto* r = static_cast<AreaRecord*>(NewRecord(sizeof(AreaRecord), "no memory"));
            SetText(r->code, m_pDb->GetItem(i, 0));
            SetText(r->name, m_pDb->GetItem(i, 1));
            r->projection = ToInt(m_pDb->GetItem(i, 2));
            r->projectionAsDouble = ToDouble(m_pDb->GetItem(i, 2));
            AddRecord(r);
            UpDateProgressDialog(Format("Getting Area Data[%d]", i));
        }
        return true;
    }
};

class ReportBase : public RepDbTest
{
protected:
    void SetUp() override
    {
        RepDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_db = std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE);
        Use("TAMBRIN.GULF_MEXICO", "");
        m_kind.SetSink(&m_sink);
    }
    void TearDown() override
    {
        CKvRepDb::FreeRecords(m_records, m_count);
        m_db.reset();
        RepDbTest::TearDown();
    }
    void Use(const char* dataset, const std::string& clause)
    {
        m_kind.SetParameters("area", "area0", "", "", "", dataset, clause.c_str(), false);
        m_kind.SetDbPtr(m_db.get());
    }
    // Fetches, keeping the records for the test and freeing the last ones.
    void Fetch(const std::string* clause = nullptr)
    {
        CKvRepDb::FreeRecords(m_records, m_count);
        m_records = clause ? m_kind.OraGetData(*clause) : m_kind.OraGetData();
        m_count = m_records ? m_kind.GetNumItems() : 0;
    }
    std::vector<std::string> Codes() const
    {
        std::vector<std::string> codes;
        for (int i = 0; i < m_count; ++i)
            codes.emplace_back(static_cast<const AreaRecord*>(m_records[i])->code);
        return codes;
    }

    std::unique_ptr<CKvDbAbsDataMgr> m_db;
    AreaKind m_kind;
    RecordingSink m_sink;
    void** m_records = nullptr;
    int m_count = 0;
};

TEST_P(ReportBase, FetchesWithTheClausesOfTheReportBuilders)
{
    const std::string machine = CKvRepDb::Db_GetComputerID();
    Sql({"insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + machine + "', 'AR', '17709')",
         "insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + machine + "', 'AR', '60701')",
         "insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('someone-else:1', 'AR', '17710')"});
    struct Case
    {
        const char* what;
        std::function<std::string()> clause; // made when the case runs: it may write the id table
        std::string count;                   // the same rows, counted independently
    };
    const std::string idTable = " IN (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums WHERE MACHINE_ID='" + machine +
                                "' AND REPORT_ID= 'AR' )";
    const Case cases[] = {
        {"one id", [&] { return LinkClause("stcode", {"17712"}); },
         "select count(*) from GULF_MEXICO_CONNAM2 where stcode = '17712'"},
        {"id table of the report builders", [&] { return "stcode" + idTable; },
         "select count(*) from GULF_MEXICO_CONNAM2 where stcode in ('17709', '60701')"},
        {"id table of the report windows", [&] { return LinkClause("stcode", {"17709", "17711", "17799"}); },
         "select count(*) from GULF_MEXICO_CONNAM2 where stcode in ('17709', '17711')"},
        {"compound key, one id", [&] { return LinkClause("(stcode, nvl(area_abbr,' '))", {"60701~^@ "}); },
         "select count(*) from GULF_MEXICO_CONNAM2 where stcode = '60701'"},
        {"compound key, id table",
         [&] { return LinkClause("(stcode, nvl(area_abbr,' '))", {"17709~^@EI", "17710~^@XX"}); },
         "select count(*) from GULF_MEXICO_CONNAM2 where stcode = '17709'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string clause = c.clause();
        Fetch(&clause);
        EXPECT_EQ(m_count, Count(c.count));
        EXPECT_GT(m_count, 0);
        EXPECT_EQ(m_kind.GetNumItems(), m_count);
        // the statement as BuildSqlStr lays it out
        EXPECT_EQ(m_kind.GetSql(), " select\n nvl(stcode,' '), nvl(areaname,' '), nvl(baseproj,-1) from\n "
                                   "TAMBRIN.GULF_MEXICO_CONNAM2 \nwhere\n  \n" +
                                       clause);
    }
    const std::string builders = cases[1].clause();
    Fetch(&builders);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(m_sink.Texts().empty());
    // The clause stays for the next fetch.
    Fetch();
    EXPECT_EQ(m_count, 2);
    std::vector<std::string> codes = Codes();
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<std::string>{"17709", "60701"}));
}

TEST_P(ReportBase, RecordsHoldTheCellsAndShowProgressPerRow)
{
    Use("TAMBRIN.GULF_MEXICO", "stcode in ('60701', '17711')");
    m_kind.column = "nvl(baseproj,-1), nvl(baseproj,-1)";
    Fetch();
    ASSERT_EQ(m_count, 2);
    for (int i = 0; i < m_count; ++i) {
        const auto* r = static_cast<const AreaRecord*>(m_records[i]);
        if (std::strcmp(r->code, "60701") == 0) {
            EXPECT_STREQ(r->name, "O'BRIEN AREA");
            EXPECT_EQ(r->projection, 2);
        } else {
            EXPECT_STREQ(r->code, "17711");
            EXPECT_EQ(r->projection, -1); // no value
            EXPECT_EQ(r->projectionAsDouble, -1.0);
        }
    }
    // A new data manager connects first; each text replaces the one before.
    EXPECT_EQ(m_sink.Progresses(), (std::vector<std::string>{"Connecting to Database...", "Querying Data...",
                                                             "Getting Area Data[0]", "Getting Area Data[1]"}));
    EXPECT_EQ(m_sink.Begins(), 1);
    EXPECT_EQ(m_sink.Ends(), 1);
    // Connected now: no connecting text.
    Fetch();
    EXPECT_EQ(m_sink.Progresses().at(4), "Querying Data...");
}

TEST_P(ReportBase, AnUnusableDatasetSendsNoSqlAndShowsNothing)
{
    for (const char* dataset : {"", " ", "TAMBRIN.NO_DATASET", "TAMBRIN.GULF_MEXICO;TAMBRIN.SECOND",
                                "TAMBRIN.GULF MEXICO", "TAMBRIN.GULF_MEXICO_CONNAM2 x, dual --",
                                "TAMBRIN.GULF_MEXICO,", "A.B.C", "O'B.GULF_MEXICO"}) {
        SCOPED_TRACE(dataset);
        Use(dataset, "");
        const std::size_t before = LogText().size();
        Fetch();
        EXPECT_EQ(m_records, nullptr);
        const std::string log = LogText().substr(before);
        EXPECT_EQ(log.find("select"), std::string::npos) << log;
        EXPECT_NE(log.find("no usable dataset"), std::string::npos) << log;
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(m_sink.Texts().empty());
    // A list of plain names is usable.
    EXPECT_TRUE(CKvRepDb::IsDatasetUsable("TAMBRIN.GULF_MEXICO, TAMBRIN.SECOND,GULF_MEXICO"));
}

TEST_P(ReportBase, AMissingTableGivesAnEmptyReportWithALogLine)
{
    Use("TAMBRIN.SECOND", "stcode = '17709'");
    Fetch();
    EXPECT_EQ(m_records, nullptr);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(m_sink.Texts().empty());
    EXPECT_NE(LogText().find("a table of dataset \"TAMBRIN.SECOND\" does not exist"), std::string::npos);
}

TEST_P(ReportBase, OtherFailuresAreShownAndTheRowsReadSoFarKept)
{
    // a database error: through the sink, with the database's text
    Use("TAMBRIN.GULF_MEXICO", "stcode like '1%'");
    m_kind.column = "no_such_column";
    Fetch();
    EXPECT_EQ(m_records, nullptr);
    ASSERT_EQ(m_sink.Texts().size(), 1u);
    EXPECT_NE(m_sink.Texts()[0].find("ORA-00904"), std::string::npos) << m_sink.Texts()[0];
    // without a sink: the message box
    m_kind.SetSink(nullptr);
    Fetch();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00904"), std::string::npos);
    // the kind gives up after two rows: its message, and the two rows
    m_kind.SetSink(&m_sink);
    m_kind.column = "nvl(baseproj,-1)";
    m_kind.failAfter = 2;
    Fetch();
    EXPECT_EQ(m_count, 2);
    EXPECT_EQ(m_sink.Texts().back(), "the kind gave up");
    EXPECT_EQ(m_db->NumberOfRows(), 0); // the selected rows are not held on
    // no data manager at all
    m_kind.SetDbPtr(nullptr);
    Fetch();
    EXPECT_EQ(m_records, nullptr);
    EXPECT_EQ(m_sink.Texts().back(), "No database connection. Can't create report.");
}

TEST_P(ReportBase, ASecondFetchLeavesTheFirstRecordsToTheirHolder)
{
    Use("TAMBRIN.GULF_MEXICO", "stcode = '17709'");
    void** first = m_kind.OraGetData();
    ASSERT_NE(first, nullptr);
    Fetch(); // a new array, new records
    ASSERT_EQ(m_count, 1);
    EXPECT_NE(m_records[0], first[0]);
    EXPECT_STREQ(static_cast<AreaRecord*>(first[0])->code, "17709");
    CKvRepDb::FreeRecords(first, 1);
    m_kind.Clear();
    EXPECT_EQ(m_kind.GetNumItems(), 0);
    EXPECT_EQ(m_kind.CreateDataPointer(), nullptr);
}

// The report windows fetch on a worker thread of their own.
TEST_P(ReportBase, FetchesOnAWorkerThread)
{
    Use("TAMBRIN.GULF_MEXICO", "stcode like '177%'");
    std::thread worker([this] {
        m_records = m_kind.OraGetData();
        m_count = m_records ? m_kind.GetNumItems() : 0;
    });
    worker.join();
    EXPECT_NE(m_kind.fetchThread, std::this_thread::get_id());
    EXPECT_EQ(m_count, Count("select count(*) from GULF_MEXICO_CONNAM2 where stcode like '177%'"));
    EXPECT_EQ(m_sink.Ends(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, ReportBase, ::testing::Values(Backend::File, Backend::Server), BackendName);

// --- The column format, without a database ---------------------------------

TEST(ReportFormat, IsBuiltOnceAndAgainAfterNewParameters)
{
    AreaKind kind;
    kind.SetParameters("area", "", "", "", "", "X", "", false);
    KvDataFmt* format = kind.GetDataFormat();
    EXPECT_EQ(kind.GetDataFormat(), format);
    EXPECT_EQ(format->numCols, 3);
    EXPECT_EQ(format->visibleCols[0], 0);
    EXPECT_EQ(format->visibleCols[1], 1);
    EXPECT_EQ(format->visibleCols[2], -1);
    EXPECT_EQ(format->sortCols[0], 0);
    EXPECT_EQ(format->sortCols[1], -1);
    EXPECT_EQ(format->sortAscending[8], 1);
    EXPECT_STREQ(format->colTitleText[1], "Area Name");
    EXPECT_EQ(format->colOffset[1], 7);
    EXPECT_EQ(format->colLength[1], 34);
    EXPECT_EQ(format->colOffset[2], 44);
    EXPECT_EQ(format->colLength[2], 4);
    kind.columns = 4;
    EXPECT_EQ(kind.GetDataFormat()->numCols, 3) << "not rebuilt without new parameters";
    kind.SetParameters("area", "", "", "", "", "X", "", false);
    EXPECT_EQ(kind.GetDataFormat()->numCols, 4) << "rebuilt from an empty format";
    // a copy carries its own titles
    KvDataFmt copy = *format;
    kind.SetParameters("area", "", "", "", "", "X", "", false);
    kind.columns = 2;
    kind.GetDataFormat();
    EXPECT_EQ(copy.numCols, 4);
    EXPECT_STREQ(copy.colTitleText[3], "Projection");
    EXPECT_EQ(copy.colTitleText[3], copy.colTitle[3].c_str());
}

TEST(ReportFormat, AHundredColumnsIsARunTimeError)
{
    kvui::MessageCapture capture;
    for (int columns : {99, 100, 130}) {
        AreaKind kind;
        RecordingSink sink;
        kind.SetSink(&sink);
        kind.columns = columns;
        kind.SetParameters("area", "", "", "", "", "X", "", false);
        EXPECT_EQ(kind.GetDataFormat()->numCols, std::min(columns, 100));
        if (columns < 100) {
            EXPECT_TRUE(sink.Texts().empty());
        } else {
            ASSERT_EQ(sink.Texts().size(), 1u);
            EXPECT_EQ(sink.Texts()[0].rfind(" Run-time error at file KvRepDb,line ", 0), 0u) << sink.Texts()[0];
            EXPECT_NE(sink.Texts()[0].find(" , please report to Korvane"), std::string::npos);
        }
    }
}

} // namespace
} // namespace reptest
