// Helpers of the layer-query tests: dataset selections written straight
// into the settings records, and the work folder's Output folder.
#pragma once

#include <string>
#include <vector>

namespace layertest {

struct SelectedDataset
{
    std::string owner, name;
    short colour;
};

// Makes `datasets` the available and selected datasets of a layer code
// (11-26), in order.
void SelectDatasets(int code, const std::vector<SelectedDataset>& datasets);
// No dataset of any kind selected.
void ClearDatasets();

// "<work>/Output", created.
std::string OutputFolder();

} // namespace layertest
