// What the property sheets remember for the rest of the process from one
// sheet to the next (the pages' own statics on Windows), in one place so
// that a host or a test can start from nothing again.
#pragma once

#include <string>

namespace kvsheet {

struct SheetMemory
{
    // The qualifier pages' dataset flag: kept by a save, given back to the
    // next page's reload.
    bool qualifierDatasetFlag = false;
    // The permit qualifier page's dataset flag, kept the same way.
    bool apdDatasetFlag = false;
    // The well datasets page's dataset flag, kept the same way.
    bool wellDatasetFlag = false;
    // The global dataset the well datasets chooser last met.
    std::string wellLastDataset = "GULF_MEXICO";
};

SheetMemory& Memory();
// Everything back to how the process started.
void ResetMemory();

} // namespace kvsheet
