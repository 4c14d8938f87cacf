// The in-memory indexes of a culture list: pick id to record offset (the
// walk order of the list), item id to pick ids (layers that search by id),
// and grid cell to pick ids (memory control).
#pragma once

#include "KvDispHashIndex_p.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvdisp {

class CultIndexes
{
public:
    HashIndex<unsigned int, long, IntBucketHash> offsets;
    HashIndex<std::string, std::vector<unsigned int>, TextBucketHash> ids;
    HashIndex<int, std::vector<unsigned int>, IntBucketHash> grid;

    // The pick ids in the walk order of `offsets`, kept from one redraw to
    // the next while no key comes or goes.
    const std::vector<unsigned int>& DrawOrder()
    {
        if (m_nOrderChanges != offsets.KeyChanges() || m_vecOrder.size() != offsets.Size()) {
            m_vecOrder = offsets.Keys();
            m_nOrderChanges = offsets.KeyChanges();
        }
        return m_vecOrder;
    }

private:
    std::vector<unsigned int> m_vecOrder;
    uint64_t m_nOrderChanges = ~uint64_t{0};
};

} // namespace kvdisp
