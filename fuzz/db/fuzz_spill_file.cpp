// Spill files of the item store read back through their offsets: three
// items are filed (permits, or wells with a directional survey and logs),
// then the files are replaced by the input (the first byte picks the layer;
// a well's five files share the rest) and every item is read back, twice.
#include "fuzz_db_support.h"

#include "KvDbAPDItem.h"
#include "KvDbDirectionalItem.h"
#include "KvDbLayerData.h"
#include "KvDbWLogItem.h"
#include "KvDbWellItem.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{

void File(CKvDbLayerData& store, bool wells, const std::string& id)
{
    if (!wells) {
        auto* permit = new CKvDbAPDItem;
        permit->SetItemID(id);
        permit->SetWellID(id);
        permit->AddPoint(29.0, -91.0, true);
        if (!store.AddItem(1, 0, permit, nullptr))
            delete permit;
        return;
    }
    CKvDbWellItem well;
    well.SetItemID(id);
    well.SetWellID(id);
    const CKvDispPoint at(29.0, -91.0, 0.0, true);
    auto* survey = new CKvDbDirectionalItem(at, at);
    survey->SetItemID(id);
    survey->AddMD(0.0);
    well.AddSubItem(survey, L_WELL_DIRECTIONALS);
    auto* logs = new CKvDbWLogItem(at, at);
    logs->SetItemID(id);
    logs->AddCurName("GR");
    well.AddSubItem(logs, L_WELL_LOGS);
    store.AddItem(1, 0, &well, nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& work = fuzzdb::WorkFolder();
    if (work.empty() || size < 1)
        return 0;
    const bool wells = (data[0] & 1) != 0;
    CKvDbLayerData store(wells ? L_WELLS : L_APDS);
    for (const char* id : {"A1", "B22", "C333"})
        File(store, wells, id);
    store.Hibernate(nullptr, 1, 0);

    const std::string base = work + "/Temp/" + (wells ? "WE" : "WA") + "Post#1USET#0";
    const unsigned char* rest = data + 1;
    const std::size_t length = size - 1;
    if (!wells) {
        fuzzdb::WriteFile(base + ".dat", rest, length);
    } else {
        const char* const extensions[] = {".dat", ".001", ".002", ".003", ".004"};
        const std::size_t part = length / 5;
        for (std::size_t k = 0; k < 5; ++k)
            fuzzdb::WriteFile(base + extensions[k], rest + k * part, k == 4 ? length - 4 * part : part);
    }
    for (int pass = 0; pass < 2; ++pass) {
        while (CKvDataItem* item = store.GetNextItem(1, 0))
            delete item;
        store.Hibernate(nullptr, 1, 0);
    }
    return 0;
}
