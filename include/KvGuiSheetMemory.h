// What the property sheets remember for the rest of the process from one
// sheet to the next (the pages' own statics on Windows), in one place so
// that a host or a test can start from nothing again.
#pragma once

#include <map>
#include <string>

namespace kvsheet {

// The dataset memory of one boundary page class: the global dataset it
// last applied, and whether it shows the layer's stored dataset.
struct BoundaryDatasetMemory
{
    std::string lastDataset = "GULF_MEXICO";
    bool useStored = false;
};

struct SheetMemory
{
    // The qualifier pages' dataset flag: kept by a save, given back to the
    // next page's reload.
    bool qualifierDatasetFlag = false;
    // The boundary pages' dataset memory, one per page class, by layer.
    std::map<int, BoundaryDatasetMemory> boundaryDatasets;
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
