// The dataset well tables as data: six families of tables named by a
// dataset prefix and a suffix, with their columns, keys and storage.  The
// builder (welltables.cpp) turns them into CREATE TABLE statements.
#pragma once

#include <vector>

namespace xucommon::detail {

struct ColumnDef
{
    const char* name;
    const char* type;
    bool notNull;
};

struct TableDef
{
    const char* suffix;
    std::vector<ColumnDef> columns;
    const char* primaryKey; // column list of the primary key, or null
    const char* uniqueKey;  // column list of the unique key, or null
    bool foreignKey;        // refnum references the family's master
    const char* storage;    // the table's STORAGE clause
};

struct FamilyDef
{
    const char* name;
    bool upperNames;        // the names are upper-cased, prefix included
    bool announce;          // " Table ... created" is written
    // The STORAGE clause of the keys' indexes (which go into the indexes'
    // tablespace); null: none.
    const char* keyIndex;
    std::vector<TableDef> tables; // the master first
};

// The families in flag order: well, directional survey, formation tops,
// well history, logs, velocity survey.
const std::vector<FamilyDef>& WellTableFamilies();

} // namespace xucommon::detail
