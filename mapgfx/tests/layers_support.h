// Helpers of the layer-query tests: dataset selections and layer switches
// written straight into the settings records, and the work folder's Output
// folder.
#pragma once

#include "mapdemo_support.h"
#include "mapgfx_data.h"

#include "kvmessagebox.h"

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
// Every layer switch of the layer record off but the lease blocks'.
void OnlyLeaseBlocksOn();

// "<work>/Output", created.
std::string OutputFolder();

// A loader test on each back end: logged on (embedded SQL and the process
// logon), the drawing store, pick labels, error latches and dataset
// selections reset, the map on `bounds` in zone 15.
class DemoLayerTest : public mapdemo::BackendTest
{
protected:
    explicit DemoLayerTest(const MapBounds& bounds) : m_bounds(bounds) {}
    void SetUp() override;
    void TearDown() override;

    MapBounds m_bounds;
    kvui::MessageCapture m_boxes;
};

} // namespace layertest
