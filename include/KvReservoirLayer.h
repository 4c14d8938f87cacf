// CKvReservoirLayer: the layer of reservoirs (layer 72, "Reservoirs"): outlines,
// optionally colour-filled, with their posted texts.  Beyond the base it
// restyles outlines, fills and texts in place and gives the map frame one
// legend entry per user set.
#pragma once

#include "KvLayer.h"

class CKvReservoirLayer : public CKvLayer
{
public:
    CKvReservoirLayer() = default;
    ~CKvReservoirLayer() override = default;

    void AddLegendEntries(std::vector<CKvLegend*>& entries) override;
    // The base, then true in a 3-D project.
    bool SetOnOff(bool on) override;
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
};
