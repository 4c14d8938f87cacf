// Item data file records of the seismic, culture, water-depth and overlay
// items: the first byte picks the item kind, the rest is its data file.
// Records are read until one is refused; each record read is written again.
#include "KvDb2DItem.h"
#include "KvDb3DItem.h"
#include "KvDbCountyStateItems.h"
#include "KvDbDepthContour.h"
#include "KvDbExternalLMItem.h"
#include "KvDbLandCultureItem.h"
#include "KvDbOffshoreLineItems.h"
#include "KvDbSrvAbsItem.h"
#include "KvDbTwnSecItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

namespace {

std::unique_ptr<CKvDataItem> MakeItem(uint8_t selector)
{
    switch (selector % 14) {
    case 0: return std::make_unique<CKvDb3MileItem>();
    case 1: return std::make_unique<CKvDb8MileItem>();
    case 2: return std::make_unique<CKvDbShoreLineItem>();
    case 3: return std::make_unique<CKvDbFairWayItem>();
    case 4: return std::make_unique<CKvDbLTILineItem>();
    case 5: return std::make_unique<CKvDbCountylineItem>();
    case 6: return std::make_unique<CKvDbStatelineItem>();
    case 7: return std::make_unique<CKvDb2DItem>();
    case 8: return std::make_unique<CKvDb3DItem>();
    case 9: return std::make_unique<CKvDbDepthContour>();
    case 10: return std::make_unique<CKvDbLandCultureItem>();
    case 11: return std::make_unique<CKvDbSrvAbsItem>();
    case 12: return std::make_unique<CKvDbTwnSecItem>();
    default: return std::make_unique<CKvDbExternalLMItem>();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FILE* const sink = std::fopen("/dev/null", "wb");
    if (size < 2 || !sink)
        return 0;
    FILE* in = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
    if (!in)
        return 0;
    CKvDataPara reading;
    reading.SetStreamObject(in, 0);
    CKvDataPara writing;
    writing.SetStreamObject(sink, 0);
    // The Landmark item reads nothing: one round is enough for it.
    const int rounds = data[0] % 14 == 13 ? 1 : 10000;
    for (int records = 0; records < rounds; ++records) {
        std::unique_ptr<CKvDataItem> item = MakeItem(data[0]);
        if (!item->WakeItem(&reading, 0))
            break;
        item->SleepItem(&writing, 0);
    }
    std::fclose(in);
    return 0;
}
