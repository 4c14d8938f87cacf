// Report kinds laid out by a table.
#include "KvRepTable_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepDbTable.h"

#include <map>

namespace kvrep {

namespace {

struct Access : CKvRepDb
{
    using CKvRepDb::AddColumn;
};

std::string Item(const TableColumn& c)
{
    const std::string source = c.source;
    switch (c.wrap) {
    case 't':
        return "nvl(" + source + ",' ')";
    case 'n':
        return "nvl(" + source + ",-1)";
    case 'm':
        return "nvl(" + source + ",'-1')";
    case 'd':
        return "nvl(to_char(" + source + ",'mm/dd/yyyy'),' ')";
    case 'l':
        return "nvl(ltrim(" + source + "),' ')";
    default:
        return source;
    }
}

// The cells of the sources: given, or the next in table order.
std::map<int, const TableColumn*> Cells(const std::vector<TableColumn>& table)
{
    std::map<int, const TableColumn*> cells;
    int next = 0;
    for (const TableColumn& c : table) {
        if (!c.source)
            continue;
        const int cell = c.cell >= 0 ? c.cell : next;
        cells[cell] = &c;
        next = cell + 1;
    }
    return cells;
}

char FieldKind(int type)
{
    switch (type) {
    case KV_COL_INT:
    case KV_COL_INT2:
        return 'i';
    case KV_COL_FLOAT:
        return 'f';
    case KV_COL_DOUBLE:
    case KV_COL_DOUBLE0:
    case KV_COL_DOUBLE2:
    case KV_COL_DOUBLE6:
    case KV_COL_PERCENT:
        return 'd';
    default:
        return 't';
    }
}

} // namespace

std::string SelectList(const std::vector<TableColumn>& table, const std::string& separator)
{
    std::string list;
    for (const auto& [cell, column] : Cells(table))
        list += (list.empty() ? "" : separator) + Item(*column);
    return list;
}

void DefineColumns(KvDataFmt* format, const std::vector<TableColumn>& table)
{
    for (const TableColumn& c : table)
        if (c.title)
            Access::AddColumn(format, c.title, c.offset, c.length ? c.length : c.size, c.type, c.cls, c.just, c.width,
                              c.shown);
}

std::vector<KvRepField> Fields(const std::vector<TableColumn>& table)
{
    std::vector<KvRepField> fields;
    for (const auto& [cell, column] : Cells(table)) {
        fields.push_back(KvRepField{column->offset, column->size, FieldKind(column->type), cell});
    }
    return fields;
}

std::string DatasetName(const std::string& dataset)
{
    const std::size_t dot = dataset.find('.');
    return dot == std::string::npos ? dataset : dataset.substr(dot + 1);
}

} // namespace kvrep

// ---------------------------------------------------------------------------
// CKvRepDbTable

CKvRepDbTable::CKvRepDbTable(const Layout& layout, int recordSize)
    : m_layout(layout)
{
    SetRecordSize(recordSize);
}

bool CKvRepDbTable::V_SetColFormat(KvDataFmt* f)
{
    kvrep::DefineColumns(f, m_layout.table());
    for (int i = 0; i < 4; ++i)
        f->windowRect[i] = m_layout.window[i];
    return true;
}

void CKvRepDbTable::BuildTableSql(const std::string& from, const std::string& where, const std::string& separator)
{
    BuildSqlStr(kvrep::SelectList(m_layout.table(), separator), from, where);
}

void CKvRepDbTable::BuildDatasetSql(const std::string& dataset, const std::string& from, const std::string& where)
{
    m_strQueryDataset = dataset;
    BuildTableSql(from, where);
}

bool CKvRepDbTable::V_SetSqlStr(std::string dataset, std::string)
{
    BuildDatasetSql(dataset, dataset + m_layout.tableSuffix, " ");
    return true;
}

bool CKvRepDbTable::V_OraSelect(std::string sql)
{
    const std::vector<KvRepField> fields = kvrep::Fields(m_layout.table());
    m_pDb->Select(sql);
    AddRecords(*m_pDb, static_cast<std::size_t>(GetRecordSize()), fields, m_layout.progress, m_layout.outOfMemory,
               [this](void* record, int row) { FinishRecord(record, row); });
    return true;
}

void CKvRepDbTable::FinishRecord(void*, int) { }

std::string CKvRepDbTable::QueryDatasetName() const
{
    return kvrep::DatasetName(m_strQueryDataset);
}
