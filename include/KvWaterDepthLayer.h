// CKvWaterDepthLayer: the layer of water-depth contours (layer 10, "Water
// Depth"): contour lines, depth labels and filled depth bands.  Beyond the
// base it restyles them in place, rebuilds a post whose depth ranges or
// contour widths changed, and answers a switch in a 3-D project with a
// refit of the 3-D view.
#pragma once

#include "KvLayer.h"

class CKvWaterDepthLayer : public CKvLayer
{
public:
    CKvWaterDepthLayer() = default;
    ~CKvWaterDepthLayer() override = default;

    // The base, then true in a 3-D project.
    bool SetOnOff(bool on) override;
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // The base test, then the keys of each depth range of WD_RANGE_LIST,
    // then the contour widths of a post that plots heavy lines.
    bool IsPostRebuildChanged(std::string post) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
};
