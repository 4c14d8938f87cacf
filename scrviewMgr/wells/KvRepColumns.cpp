// Table-driven report kinds.
#include "KvRepColumns.h"

#include "KvDbAbsDataMgr.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// The base's helpers for columns and cells, reachable from here.
struct Helpers : CKvRepDb
{
    using CKvRepDb::AddColumn;
    using CKvRepDb::CopyText;
    using CKvRepDb::NewRecord;
    using CKvRepDb::ToDouble;
    using CKvRepDb::ToInt;
};

bool IsText(int type)
{
    return type == KV_COL_TEXT || type == KV_COL_DATE || type == KV_COL_TEXT2;
}

bool IsInt(int type)
{
    return type == KV_COL_INT || type == KV_COL_INT2;
}

} // namespace

namespace kvrepwell {

std::string SelectItems(const std::vector<KvRepColumn>& columns, const std::string& separator)
{
    std::map<int, std::string> cells;
    for (const KvRepColumn& c : columns) {
        if (c.cell >= 0)
            cells[c.cell] = c.nullValue ? "nvl(" + std::string(c.expr) + "," + c.nullValue + ")" : c.expr;
    }
    std::string out;
    for (const auto& [cell, item] : cells)
        out += (out.empty() ? "" : separator) + item;
    return out;
}

void DefineColumns(KvDataFmt* format, const std::vector<KvRepColumn>& columns, std::size_t padTo)
{
    for (const KvRepColumn& c : columns) {
        if (!c.title)
            continue;
        std::string title = c.title;
        if (title.size() < padTo)
            title.resize(padTo, ' ');
        const int align = c.align >= 0 ? c.align : c.type == KV_COL_DATE ? 2 : IsText(c.type) ? 0 : 1;
        const int justify = c.justify >= 0 ? c.justify : IsText(c.type) ? 0 : 1;
        Helpers::AddColumn(format, title.c_str(), c.offset, c.size, c.type, align, justify, c.width, c.shown);
    }
}

void FillRecord(void* record, const std::vector<KvRepColumn>& columns, CKvDbAbsDataMgr& db, int row)
{
    char* base = static_cast<char*>(record);
    for (const KvRepColumn& c : columns) {
        if (c.cell < 0)
            continue;
        const char* cell = db.GetItem(row, c.cell);
        char* field = base + c.offset;
        if (IsText(c.type)) {
            Helpers::CopyText(field, static_cast<std::size_t>(c.size), cell);
        } else if (IsInt(c.type)) {
            const int value = Helpers::ToInt(cell);
            std::memcpy(field, &value, sizeof value);
        } else if (c.type == KV_COL_FLOAT) {
            const float value = static_cast<float>(Helpers::ToDouble(cell));
            std::memcpy(field, &value, sizeof value);
        } else {
            const double value = Helpers::ToDouble(cell);
            std::memcpy(field, &value, sizeof value);
        }
    }
}

int AddRows(CKvRepDb& report, CKvDbAbsDataMgr& db, const std::vector<KvRepColumn>& columns, std::size_t size,
            const std::function<void(void* record, int row)>& finish)
{
    const int rows = db.NumberOfRows();
    for (int r = 0; r < rows; ++r) {
        void* record = Helpers::NewRecord(size, "Memeroy error! Close some applications, try again.");
        try {
            FillRecord(record, columns, db, r);
            if (finish)
                finish(record, r);
        } catch (...) {
            std::free(record);
            throw;
        }
        report.AddRecord(record);
    }
    return rows;
}

void SetWindowAndSort(KvDataFmt* format, int left, int top, int right, int bottom, std::vector<int> sortColumns)
{
    format->windowRect[0] = left;
    format->windowRect[1] = top;
    format->windowRect[2] = right;
    format->windowRect[3] = bottom;
    std::fill(std::begin(format->sortCols), std::end(format->sortCols), static_cast<short>(-1));
    for (std::size_t i = 0; i < sortColumns.size() && i < static_cast<std::size_t>(KvDataFmt::kMaxSort); ++i) {
        format->sortCols[i] = static_cast<short>(sortColumns[i]);
        format->sortAscending[i] = 1;
    }
}

std::string WellDescription(const char* area, int block, const char* extension, const char* wellNumber,
                            const char* company)
{
    std::string name = company ? company : "";
    std::replace(name.begin(), name.end(), ' ', '_');
    char text[400];
    std::snprintf(text, sizeof text, "%s%d%s_%s_%s", area ? area : "", block, Trim(extension ? extension : "").c_str(),
                  wellNumber ? wellNumber : "", name.c_str());
    return text;
}

std::string Trim(const std::string& text, const char* blanks)
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string NameOf(const std::string& dataset)
{
    const std::size_t dot = dataset.find('.');
    return dot == std::string::npos ? dataset : dataset.substr(dot + 1);
}

std::string OwnerOf(const std::string& dataset)
{
    const std::size_t dot = dataset.find('.');
    return dot == std::string::npos ? "tambrin" : dataset.substr(0, dot);
}

std::string RunTimeError(const char* source, int line)
{
    char text[200];
    std::snprintf(text, sizeof text, " Run-time error at file %s,line %d , please report to Korvane", source, line);
    return text;
}

void CopyText(char* field, std::size_t size, const char* text)
{
    Helpers::CopyText(field, size, text);
}

} // namespace kvrepwell
