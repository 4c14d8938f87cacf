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
    // The pages that keep their own qualifier-set control keep their own
    // flag, and some the dataset they last showed.
    bool leaseBlockDatasetFlag = false;
    std::string leaseBlockDataset = "GULF_MEXICO";
    bool concessionDatasetFlag = false;
    std::string concessionDataset = "GULF_MEXICO";
    bool shotpoint2DDatasetFlag = false;
    bool pipelineDatasetFlag = false;
    bool platformDatasetFlag = false;
    std::string planDataset = "GULF_MEXICO";
    // The caret row of the plan pages' chosen lists, one per page class
    // (the block page's shared with the page derived from it).
    int planBlockCaretRow = 0;
    int planSiteCaretRow = 0;
};

SheetMemory& Memory();
// Everything back to how the process started.
void ResetMemory();

} // namespace kvsheet
