// The export kinds of the shapefile converter: per layer its sets (stem,
// shape type, code) and the dBase columns of each, in the order the
// writers fill them.
#pragma once

#include "KvLayerInfo.h"

#include <shapefil.h>

#include <string>
#include <vector>

namespace kvshp
{

struct Column
{
    const char* name;
    char type;    // 'C' text, 'I' whole number, 'D' real number
    int width;
    int decimals;
};

struct Kind
{
    int set;                      // 0 to 18
    const char* stem;
    int shapeType;                // 5, 11, 13 or 15
    int code;                     // ShapeFileLayer
    std::vector<Column> columns;
};

// The kinds of a layer in the order they are opened; empty for a layer
// that exports nothing.
const std::vector<Kind>& KindsOf(E_Layer layer);

// The columns of the well path sets.
const std::vector<Column>& PathColumns();
// The columns of the tick-mark files.
const std::vector<Column>& TickColumns(bool xy);

// The data type of a layer's records ("LB", "FB" ..., else its abbreviation).
std::string DataType(E_Layer layer);

// Adds the columns to a new table; false when one is refused.
bool AddColumns(DBFHandle table, const std::vector<Column>& columns);

} // namespace kvshp
