// CKvRepDbTable: the base of report kinds laid out by a table of their
// record fields (kvrep::TableColumn of the library): the column format, the
// select list and the filling of each record come from the table.  A kind
// gives its table, the suffix of the dataset table it reads, its progress
// text and its default window; kinds that join other tables build their
// statement with BuildTableSql, kinds with computed fields fill them in
// FinishRecord.
#pragma once

#include "KvRepDb.h"

#include <cstdio>
#include <string>
#include <vector>

namespace kvrep {
struct TableColumn;
}

class CKvRepDbTable : public CKvRepDb
{
public:
    struct Layout
    {
        const std::vector<kvrep::TableColumn>& (*table)();
        const char* tableSuffix; // after the dataset name: the table read
        const char* progress;    // "Getting ... Data[%d]"
        int window[4];           // left, top, right, bottom
        const char* outOfMemory;
    };

    bool V_SetColFormat(KvDataFmt* format) override;
    // The table's select list from dataset + suffix, the clause alone the
    // condition.
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;

protected:
    CKvRepDbTable(const Layout& layout, int recordSize);
    // The statement of the table's select list (its items joined by
    // `separator`) from `from` with `where`.
    void BuildTableSql(const std::string& from, const std::string& where, const std::string& separator = ",");
    // The same for a statement on `dataset`, kept as the query's dataset.
    void BuildDatasetSql(const std::string& dataset, const std::string& from, const std::string& where);
    // Fills the fields no result column fills; record of row `row`.
    virtual void FinishRecord(void* record, int row);
    // The dataset of the last statement without its owner.
    std::string QueryDatasetName() const;
    // Copies that name into a record's dataset field.
    template <std::size_t N> void FillDataset(char (&field)[N]) const
    {
        std::snprintf(field, N, "%s", QueryDatasetName().c_str());
    }

    std::string m_strQueryDataset;

private:
    const Layout& m_layout;
};
