// Item data file records of every item kind the factory makes: the first
// byte picks the kind (permits, directional surveys, velocities, tops, logs
// and wells first, then every other layer code the factory knows, then the
// kinds it makes only for a 3-D project), the rest is its data file,
// registered under every stream index a kind reads.
// Records are read until one is refused; each record read is written again
// and a directional survey or a tick-mark item is asked for its geometry.
#include "KvDataItem.h"
#include "KvDbDirectionalItem.h"
#include "KvDbTickItem.h"
#include "KvMapBounds.h"
#include "KvProjectInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <typeinfo>
#include <vector>

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

namespace {

struct Kind
{
    E_Layer layer;
    bool threeD; // made for a 3-D project
};

CKvProjectInfo* Project3D()
{
    static CKvProjectInfo* const project = [] {
        auto* p = new CKvProjectInfo;
        p->SetIs3D(true);
        return p;
    }();
    return project;
}

// The kinds the factory makes an item for, the well kinds first, then the
// other layer codes, then the layers whose 3-D project item differs.
const std::vector<Kind>& Codes()
{
    static const std::vector<Kind> codes = [] {
        std::vector<Kind> list;
        for (E_Layer layer : {L_APDS, L_WELL_DIRECTIONALS, L_WELL_VELOCITIES, L_WELL_TOPS, L_WELL_LOGS, L_WELLS})
            list.push_back({layer, false});
        const size_t wells = list.size();
        for (int code = 0; code < 100; ++code) {
            const E_Layer layer = static_cast<E_Layer>(code);
            bool listed = false;
            for (size_t k = 0; k < wells; ++k)
                listed = listed || list[k].layer == layer;
            std::unique_ptr<CKvDataItem> item(CKvDataItem::S_MakeNewItem(layer, nullptr));
            if (item && !listed)
                list.push_back({layer, false});
        }
        for (int code = 0; code < 100; ++code) {
            const E_Layer layer = static_cast<E_Layer>(code);
            std::unique_ptr<CKvDataItem> plain(CKvDataItem::S_MakeNewItem(layer, nullptr));
            std::unique_ptr<CKvDataItem> item(CKvDataItem::S_MakeNewItem(layer, Project3D()));
            if (!item || !plain)
                continue;
            const CKvDataItem& made = *item;
            const CKvDataItem& usual = *plain;
            if (typeid(made) != typeid(usual))
                list.push_back({layer, true});
        }
        return list;
    }();
    return codes;
}

void AskGeometry(CKvDataItem& item)
{
    if (auto* ticks = dynamic_cast<CKvDbTickItem*>(&item)) {
        ticks->PopulateMapBoundData(item.GetDataPara()->GetMapBounds());
        return;
    }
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
    const Kind kind = Codes()[data[0] % Codes().size()];
    CKvMapBounds bounds;
    bounds.SetPrimeProj(3);
    CKvDataPara reading, writing;
    reading.SetMapBounds(&bounds);
    for (int index : {0, 60, 63, 64, 65}) {
        reading.SetStreamObject(in, index);
        writing.SetStreamObject(sink, index);
    }
    for (int records = 0; records < 10000; ++records) {
        std::unique_ptr<CKvDataItem> item(CKvDataItem::S_MakeNewItem(kind.layer, kind.threeD ? Project3D() : nullptr));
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
