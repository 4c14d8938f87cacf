// Drawing files: the input is one drawing or symbol body read with
// S_ReadDrawingFile; every item read is written back in the file numbering.
#include "KvDisplayItem.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    CKvDispFileParam param;
    param.SetInFile(&in);
    param.SetSymbol(size > 0 && (data[0] & 1) != 0);
    KvDispItemList items, variableTexts;
    std::string description;
    CKvDisplayItem::S_ReadDrawingFile(&items, &variableTexts, param, description);

    std::ostringstream out;
    param.SetOutFile(&out);
    for (KvDispItemList* list : {&items, &variableTexts}) {
        for (CKvDisplayItem* item : *list) {
            item->DrwWrite(param);
            delete item;
        }
    }
    return 0;
}
