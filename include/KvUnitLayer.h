// CKvUnitLayer: the layer of units (layer 55, "Units"): outlines,
// optionally colour-filled, with their posted texts.  Beyond the base it
// restyles outlines, fills and texts in place and gives the map frame one
// legend entry per user set.
#pragma once

#include "KvLayer.h"

class CKvUnitLayer : public CKvLayer
{
public:
    CKvUnitLayer() = default;
    ~CKvUnitLayer() override = default;

    void AddLegendEntries(std::vector<CKvLegend*>& entries) override;
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
};
