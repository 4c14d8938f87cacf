// Item data file records: the first byte picks the item kind (a permit, a
// directional survey, velocities, tops, logs, a plain line item, or one of
// the lease and field items made by the factory for its layer), the rest is
// its data file.  Records are read until one is refused; each record
// read is written again and its geometry asked for.
#include "KvDbAPDItem.h"
#include "KvDbDirectionalItem.h"
#include "KvDbLineDataItem.h"
#include "KvDbWLogItem.h"
#include "KvDbWTopsItem.h"
#include "KvDbWVelocityItem.h"
#include "KvMapBounds.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

namespace {

// The layers of the lease and field items.
const E_Layer kLandLayers[] = {L_LEASES,       L_LEASE_BLOCKS, L_CONCESSIONS, L_UNITS,         L_FIELDS,
                               L_FIELD_BLOCKS, L_SANDS,        L_RESERVOIRS,  L_PROSPECTS,     L_PLANS,
                               L_PLANNING_AREA, L_PIPELINES,   L_PLATFORMS};
constexpr unsigned kOwnKinds = 6;

std::unique_ptr<CKvDataItem> MakeItem(uint8_t selector)
{
    const CKvDispPoint zero(0.0, 0.0, 0.0, true);
    const unsigned kind = selector % (kOwnKinds + std::size(kLandLayers));
    if (kind >= kOwnKinds)
        return std::unique_ptr<CKvDataItem>(CKvDataItem::S_MakeNewItem(kLandLayers[kind - kOwnKinds], nullptr));
    switch (kind) {
    case 0: return std::make_unique<CKvDbAPDItem>();
    case 1: return std::make_unique<CKvDbDirectionalItem>(zero, zero);
    case 2: return std::make_unique<CKvDbWVelocityItem>(zero, zero);
    case 3: return std::make_unique<CKvDbWTopsItem>(zero, zero);
    case 4: return std::make_unique<CKvDbWLogItem>(zero, zero);
    default: return std::make_unique<CKvDbLineDataItem>();
    }
}

void AskGeometry(CKvDataItem& item)
{
    auto* survey = dynamic_cast<CKvDbDirectionalItem*>(&item);
    if (!survey)
        return;
    survey->GetAzimuthDegree();
    std::vector<double> subsea;
    survey->GetVecSubseaMD(subsea);
    double angle = 0.0;
    char side = 'l';
    const std::vector<double>* tvd = survey->GetVecTVD();
    const double depth = tvd->empty() ? 0.0 : (tvd->front() + tvd->back()) / 2.0;
    delete survey->GetCoorForGivenDepth(depth, CKvDbDirectionalItem::DEPTH_TVD, angle, side, 3);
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
    CKvMapBounds bounds;
    bounds.SetPrimeProj(3);
    CKvDataPara reading;
    reading.SetMapBounds(&bounds);
    reading.SetStreamObject(in, 0);
    CKvDataPara writing;
    writing.SetStreamObject(sink, 0);
    for (int records = 0; records < 10000; ++records) {
        std::unique_ptr<CKvDataItem> item = MakeItem(data[0]);
        item->SetItemID("W1"); // the id the sub-items accept
        if (!item->WakeItem(&reading, 0))
            break;
        item->SetDataPara(&reading);
        AskGeometry(*item);
        item->SleepItem(&writing, 0);
    }
    std::fclose(in);
    return 0;
}
