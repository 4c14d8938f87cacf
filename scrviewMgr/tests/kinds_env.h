// A fixture of report-kind tests on the fixture database (repdb_env.h):
// kinds made by the factory as the report windows make them, their records
// kept until the next fetch.
#pragma once

#include "repdb_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepDbFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace reptest {

class KindsTest : public RepDbTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    void Free();
    // A report of `key` over `datasets` with `clause`, its sink this one's.
    std::unique_ptr<CKvRepDb> Make(const char* key, const std::string& datasets, const std::string& clause);
    // Fetches a new report of the kind; the number of records.
    int Fetch(const char* key, const std::string& clause, const std::string& datasets = "TAMBRIN.GULF_MEXICO");
    // Fetches with a report made by the caller.
    int Fetch(CKvRepDb& report);
    // The records of the report's V_BuildReport (after the rows were freed);
    // `built` gets what the build returned.
    int Rebuild(CKvRepDb& report, bool* built = nullptr);

    template <class R> const R& At(int i) const { return *static_cast<const R*>(m_records[i]); }
    template <class R> std::vector<const R*> All() const
    {
        std::vector<const R*> all;
        for (int i = 0; i < m_count; ++i)
            all.push_back(static_cast<const R*>(m_records[i]));
        return all;
    }

    std::unique_ptr<CKvDbAbsDataMgr> m_db;
    RecordingSink m_sink;
    void** m_records = nullptr;
    int m_count = 0;
};

// Trailing blanks off.
std::string TrimEnd(std::string text);

// A report's rows (one text each) with its first `details`, the rows of a
// statement without an order in the order they were fetched, sorted; the
// summaries the report builds after them stay as built.
std::vector<std::string> DetailsSorted(std::vector<std::string> rows, std::size_t details);

// One column of a kind's format as worked out by hand: its title (trailing
// blanks off), place and length in the record and, unless -1, its type.
struct LayoutColumn
{
    const char* title;
    int offset, length;
    int type = -1;
};

// Checks the record size and the columns, in format order, of the kind of
// `key`.
void ExpectLayout(const char* key, int size, const std::vector<LayoutColumn>& columns);
// Checks the record size, the number of columns and the columns at some
// indexes of the kind of `key`.
void ExpectSpots(const char* key, int size, int columns, const std::vector<std::pair<int, LayoutColumn>>& spots);

// The column format of the kind of `key`; its visible titles (trailing
// blanks off) in display order and its sort columns.
KvDataFmt FormatOf(const char* key);
std::vector<std::string> VisibleTitles(const KvDataFmt& format);
std::vector<int> VisibleColumns(const KvDataFmt& format);
std::vector<int> SortColumns(const KvDataFmt& format);

} // namespace reptest
