// The sort of a report grid: a stable, typed sort of the grid's row order
// (indexes into the records in fetch order) by up to three columns.  The
// records are read in place.
#pragma once

#include <vector>

namespace kvrepsort {

struct Key
{
    int offset = 0;   // of the column's field in a record
    int size = 0;     // bytes of the field
    int type = 0;     // the column's type code
    bool descending = false;
};

// Reorders `order` (each entry an index into `records`) by the keys, the
// first deciding first.  Each key compares by the kind of its type
// (kvrepcell::SortKind): booleans, numbers as the cells show them (a type-6
// text as its number), integers, dates by date, texts byte by byte.  An
// empty cell sorts before every value.  Rows equal in all keys keep their
// order.
void SortRows(std::vector<int>& order, const std::vector<void*>& records, const std::vector<Key>& keys);

} // namespace kvrepsort
