// The display map's label offsets: offset id to the displacement a moved
// label keeps, in the 17-bucket walk order that the offset file lists.
#pragma once

#include "KvDispHashIndex_p.h"
#include "KvDispPoint.h"

#include <string>

namespace kvdisp {

class OffsetTable : public HashIndex<std::string, CKvDispPoint, TextBucketHash>
{
};

} // namespace kvdisp
