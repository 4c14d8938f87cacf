// The report-kind test fixture (see kinds_env.h).
#include "kinds_env.h"

#include <algorithm>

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

int KindsTest::Rebuild(CKvRepDb& report, bool* built)
{
    Free();
    report.Clear();
    const bool result = report.V_BuildReport();
    if (built)
        *built = result;
    m_count = report.GetNumItems();
    m_records = report.CreateDataPointer();
    return m_count;
}

std::string TrimEnd(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::vector<std::string> DetailsSorted(std::vector<std::string> rows, std::size_t details)
{
    std::sort(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(std::min(details, rows.size())));
    return rows;
}

void ExpectLayout(const char* key, int size, const std::vector<LayoutColumn>& columns)
{
    std::vector<std::pair<int, LayoutColumn>> spots;
    for (std::size_t i = 0; i < columns.size(); ++i)
        spots.emplace_back(static_cast<int>(i), columns[i]);
    ExpectSpots(key, size, static_cast<int>(columns.size()), spots);
}

void ExpectSpots(const char* key, int size, int columns, const std::vector<std::pair<int, LayoutColumn>>& spots)
{
    SCOPED_TRACE(key);
    KvReportInfo request;
    request.strKey = key;
    std::unique_ptr<CKvRepDb> report(CKvRepDbFactory::CreateDb(request, nullptr));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->GetRecordSize(), size);
    const KvDataFmt& f = *report->GetDataFormat();
    EXPECT_EQ(f.numCols, columns);
    for (const auto& [index, column] : spots) {
        EXPECT_EQ(TrimEnd(f.colTitle[index]), column.title) << index;
        EXPECT_EQ(f.colOffset[index], column.offset) << column.title;
        EXPECT_EQ(f.colLength[index], column.length) << column.title;
        if (column.type >= 0) {
            EXPECT_EQ(f.colType[index], column.type) << column.title;
        }
    }
}

KvDataFmt FormatOf(const char* key)
{
    KvReportInfo request;
    request.strKey = key;
    std::unique_ptr<CKvRepDb> report(CKvRepDbFactory::CreateDb(request, nullptr));
    EXPECT_NE(report, nullptr) << key;
    return report ? *report->GetDataFormat() : KvDataFmt();
}

std::vector<int> VisibleColumns(const KvDataFmt& f)
{
    std::vector<int> visible;
    for (int i = 0; i < KvDataFmt::kMaxColumns && f.visibleCols[i] >= 0; ++i)
        visible.push_back(f.visibleCols[i]);
    return visible;
}

std::vector<std::string> VisibleTitles(const KvDataFmt& f)
{
    std::vector<std::string> titles;
    for (int c : VisibleColumns(f))
        titles.push_back(TrimEnd(f.colTitle[c]));
    return titles;
}

std::vector<int> SortColumns(const KvDataFmt& f)
{
    std::vector<int> sort;
    for (int i = 0; i < KvDataFmt::kMaxSort && f.sortCols[i] >= 0; ++i)
        sort.push_back(f.sortCols[i]);
    return sort;
}

} // namespace reptest
