// The in-memory indexes of a culture list: pick id to record offset (the
// walk order of the list), item id to pick ids (layers that search by id),
// and grid cell to pick ids (memory control).
#pragma once

#include "KvDispHashIndex_p.h"

#include <string>
#include <vector>

namespace kvdisp {

class CultIndexes
{
public:
    HashIndex<unsigned int, long, IntBucketHash> offsets;
    HashIndex<std::string, std::vector<unsigned int>, TextBucketHash> ids;
    HashIndex<int, std::vector<unsigned int>, IntBucketHash> grid;
};

} // namespace kvdisp
