// Report kinds laid out by a table: one entry per record field gives the
// select item that fills it, the grid column that shows it and where it
// lies in the record.  From the table a kind takes its select list, its
// column format and the fields its rows fill (CKvRepDb::AddRecords).
#pragma once

#include "KvRepDb.h"

#include <string>
#include <vector>

namespace kvrep {

struct TableColumn
{
    const char* title;  // grid column title; null for a field without a column
    const char* source; // the column or expression selected; null for a field the kind fills
    // How the source is selected: 't' nvl(source,' '), 'n' nvl(source,-1),
    // 'd' nvl(to_char(source,'mm/dd/yyyy'),' '), 'm' nvl(source,'-1') (a
    // text that shows -1), 'l' nvl(ltrim(source),' '), 'r' the source as it stands.
    char wrap;
    int offset, size; // the field (KV_REP_FIELD)
    int type, cls, just, width;
    int shown;      // place in the display order from 1; 0 hidden
    int cell = -1;  // result column of the source; -1: the next one in table order
    int length = 0; // colLength when it differs from the field's size
};

// The select items of the sources, in cell order, joined by `separator`.
std::string SelectList(const std::vector<TableColumn>& table, const std::string& separator = ",");
// Appends the columns that have a title, in table order.
void DefineColumns(KvDataFmt* format, const std::vector<TableColumn>& table);
// The fields the sources fill ('t' texts and dates, 'i' ints, 'd' doubles,
// 'f' floats, by column type).
std::vector<KvRepField> Fields(const std::vector<TableColumn>& table);
// The dataset's name after its first ".", or the whole name.
std::string DatasetName(const std::string& dataset);

} // namespace kvrep
