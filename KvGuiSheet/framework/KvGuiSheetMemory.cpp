// What the sheets remember for the process.
#include "KvGuiSheetMemory.h"

namespace kvsheet {

SheetMemory& Memory()
{
    static SheetMemory memory;
    return memory;
}

void ResetMemory()
{
    Memory() = SheetMemory();
}

} // namespace kvsheet
