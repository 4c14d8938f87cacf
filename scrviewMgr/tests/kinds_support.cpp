// The report-kind test fixture (see kinds_env.h).
#include "kinds_env.h"

namespace reptest {

void KindsTest::SetUp()
{
    RepDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    m_db = std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE);
}

void KindsTest::TearDown()
{
    Free();
    m_db.reset();
    RepDbTest::TearDown();
}

void KindsTest::Free()
{
    CKvRepDb::FreeRecords(m_records, m_count);
    m_records = nullptr;
    m_count = 0;
}

std::unique_ptr<CKvRepDb> KindsTest::Make(const char* key, const std::string& datasets, const std::string& clause)
{
    KvReportInfo request;
    request.strKey = key;
    request.strDatasets = datasets;
    request.strClause = clause;
    std::unique_ptr<CKvRepDb> report(CKvRepDbFactory::CreateDb(request, m_db.get()));
    EXPECT_NE(report, nullptr) << key;
    if (report)
        report->SetSink(&m_sink);
    return report;
}

int KindsTest::Fetch(const char* key, const std::string& clause, const std::string& datasets)
{
    Free();
    std::unique_ptr<CKvRepDb> report = Make(key, datasets, clause);
    return report ? Fetch(*report) : -1;
}

int KindsTest::Fetch(CKvRepDb& report)
{
    Free();
    m_records = report.OraGetData();
    m_count = m_records ? report.GetNumItems() : 0;
    return m_count;
}

int KindsTest::Rebuild(CKvRepDb& report)
{
    Free();
    report.Clear();
    report.V_BuildReport();
    m_count = report.GetNumItems();
    m_records = report.CreateDataPointer();
    return m_count;
}

std::string TrimEnd(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void ExpectLayout(const char* key, int size, const std::vector<LayoutColumn>& columns)
{
    SCOPED_TRACE(key);
    KvReportInfo request;
    request.strKey = key;
    std::unique_ptr<CKvRepDb> report(CKvRepDbFactory::CreateDb(request, nullptr));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->GetRecordSize(), size);
    const KvDataFmt& f = *report->GetDataFormat();
    ASSERT_EQ(f.numCols, static_cast<int>(columns.size()));
    for (int c = 0; c < f.numCols; ++c) {
        const LayoutColumn& column = columns[c];
        EXPECT_EQ(TrimEnd(f.colTitle[c]), column.title);
        EXPECT_EQ(f.colOffset[c], column.offset) << column.title;
        EXPECT_EQ(f.colLength[c], column.length) << column.title;
        if (column.type >= 0) {
            EXPECT_EQ(f.colType[c], column.type) << column.title;
        }
    }
}

} // namespace reptest
