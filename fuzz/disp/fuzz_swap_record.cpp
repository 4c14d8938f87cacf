// Swap-file records: the input is a swap stream; every record is made with
// S_MakeNewItem and woken, and each woken item is hibernated again.
#include "KvDisplayItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FILE* const sink = std::fopen("/dev/null", "wb");
    if (size == 0 || !sink)
        return 0;
    FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!in)
        return 0;
    while (CKvDisplayItem* item = CKvDisplayItem::S_MakeNewItem(in)) {
        const bool woken = item->WakeDispItem(in);
        if (woken)
            item->HibDispItem(sink);
        delete item;
        if (!woken)
            break;
    }
    std::fclose(in);
    return 0;
}
