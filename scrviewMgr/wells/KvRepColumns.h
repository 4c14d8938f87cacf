// Table-driven report kinds: one entry per record field gives the select
// cell that fills it (an expression wrapped in nvl with its default), the
// grid column that shows it and where it lies in the record.  From such a
// table a kind takes its select list, its column format and the filling of
// a record from a result row.
#pragma once

#include "KvRepDb.h"

#include <functional>
#include <string>
#include <vector>

class CKvDbAbsDataMgr;

struct KvRepColumn
{
    const char* title;     // grid column title, null for a field without a column
    int cell;              // result cell that fills the field, -1 for none
    const char* expr;      // select expression of the cell
    const char* nullValue; // nvl default ("' '", "-1"), null for the expression alone
    int type;              // E_KV_REP_COLTYPE of the field
    int offset, size;      // the field in the record (KV_REP_FIELD)
    int width;             // grid width
    int shown;             // place in the display order from 1, 0 hidden
    int align = -1;        // -1: 0 text, 1 number, 2 date text
    int justify = -1;      // -1: 1 for numbers, else 0
};

namespace kvrepwell {

// The cells' items in cell order, nvl-wrapped, joined by `separator`.
std::string SelectItems(const std::vector<KvRepColumn>& columns, const std::string& separator = ",");
// Appends the columns that have a title, in table order; a title is padded
// with blanks to `padTo` characters.
void DefineColumns(KvDataFmt* format, const std::vector<KvRepColumn>& columns, std::size_t padTo = 0);
// Fills the fields of a record from result row `row`: texts copied (cut to
// the field), integers truncated toward zero, doubles as read.
void FillRecord(void* record, const std::vector<KvRepColumn>& columns, CKvDbAbsDataMgr& db, int row);
// One record of `size` bytes per row of the current result of `db`, filled
// by the table and then by `finish` (when given), added to the report; the
// number of rows.  Running out of memory ends the fetch ("Memeroy error!").
int AddRows(CKvRepDb& report, CKvDbAbsDataMgr& db, const std::vector<KvRepColumn>& columns, std::size_t size,
            const std::function<void(void* record, int row)>& finish = {});
// The window rectangle and the default sort columns (ascending).
void SetWindowAndSort(KvDataFmt* format, int left, int top, int right, int bottom, std::vector<int> sortColumns);
// The "%s%d%s_%s_%s" well description: area abbreviation, bottom block,
// extension without surrounding blanks, well number, company with every
// blank as "_".
std::string WellDescription(const char* area, int block, const char* extension, const char* wellNumber,
                            const char* company);
// The text without leading and trailing characters of `blanks`.
std::string Trim(const std::string& text, const char* blanks = " ");
// The dataset item's name after its first full stop, or the whole item.
std::string NameOf(const std::string& dataset);
// The owner of an image index: the item's text before its first full stop,
// "tambrin" for an item without one.
std::string OwnerOf(const std::string& dataset);
// " Run-time error at file <source>,line <line> , please report to Korvane".
std::string RunTimeError(const char* source, int line);
// Text cut to the field, as the kinds store texts.
void CopyText(char* field, std::size_t size, const char* text);

} // namespace kvrepwell
