// What the property sheets remember for the rest of the process from one
// sheet to the next (the pages' own statics on Windows), in one place so
// that a host or a test can start from nothing again.
#pragma once

namespace kvsheet {

struct SheetMemory
{
    // The qualifier pages' dataset flag: kept by a save, given back to the
    // next page's reload.
    bool qualifierDatasetFlag = false;
};

SheetMemory& Memory();
// Everything back to how the process started.
void ResetMemory();

} // namespace kvsheet
