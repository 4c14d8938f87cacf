// CKvSandLayer: the layer of sands (layer 71, "Sands"): outlines,
// optionally colour-filled, with their posted texts.  Beyond the base it
// restyles outlines, fills and texts in place and gives the map frame one
// legend entry per user set.
#pragma once

#include "KvLayer.h"

class CKvSandLayer : public CKvLayer
{
public:
    CKvSandLayer() = default;
    ~CKvSandLayer() override = default;

    void AddLegendEntries(std::vector<CKvLegend*>& entries) override;
    // The base, then true in a 3-D project.
    bool SetOnOff(bool on) override;
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
};
